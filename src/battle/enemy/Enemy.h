/// The base of monsters and bosses: their values, hits, skill groups, death and drops. What a monster does is in its
/// skill groups; its class only answers the animation hooks that the skills call.
///
/// Set up with {process row, group row or null, monster row, MoveType, end of its route, drops food, drops a chest}.
/// Every part of the template but `spSize` may be missing.
#pragma once

#include "battle/entity/Entity.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/render/SpriteRenderer.h"

namespace horde {

class SkillGroup;
struct DailyChallengeData;
struct LevelChallengeData;

enum class EnemyAniState {
    None = -1,
    Idle,
    Walk,
    Die,
    AreaHurt,
    Barrage,
    Rush,
    Jump,
    Laser,
    SpeedWalk,
    Bigger,
    HeadButt,
    Escape,
    Call,
    AddSpeedArea,
    AddHp,
    Hover,
    Ring,
};

class Enemy : public Entity {
public:
    /// The factors of a gold battle played after chapter `chapterId`. Needs no battle; none is a MissingRow.
    static const DailyChallengeData& DailyGoldRowOf(int chapterId);

    Enemy();
    ~Enemy() override;

    Enemy* AsEnemy() final { return this; }
    bool AutoKill() const override { return true; }
    Node& Body() const override { return body ? *body : GetNode(); }
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override;
    void SyncArea() override;
    /// A monster is never the testing side: this only logs an error.
    bool CheckCollision(Entity& other) override;
    void AddDeBuff(EDeBuffType debuff, DebuffParams p) override;
    void Play(ERoleState state, bool bVisible) override;
    void HpTest(bool isMax) override;

    // Values

    virtual float DebuffResistance() const { return _debuffResistance; }
    virtual float KnockBackResistance() const { return _knockBackResistance; }
    /// The experience of each kind of gem, and the kinds' weights.
    virtual std::span<const int> ExpList() const;
    virtual std::span<const int> ExpRatioList() const;
    /// The factors on attack, life and a skill group's duration in this kind of battle.
    float DmgRatio() const;
    float HpRate() const;
    float CDBuff() const;
    /// At most 1.
    float GetHPRatio() const;
    /// The stages that a challenge boss's bar shows.
    int GetChallengeHPRatio() const;
    bool IsFull() const { return Life() == totalHP; }
    bool ShowHP() const;
    bool HasSkillAddHp() const { return hasSkillAddHp; }
    void SetHasSkillAddHp(bool value) { hasSkillAddHp = value; }
    void InitEnemySize(float scale) { ChangeEnemySize(scale, true); }
    /// With `isFirst`, scales the template, picture and all; without, multiplies only the present hit radius.
    void ChangeEnemySize(float scale, bool isFirst);

    // Movement

    /// 0 while frozen or stunned.
    float MoveSpeed() const;
    /// The hero, or the end of the monster's route.
    Vector3 Destination() const;
    bool CanMoveNormal() const { return !knocking; }
    /// A monster on a route leaves the field.
    void CloseToDestination();
    /// Squared.
    float GetToPlayerDistance() const;
    /// For this frame only.
    void PushSlow(float slow) { exSlow += slow; }

    // Hits

    /// Answers the damage dealt, which may be more than the life that was left.
    virtual int64_t Hit(int64_t damage, float baseHurt, float extraCriticalHitRate, bool canStrike, Damage damageType);
    /// The knock-back and the flinch.
    void HitByBullet(const Entity& other);
    void OnKnock(Vector3 move, float knockSpeed, float knockTime);
    void KnockEnd();
    /// `dir` points from the monster to what hit it.
    void PlayHit(Vector3 dir);
    void StopHit();
    void SetLife(int64_t value) override;
    /// Heals by a percentage of the full life.
    void BossAddHp(float hpRatio);

    // Skill groups

    /// Starts a group of the first stage, from `stage` on, that has one ready. -1 stands for the present stage.
    void UpdateGroupStage(int stage);
    void UpdateCurGroup();
    SkillGroup* CurGroup() const { return _curGroup; }

    // Death

    void AutoDestroy(DeathReason reason) override;
    void PlayDie(Callback callback) override;
    void CheckPlayDie();
    /// A boss's death. Any other class overrides it with SmallEnemyPlayDie, or its death never ends.
    virtual void RealPlayDie(Callback callback);
    /// `name` serves only a warning.
    void SmallEnemyPlayDie(std::string_view name, Callback callback);
    virtual void LightWhite();
    void WillRelease() override;
    void ClearAgent() override;
    void Recycle() override;
    /// Random places for drops: one for a gem, and an offset for the others.
    Vector3 ExpPosition() const;
    static Vector3 RandomOffset();

    // The hooks through which skills show themselves

