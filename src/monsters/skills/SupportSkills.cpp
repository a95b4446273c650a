// The skills that strengthen a monster or its side, and do not hurt the hero themselves.
#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/level/LevelManager.h"
#include "monsters/skills/AddSpeedArea.h"
#include "monsters/skills/OnceSkill.h"
#include "monsters/skills/SkillFactory.h"

namespace horde {
namespace {

/// Once in a monster's life; afterwards its group is never picked again. The monster's class does the healing.
class AddHpSkill final : public EnemySkill {
public:
    explicit AddHpSkill(SkillGroup& group) : _skillGroup(group) {}

    void InitParam(const SkillData& data) override { addHpRatio = data.Params().Value(SkillParam::addHpRatio); }

    void Tick(float) override {
        Enemy& monster = Monster();
        if (monster.HasSkillAddHp()) return;
        monster.SetHasSkillAddHp(true);
        _skillGroup.ChangeTriggerWeight(0);
        monster.PlayAddHp(addHpRatio, et - st);
    }

private:
    SkillGroup& _skillGroup;
    float addHpRatio = 30;  // percent of the full life
};

/// Multiplies the hit radius for the length of its window. The picture is left to the monster's class.
class BiggerSkill final : public EnemySkill {
public:
    void InitParam(const SkillData& data) override {
        const float bigScale = data.Params().Value(SkillParam::bigScale);
        scale = bigScale > 0 ? bigScale : 1;  // a factor of 0 could not be undone
        isPlayAni = data.Params().Value(SkillParam::playAni) == 1;
        bCanPause = false;
    }

    void OnActive() override { SetBig(true); }
    void OnFinish() override { SetBig(false); }

private:
    // A group that is ended from outside skips OnFinish, so the skill can become active while it is still big.
    void SetBig(bool big) {
        if (big != isBig) Monster().ChangeEnemySize(big ? scale : 1 / scale, false);
        isBig = big;
        if (isPlayAni) Monster().PlayBigger(big, et - st);
    }

    float scale = 1;
    bool isBig = false;
    bool isPlayAni = true;
};

/// Summons a wave of monsters, which the level runs only during a boss fight.
class CallSkill final : public OnceSkill {
public:
    void InitParam(const SkillData& data) override {
        skillParam = &data.Params();
        bPauseOther = true;
    }

    std::optional<int> CalledMonster() const override {
        return Require(skillParam, "parameters of a call").Int(SkillParam::callMonsterId);
    }

private:
    void Act() override {
        Monster().PlayCall(1);
        GameContext::Level().BossCallHelp(*CalledMonster(), skillParam->Int(SkillParam::callMonsterCnt),
                                          skillParam->Value(SkillParam::callInterval),
                                          skillParam->Value(SkillParam::disInterval));
    }

    const ParamMap* skillParam = nullptr;
};

class AddSpeedAreaSkill final : public OnceSkill {
public:
    void InitParam(const SkillData& data) override {
        addSpeedRatio = data.Params().Value(SkillParam::reduceSpeed);  // one key serves every factor on a speed
        size = data.Params().Value(SkillParam::barrageSize);
    }

    void OnActive() override {
        OnceSkill::OnActive();
        Monster().PlayAddSpeedArea(true);
    }

    void OnFinish() override { Monster().PlayAddSpeedArea(false); }

private:
    void Act() override {
        Require(GameContext::Entity().CreateAddSpeedArea(Monster().Position()), "speed area in its template")
            .InitParam(Monster(), size, addSpeedRatio, et - st);
    }

    float addSpeedRatio = 1.5f;
    float size = 3;
};

}  // namespace

HORDE_ENEMY_SKILL(ESkillType::AddHp, AddHpSkill);
HORDE_ENEMY_SKILL(ESkillType::Bigger, BiggerSkill);
HORDE_ENEMY_SKILL(ESkillType::Call, CallSkill);
HORDE_ENEMY_SKILL(ESkillType::AddSpeedArea, AddSpeedAreaSkill);

}  // namespace horde
