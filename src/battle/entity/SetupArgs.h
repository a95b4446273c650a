/// What an entity's creator tells its InitProp: a few values, kept inline.
///
///     entities.CreateEntity("Fuse", position, nullptr, {bulletId, skillId, weapon});
///     const int bulletId = o.Get<int>(0);
#pragma once

#include <array>
#include <memory>
#include <variant>

#include "battle/entity/EffectRecords.h"
#include "data/MonsterEnums.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace horde {

class PlayerSkill;
struct LevelGroupConfigData;
struct LevelProcessConfigData;
struct MonsterConfigData;

class SetupArgs {
public:
    using Value = std::variant<std::monostate, bool, int, float, Vector2, MoveType, const LevelProcessConfigData*,
                               const LevelGroupConfigData*, const MonsterConfigData*, std::shared_ptr<PlayerSkill>,
                               ImPulse, Boom, Fire>;

    SetupArgs() = default;
    SetupArgs(std::initializer_list<Value> list);

    /// Null when the value is absent or of another type.
    template <class T>
    const T* Find(size_t index) const {
        return index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
    }

    template <class T>
    const T& Get(size_t index) const {
        const T* value = Find<T>(index);
        if (!value) Fail("set-up argument {} is missing or of the wrong type", index);
        return *value;
    }

private:
    std::array<Value, 7> values;
};

}  // namespace horde
