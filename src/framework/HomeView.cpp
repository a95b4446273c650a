/*
 * Forwards the component's callbacks to HomeContext: Init on creation, Enter on start and Tick on
 * each update. OnEnable adds the red-point listener before it shows the three windows of the home
 * scene, and StartGame asks the scene manager for the battle.
 */
#include "framework/HomeView.h"

#include "engine/Clock.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/HomeContext.h"
#include "framework/managers/MainRedPointManager.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {

HORDE_COMPONENT(HomeView);

void HomeView::StartGame() {
    AppContext::Scene().LoadGame({}, true);
}

void HomeView::OnCreate() {
    HomeContext::Init();
}

void HomeView::OnEnable() {
    Debug::Log("当前Enable{}", Clock::FrameCount());
    AppContext::RedPoint().AddListener();
    for (const UIConfig window : {UIConfig::UIHome, UIConfig::UITopInfo, UIConfig::UIFlyEffect}) {
        AppContext::UI().Show(window);
    }
}

void HomeView::OnStart() {
    HomeContext::Enter();
}

void HomeView::OnUpdate() {
    HomeContext::Tick();
}

}  // namespace horde
