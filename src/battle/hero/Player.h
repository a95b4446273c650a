/// The hero, whom the player steers: GameContext::Entity().Hero(). Pooled like every entity; each battle and each
/// revive sets it up anew. Each section below has its own source file.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/entity/Entity.h"
#include "battle/hero/HeroExtras.h"
#include "battle/hero/HeroTypes.h"

namespace horde {

struct EquipConfigData;

class EquipSkill;
class GameBullet;
class PlayerSkill;
class Role;
class SpriteRenderer;
class Trail;
enum class Occasion;
enum class PlayerDamageType;
struct EquipSkillConfigData;
struct HeroSkillConfigData;

class Player final : public Entity, public HeroExtras {
public:
    // Set-up and attributes: Player.cpp

    Player();
    ~Player() override;

    bool IsPlayer() const override { return true; }
    bool IsCollide() const override { return true; }
    bool IsTrigger() const override { return false; }
    float extraSqueeze() const override { return -0.2f; }
    /// The hero stands in no cell: the entity pass tests it by itself.
    void SyncArea() override {}
    Node& Body() const override { return Require(body, "hero body"); }
    float BodyLocalScaleX() const { return Body().LocalScale().x; }

    void InitProp(const SetupArgs& o) override;
    void Recycle() override;

    /// Spares the critical chance and the talent values.
    void ResetAllEx();
    void UpdateSpeed();
    void AddBaseSpeed(float val);
    /// A factor, not a sum.
    void AddBaseAttack(float val) { _attack *= val; }
    bool HasHalfLife() const;
    /// Shows the shield marker while there is a shield of either kind.
    void CheckHudun();

    void SetExSpeed(float value);
    void SetExBaseSpeed(float value);
    /// Refills the life. Only during set-up does `maxHP` follow.
    void SetExLife(float value);
    void SetExCDReduce(float value);
    void SetExShield(int value);
    void SetExRulerImpulse(ImPulse value);
    /// Shows or hides the fire trail.
    void SetExFire(bool value);

    // The frame and movement: PlayerFrame.cpp

    void Logic(float delta) override;
    void SyncPosition() override;
    /// Does nothing while the main weapon aims, and so turns the hero, by itself.
    void Face(EFace face) override;
    void SetArrow(Vector3 move);
    void ChangeSpeed(Vector3 v, float speed);
    /// Redraws the experience bar, and opens the weapon offer when one is due.
    void UpdateExp();
    void UpdateHp();
    bool WillShowPopup() const { return showPopup && !Destroyed() && !isPlayingUP; }
    /// For the weapon-choice window: the offer has been answered.
    void OnSkillSelect() { showPopup = false; }
    /// Runs `tick` at the end of every hero frame, until the hero is recycled.
    void RequestTick(OnTick tick);

    // Hits, heals, death and revive: PlayerLife.cpp

    /// Only the largest hit of a frame counts, and of equal ones the first.
    void AddDamage(int attack, PlayerDamageType type);
    void OnTrigger(Entity& other) override;
    /// For the entity pass, after all collision tests.
    void ApplyDamage();
    /// A loss is ignored while the hit window is open, and opens it otherwise.
    void SetLife(int64_t value) override;
    void OnHurt();
    /// `ratio`, a share of full life, is read for life steal only.
    void AddHp(EAddHpType type, float ratio);
    void HpTest(bool isMax) override;
    void PlayDie(Callback callback) override;
    /// Hands over to the level flow. The body stays on the field until a revive or the end of the battle.
    void WillRelease() override;
    void InitReviveProtect();
    void UseRevive();

    // Markers and animation: PlayerLooks.cpp

