/*
 * Turns running time into a frame for each clip of the chosen animation. OnCreate binds the clips
 * to their renderers, which Apply needs. Play starts at time 0 and shows the first frame at once,
 * even in a pause, which only stops OnUpdate.
 */
#include "battle/hero/FramePlayer.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(FramePlayer);

void FrameClip::Bind(Node& root) {
    render = &root.Get(path).GetComponent<SpriteRenderer>();
}

void FrameClip::Apply(float time) const {
    if (Data.empty()) return;
    const int count = static_cast<int>(Data.size());
    // With 8 frames over 2 seconds each lasts 0.25, so time 0.6 gives frame 2; from 2 seconds on
    // the clamp holds frame 7.
    const int frame = Saturate<int>(time / (duration / static_cast<float>(count)));
    render->sprite = Data[Clamp(frame, 0, count - 1)];
}

void FrameData::Init(Node& root) {
    for (FrameClip& clip : Clips) clip.Bind(root);
}

void FrameData::Apply(float time) const {
    for (const FrameClip& clip : Clips) clip.Apply(loop ? std::fmod(time, duration) : time);
}

void FramePlayer::OnCreate() {
    for (FrameData& animation : Data.frames) animation.Init(GetNode());
}

void FramePlayer::Play(std::string_view name) {
    const auto found = std::ranges::find(Data.names, name);
    if (found == Data.names.end()) return;
    // Points into `Data.frames`, which must not grow or shrink while this is in use.
    current = &Data.frames.at(found - Data.names.begin());
    time = 0;
    current->Apply(time);
}

void FramePlayer::OnUpdate() {
    if (bPause || !current) return;
    time += Clock::DeltaTime() * speed;
    current->Apply(time);
}

}  // namespace horde
