// An entity's life cycle, its avoidance agent and its list of debuffs.
#include "battle/entity/Entity.h"

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/entity/BaseDebuff.h"
#include "battle/entity/EntityManager.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {

using avoidance::Simulator;

Entity::Entity() = default;
Entity::~Entity() = default;

// The position must be set before this, since the agent is added there. InitProp runs before the
// radius and the speed are handed to the agent, because it is what sets the values they are read
// from.
void Entity::Init(const SetupArgs& o) {
    Collision = true;
    sid = -1;
    _state = EntityState::Live;
    // Zero marks the rate as not chosen. If InitProp sets one, the end of Init applies _firstRate;
    // otherwise it applies the base rate.
    _rate = 0;
    cleanedUp = false;
    // Drops only the active pointers; the objects stay in debuffStore for this use.
    debuffs.clear();
    AdjustRotation();

    Simulator& crowd = Simulator::Instance();
    if (IsCollide()) sid = crowd.addAgent(Vector2(_position));
    InitProp(o);
    ComputeArea();
    if (sid >= 0) {
        SetRadius(Size());
        crowd.setAgentExtraSqueeze(sid, extraSqueeze());
        crowd.SetAgentDie(sid, false);
        if (!IsStatic()) crowd.setAgentMaxSpeed(sid, Speed());
    }
    SetRate(Rate() != 0 ? _firstRate : CollisionValue::Base);
    SyncPosition();
}

void Entity::SetLife(int64_t value) {
    _life = value;
    if (value <= 0) Destroy();
}

void Entity::AutoDestroy(DeathReason /*reason*/) {
    if (!Destroyed()) Destroy();
}

// May be called repeatedly: the agent is marked dead each time, but the death plays once.
void Entity::Destroy() {
    if (sid >= 0) Simulator::Instance().SetAgentDie(sid, true);
    if (Destroyed()) return;
    // Set before PlayDie, whose default calls back at once. The other way round, Die would
    // overwrite the Release that End has just set.
    _state = EntityState::Die;
    PlayDie([this] { WillRelease(); });
}

void Entity::WillRelease() {
    End();
    activity.End();
}

void Entity::End() {
    ClearAgent();
    _state = EntityState::Release;
    // The flag goes up before CleanUp runs, so Recycle after WillRelease, or a call from within
    // CleanUp, does not run it twice.
    if (!std::exchange(cleanedUp, true)) CleanUp();
}

void Entity::Recycle() {
    End();
    // Carried entities must leave this node before it goes back to the pool, or they would go with
    // it.
    DropCarried();
    use.End();

    Node& node = GetNode();
    node.EndActivities();
    AppContext::Asset().Release(node.Name(), *this);
    if (const std::optional<Pose> pose = std::exchange(unattachedPose, std::nullopt)) {
        node.SetLocalEuler(pose->euler);
        node.SetLocalScale(pose->scale);
    }
}

void Entity::AttachTo(Node& parent) {
    Node& node = GetNode();
    // Only the first attachment records the pose. Keeping the place in the world rewrites the
    // local values, so a later one would save what the former parent left.
    if (!unattachedPose) unattachedPose = Pose{node.LocalEuler(), node.LocalScale()};
    node.SetParent(&parent, Node::Keep::World);
    if (Entity* carrier = parent.FindInParents<Entity>()) {
        // Forgets entities that are gone, so the list of a long-lived carrier does not keep
        // growing.
        std::erase_if(carrier->carried, [](const EntityRef<Entity>& entity) { return !entity; });
        carrier->carried.emplace_back(this);
    }
}

void Entity::DropCarried() {
    while (!carried.empty()) {
        Entity* entity = carried.back().Get();
        // Taken off the list before anything is called on it, so the loop holds no iterator or
        // reference into the list while OnCarrierGone runs.
        carried.pop_back();
        if (!entity) continue;
        entity->GetNode().SetParent(&GameContext::Entity().Root(), Node::Keep::World);
        // An entity already waiting for its recycling is moved but not told, as its end has been
        // handled.
        if (!entity->ShouldRelease()) entity->OnCarrierGone();
    }
}

