/*
 * Waits as a mine until the hero touches it or its time runs out, and either way ends in the same
 * explosion clip. `lifeTime` includes that clip, so the moment of the explosion is always derived
 * from the end.
 */
#include "monsters/hazards/EnemyMine.h"

#include "data/skills/SkillParam.h"
#include "engine/scene/Register.h"

namespace horde {
namespace {

constexpr float bombTime = 0.667f;

}  // namespace

HORDE_COMPONENT(EnemyMine);

void EnemyMine::InitParam(Enemy& monster, const ParamMap& p) {
    SetMaster(monster, p.Value(SkillParam::hitRate), AttackAt::Hit);
    _size = p.Value(SkillParam::barrageSize) / 2;
    // A mine set to 5 seconds explodes at 5 and is gone after 5.667.
    lifeTime = p.Value(SkillParam::lifeTime) + bombTime;
    isBomb = false;
    root->SetLocalScale(2 * _size);
    spMine->GetNode().SetActive(true);
    bombAni->GetNode().SetActive(false);
}

void EnemyMine::Advance(float /*delta*/) {
    if (liveTime > lifeTime) return Destroy();
    if (liveTime > lifeTime - bombTime) PlayBomb();
}

void EnemyMine::PlayBomb() {
    if (std::exchange(isBomb, true)) return;
    Collision = false;
    spMine->GetNode().SetActive(false);
    bombAni->GetNode().SetActive(true);
    PlayAnimation(bombAni.Get(), "xianrenzhangdilei");
}

void EnemyMine::OnHeroContact() {
    // This switches the collision off, so one mine hurts once.
    PlayBomb();
    HurtHero();
    // A hit at 2 seconds moves the end to 2.667. Advance then asks for the explosion again, and
    // `isBomb` keeps the clip from restarting.
    lifeTime = liveTime + bombTime;
}

}  // namespace horde
