/*
 * Shows a pulsing marker where a monster is about to appear, then creates that monster or gives it
 * up. Bind stores all that the creation needs and starts the pulse, whose completion calls
 * RemoveFromEntity. That picks Use while the battle is undecided and Ternimal once it has a
 * result. Both take the marker off the entity manager's warnings before releasing it.
 */
#include "battle/level/MonsterWarnning.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/LevelRows.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {
namespace {

constexpr float smallScale = 0.8f;
constexpr float largeScale = 1.2f;
constexpr int pulses = 3;

}  // namespace

HORDE_COMPONENT(MonsterWarnning);

void MonsterWarnning::Bind(const MonsterConfigData& monster, const LevelProcessConfigData* rush,
                           const LevelGroupConfigData* group, Vector3 place, MoveType road, Vector2 roadEnd, bool food,
                           bool box) {
    // Only pointers are kept for the monster, rush and group, so these rows must outlive the
    // pulse.
    config = &monster;
    _rush = rush;
    _group = group;
    pos = place;
    type = road;
    destroyPoint = roadEnd;
    createFood = food;
    createBox = box;

    Node& node = GetNode();
    node.SetPosition(pos);
    // Only the z angle is replaced, which turns the marker at random in its plane.
    node.SetLocalEuler({Vector2(node.LocalEuler()), static_cast<float>(Random::Range(0, 359))});
    StartPulse();
}

void MonsterWarnning::StartPulse() {
    Node& node = GetNode();
    SpriteRenderer& sprite = Require(render, "sprite of the spawn marker");
    node.SetLocalScale(smallScale);
    sprite.color = GameConfig::hideColor;
    // A loop grows and shows the marker, then shrinks and hides it, ending in the state set above
    // so that the next one starts without a jump. Three loops of two legs take six times warnTime,
    // which is the delay before the monster appears.
    seq = Tween::Sequence(*this)
              .Append(Tween::Scale(node, largeScale, GameConfig::warnTime))
              .Join(Tween::Tint(sprite, GameConfig::showColor, GameConfig::warnTime))
              .Append(Tween::Scale(node, smallScale, GameConfig::warnTime))
              .Join(Tween::Tint(sprite, GameConfig::hideColor, GameConfig::warnTime))
              .SetLoops(pulses)
              .OnComplete([this] { RemoveFromEntity(); });
}

void MonsterWarnning::RemoveFromEntity() {
    // The sequence has just completed; emptying the handle leaves Recycle nothing to kill from
    // within its own callback.
    seq = {};
    if (GameContext::Level().HasResult()) {
        Debug::LogWarning("无法生成怪");
        Ternimal();
    } else {
        Use();
    }
}

void MonsterWarnning::Use() {
    EntityManager& entities = GameContext::Entity();
    entities.CreateEntity(config->path, pos, nullptr,
                          {_rush, _group, config, type, destroyPoint, createFood, createBox});
    entities.RemoveWarn(*this);
    Recycle();
}

void MonsterWarnning::Ternimal() {
    EntityManager& entities = GameContext::Entity();
    // The monster will not come, so it is taken off the enemy count, under group -1 when it has no
    // group row.
    entities.ReduceEnemy(config->monsterID, _group ? _group->group : -1);
    entities.RemoveWarn(*this);
    Recycle();
}

void MonsterWarnning::Recycle() {
    // Stops a pulse that is still running, whose callback would otherwise reach a marker already
    // released.
    seq.Kill();
    AppContext::Asset().Release(RecycleName, *this);
}

}  // namespace horde
