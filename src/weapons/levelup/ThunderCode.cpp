/*
 * Strikes monsters with bolts and, for the super, with chains that go on from them. InitData picks
 * the target and hurts it at once through Strike; what follows is timed by Logic, which calls
 * Advance once a frame and then asks Passed for each moment. An arc's bolt starts its chain with
 * JumpOn, and each link calls JumpOn again with one link less. The list of struck monsters goes
 * along, so a chain does not return to any of them.
 */
#include "weapons/levelup/ThunderCode.h"

#include "battle/GameContext.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

// Seconds after the strike.
constexpr float luoTime = 0.1f;  // an arc's chain starts
constexpr float baoTime = 0.2f;  // the ground bursts
constexpr float boltSeconds = 0.533f;

constexpr float linkClipSpeed = 2;
constexpr float linkSeconds = 1.5f / linkClipSpeed;
// A link lasts 1.5 / 2 = 0.75 s and the next starts after 0.15 s, so about five links of a long
// chain show at once.
constexpr float nextLinkSeconds = 0.2f * linkSeconds;
constexpr float linkPictureLength = 2;

constexpr std::string_view arcBoltClip = "shandian_2luo";
constexpr std::string_view arcBurstClip = "shandian2_bao";

}  // namespace

HORDE_WEAPON(HeroSkill::ThunderCode, ThunderCodeSkill);
HORDE_WEAPON(HeroSkill::ArcElectricity, ArcElectricitySkill);
HORDE_COMPONENT(ThunderCodeBullet);
HORDE_COMPONENT(ArcElectricityBullet);
HORDE_COMPONENT(ArcElectricityChain);

void ThunderCodeSkill::InitData(int id) {
    PlayerSkill::InitData(id);
    VertigoProbability += GameSkillConfig::ThunderCodeVertigoProbability;  // piles up with every level
}

void ThunderCodeSkill::Shoot() {
    Create<ThunderCodeBullet>("ThunderCodeBullet", Hero().Position()).InitData();
}

void ArcElectricitySkill::Shoot() {
    Create<ArcElectricityBullet>("ArcElectricityBullet", Hero().Position()).InitData(ignoreList);
}

// Lightning

void Lightning::InitProp(const SetupArgs& o) {
    PlayerTrigger::InitProp(o);
    Collision = false;
    bWaitTime = earlierWaitTime = 0;
    vertigoProbability = skill->VertigoProbability;
    ignoreHitList.clear();
    if (testTr) testTr->SetActive(false);
}

void Lightning::MoveTo(Vector3 pos) {
    _position = pos;
    SyncPosition();
    ComputeArea();
}

void Lightning::Strike(Entity& monster, bool rollStunFirst) {
    ignoreHitList.push_back(monster.EntityId);
    const auto rollStun = [this] { return Random::Range(0.0f, 1.0f) <= vertigoProbability; };
    // The short circuit leaves a bolt's only roll for after its hit, so either way a strike rolls
    // once.
    const bool stunRolledFirst = rollStunFirst && rollStun();
    OnTrigger(monster);
    const bool stun = rollStunFirst ? stunRolledFirst : rollStun();
    // A stun would freeze the death of a monster that the strike has killed.
    if (stun && !monster.Destroyed()) {
        monster.AddDeBuff(EDeBuffType::Vertigo, {.duration = GameSkillConfig::ThunderCodeVertigoTime});
    }
}

// With 3 links the calls get 3, 2, 1 and then 0, which ends the chain: at most three monsters
// after the bolt's own. It also ends early when no unstruck monster is in range of the last one.
void Lightning::JumpOn(int links) {
    Entity* next = links > 0 ? FindCloestInRange(GameSkillConfig::ArcAttackRange, ignoreHitList) : nullptr;
    if (!next) return;
    GameContext::Entity()
        .Create<ArcElectricityChain>("ArcElectricityChain", _position, nullptr, {cfg->iD, commonSkillID, skill})
        .InitData(*next, links, ignoreHitList, vertigoProbability);
}

