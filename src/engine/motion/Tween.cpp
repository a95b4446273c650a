/*
 * Creates tweens and edits them through light handles. Every factory ends in Delay, which takes a
 * state from the engine's Tweens; Start adds the accessors and end value that make it change
 * something. The chained calls alter that state only while IsRunning holds, so a handle to an
 * ended tween can still be used without effect. A sequence is a delay of length 0 that grows as
 * steps are joined to it.
 */
#include "engine/motion/Tween.h"

#include "engine/Engine.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

/// Makes a tween of one axis out of the accessors of a whole vector.
template <auto get, auto set, class Owner>
Tween AxisTween(Node& target, Owner& owner, int axis, float to, float seconds) {
    const auto read = [&owner, axis] { return (owner.*get)()[axis]; };
    const auto write = [&owner, axis](float value) {
        // Reads the vector afresh on each write and replaces one axis, so that tweens of other
        // axes on the same owner keep their progress.
        auto vector = (owner.*get)();
        vector[axis] = value;
        (owner.*set)(vector);
    };
    return Tween::Value(target, read, write, to, seconds);
}

constexpr int yAxis = 1;
constexpr int zAxis = 2;

}  // namespace

Tween Tween::Start(Object& target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                   float seconds) {
    const Tween tween = Delay(target, seconds);
    tween.state->run.get = std::move(get);
    tween.state->run.set = std::move(set);
    tween.state->run.to = to;
    return tween;
}

Tween Tween::Delay(Object& target, float seconds) {
    TweenState& tween = Engine::Current().GetTweens().Take(target);
    // Negative lengths become 0, and so does NaN, because it fails the comparison.
    tween.run.duration = seconds > 0 ? seconds : 0;
    return tween.self;
}

Tween Tween::Scale(Node& node, Vector3 to, float seconds) {
    return Start(
        node, [&node] { return Vector4(node.LocalScale(), 0); }, [&node](Vector4 v) { node.SetLocalScale(Vector3(v)); },
        Vector4(to, 0), seconds);
}

Tween Tween::ScaleZ(Node& node, float to, float seconds) {
    // An `auto` template argument cannot be deduced from an overloaded name, so the cast picks the
    // Vector3 version of the setter.
    return AxisTween<&Node::LocalScale, static_cast<void (Node::*)(Vector3)>(&Node::SetLocalScale)>(node, node, zAxis,
                                                                                                    to, seconds);
}

Tween Tween::Move(Node& node, Vector3 world, float seconds) {
    return Start(
        node, [&node] { return Vector4(node.Position(), 0); }, [&node](Vector4 v) { node.SetPosition(Vector3(v)); },
        Vector4(world, 0), seconds);
}

Tween Tween::MoveY(Node& node, float worldY, float seconds) {
    return AxisTween<&Node::Position, &Node::SetPosition>(node, node, yAxis, worldY, seconds);
}

Tween Tween::TurnBy(Node& node, float degrees, float seconds) {
    const Tween tween = AxisTween<&Node::LocalEuler, &Node::SetLocalEuler>(node, node, zAxis, degrees, seconds);
    // AxisTween passes `degrees` on as a plain end value; this flag marks it as relative.
    tween.state->run.relative = true;
    return tween;
}

Tween Tween::AnchoredPosition(RectTransform& rect, Vector2 to, float seconds) {
    return Start(
        rect.GetNode(), [&rect] { return Vector4(rect.AnchoredPosition(), 0, 0); },
        [&rect](Vector4 v) { rect.SetAnchoredPosition(Vector2(v)); }, Vector4(to, 0, 0), seconds);
}

Tween Tween::AnchoredY(RectTransform& rect, float to, float seconds) {
    return AxisTween<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect.GetNode(), rect, yAxis,
                                                                                            to, seconds);
}

Tween Tween::Tint(Drawable& drawable, Color to, float seconds) {
    return Value(
        drawable, [&drawable] { return drawable.color; }, [&drawable](Color c) { drawable.color = c; }, to, seconds);
}

Tween Tween::Sequence(Object& target) {
    return Delay(target, 0);
}

Tween Tween::Append(Tween step) const {
    // Moves the start for new steps to the present end. Append of 1 s, Join of 2 s and Append of
    // 0.5 s start at 0, 0 and 2, for a length of 2.5 s.
    if (IsRunning()) state->run.lastAppendTime = state->run.duration;
    return Join(step);
}

Tween Tween::Join(Tween step) const {
    // A step that cannot be taken is killed, so that it does not go on running by itself. That
    // covers a sequence that has ended and a step that already belongs to one.
    if (!IsRunning() || !step.IsRunning() || step.state->run.nested) {
        step.Kill();
        return *this;
    }
    TweenState::Settings& run = state->run;
    // From here on the sequence is in charge of the step: KillAll and CompleteAll pass it over,
    // and it cannot be joined a second time.
    step.state->run.nested = true;
    state->steps.push_back({step.state, run.lastAppendTime});
    // A joined step shorter than what is already there leaves the length alone. The step's
    // duration is read only now, so it has to be final before joining.
    run.duration = std::max(run.duration, run.lastAppendTime + step.state->run.duration);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return IsRunning() ? Append(Delay(*state->run.target, seconds)) : *this;
}

Tween Tween::AppendCallback(Callback callback) const {
    // The callback is the completion of a step without length, placed at the sequence's present
    // end. A Join right after it starts at that same moment.
    return IsRunning() ? Append(Delay(*state->run.target, 0).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (!IsRunning()) return *this;
    state->run.ease = ease;
    state->run.overshoot = overshoot;
    return *this;
}

Tween Tween::SetLoops(int count, LoopStyle style) const {
    if (!IsRunning()) return *this;
    // Any negative count repeats without end, while 0 is raised to 1, so a tween runs at least
    // once.
    state->run.loopsLeft = count < 0 ? forever : std::max(count, 1);
    state->run.loopStyle = style;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (IsRunning()) state->run.unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (IsRunning()) state->run.onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (IsRunning()) state->run.onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (IsRunning()) state->lifetime.End();
}

void Tween::Complete() const {
    if (!IsRunning()) return;
    // The end values are put in place before the tween is finished.
    Tweens::Show(*state, state->run.duration);
    Tweens::Finish(*state);
}

void Tween::KillAll(const Object& target) {
    for (const TweenState* tween : Engine::Current().GetTweens().running) {
        // Nested steps are left to their sequence, which is matched by its own target. A step on
        // this target inside a sequence on another one therefore goes on.
        if (tween->run.target == &target && !tween->run.nested) tween->self.Kill();
    }
}

void Tween::CompleteAll(const Object& target) {
    const std::vector<TweenState*>& running = Engine::Current().GetTweens().running;
    // The count is taken beforehand so that tweens started by a completion are not completed in
    // the same call. Indices survive a reallocation when the list grows, but it must not shrink
    // during the loop.
    for (size_t i = 0, count = running.size(); i < count; ++i) {  // completions may start more
        if (running[i]->run.target == &target && !running[i]->run.nested) running[i]->self.Complete();
    }
}

}  // namespace horde
