/*
 * Carries out the collection of food once the base class has flown it into the hero: it dispatches
 * the pickup event, then heals, then tells the level, and last plays the sound.
 */
#include "battle/pickups/Food.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "data/EquipEffects.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainEventManager.h"

namespace horde {

HORDE_COMPONENT(Food);

void Food::GetGameTool() {
    AppContext::Event().Dispatch(GameEvent::OnOccasion, Occasion::FoodPickedUp);
    GameContext::Entity().Hero().AddHp(EAddHpType::Food, 0);
    GameContext::Level().PickFood();
    MainAudioManager::Instance().PlaySound(ESoundConfig::RecoverHP);
}

}  // namespace horde