    virtual void ShowShadow(bool bShow);
    void ScaleShadow(float scale);
    virtual Vector3 GetLaserPos() const { return Position(); }
    virtual Vector2 GetLaserOffset() const { return {}; }
    virtual void PlayBarrage(int type, float duration);
    virtual void PlayChaseLaser(bool /*isShow*/, int /*type*/, float /*duration*/) {}
    virtual void PlayRandomHurt(int /*type*/) {}
    virtual void PlayRing(bool /*isShow*/) {}
    virtual void PlayCall(int /*type*/) {}
    virtual void PlayEscapeMove(bool /*isShow*/) {}
    virtual void PlayAddHp(float /*addRatio*/, float /*duration*/) {}
    /// A class that overrides one of these two needs `using Enemy::PlayWalk`, or it hides the other.
    virtual void PlayWalk(float /*speedRatio*/) {}
    virtual void PlayWalk(bool /*isShow*/) {}
    virtual void PlayAddSpeedArea(bool /*isShow*/) {}
    virtual void PlayHeadButt(bool /*isShow*/, float /*size*/, float /*flySpeed*/, float /*hitRate*/,
                              float /*lifeTime*/) {}
    virtual void PlayBigger(bool /*isShow*/, float /*time*/) {}
    virtual void PlayHover(bool /*isShow*/, float /*time*/) {}
    virtual void PlayJump(bool /*isShow*/, float /*lifeTime*/, float /*downTime*/) {}
    virtual void ShowEnergyStorage(bool /*bShow*/) {}
    virtual void ShowRush(bool /*bShow*/) {}
    virtual void ShowRest(bool /*bShow*/) {}
    virtual void ShowWarnBar(bool /*bShow*/, Vector3 /*targetVec*/, float /*width*/, float /*height*/) {}
    virtual void ShowAreaHurtSkill(float /*effectTime*/, float /*skillTime*/) {}
    /// At a boss's death and at the end of a challenge stage.
    virtual void ClearEnemyEffect() {}
    virtual void OnFrozen();
    virtual void OnEndFrozen();

    HORDE_MORE_FIELDS(Entity, spSize, sp, body, scaleNode, imgRing, animator, sk, hpBar, xuanyun, jiansu)

    Animator* animator = nullptr;  // of a small monster; all sprites under it must have the style Flash
    Skeleton* sk = nullptr;        // of a boss
    const MonsterConfigData* config = nullptr;
    int enemyId = 0;
    int groupNo = -1;
    MonsterType monsterType = MonsterType::Common;  // from the group row
    bool isBoss = false;                            // from the group row; IsBoss() follows the monster row
    MoveType moveType = MoveType::Player;
    Vector2 movePrefer;  // the velocity that the move skills last asked for
    int64_t totalHP = -1;
    DeathReason death = DeathReason::Normal;
    bool knocking = false;
    bool bChallengeDieAni = false;  // a challenge boss between two stages

protected:
    void OnCreate() override;
    /// The guard of every hook, since skills call them in every frame: false, and no change, when the monster is in
    /// that state already or is dying.
    bool EnterAniState(EnemyAniState state) {
        if (aniState == state || aniState == EnemyAniState::Die) return false;
        aniState = state;
        return true;
    }

    SpriteRenderer* spSize = nullptr;  // as wide as the collider
    SpriteRenderer* sp = nullptr;      // flashes at a hit; without it a monster does not flinch at all
    Node* body = nullptr;              // turned to face, and squashed at a hit
    Node* scaleNode = nullptr;         // scaled to the monster's size; holds the shadow "jiaoxia"
    Node* imgRing = nullptr;           // marks an elite
    Node* hpBar = nullptr;             // an elite's, under a parent of its own
    Node* xuanyun = nullptr;           // the stun icon
    Node* jiansu = nullptr;            // the slow icon
    EnemyAniState aniState = EnemyAniState::None;
    SkillGroup* _curGroup = nullptr;
    std::unique_ptr<SkillGroup> _dieGroup;

private:
    /// The columns of the challenge row for one stage.
    struct ChallengeStage {
        float atkRate;
        float hpRate;
        float cdBuff;
    };

    void ResetForUse();
    void ReadGroup(const LevelProcessConfigData& rush, const LevelGroupConfigData* group);
    void ResetLooks();
    std::optional<ChallengeStage> CurrentStage() const;
    void UpdateHP();

    void BuildGroups();
    bool IsReady(SkillGroup& group) const;

    DamageSkill RollStrike(int64_t& damage, float extraCriticalHitRate);
    void KnockBackFrom(const Entity& other);
    void CancelKnockTimer();
    void Squash(Vector3 dir);
    void Flash();

    bool CheckDie();
    void HpChange();
    void ChallengeNextStage();
    void CreateChallengeExp();
    void PlayDieAnimation();
    bool BeginDeathPose(std::string_view name);
    void SetSkeletonAlpha(float alpha);
    void FinishDeath();
    void CountKill();
    void SetWhite(float amount);
    void WhiteFinish();
    void EnableAllRender(bool bEnable);
    void ClearWhite();
    void CreateExp(int64_t num);
    void CreateFood();
    void CreateCoins();

    SetupArgs parameter;                               // kept for a challenge boss's next stage
    const LevelChallengeData* challengeCfg = nullptr;  // null outside a challenge
    Vector2 AutoDiePosition;
    bool createFood = false;
    bool createBox = false;
    bool hasSkillAddHp = false;
    bool inWave = false;  // made from a group row; one that was summoned drops no experience
    float dmgRatio = 1;
    float baseHpRate = 0;
    float _debuffResistance = 0;
    float _knockBackResistance = 0;
    float _colliderSize = 0;
    float exSlow = 0;
    float liveTimer = 0;       // runs only on a route
    int64_t challengeHP = -1;  // the life at which experience was last released

    std::vector<std::unique_ptr<SkillGroup>> _groups;
    int _groupStage = 0;
    int _groupMaxStage = -1;

    int routine = -1;  // the battle timer that ends the knock-back
    Tween hitTween;
    Tween whiteTween;
    Callback dieCB;
    Node* shadow = nullptr;
    SpriteRenderer* dieNode = nullptr;
    std::vector<SpriteRenderer*> sprites;  // those under the animator, but for `dieNode`
};

}  // namespace horde
