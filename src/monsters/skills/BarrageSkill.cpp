#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "monsters/barrage/BarrageManager.h"
#include "monsters/skills/SkillFactory.h"

namespace horde {
namespace {

/// Fires a bullet curtain once in each pass of its group or, in a death group, when the monster dies.
class BarrageSkill final : public EnemySkill {
public:
    void InitParam(const SkillData& data) override {
        skillData = &data;
        bPauseOther = data.Params().Value(SkillParam::interruptSkill) == 1;
    }

    void Tick(float time) override {
        if (bShoot || time <= st || time >= et) return;
        bShoot = true;
        CreateBarrage();
    }

    // Not in OnActive: a skill that resumes after a pause must not fire again.
    void OnFinish() override { bShoot = false; }
    void OnDieTrigger() override { CreateBarrage(); }

private:
    void CreateBarrage() const {
        const ParamMap& params = skillData->Params();
        if (params.Value(SkillParam::playAni) == 1) Monster().PlayBarrage(params.Int(SkillParam::iconId), et - st);
        GameContext::Barrage().Fire(*skillData, 0, Monster());
    }

    const SkillData* skillData = nullptr;
    bool bShoot = false;
};

}  // namespace

HORDE_ENEMY_SKILL(ESkillType::Barrage, BarrageSkill);

}  // namespace horde
