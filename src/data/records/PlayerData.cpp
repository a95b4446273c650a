/*
 * Makes random player names, grants the first run's weapons, and adds heads and weapons that the
 * player lacks.
 */
#include "data/records/PlayerData.h"

#include "data/records/FirstRunGrant.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/managers/MainEventManager.h"

namespace horde {

std::string RandomPlayerName() {
    return fmt::format("玩家{}", Random::Range(10'000, 999'999'999));
}

void PlayerData::OnInitData() {
    for (const int weaponId : FirstRunGrant("initSkills")) Data().unlockSkills.push_back(weaponId);
}

void PlayerData::AddHead(int id) {
    // Leaving first keeps an owned head from being marked as new again.
    if (HasHead(id)) return;
    SetNewHead(true);
    AddNewGetHead(id);
    Data().headList.push_back(id);
    // Sent after the list is updated, so a listener that reads the record finds the head.
    AppContext::Event().Dispatch(GameEvent::HeadBtn);
    Save(false);
}

void PlayerData::NewUnlockSkill(int id) {
    if (AddIfAbsent(Data().unlockSkills, id)) Save(false);
}

}  // namespace horde
