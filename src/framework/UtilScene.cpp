/*
 * Forwards clip lengths to the clip player and panel offsets to Extension, with no state of its
 * own. Both lookups by name make the same call.
 */
#include "engine/motion/ClipPlayer.h"
#include "framework/Extension.h"
#include "framework/Util.h"

namespace horde::Util {

float ReturnAnimatorTime(const ClipPlayer& animator, std::string_view name) {
    return animator.ClipLength(name);
}

float GetAnimaDuration(const ClipPlayer& skeleton, std::string_view name) {
    return skeleton.ClipLength(name);
}

float GetAnimaDuration(const ClipPlayer& animator) {
    return animator.CurrentLength();
}

void OffsetMin(RectTransform& rect, float x, float y) {
    // The qualifier matters: the bare name would find this very function and recurse.
    Extension::OffsetMin(rect, x, y);
}

void OffsetMax(RectTransform& rect, float x, float y) {
    Extension::OffsetMax(rect, x, y);
}

}  // namespace horde::Util
