/*
 * Plays the bot's part by calling the managers and the battle directly, with no window, key or
 * click between. The plan's pieces are put on before its level is entered, and both ways into the
 * battle return once it can be played.
 */
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/EquipManager.h"
#include "soak/Controls.h"
#include "soak/Plan.h"
#include "support/Bot.h"

namespace horde {
namespace {

class DirectControls final : public Controls {
public:
    DirectControls(HeadlessBattle& battle, Bot& bot, const Plan& plan) : battle(battle), bot(bot), plan(plan) {}

    void Start() override {
        Module::Equip().WearEquip(EquipManager::weaponSlot, plan.weaponPiece);
        Module::Equip().WearEquip(EquipManager::skillSlot, plan.skillPiece);
        battle.EnterLevel(plan.level->id, plan.level->lvType);
    }

    void Resume() override {
        Module::Chapter().ResumeBattle(false);
        battle.AwaitSwitch();
    }

    void Act() override { bot.Act(); }

    void PauseFor(float seconds) override {
        // A battle that is paused already is left alone, or the Resume below would end a pause
        // that was not made here.
        if (GameContext::IsPaused()) return;
        GameContext::Pause(true);
        battle.RunFor(seconds);
        GameContext::Resume();
    }

    bool GiveUp() override {
        battle.GoHome();
        Module::Chapter().AbandonBattle();
        return true;
    }

    void CloseResult() override { battle.GoHome(); }

private:
    // Held by reference: the battle, the bot and the plan must outlive these controls.
    HeadlessBattle& battle;
    Bot& bot;
    const Plan& plan;
};

}  // namespace

std::unique_ptr<Controls> MakeDirectControls(HeadlessBattle& battle, Bot& bot, const Plan& plan) {
    return std::make_unique<DirectControls>(battle, bot, plan);
}

}  // namespace horde