    void Play(ERoleState state, bool bVisible) override;
    void Play(std::string_view name, RoleBehaviorType behaviorType);
    float GetAnimaDuration(std::string_view animaName) const;
    /// For the battle window, when the joystick is pressed or let go.
    void PlayGunAni(bool bDown);
    /// Shows the revive marker for a moment, and then runs `action`.
    void ReviveEffect(Callback action);
    void PlayLvUp();
    bool IsPlayingUp() const { return isPlayingUP; }
    /// These two keep the invincible marker only. What protects is the hit window.
    void Wudi(WudiReason reason);
    void RemoveWudi(WudiReason reason);
    /// Ends the hurt flash and cancels the marker timers, that of a pending revive among them.
    void StopTween();

    // Weapons: PlayerWeapons.cpp

    /// Null for an id that names no weapon.
    std::shared_ptr<PlayerSkill> CreateSkill(int id, int level, bool isEcho);
    void AddSkill(std::shared_ptr<PlayerSkill> skill);
    /// For the weapon-choice window: takes the pick and resumes the battle.
    void AddSkill(int id, Property attId1, Property attId2);
    /// Takes one level of a base weapon. An unknown weapon, or one that is already super, changes nothing.
    void LoadSkill(int skillId, Property proper1, Property proper2);
    void LoadSuperSkill(int skillbase, int superSkill);
    void UnLoadSkill(int skillId);
    void UnloadAllSkill();
    /// Null when the hero does not hold it.
    PlayerSkill* GetSkill(int id) const;
    /// In the order in which they were added and are ticked.
    const std::vector<std::shared_ptr<PlayerSkill>>& Skills() const { return _skills; }
    /// The starting weapon or its super; null until there is one.
    PlayerSkill* MainSkill() const { return _mainSkill.get(); }
    /// Rebuilds the weapons from the battle record.
    void InitSkill();
    bool BInitSkill() const { return bInitSkill; }
    void InitSkillCDShow(std::shared_ptr<PlayerSkill> skill);
    /// The factor of a weapon's cooldown, given that of its level.
    float UseExCDReduce(float lvCD) const;
    void RefreshSkillCDVisible(EPlayerCDShowType type);
    void RefreshBulletShow();

    // Equipment skills and their effects: PlayerEquipment.cpp

    void InitEquipSkill();
    /// The skill rows of a worn piece, in the order in which they apply. Needs no battle; a row that is not there is a
    /// MissingRow.
    static std::vector<const EquipSkillConfigData*> SkillsOfPiece(int equipId);
    /// The skill that a piece brings, as its tile in the home window shows it. None is a MissingRow.
    static const EquipSkillConfigData& SkillOf(const EquipConfigData& piece);
    /// The weapon that a piece worn in the weapon slot gives, with which a battle starts. None is a MissingRow.
    static const HeroSkillConfigData& WeaponOf(const EquipConfigData& piece);
    /// The id of the weapon with which a fresh battle starts: that of the piece worn in the weapon slot, or
    /// HeroSkill::Unequipped when none is worn. The home window shows it as the hero's. Needs no battle; the row of a
    /// worn piece's weapon that is not there is a MissingRow.
    static int StartingWeaponId();
    void ApplyEquipSkill(const EquipSkillConfigData& skill);
    const std::vector<std::unique_ptr<EquipSkill>>& EquipSkills() const { return _equipSkills; }
    /// Whether the SkillTimer slot is ready. If so, its cooldown starts.
    bool checkOnCD(int timeId);
    /// With a negative `attack` the pulse takes the hero's own.
    void CreateImpulse(float attack, ImPulse impulse, int timeId);
    void CreateStorm();
    /// Under a `root` the ring follows it and has no end; without one it stays where it is, for a while.
    void CreateRadia(Node* root, Vector3 position);
    void ThrowRadia(Radia radia);
    void CreateRadiaWhenKill(const Entity& entity);
    void CreateBoom(const Entity& other);
    void ThrowFire(Fire patch);
    void PushSlow(EnemySlow slow);
    void OnCheckHit(Entity& other, float distance) override;

