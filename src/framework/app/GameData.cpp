/*
 * Turns the real screen into the layout values that panels and windows read. SetScreen stores the
 * height first, because a host that cannot tell about a notch leaves MeasureNotch to judge by it.
 */
#include "framework/app/GameData.h"

#include <algorithm>

#include "engine/ports/Input.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/app/Platform.h"

namespace horde {
namespace {

enum class NotchReport { Unknown, Notch, NoNotch };

constexpr float notchHeight = 105;
constexpr int shortestNotchedScreen = 2175;

void MeasureNotch() {
    const int report = Platform::getInstance().IsLiuHai();
    Debug::LogError("刘海{}", report);
    // Any other report changes nothing.
    switch (static_cast<NotchReport>(report)) {
        case NotchReport::Unknown:
            // A height of 2175 or more passes for a notched screen, so 2174 gives 0.
            GameData::liuhai = GameConfig::Height >= shortestNotchedScreen ? notchHeight : 0;
            break;
        case NotchReport::Notch: GameData::liuhai = notchHeight; break;
        case NotchReport::NoNotch: GameData::liuhai = 0; break;
    }
}

}  // namespace

void GameData::SetScreen() {
    GameConfig::Height = ComputeUIHeight();
    MeasureNotch();
    if (GameConfig::Height <= GameConfig::MaxUIHeight) return;

    // With a height 100 over the maximum, a notch of 105 keeps 5 of inset; 105 or more over leaves
    // none.
    const auto excess = static_cast<float>(GameConfig::Height - GameConfig::MaxUIHeight);
    liuhai = std::max(0.0f, liuhai - excess);  // the mask covers that much of the notch
    offset = excess / static_cast<float>(GameConfig::Height);
    RenderUIHeight = static_cast<float>(GameConfig::MaxUIHeight);
}

int GameData::ComputeUIHeight() {
    // The division runs in floating point, so a screen twice as tall as wide gives twice the
    // design width.
    const Vector2 screen(Input::Current().screenSize);
    return ToInt(screen.y / screen.x * static_cast<float>(GameConfig::Width));
}

float GameData::TopAdjust() {
    return -liuhai;
}

}  // namespace horde
