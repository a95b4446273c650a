/// The running tweens and their pool. Owned by the engine; the game uses Tween.
#pragma once

#include <deque>

#include "engine/motion/Tween.h"

namespace horde {

struct TweenState {
    struct Step {
        TweenState* tween;
        float startTime;
        bool done = false;
    };

    struct Settings {
        Object* target = nullptr;
        std::function<Vector4()> get;
        std::function<void(Vector4)> set;
        Callback onUpdate;
        Callback onComplete;
        Vector4 from;
        Vector4 to;
        float duration = 0;
        float elapsed = 0;         // within the current loop
        float lastAppendTime = 0;  // of a sequence
        float overshoot = defaultOvershoot;
        Ease ease = defaultEase;
        LoopStyle loopStyle = LoopStyle::Restart;
        int loopsLeft = 1;
        bool backward = false;
        bool relative = false;
        bool unscaled = false;
        bool begun = false;
        bool nested = false;
    };

    Settings run;
    std::vector<Step> steps;
    Lifetime lifetime;
    Tween self;
};

class Tweens {
public:
    /// Makes room ahead of need; it is no limit.
    void Reserve(int tweens, int sequences);
    void Update();
    size_t Count() const { return running.size(); }

private:
    friend class Tween;

    void AddState();
    TweenState& Take(Object& target);
    void GiveBack(TweenState& tween);
    static void Advance(TweenState& tween, float delta);
    static void Show(TweenState& tween, float time);
    static void Rewind(TweenState& tween);
    static void Finish(TweenState& tween);

    std::deque<TweenState> all;
    std::vector<TweenState*> unused;
    std::vector<TweenState*> running;
};

}  // namespace horde
