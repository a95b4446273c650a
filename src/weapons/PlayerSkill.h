/// The base of the hero's weapons: their statistics, and the rhythm of cooldown and burst that calls Shoot.
/// The hero holds its weapons, and every projectile shares in the one that fired it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/entity/EntityManager.h"
#include "battle/entity/Skill.h"
#include "battle/hero/HeroTypes.h"
#include "framework/managers/ESoundConfig.h"

namespace horde {

struct HeroSkillAnimationData;

class PlayerSkill : public Skill, public std::enable_shared_from_this<PlayerSkill> {
public:
    /// The factory calls this before Attach, so ComputeProper must take the hero from Hero(), not from `master`.
    void SetLevel(int level);
    void LevelUp() { SetLevel(Level + 1); }
    void RefreshCD();

    void Init() override;
    void Tick(float dt) override;
    /// Recomputes the statistics: InitData, then ComputeProperComplete.
    virtual void ComputeProper();
    /// The hero drops the weapon. One that keeps entities of its own lets them go.
    virtual void Unload() {}
    virtual void OneAttackComplete();
    virtual void Shoot() {}

    /// What InitData makes a weapon of: its row and its bullet's, and for a super its base's row and bullet.
    struct Rows {
        const HeroSkillConfigData* weapon = nullptr;
        const BulletConfigData* bullet = nullptr;
        const HeroSkillConfigData* base = nullptr;     // only for a super
        const BulletConfigData* baseBullet = nullptr;  // only for a super
    };
    /// Needs no battle. A row that a cell leads to and that is not there is a MissingRow.
    static Rows RowsOf(int id);
    /// The super that a weapon at its top level becomes, as it is offered and taken.
    static const HeroSkillConfigData& SuperOf(const HeroSkillConfigData& weapon);
    /// Whether the hero holds it as a main weapon and plays its clips: a starting weapon, or the super of one.
    static bool IsMainWeapon(const HeroSkillConfigData& weapon);
    /// The hero's clips while it holds a main weapon: the weapon's own row, or else its base weapon's; null when
    /// neither is there. Needs no battle.
    static const HeroSkillAnimationData* ClipsOf(const HeroSkillConfigData& weapon);

    /// False while the hero rebuilds its weapons from the battle record.
    static bool bChangeUse();
    static Player& Hero();
    /// The hero's marks, folded onto the battle plane.
    static Vector3 GetShootPos();
    static Vector3 GetArrowPos();
    /// A point in a random direction from the shoot mark.
    static Vector3 BlindAim();
    /// A target's position, or BlindAim when none is in range.
    Vector3 FindAttackPos() const;
    /// The nearest monster in range, or a random one, as the bullet row says. Null when there is none.
    Entity* FindTarget() const;
    /// How many steps shot `k` of a burst is turned by: 0, 1, -1, 2, ... or, in an even burst, 0.5, -0.5, 1.5, ...
    float FanSteps(int k) const;

    /// Makes one of this weapon's projectiles or damage areas.
    template <class T>
    T& Create(std::string_view name, Vector3 position, Node* parent = nullptr) {
        return Entities().Create<T>(name, position, parent, SetupForEntities());
    }

    int Level = 1;
    EPlayerCDShowType cdType = EPlayerCDShowType::None;
    const HeroSkillConfigData* cfg = nullptr;
    const BulletConfigData* bulletCfg = nullptr;
    const HeroSkillAnimationData* animationCfg = nullptr;  // only a main weapon has one
    bool bSuper = false;
    bool autoAim = false;  // it turns the hero toward its target

    float cd = 0;  // seconds gathered toward the next burst
    bool bShoot = false;
    int attackCnt = 1;   // shots left in the burst
    float interval = 0;  // seconds gathered toward the next shot

    // The statistics. Times are in seconds.
    float AttackSpeed = 0;  // between the shots of a burst
    int MaxAttackCnt = 0;
    float MaxCD = 0;
    int AttackPenetrate = 0;
    float BombRange = 0;
    float originBombRange = 0;  // before upgrades
    int SpringbackCnt = 0;
    float FlySpeed = 0;
    float BulletSize = 0;
    float ExistTime = 0;  // of a blast or an area
    float LifeTime = 0;   // of a projectile
    float AttackRange = 0;
    float OwlRange = 0;
    float Magnification = 0;
    float VertigoProbability = 0;
    float Repel = 0;
    float CriticalHitRate = 0;

    // The cooldown before bonuses, and the sums of the upgrades that ComputeProperComplete applies.
    float _baseCD = 0;
    float _lvCD = 0;
    float _lvLifeTime = 0;
    float _lvFlySpeed = 0;
    float _lvBulletSize = 0;
    float _owlRange = 0;
    float _laserScale = 0;

protected:
    static EntityManager& Entities();

    /// The first step of a recompute: the design rows, and the upgrades taken in this battle. A weapon with bonuses
    /// of its own adds them in an override.
    virtual void InitData(int id);
    /// The second: the bonuses of the level, the hero and the talents.
    void ComputeProperComplete();
    /// Lengthens the burst, and fills it.
    void AddShots(int count);

    /// Ends the burst.
    void ResetShoot();
    /// Ends the burst, and starts another at the next tick.
    void TriggerShoot();
    /// Starts the hero's shoot clip, only once in a burst unless `bRepeatedly`. Answers whether it did.
    bool PlayAnimation(bool bRepeatedly);

    // For Shoot to keep through a burst. A burst that a level-up cuts short hands them on to the next.
    int curCnt = 0;               // shots made
    Vector3 attackDir;            // the aim; zero until the first shot
    Vector3 shootPos;             // where the shots leave from
    std::vector<int> ignoreList;  // the monsters already chosen

    float shootTime = 0;  // seconds left of the hero's shoot clip
    bool bPlayShootAni = false;
    bool bWaitPlayShootComplete = false;
    bool _bChangeUse = true;  // a recompute restarts the rhythm

private:
    SetupArgs SetupForEntities();
    void AddRow(const BulletConfigData& row);
    void ApplyUpgrades(int baseId);
    void ApplyUpgrade(Property attribute, float value);
    void ForgetBurst();
    void TickBurst(float dt);
    void TickCooldown(float dt);
};

/// A weapon's sound, played once. With `bInterval` it is dropped while the same sound still plays.
void PlayWeaponSound(ESoundConfig sound, bool bInterval = true);

}  // namespace horde