int Entity::GlobalTimer(float seconds, Callback callback) {
    return AppContext::Routine().Once(seconds, std::move(callback), Activity());
}

int Entity::BattleTimer(float seconds, Callback callback) {
    return GameContext::Routine().Once(seconds, std::move(callback), Activity());
}

Tween Entity::Delay(float seconds, Callback callback) {
    return Tween::Delay(GetNode(), seconds).OnComplete(std::move(callback));
}

void Entity::CancelDelays() {
    Tween::KillAll(GetNode());
}

void Entity::ClearAgent() {
    if (sid >= 0) Simulator::Instance().delAgent(sid);
    // Makes a second call harmless, which matters because both WillRelease and Recycle come
    // through here.
    sid = -1;
}

void Entity::SyncPosition() {
    // Agents live in the plane, so the entity keeps its own z.
    if (sid >= 0) _position = Vector3(Simulator::Instance().getAgentPosition(sid), _position.z);
    GetNode().SetPosition(_position);
}

void Entity::SetRate(int value) {
    _rate = value;
    if (sid >= 0) Simulator::Instance().setAgentRate(sid, static_cast<float>(value), IsPlayer());
}

float Entity::extraSqueeze() const {
    return GameConfig::extraSqueeze;
}

// Unlike SetRate, this and SetPreferredVelocity do not check sid, so the caller must know that
// there is an agent.
void Entity::SetRadius(float radius) {
    Simulator::Instance().setAgentRadius(sid, radius);
}

void Entity::SetPreferredVelocity(Vector3 move) {
    Simulator::Instance().setAgentPrefVelocity(sid, Vector2(move));
}

// A speed of 4 with a slow of 0.5 and a haste of 1.5 comes to 3. A missing debuff answers 0, which
// the test above 0 keeps from stopping the entity.
float Entity::Speed() const {
    if (debuffs.empty()) return _speed;
    float speed = _speed;
    if (const float slow = GetDebuffVal(EDeBuffType::ReduceSpeed, false); slow > 0 && slow < 1) speed *= slow;
    if (const float haste = GetDebuffVal(EDeBuffType::AddSpeed, true); haste > 1) speed *= haste;
    return speed;
}

BaseDebuff* Entity::FindDebuff(EDeBuffType debuff) const {
    const auto found = std::ranges::find(debuffs, debuff, &BaseDebuff::Type);
    return found == debuffs.end() ? nullptr : *found;
}

float Entity::GetDebuffVal(EDeBuffType debuff, bool isMax) const {
    const BaseDebuff* found = GetDebuff(debuff);
    return found ? found->GetDebuffVal(isMax) : 0;
}

// Called only when no debuff of this kind is active, so a stored one is free to serve again.
// Emptying it makes the next application count as its first.
BaseDebuff& Entity::CreateDebuff(EDeBuffType debuff) {
    for (const auto& spare : debuffStore) {
        if (spare->Type() != debuff) continue;
        spare->Clear();
        return *spare;
    }
    return *debuffStore.emplace_back(BaseDebuff::Create(*this, debuff));
}

void Entity::AddDeBuff(EDeBuffType debuff, DebuffParams p) {
    BaseDebuff* found = GetDebuff(debuff);
    if (!found) found = debuffs.emplace_back(&CreateDebuff(debuff));
    found->AddDeBuff(p);
}

// The object stays in debuffStore, so a debuff may call this from within its own refresh.
void Entity::RemoveDeBuff(EDeBuffType debuff) {
    std::erase(debuffs, GetDebuff(debuff));
}

void Entity::RefreshDeBuff(float delta) {
    for (size_t i = 0; i < debuffs.size();) {
        BaseDebuff* debuff = debuffs[i];
        debuff->RefreshDeBuff(delta);
        // A debuff that runs out removes itself and the next one slides into its place. With A and
        // B, when A expires B is at index 0, so the index must not advance or B would miss this
        // tick.
        const bool stays = i < debuffs.size() && debuffs[i] == debuff;
        if (stays) ++i;
    }
}

}  // namespace horde
