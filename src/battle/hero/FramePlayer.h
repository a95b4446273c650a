/// Animates sprites by swapping frames. Each player has its own copy of the animations, bound to its own renderers.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace horde {

class SpriteRenderer;
struct Sprite;

/// The frames of one renderer, spread evenly over `duration`. The last one holds.
struct FrameClip {
    void Bind(Node& root);
    void Apply(float time) const;

    std::vector<const Sprite*> Data;
    std::string path;  // of the renderer, from the player's node
    float duration = 0;
    Handle<SpriteRenderer> render;

    HORDE_FIELDS(Data, path, duration)
};

struct FrameData {
    void Init(Node& root);
    void Apply(float time) const;

    bool loop = false;
    float duration = 1;  // where a loop wraps, whatever the lengths of the clips
    std::vector<FrameClip> Clips;

    HORDE_FIELDS(loop, duration, Clips)
};

/// `frames[i]` is the animation called `names[i]`.
struct Frames {
    std::vector<std::string> names;
    std::vector<FrameData> frames;

    HORDE_FIELDS(names, frames)
};

class FramePlayer final : public Component {
public:
    /// A name that there is not changes nothing.
    void Play(std::string_view name);
    void Pause() { bPause = true; }
    void Resume() { bPause = false; }

    float speed = 1;  // not negative

    HORDE_MORE_FIELDS(Component, Data, speed)

private:
    void OnCreate() override;
    void OnUpdate() override;

    Frames Data;
    const FrameData* current = nullptr;
    float time = 0;
    bool bPause = false;
};

}  // namespace horde