// Must run before Passed. When the clock goes from 0.09 to 0.12, a moment at 0.1 passes in that
// frame and not in the next. A long frame can pass several moments, which are then handled in the
// order of the code.
void Lightning::Advance(float delta) {
    earlierWaitTime = bWaitTime;
    bWaitTime += delta;
}

// Bolts

Vector3 LightningBolt::AnywhereInRange() const {
    const Vector3 direction = RandomShootDir();
    return _position + direction * Random::Range(0.0f, AttackRange());
}

void LightningBolt::Fall(Entity* target, Vector3 miss, ESoundConfig strikeSound, std::string_view clip) {
    Require(baoAni, "baoAni of a bolt").GetNode().SetActive(false);
    // Comes before the strike, and leaves _position on the target, where an arc's chain then
    // starts.
    MoveTo(target ? target->Position() : miss);
    PlayAnimation(Ani, clip);
    if (!target) return;
    Strike(*target);
    PlayWeaponSound(strikeSound);
}

void LightningBolt::PlayBurst(std::string_view clip) {
    baoAni->GetNode().SetActive(true);
    PlayAnimation(baoAni, clip);
}

void ThunderCodeBullet::InitData() {
    // Taken while _position is still where the bolt was made, since Fall moves it.
    const Vector3 miss = AnywhereInRange();
    // No list is kept here, so several bolts of a burst may strike the same monster.
    Entity* target = cfg->findCloest ? FindCloestInRange(AttackRange()) : GetAttackRangeEntity(AttackRange());
    Fall(target, miss, ESoundConfig::LuoLei, "shandian_1");
}

void ThunderCodeBullet::Logic(float delta) {
    Advance(delta);
    if (Passed(baoTime)) PlayBurst("shandian1_bao");
    if (Passed(boltSeconds)) Destroy();
}

void ArcElectricityBullet::InitData(std::vector<int>& ignoreList) {
    Entity* target = FindCloestInRange(AttackRange(), ignoreList);
    if (target) ignoreList.push_back(target->EntityId);
    Fall(target, AnywhereInRange(), ESoundConfig::LuoLe1i, arcBoltClip);
    aniTime = Require(Ani, "Ani of a bolt").ClipLength(arcBoltClip);
    baoCompleteTime = baoAni->ClipLength(arcBurstClip);
}

void ArcElectricityBullet::Logic(float delta) {
    Advance(delta);
    if (Passed(luoTime)) JumpOn(GameSkillConfig::ArcSpringbackCnt);  // even from a bolt that hit nobody
    if (Passed(baoTime)) PlayBurst(arcBurstClip);
    // The burst is hidden when its clip ends: with a clip of 0.3 s, at 0.5 s.
    if (Passed(baoTime + baoCompleteTime)) baoAni->GetNode().SetActive(false);
    if (Passed(aniTime)) Destroy();
}

// Chains

void ArcElectricityChain::InitData(Entity& monster, int links, const std::vector<int>& struck, float stunChance) {
    springbackCnt = links;
    // Copied before Strike, which adds this link's monster to the copy only. JumpOn passes the
    // longer list on.
    ignoreHitList = struck;
    vertigoProbability = stunChance;
    attackRatio = GameSkillConfig::ArcAttackRate;

    const Vector3 from = _position;
    const Vector3 to = monster.Position();
    // The start is saved and the angle set before MoveTo, which puts the link on the monster. The
    // next link is searched for and made from there.
    SetAngle(to);
    MoveTo(to);
    Require(root, "root of a chain's link").SetLocalScale(Distance(from, to) / linkPictureLength);
    // The picture is stretched about its middle: for a distance of 4 it gets scale 2 and stands 2
    // from each end. This follows MoveTo, which moves the node.
    root->SetPosition(Lerp(from, to, 0.5f));
    PlayAnimation(Ani, "shandian_2", linkClipSpeed);

    PlayWeaponSound(ESoundConfig::Chongdian);
    Strike(monster, true);
}

void ArcElectricityChain::Logic(float delta) {
    Advance(delta);
    if (Passed(nextLinkSeconds)) JumpOn(springbackCnt - 1);
    if (Passed(linkSeconds)) Destroy();
}

}  // namespace horde
