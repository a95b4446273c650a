/// Covers the screen until the first scene is ready, and shows the phase and progress that GameApp publishes.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/app/AutoUISplash.h"

namespace horde {

class UISplash final : public AutoUISplash {
public:
    void UpdateLoading();
    void UpdateVersion(std::string_view text);
    void ShowAge() {}
    /// Destroys the window: it is shown once in a run.
    void Hide();

    Handle<Text> labVer;
    Handle<RectTransform> top;
    Handle<Image> loading;

    HORDE_MORE_FIELDS(UIBase, labVer, top, loading)

private:
    void OnStart() override { UpdateLoading(); }
    void OnLateUpdate() override { UpdateLoading(); }

    std::optional<std::pair<std::string, float>> tagline;  // the tips line as the scene set it, with its font size
};

}  // namespace horde
