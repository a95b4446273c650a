// The end of a battle, won or lost. The battle's coins become the player's here.

#include "battle/GameContext.h"
#include "battle/level/LevelManager.h"
#include "battle/level/WindowPayloads.h"
#include "data/AutoGenerate/LevelRows.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/PlayerManager.h"
#include "hotupdate/windows/LocalText.h"
#include "ui/UIBase.h"

namespace horde {

// Fills its texts from two sources: the payload carries the figures of the battle, while the
// outcome and the coins are read from the level manager, which must therefore still exist when the
// window opens.
class UIResult final : public UIBase {
public:
    HORDE_MORE_FIELDS(UIBase, victory, defeat, levelName, time, wave, kills, heroLevel, revives, coins, home)

private:
    void OnCreate() override {
        AddClick(*home, [] { AppContext::Scene().LoadHome(true, {}); });
    }

    void Init(const std::any& data) override {
        const auto& result = std::any_cast<const ResultData&>(data);
        const LevelManager& level = GameContext::Level();
        // Any result other than a win is shown as a defeat.
        const bool won = level.result == LevelResult::Win;
        victory->SetActive(won);
        defeat->SetActive(!won);
        levelName->text = Require(result.levelConfig, "level of the result").name;
        time->text = ClockText(result.gameTime);
        wave->text = std::to_string(ToInt(result.wave));
        kills->text = std::to_string(result.killCount);
        heroLevel->text = std::to_string(result.expLv);
        revives->text = std::to_string(result.reviveCount);
        coins->text = std::to_string(level.CurrentGold);

        // Pays the same amount that the text above shows, for a defeat as well as a win. It
        // happens on opening and not on the click for home, so the coins do not depend on how the
        // window is left. Each run of Init pays, so it must run once per battle.
        Module::Player().EarnCoins(level.CurrentGold);
        MainAudioManager::Instance().PlaySound(won ? ESoundConfig::GameOver_Win : ESoundConfig::GameOver_Failure);
    }

    Node* victory = nullptr;
    Node* defeat = nullptr;
    Text* levelName = nullptr;
    Text* time = nullptr;
    Text* wave = nullptr;
    Text* kills = nullptr;
    Text* heroLevel = nullptr;
    Text* revives = nullptr;
    Text* coins = nullptr;
    Button* home = nullptr;
};

HORDE_COMPONENT(UIResult);

}  // namespace horde