    int64_t maxHP = 0;
    float PickDistance = 1.2f;
    float moveThisFrame = 0;                     // the distance covered in this frame
    std::array<float, SkillTimer::Count> cds{};  // seconds of cooldown for each slot; equipment skills write them
    std::vector<Handle<GameBullet>> bulletCDList;

    // Parts of the template.
    Role* role = nullptr;
    Node* body = nullptr;
    Node* foot = nullptr;  // where the equipment effects start
    Node* arrow = nullptr;
    Node* targetPos = nullptr;  // the aim marker, which the main weapon moves
    Node* shootPoint = nullptr;
    Node* bulletCDNode = nullptr;

    HORDE_MORE_FIELDS(Entity, role, body, foot, arrow, targetPos, shootPoint, bulletCDNode, fire, hpBar, expBar, spSize,
                      scaleNode, wudi, xuanyun, huixue, shengji, jiansu, fuhuo, hudun)

private:
    static constexpr float closed = -1;
    static constexpr int noTimer = -1;

    void OnCreate() override;
    bool IsCoolingDown(int timeId) const;
    void StartCooldown(int timeId);
    void ReadBaseValues();
    void ResetLooks();

    void AgeHitWindow(float delta);
    void HealOverTime(float delta);
    void DealTestHit(float delta);
    /// Answers whether it is full.
    bool DrawExpBar();

    static void Announce(Occasion occasion);
    bool AbsorbHit();
    void LoseLife();
    void FireHitEffects();
    bool MakeLastStand();
    int HealAmount(EAddHpType type, float ratio) const;
    void ReleaseDeathLock();

    void FlashRed();
    void ShowHeal(int amount);

    void TickWeapons(float delta);
    void RefreshCooldowns();
    bool MainSkillAims() const;

    void ApplySkillsOfPiece(int equipId);

    float _colliderSize = 0.4f;
    int64_t _baseHp = 0;
    float _baseSpeed = 0;
    float _autoReturnHP = 0.05f;  // share of full life that each automatic heal restores; set-up takes the setting
    float _hpTimer = 0;
    bool bMove = false;  // Logic has run, and the position has not been synchronised since
    bool showPopup = false;

    // The hit window lasts the longest of the three times. Only a new object starts with a revive's protection.
    float _hitTimer = closed;
    float _hitInterval = 1;
    float _reviveProtectCd = 3;
    float _knockDownInvincibleTime = -1;
    int _damage = 0;  // the largest hit of this frame
    PlayerDamageType hurtType{};
    bool holdsDeathLock = false;

    std::vector<WudiReason> wudiList;
    bool isPlayingUP = false;
    Tween hurtSeq;
    int huixueRoutine = noTimer;  // of the battle's timer service; the other two are global
    int shengjiRoutine = noTimer;
    int fuHuoRoutine = noTimer;

    std::vector<std::shared_ptr<PlayerSkill>> _skills;
    std::shared_ptr<PlayerSkill> _mainSkill;  // stays when the weapons are unloaded
    bool bInitSkill = false;

    std::vector<std::unique_ptr<EquipSkill>> _equipSkills;
    std::vector<std::unique_ptr<OnTick>> onTicks;  // each keeps its address while it runs and adds another
    std::vector<EnemySlow> slows;
    std::array<float, SkillTimer::Count> timers{};  // seconds until each slot is ready

    Trail* fire = nullptr;
    Node* hpBar = nullptr;
    Node* expBar = nullptr;
    SpriteRenderer* spSize = nullptr;  // the collision circle
    Node* scaleNode = nullptr;
    Node* wudi = nullptr;     // invincible
    Node* xuanyun = nullptr;  // stunned
    Node* huixue = nullptr;   // healing
    Node* shengji = nullptr;  // level-up
    Node* jiansu = nullptr;   // slowed
    Node* fuhuo = nullptr;    // reviving
    Node* hudun = nullptr;    // shielded
};

}  // namespace horde
