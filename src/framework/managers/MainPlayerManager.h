/// The player's level, items, settings and talents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ITick.h"
#include "framework/managers/EGoodsAddType.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

struct HeadConfigData;
struct ItemConfigData;

/// The attributes that talents raise.
enum class EEvolutionAtt : int {
    None = -1,
    Strength = 70101,
    Life,
    Reduction,
    AddHp,
    GetSkill = 70201,
    SelectSkill,
    MoveSpeed,
    Recovery,
    AddHpPercentage,
    AddAttackPercentage,
    PickupRange,
    Invincible,
    ReduceInjuryPercentage,
    LvRecoveryHP,
    EliteMonsterAddHurt,
    CriticalStrike,
    HolyAttack,
    AddBaseAtt,
    BulletSize,
    BulletSpeed,
    SkillHurt,
    SkillCD,
    AddMoveSpeedRate,
    AddExp,
    RecoveryHP,
};

class MainPlayerManager : public ITick {
public:
    static constexpr int TimeZone = 8;  // hours east of UTC
    // In seconds.
    static constexpr int Minute = 60;
    static constexpr int Hour = 3600;
    static constexpr int Day = 86400;
    static constexpr int Week = 604800;

    virtual int GetItemCount(int itemId) = 0;
    /// Brings the player up to date, once at the start.
    virtual void Check() = 0;
    virtual int Lv() const = 0;
    virtual const ItemConfigData* GetItemCfg(int itemId) = 0;
    virtual bool BSound() const = 0;
    virtual bool BMusic() const = 0;
    /// The setting that tones the weapons' effects down.
    virtual bool BWeaken() const = 0;
    /// The talent's value divided by `percentage`: 100 gives a fraction.
    virtual float GetTalentAtt(EEvolutionAtt att, float percentage) = 0;
    /// Whether level-ups may offer that weapon.
    virtual bool SkillHasUnlock(int id) = 0;

    // For the module's own use.
    virtual void AddItem(int /*id*/, int /*count*/, EGoodsAddType /*addType*/, bool /*isUpdateNow*/) {
        NotImplemented();
    }
    virtual void OnNewDay() { NotImplemented(); }
    virtual int LogOnDay() const { NotImplemented(); }
    virtual void SetLogOnDay(int /*value*/) { NotImplemented(); }
    virtual void OnNewFiveDay() { NotImplemented(); }
    virtual int VideoPowerCnt() const { NotImplemented(); }
    virtual void SetVideoPowerCnt(int /*value*/) { NotImplemented(); }
    virtual int DiamondPowerCnt() const { NotImplemented(); }
    virtual void SetDiamondPowerCnt(int /*value*/) { NotImplemented(); }
    virtual std::string PlayerName() const { NotImplemented(); }
    virtual void SetPlayerName(std::string_view /*value*/) { NotImplemented(); }
    virtual int HeadId() const { NotImplemented(); }
    virtual void SetHeadId(int /*value*/) { NotImplemented(); }
    virtual int HeadBgId() const { NotImplemented(); }
    virtual void SetHeadBgId(int /*value*/) { NotImplemented(); }
    virtual void SetBSound(bool /*value*/) { NotImplemented(); }
    virtual void SetBMusic(bool /*value*/) { NotImplemented(); }
    virtual bool BShake() const { NotImplemented(); }
    virtual void SetBShake(bool /*value*/) { NotImplemented(); }
    virtual bool BFrame() const { NotImplemented(); }
    virtual void SetBFrame(bool /*value*/) { NotImplemented(); }
    virtual bool BRocker() const { NotImplemented(); }
    virtual void SetBRocker(bool /*value*/) { NotImplemented(); }
    virtual void SetBWeaken(bool /*value*/) { NotImplemented(); }
    virtual const HeadConfigData* GetHeadCfgById(int /*id*/) { NotImplemented(); }
    virtual int CountLv(int /*exp*/, bool /*bClient*/) { NotImplemented(); }
    virtual int GetSurplusExp(int /*exp*/) { NotImplemented(); }
    virtual int GetLvToExp(int /*exp*/) { NotImplemented(); }
    virtual int ClientExp() const { NotImplemented(); }
    virtual void SetClientExp(int /*value*/) { NotImplemented(); }
    virtual int ClientLv() const { NotImplemented(); }
    virtual void SetClientLv(int /*value*/) { NotImplemented(); }
    virtual void InitEvolution() { NotImplemented(); }
    virtual void AddHead(int /*id*/) { NotImplemented(); }
    virtual bool HasHead(int /*id*/) { NotImplemented(); }
    virtual void NewUnlockSkill(int /*id*/) { NotImplemented(); }
    virtual bool NewWeaponPopup() { NotImplemented(); }
    virtual void GMAddLv() { NotImplemented(); }
    virtual bool NewHead() const { NotImplemented(); }
    virtual void SetNewHead(bool /*value*/) { NotImplemented(); }
    virtual bool CheckNewGetHead(int /*id*/) { NotImplemented(); }
    virtual bool RemoveNewGetHead(int /*id*/) { NotImplemented(); }
    virtual void AddNewGetHead(int /*id*/) { NotImplemented(); }
    virtual void GMAddAllHead() { NotImplemented(); }

    int SelectHeadId = 0;
    int64_t ZeroPointTimeStamp = 0;
    int64_t loginTime = 0;  // server seconds at which this run began
};

}  // namespace horde
