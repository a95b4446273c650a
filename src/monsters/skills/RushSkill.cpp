#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"
#include "framework/managers/MainTimeManager.h"
#include "monsters/skills/SkillFactory.h"

namespace horde {
namespace {

// Both lengthens the aim and, as the hold, shortens the dash.
constexpr float castWaitTime = 0.2f;

/// A charge: aims at the hero behind a growing warning bar, holds, dashes in a straight line and rests until the window
/// ends. Only the monster's body hurts.
class RushSkill final : public EnemySkill {
public:
    void InitParam(const SkillData& data) override {
        const ParamMap& params = data.Params();
        speedRate = params.Value(SkillParam::speedRate);
        barShow = params.Value(SkillParam::warnBarShow) > 0;
        barSpeed = params.Value(SkillParam::warnBarSpeed);
        barLength = params.Value(SkillParam::warnBarLength);
        barHeight = params.Value(SkillParam::warnBarHeight);
        startRushTime = st + params.Value(SkillParam::castTime) + castWaitTime;
        startRestTime = startRushTime + params.Value(SkillParam::rushTime);
        bPauseOther = true;
    }

    void Tick(float time) override {
        Enemy& monster = Monster();
        if (time < startRushTime) {
            Aim(monster);
        } else if (time < startRushTime + castWaitTime) {
            HideBar(monster);
        } else if (time < startRestTime) {
            Dash(monster);
        } else {
            Rest(monster);
        }
    }

    // A dash that is cut short keeps its velocity until another skill sets one.
    void OnFinish() override {
        curBarWidth = 0;
        HideBar(Monster());
        Monster().ShowRest(false);
    }

private:
    void Aim(Enemy& monster) {
        const Vector3 toHero = GameContext::Entity().Hero().Position() - monster.Position();
        rushVector = Normalized(toHero);
        monster.ShowEnergyStorage(true);
        monster.SetPreferredVelocity({});
        if (barShow) GrowBar(monster);
        monster.Face(toHero.x < 0 ? EFace::Left : EFace::Right);
    }

    void GrowBar(Enemy& monster) {
        const float grown = Clamp(curBarWidth + barSpeed * AppContext::Time().deltaTime(), 0, barLength);
        const float toEdge =
            Util::MaxReach(Vector2(rushVector), Vector2(monster.Position()), 0, -GameConfig::MinX, -GameConfig::MinY);
        curBarWidth = std::max(0.0f, std::min(grown, toEdge));  // the reach is negative outside the arena
        monster.ShowWarnBar(true, rushVector, curBarWidth, barHeight);
    }

    void HideBar(Enemy& monster) const { monster.ShowWarnBar(false, rushVector, 0, 0); }

    void Dash(Enemy& monster) const {
        const float speed = monster.Speed() * speedRate;  // not MoveSpeed: a stun does not stop a dash
        monster.SetPreferredVelocity(rushVector * speed);
        avoidance::Simulator::Instance().setAgentMaxSpeed(monster.sid, speed);
        monster.ShowEnergyStorage(false);
        monster.ShowRush(true);
    }

    static void Rest(Enemy& monster) {
        monster.ShowRest(true);
        monster.ShowRush(false);
        monster.SetPreferredVelocity({});
    }

    float speedRate = 3;
    bool barShow = true;
    float barSpeed = 12;
    float barLength = 12;
    float barHeight = 0.5f;
    float startRushTime = 0;  // where the hold begins, on the group's axis
    float startRestTime = 0;
    float curBarWidth = 0;
    Vector3 rushVector;
};

}  // namespace

HORDE_ENEMY_SKILL(ESkillType::Rush, RushSkill);

}  // namespace horde
