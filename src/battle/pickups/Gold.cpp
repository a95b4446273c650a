/*
 * Credits a coin's gold when it reaches the hero, unless AutoFly sent it there.
 */
#include "battle/pickups/Gold.h"

#include "battle/GameContext.h"
#include "battle/level/LevelManager.h"
#include "engine/scene/Register.h"
#include "framework/managers/MainAudioManager.h"

namespace horde {

HORDE_COMPONENT(Gold);

void Gold::InitProp(const SetupArgs& o) {
    GameTool::InitProp(o);
    bAutoFly = false;
}

void Gold::AutoFly() {
    // GetGameTool clears `Collision`, so a collected coin is not sent again.
    if (!Collision) return;
    isFly = true;
    bAutoFly = true;
}

void Gold::GetGameTool() {
    if (!bAutoFly) GameContext::Level().CollectGold(addGold);
    // Zero marks the coin as collected, so its gold is not counted again.
    addGold = 0;
    MainAudioManager::Instance().PlaySound(ESoundConfig::Gold);
    Collision = false;
    isFly = false;
    GetNode().SetActive(false);  // once the battle has ended, no pass comes to recycle it
}

}  // namespace horde
