/*
 * Drives running tweens from a pool of reusable states. Take moves a state from unused to running;
 * Update advances it, and Show writes values and runs the callbacks of a sequence's steps. A tween
 * that has ended stays in running until the end of Update, where GiveBack clears it for reuse.
 * Nested states leave running there too, and then move only through their sequence.
 */
#include "engine/motion/Tweens.h"

#include <utility>

#include "engine/Clock.h"
#include "engine/core/Log.h"

namespace horde {

void Tweens::Reserve(int tweens, int sequences) {
    while (std::cmp_less(all.size(), tweens + sequences)) AddState();
    running.reserve(all.size());
}

void Tweens::AddState() {
    constexpr size_t usualSteps = 8;  // any state may come to serve as a sequence
    unused.push_back(&all.emplace_back());
    all.back().steps.reserve(usualSteps);
}

TweenState& Tweens::Take(Object& target) {
    if (unused.empty()) AddState();
    TweenState& tween = *unused.back();
    unused.pop_back();
    tween.run.target = &target;
    tween.self.state = &tween;
    tween.self.token = tween.lifetime.Token();
    tween.self.owner = target.Activity();
    running.push_back(&tween);
    return tween;
}

void Tweens::GiveBack(TweenState& tween) {
    for (const TweenState::Step& step : tween.steps) GiveBack(*step.tween);
    tween.steps.clear();
    tween.lifetime.End();
    tween.run = {};
    unused.push_back(&tween);
}

void Tweens::Update() {
    // Tweens that callbacks start wait for the next update.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.run.nested || !tween.self.IsRunning()) continue;
        const float delta = tween.run.unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
        if (!Guarded([&] { Advance(tween, delta); }, [] { return "a tween"; })) tween.self.Kill();
    }
    // Only here are states reused, so a callback can never be destroyed while it runs.
    std::erase_if(running, [](const TweenState* tween) { return tween->run.nested; });
    // Nested states must have left running by now: GiveBack also resets a sequence's steps, and
    // one still listed here would be given back twice.
    std::erase_if(running, [this](TweenState* tween) {
        if (tween->self.IsRunning()) return false;
        GiveBack(*tween);
        return true;
    });
}

void Tweens::Advance(TweenState& tween, float delta) {
    TweenState::Settings& run = tween.run;
    run.elapsed += delta;
    // A long frame may cross several loops: with duration 0.3, three loops and 0.7 elapsed, two
    // passes leave about 0.1 and loopsLeft at 1. The test for a positive duration keeps an endless
    // tween of no length from spinning here.
    while (run.loopsLeft != 1 && run.duration > 0 && run.elapsed >= run.duration) {
        Show(tween, run.duration);
        if (!tween.self.IsRunning()) return;
        run.elapsed -= run.duration;
        if (run.loopsLeft != Tween::forever) --run.loopsLeft;
        if (run.loopStyle == LoopStyle::Yoyo) {
            run.backward = !run.backward;
        } else {
            Rewind(tween);
        }
    }
    Show(tween, run.elapsed);
    if (run.onUpdate && tween.self.IsRunning()) run.onUpdate();
    if (run.elapsed >= run.duration) Finish(tween);
}

void Tweens::Show(TweenState& tween, float time) {
    TweenState::Settings& run = tween.run;
    if (run.set) {
        // The start is read once, so later loops reuse it and a relative end is shifted only once:
        // 90 from 30 becomes 120.
        if (!std::exchange(run.begun, true)) {
            run.from = run.get();
            if (run.relative) run.to += run.from;
        }
        const float progress = time >= run.duration ? 1 : time / run.duration;
        const float t = run.backward ? 1 - progress : progress;
        run.set(t == 1 ? run.to : Lerp(run.from, run.to, Eased(run.ease, t, run.overshoot)));
    }
    for (size_t i = 0; i < tween.steps.size() && tween.self.IsRunning(); ++i) {
        const auto [step, startTime, done] = tween.steps[i];
        if (done || time < startTime || !step->self.IsRunning()) continue;
        // A step that starts at 0.2 and lasts 0.3 is shown at 0.3 and completed when time is 0.6,
        // even if the frame jumped over all of it.
        const bool ends = time >= startTime + step->run.duration;
        tween.steps[i].done = ends;
        Show(*step, ends ? step->run.duration : time - startTime);
        if (step->run.onUpdate) step->run.onUpdate();
        if (ends && step->run.onComplete) step->run.onComplete();
    }
}

void Tweens::Rewind(TweenState& tween) {
    // Goes backward so that the earliest start value is written last: after steps 0 to 1 and 1 to
    // 2 on one property, it writes 1, then 0.
    for (size_t i = tween.steps.size(); i-- > 0;) {
        TweenState& step = *tween.steps[i].tween;
        tween.steps[i].done = false;
        if (step.run.begun && step.self.IsRunning()) step.run.set(step.run.from);
        Rewind(step);
    }
}

void Tweens::Finish(TweenState& tween) {
    if (!tween.self.IsRunning()) return;
    // Ended before the callback runs, so the tween no longer counts as running inside its own
    // completion.
    tween.lifetime.End();
    if (tween.run.onComplete) tween.run.onComplete();
}

}  // namespace horde
