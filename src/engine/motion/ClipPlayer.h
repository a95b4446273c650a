/// Plays one clip at a time on a node and its descendants, in scaled time. The base of Animator and Skeleton.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/motion/ClipSet.h"
#include "engine/scene/Component.h"

namespace horde {

class Drawable;

class ClipPlayer : public Component {
public:
    /// 0 when there is no such clip.
    float ClipLength(std::string_view name) const;
    /// 0 when nothing plays.
    float CurrentLength() const { return current ? current->length : 0; }
    const Clip* CurrentClip() const { return current; }
    /// In the content's order.
    std::vector<std::string> ClipNames() const;

    /// Seconds into the current clip.
    float Time() const { return time; }
    void SetTime(float seconds);

    /// 0 holds the pose.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// A clip's events, by name. Raised only from the animators' own step of the frame, never from inside a call.
    Signal<std::string_view> onEvent;

    HORDE_MORE_FIELDS(Component, clips, defaultClip, speed)

protected:
    /// Takes the first pose at once. A name that the set lacks logs a warning and plays nothing.
    void Begin(std::string_view name);
    void Begin(const Clip* clip);

    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;

    const Clip* firstClip = nullptr;  // the one that `defaultClip` names
    bool looping = false;
    float clipSpeed = 1;  // of the current clip alone

private:
    friend class Animators;

    struct Binding {
        Node* node = nullptr;
        Drawable* drawable = nullptr;
        float rest = 0;
        Vector2 restScale;
        const Sprite* restSprite = nullptr;
    };

    void Advance(float delta);
    void Pose();
    void Apply(size_t channel, float value, const Sprite* sprite);
    void Restore(size_t channel);
    void RaiseEvents(float after, float upTo);

    ClipSetRef clips;
    std::string defaultClip;
    float speed = 1;
    const Clip* current = nullptr;
    float time = 0;
    bool advanced = false;
    unsigned plays = 0;
    std::vector<Binding> bindings;
    size_t slot = 0;  // in Animators
};

/// The clip players that are running. Owned by the engine.
class Animators {
public:
    void Add(ClipPlayer& player);
    void Remove(const ClipPlayer& player) { players[player.slot] = nullptr; }
    void Update();

private:
    std::vector<ClipPlayer*> players;
};

}  // namespace horde
