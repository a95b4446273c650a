/*
 * Runs the poison, fire and slowing pools, with one static tally for each class. Every pool adds
 * itself to the tally in Advance, and OnHeroContact lets a contact through only while that count
 * equals the number of pools, then marks the frame as used. InitProp and CleanUp must stay paired,
 * since they keep that number.
 */
#include "monsters/hazards/GroundPool.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/skills/SkillParam.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/Util.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainTimeManager.h"

namespace horde {
namespace {

constexpr int acted = -1;  // the count for the rest of a frame in which a pool has acted
constexpr float idleSpeed = 0.333f;
constexpr Color poisonTint{1, 1, 1, 0.5f};
constexpr float slowSeconds = 0.5f;

Lifetime& FireSound() {
    static Lifetime lifetime;
    return lifetime;
}

const ListenerId resetWithTheField = EntityManager::OnCleared().Add([] {
    Duwu::ClearStaticData();
    ReduceSpeedArea::ClearStaticData();
});

}  // namespace

HORDE_COMPONENT(Duwu);
HORDE_COMPONENT(ReduceSpeedArea);

constinit GroundPool::Tally Duwu::tally;
constinit GroundPool::Tally ReduceSpeedArea::tally;

GroundPool::Kind GroundPool::KindOf(const ParamMap& p) {
    return Kind{p.Int(SkillParam::iconId)};
}

void GroundPool::InitProp(const SetupArgs& o) {
    Hazard::InitProp(o);
    ++ClassTally().all;
}

void GroundPool::CleanUp() {
    --ClassTally().all;
}

void GroundPool::InitParam(float attack, const ParamMap& p) {
    _attack = attack;
    hitInterval = p.Value(SkillParam::hitInterval);
    lifeTime = p.Value(SkillParam::lifeTime);
    _size = p.Value(SkillParam::barrageSize) / 2;
    root->SetLocalScale(2 * _size);
}

void GroundPool::Advance(float /*delta*/) {
    Tally& tally = ClassTally();
    // With three pools and no contact, frames end at counts of 3, 2, 1, 4, then 3 again. After an
    // act the first pool to advance restarts the count, so that frame ends at exactly 3.
    if (tally.counted > tally.all || tally.counted == acted) {
        tally.actedLastFrame = tally.counted == acted;
        tally.counted = 0;
    }
    ++tally.counted;
    if (liveTime > lifeTime) Destroy();
}

void GroundPool::OnHeroContact() {
    Tally& tally = ClassTally();
    if (tally.counted != tally.all) return;
    tally.counted = acted;
    // Only unbroken contact adds time, and a first touch acts at once. With frames of 0.25 s and a
    // hitInterval of 0.5, Duwu acts again in the third frame, ReduceSpeedArea in the second.
    if (tally.actedLastFrame) {
        tally.secondsInside += AppContext::Time().deltaTime();
        if (!IsDue(tally.secondsInside)) return;
    }
    tally.secondsInside = 0;
    HurtPlayer();
}

// Duwu

void Duwu::InitParam(float attack, const ParamMap& p) {
    GroundPool::InitParam(attack, p);
    hitRate = p.Value(SkillParam::hitRate);
    hideTime = p.Value(SkillParam::hideTime);
    isPoison = KindOf(p) == Kind::Poison;
    isHiding = false;

    // Undoes the fade of an earlier use, which lowered the red.
    img->color = poisonTint;
    duwuAni->GetNode().SetActive(isPoison);
    fireAni->GetNode().SetActive(!isPoison);
    isPoison ? PlayAnimation(duwuAni.Get(), "duye", idleSpeed) : Ignite();
}

void Duwu::Ignite() {
    PlayAnimation(fireAni.Get(), "dihuo_chuxian");
    Delay(Util::GetAnimaDuration(*fireAni), [this] {
        // A short-lived fire may already be ending, and this clip must not replace its closing
        // one.
        if (!isHiding) PlayAnimation(fireAni.Get(), "dihuo_diaji", idleSpeed);
    });
    // The audio manager drops the request while the loop is loading or playing.
    MainAudioManager::Instance().PlayLoop(ESoundConfig::Huoyandianran, FireSound());
}

void Duwu::Advance(float delta) {
    GroundPool::Advance(delta);
    // With a lifeTime of 5 and a hideTime of 1, the end begins past age 4, and at 4.5 the red is
    // 0.5. A hideTime of 0 never reaches the division, as the base has destroyed the pool by then.
    if (Destroyed() || liveTime <= lifeTime - hideTime) return;
    if (isPoison) {
        img->color.r = (lifeTime - liveTime) / hideTime;  // it turns green rather than clear
    } else if (!std::exchange(isHiding, true)) {
        PlayAnimation(fireAni.Get(), "dihuo_jieshu");
    }
}

void Duwu::CleanUp() {
    GroundPool::CleanUp();
    // Tested after the base call, so that the last pool no longer counts.
    if (tally.all == 0) FireSound().End();
}

void Duwu::ClearStaticData() {
    tally = {};
    FireSound().End();
}

// ReduceSpeedArea

void ReduceSpeedArea::InitParam(float attack, const ParamMap& p) {
    Debug::LogError("创建减速区域");
    GroundPool::InitParam(attack, p);
    reduceSpeedRatio = p.Value(SkillParam::reduceSpeed);
}

void ReduceSpeedArea::HurtPlayer() {
    GameContext::Entity().Hero().AddDeBuff(EDeBuffType::ReduceSpeed, {reduceSpeedRatio, slowSeconds});
}

}  // namespace horde
