/*
 * Keeps an arrow pointing at a distant chest and opens the chest when touched. Logic replaces the
 * flight of the base class, so `isFly` here only means touched, and the chest stays where it is.
 */
#include "battle/pickups/GameBox.h"

#include "battle/GameContext.h"
#include "battle/IUIGame.h"
#include "battle/level/CameraLogic.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/app/GameData.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

/// How far off the screen a chest still needs no arrow, in units.
constexpr float guideMargin = 0.25f;

// The view position is a fraction of the screen from 0 to 1, with the upper limit moved by
// `UnSeeView`; the margin widens all four sides.
bool InView(Vector2 view, Vector2 margin) {
    const float top = GameData::UnSeeView + 1;
    return view.x > -margin.x && view.x < 1 + margin.x && view.y > -margin.y && view.y < top + margin.y;
}

}  // namespace

HORDE_COMPONENT(GameBox);

void GameBox::Logic(float /*delta*/) {
    if (IUIGame* window = GameContext::UI()) UpdateGuide(*window);
    if (isFly) Open();
}

void GameBox::UpdateGuide(IUIGame& window) {
    const CameraLogic& camera = *GameContext::camera;
    const Vector2 view = camera.ViewPos(Vector2(_position));
    if (InView(view, {})) return;
    // In this narrow band just off the screen an existing arrow is hidden but kept for later.
    if (InView(view, camera.ScreenRatio(guideMargin, guideMargin))) {
        if (Guide()) guide->Hide();
        return;
    }
    // The arrow is fetched on first need and reused. If it was destroyed along with its window,
    // the token makes Guide answer null and a new one is fetched.
    if (!Guide()) {
        Entry* arrow = AppContext::Asset().GetGameObject("BoxGuider");
        guide = &Require(dynamic_cast<IBoxGuider*>(arrow), "template BoxGuider");
        guideExists = arrow->Existence();
        window.ShowBoxGuider(*guide);
    }
    guide->Show(view);
}

void GameBox::Open() {
    GameContext::Pause(true);
    Debug::LogError("弹出OpenBox");
    AppContext::UI().Popup(UIConfig::UIOpenBox);
    MainAudioManager::Instance().PlaySound(ESoundConfig::GetBox);
    Destroy();
}

// Guide is asked first, because the pointer may outlive the arrow.
void GameBox::CleanUp() {
    if (Guide()) guide->Recycle();
    guide = nullptr;
}

}  // namespace horde
