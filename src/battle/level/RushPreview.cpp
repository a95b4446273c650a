/*
 * Registers the preview that stands in for the battle, and hands it out only in the editor mode.
 */
#include "battle/level/RushPreview.h"

#include "engine/core/Error.h"
#include "framework/app/GameData.h"

namespace horde {

RushPreview* RushPreview::instance = nullptr;

RushPreview::~RushPreview() {
    // An older preview must not unregister a newer one.
    if (instance == this) instance = nullptr;
}

RushPreview* RushPreview::Active() {
    return GameData::IsRushEditor ? &Require(instance, "formation preview") : nullptr;
}

}  // namespace horde
