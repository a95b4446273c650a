/*
 * Serves the player's settings, item counts and talent sums out of the saved records. Init fetches
 * the player record that Profile() hands to the other methods, so it has to run before them.
 * Talents are sums rebuilt from the evolution steps, and earned coins are also counted apart until
 * TakeFreshCoins collects them.
 */
#include "hotupdate/managers/PlayerManager.h"

#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/records/EvolutionData.h"
#include "data/records/ItemData.h"
#include "engine/io/Preferences.h"
#include "framework/AppContext.h"
#include "framework/Localization.h"
#include "framework/Util.h"
#include "framework/managers/MainAudioManager.h"

namespace horde {

void PlayerManager::Init() {
    profile = &Saved<PlayerData>();
    InitEvolution();
    // The sample content is in English, so that is the language of a player who has chosen none.
    if (Preferences::GetInt("Language", -1) < 0) Localization::SwitchTo(Language::English);
}

void PlayerManager::InitEvolution() {
    const auto& taken = Saved<EvolutionData>();
    // Starts from nothing, so that a second call does not add the same steps twice.
    talents.clear();
    int index = 0;
    for (const EvolutionConfigData& step : AppContext::Config().evolutioCfgBase().GetAllDataList()) {
        // Both indexes count steps from the start of the table: with 3 and 1, rows 0 to 2 give
        // their attribute, and row 0 alone gives its special one.
        if (index < taken.TalentIndex()) talents.FindOrAdd(step.attribute) += step.attributeVal;
        if (index < taken.TalentSpecialIndex()) talents.FindOrAdd(step.specialAtt) += step.specialAttVal;
        ++index;
    }
}

void PlayerManager::Check() {
    loginTime = Util::GetSafeTimeStamp();
    // Only a record without a date gets one, so later checks keep the first.
    if (Profile().RegisterGameTime() == DateTime()) Profile().SetRegisterGameTime(Util::GetDateTime(loginTime));
    Profile().SetIsNewPlayer(Profile().PlayGameCnt() == 0);
}

int PlayerManager::GetItemCount(int itemId) {
    return Saved<ItemData>().Count(itemId);
}

const ItemConfigData* PlayerManager::GetItemCfg(int itemId) {
    return AppContext::Config().GetItemCfgById(itemId);
}

void PlayerManager::EarnCoins(int count) {
    Saved<ItemData>().Add(ItemId::Coin, count);
    freshCoins = WrappingAdd(freshCoins, count);
}

void PlayerManager::SetBSound(bool value) {
    Profile().SetBSound(value);
    MainAudioManager& audio = MainAudioManager::Instance();
    value ? audio.ResumeAllSound() : audio.StopAllSound(true);
}

void PlayerManager::SetBMusic(bool value) {
    Profile().SetBMusic(value);
    MainAudioManager& audio = MainAudioManager::Instance();
    value ? audio.OpenMusic() : audio.StopMusic();
}

}  // namespace horde
