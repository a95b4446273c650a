/// Takes the game from scene to scene, and clears up after the one that it leaves. A scene loads in this manager's
/// tick, never inside the call that asks for it; of several requests before then, the last holds.
#pragma once

#include <optional>

#include "framework/GameScene.h"
#include "framework/managers/MainSceneSwitchManager.h"

namespace horde {

class SceneSwitchManager final : public MainSceneSwitchManager {
public:
    void Tick() override;

    void LoadHome(bool showSwitch, Callback action) override;
    void LoadGame(Callback action, bool showSwitch) override;
    bool IsGame() const override { return current == GameScene::Game; }
    bool IsHome() const override { return current == GameScene::Home; }
    bool IsSwitching() const { return request.has_value(); }

private:
    enum class Cover { Open, Closing, Closed };

    struct Request {
        std::string_view scene;
        Callback action;
    };

    void Ask(Request next, bool showSwitch);
    void Load(const Request& next);
    void OnLeaveScene(std::string_view scene) override;

    std::string_view current = GameScene::Loading;
    std::optional<Request> request;
    Cover cover = Cover::Open;
};

}  // namespace horde
