/// Values that move to an end over time.
///
///     Tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
///
/// A Tween is a handle, safe to keep and to use after the tween has ended. Every tween has a target and dies, without
/// completing, when the target's activities end. It reads its start value at its first update, runs in scaled time and
/// takes its full time even when start and end are equal; one of no length completes at the next update, never inside
/// the call that made it. Callbacks may start and kill tweens and destroy objects.
#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Object.h"

namespace horde {

class Drawable;
class Node;
class RectTransform;
struct TweenState;

enum class LoopStyle { Restart, Yoyo };

class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    /// These target the node.
    static Tween Scale(Node& node, Vector3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vector3(to), seconds); }
    static Tween ScaleZ(Node& node, float to, float seconds);
    static Tween Move(Node& node, Vector3 world, float seconds);
    static Tween MoveY(Node& node, float worldY, float seconds);
    /// Adds to the local z angle, the whole way round.
    static Tween TurnBy(Node& node, float degrees, float seconds);
    /// These target the rectangle's node.
    static Tween AnchoredPosition(RectTransform& rect, Vector2 to, float seconds);
    static Tween AnchoredY(RectTransform& rect, float to, float seconds);
    /// Targets the sprite, image or text itself.
    static Tween Tint(Drawable& drawable, Color to, float seconds);

    /// Moves nothing: a timer in scaled time.
    static Tween Delay(Object& target, float seconds);

    template <class Getter, class Setter>
    static Tween Value(Object& target, Getter get, Setter set, float to, float seconds) {
        return Start(
            target, [get] { return Vector4(get()); }, [set](Vector4 v) { set(v.x); }, Vector4(to), seconds);
    }

    template <class Getter, class Setter>
    static Tween Value(Object& target, Getter get, Setter set, Color to, float seconds) {
        return Start(
            target, [get] { return get().ToVector(); }, [set](Vector4 v) { set(Color::FromVector(v)); }, to.ToVector(),
            seconds);
    }

    /// An empty sequence. The steps that it is given become its own: they run, loop and die with it.
    static Tween Sequence(Object& target);
    Tween Append(Tween step) const;
    /// Starts together with the step appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    Tween SetEase(Ease ease, float overshoot = defaultOvershoot) const;
    /// The completion runs once, after the last loop. A sequence can only restart.
    Tween SetLoops(int count, LoopStyle style = LoopStyle::Restart) const;
    Tween SetUnscaled() const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsRunning() const { return state && token.Alive() && owner.Alive(); }
    void Kill() const;
    /// Applies the end value and runs the completion at once.
    void Complete() const;
    static void KillAll(const Object& target);
    static void CompleteAll(const Object& target);

private:
    friend class Tweens;
    static Tween Start(Object& target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                       float seconds);

    TweenState* state = nullptr;
    LifeToken token;
    LifeToken owner;
};

}  // namespace horde
