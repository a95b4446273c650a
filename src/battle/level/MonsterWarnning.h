/// The marker that pulses where a monster is about to be born, and then creates it. Pooled; the entity manager places
/// it, and counts its monster from that moment.
#pragma once

#include <string_view>

#include "data/MonsterEnums.h"
#include "engine/motion/Tween.h"
#include "framework/Entry.h"

namespace horde {

class SpriteRenderer;
struct LevelGroupConfigData;
struct LevelProcessConfigData;
struct MonsterConfigData;

class MonsterWarnning final : public Entry {
public:
    static constexpr std::string_view RecycleName = "MonsterWarnning";

    /// `group` is null for a monster that belongs to none.
    void Bind(const MonsterConfigData& config, const LevelProcessConfigData* rush, const LevelGroupConfigData* group,
              Vector3 pos, MoveType type, Vector2 destroyPoint, bool createFood, bool createBox);
    /// Creates the monster, leaves the entity manager's list and goes back to the pool.
    void Use();
    /// The same, but takes the monster off the count instead of creating it.
    void Ternimal();
    /// Only goes back to the pool.
    void Recycle();

    HORDE_MORE_FIELDS(Entry, render)

private:
    void StartPulse();
    void RemoveFromEntity();

    SpriteRenderer* render = nullptr;
    const MonsterConfigData* config = nullptr;
    const LevelProcessConfigData* _rush = nullptr;
    const LevelGroupConfigData* _group = nullptr;
    Vector3 pos;
    MoveType type = MoveType::Player;
    Vector2 destroyPoint;
    bool createFood = false;
    bool createBox = false;
    Tween seq;
};

}  // namespace horde
