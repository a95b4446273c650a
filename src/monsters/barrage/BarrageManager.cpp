/*
 * Owns the list of running emitters and drives them once per tick. Fire resolves a skill and stage
 * to a curtain, takes a Shooter from the pool and starts it; the Shooter returns itself to the
 * pool in OnEnd, and the list then drops its pointer.
 */
#include "monsters/barrage/BarrageManager.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/ConfigManager.h"
#include "data/Reached.h"
#include "data/skills/SkillGroupData.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainPoolManager.h"
#include "framework/managers/MainTimeManager.h"
#include "monsters/barrage/Shooter.h"

namespace horde {
namespace {

/// As it looks on the screen: the slant of the ground shortens vertical distances.
float AngleToHero(Vector2 from) {
    const Vector2 offset = Vector2(GameContext::Entity().Hero().Position()) - from;
    // An offset of (1, Sqrt2) on the ground thus counts as 45 degrees.
    return std::atan2(offset.y / GameConfig::Sqrt2, offset.x) * radiansToDegrees;
}

}  // namespace

void BarrageManager::Tick() {
    const float delta = AppContext::Time().deltaTime();
    for (size_t i = 0; i < shooters.size();) {
        shooters[i]->Tick(delta);
        // The next shooter slides into index i after an erase, so i advances only when nothing was
        // removed.
        if (shooters[i]->IsEnd()) {
            shooters.erase(shooters.begin() + static_cast<ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void BarrageManager::Exit() {
    for (Shooter* shooter : shooters) shooter->OnEnd();
    shooters.clear();
}

Shooter& BarrageManager::NewShooter() {
    // The shooter is in the list before it has been started, so Start must run before the next
    // Tick.
    return *shooters.emplace_back(AppContext::Pool().Alloc<Shooter>());
}

void BarrageManager::Fire(const SkillData& skill, int stage, Entity& master) {
    // The lookup comes before NewShooter, so a failure leaves no unstarted shooter in the list.
    const Barrage* curtain = CurtainOf(skill, stage);
    if (!curtain) {
        Debug::LogError("skill \"{}\" has no bullet curtain for stage {}", skill.name, stage);
        return;
    }
    reached::Tell("curtain", curtain->ID);
    const Vector2 origin(master.Position());
    const float angle = AngleToHero(origin);
    NewShooter().Start(stage, *curtain, origin, angle, &master, &skill);
}

const Barrage* BarrageManager::CurtainOf(const SkillData& skill, int stage) {
    const ParamMap* table = Shooter::StageParams(skill, stage);
    return table ? AppContext::Config().FindBarrage(table->Int(SkillParam::barrageId)) : nullptr;
}

}  // namespace horde
