/*
 * Starts clips by name and, after each start or parameter change, copies the clip's speed
 * parameter into clipSpeed, which Begin has just reset to 1.
 */
#include "engine/motion/Animator.h"

#include "engine/scene/Node.h"

namespace horde {

void Animator::Play(std::string_view name) {
    Begin(name);
    TakeClipSettings();
}

void Animator::SetFloat(const std::string& parameter, float value) {
    parameters.Set(parameter, value);
    TakeClipSettings();
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    // A component disabled under a still active node keeps its clip; only a deactivated node
    // rewinds it.
    if (GetNode().ActiveInHierarchy()) return;
    Begin(firstClip);
    TakeClipSettings();
}

void Animator::TakeClipSettings() {
    if (const Clip* clip = CurrentClip()) clipSpeed = parameters.Get(clip->speedParameter, 1);
}

}  // namespace horde
