/// The blinking flag that marks where a boss will arrive. Pooled; it goes back by itself once it is full grown.
#pragma once

#include <string_view>

#include "engine/motion/Tween.h"
#include "framework/Entry.h"

namespace horde {

class SpriteRenderer;

class BossFlag final : public Entry {
public:
    static constexpr std::string_view RecycleName = "BossFlag";

    void Init();
    /// Goes back to the pool. Does nothing when it is already there.
    void Destroy();
    /// Between Init and Destroy.
    bool IsShown() const { return shown; }

    HORDE_MORE_FIELDS(Entry, sp, sp1)

private:
    void SparkleEffect();
    void UpdateShow(float red);

    SpriteRenderer* sp = nullptr;
    SpriteRenderer* sp1 = nullptr;
    float col = 0;  // the sprites' red
    int val = 1;    // the red that the blink is heading for; carries over to the flag's next use
    bool shown = false;
    Tween colorTween;
};

}  // namespace horde
