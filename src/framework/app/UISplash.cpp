#include "framework/app/UISplash.h"

#include "engine/Engine.h"
#include "engine/scene/Register.h"
#include "framework/app/GameApp.h"

namespace horde {
namespace {

constexpr float barWidth = 750;
constexpr float stoppedFontSize = 22;  // a usual log path fits on one row; a longer one adds rows above it
constexpr float noticeFontSize = 20;   // a notice names a file, and takes a few rows

std::string_view PhaseText(GameLoadingState state) {
    switch (state) {
        case GameLoadingState::LoadingHotFix: return "加载服务器资源包";
        case GameLoadingState::LoadingNecessary: return "加载游戏必须资源";
        case GameLoadingState::LoadingHome: return "加载主界面";
        case GameLoadingState::LoadingGame: return "加载游戏场景";
    }
    return {};
}

/// In place of the phase once the start has stopped, so that a stop does not look like a wait.
std::string StoppedText() {
    return fmt::format("启动已停止，见日志 {}", (Engine::Current().folders.persistent / "log.txt").string());
}

}  // namespace

HORDE_COMPONENT(UISplash);

void UISplash::UpdateLoading() {
    const GameApp& app = GameApp::Instance();
    const int percent = RoundToInt(app.loadingPro);
    RectTransform& bar = maskRectTransform();
    bar.SetSizeDelta({barWidth * std::min(static_cast<float>(percent) / 100, 1.0f), bar.SizeDelta().y});
    const std::string_view phase = PhaseText(app.state);
    if (app.stopped) {
        loadingTextText().fontSize = stoppedFontSize;
        loadingTextText().text = StoppedText();
    } else {
        loadingTextText().text = phase.empty() ? "" : fmt::format("{}{}%", phase, percent);
    }
    // What holds the start up, or what it plays without, in place of the tagline while it lasts.
    Text& tips = txtTipsText();
    if (!tagline) tagline.emplace(tips.text, tips.fontSize);
    const bool notice = !app.diskNotice.empty();
    tips.text = notice ? app.diskNotice : tagline->first;
    tips.fontSize = notice ? noticeFontSize : tagline->second;
}

void UISplash::UpdateVersion(std::string_view text) {
    labVer->text = text;
}

void UISplash::Hide() {
    GetNode().Destroy();
}

}  // namespace horde
