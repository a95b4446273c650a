#include "battle/GameContext.h"
#include "battle/MoveManager.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AppContext.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/EquipManager.h"
#include "hotupdate/managers/SceneSwitchManager.h"
#include "hotupdate/managers/UIManager.h"
#include "soak/Controls.h"
#include "soak/Plan.h"
#include "support/Bot.h"
#include "weapons/UIBaseSkill.h"

namespace horde {
namespace {

constexpr std::array tabOfKind{"chapters", "challenges", "gold"};
constexpr float readingSeconds = 0.4f;  // outlasts a popup's entrance
constexpr float keyThreshold = 0.38f;   // gives each of the eight directions an equal share
constexpr Vector2 thumbPlace{375, 420};
constexpr float thumbReach = 60;
constexpr int mostWheelNotches = 200;
constexpr int pressFrames = 2;  // a press takes the stick, and a drag then pushes it

UIBase* Window(UIConfig window) {
    return Module::UI().GetUI(window);
}

Rect RectOf(const Node& node) {
    return node.GetComponent<RectTransform>().WorldRect();
}

class WindowControls final : public Controls {
public:
    WindowControls(HeadlessBattle& battle, Bot& bot, const Plan& plan) : battle(battle), bot(bot), plan(plan) {}
    ~WindowControls() override { Hold({}); }

    void Start() override {
        Node& home = Await(UIConfig::UIHome);
        battle.Click(home.Get(tabOfKind.at(EnumValue(plan.level->lvType))));
        ClickLevel(home.Get("levels/scroll"));
        ClickPiece(home.Get("gear/weaponRow"), EquipManager::weaponSlot, plan.weaponPiece);
        ClickPiece(home.Get("gear/skillRow"), EquipManager::skillSlot, plan.skillPiece);
        SwitchSceneBy(home.Get("start"));
        if (Module::Chapter().BattleLvId() != plan.level->id) Fail("the home window started another level");
    }

    void Resume() override { SwitchSceneBy(Await(UIConfig::UIHome).Get("resume")); }

    void Act() override {
        UIBase* popup = Module::UI().GetTopUI(true);
        if (!popup) return Hold(LiftsThumb() ? Vector2() : bot.Stick());
        Hold({});
        battle.RunFor(readingSeconds);
        if (popup == Module::UI().GetTopUI(true) && !Module::UI().IsLocked()) Answer(*popup);
    }

    void PauseFor(float seconds) override {
        if (Pause()) battle.RunFor(seconds);  // Act answers the window
    }

    bool GiveUp() override {
        if (!Pause()) return false;
        SwitchSceneBy(Await(UIConfig::UIPause).Get("leave"));
        return true;
    }

    void CloseResult() override {
        // Other popups may be ahead of it in the queue.
        const auto arrived = [this] {
            Act();
            return Window(UIConfig::UIResult) != nullptr;
        };
        battle.RunUntil(arrived);
        SwitchSceneBy(Await(UIConfig::UIResult).Get("home"));
    }

private:
    Node& Await(UIConfig window) {
        Hold({});
        const auto usable = [window] { return Window(window) && !Module::UI().IsLocked(); };
        if (!battle.RunUntil(usable)) Fail("window {} did not become usable", EnumName(window));
        battle.RunFor(readingSeconds);
        return Require(Window(window), "window").GetNode();
    }

    void SwitchSceneBy(const Node& button) {
        const std::string name = button.Name();
        // The cover of the last switch may still be in the way.
        const auto clickTakes = [&] {
            battle.Click(button);
            return Module::Scene().IsSwitching();
        };
        if (!battle.RunUntil(clickTakes, 3)) Fail("a click on {} did not switch the scene", name);
        battle.AwaitSwitch();
    }

    void Tap(Key key) {
        battle.SetKey(key, true);
        battle.SetKey(key, false);
    }

    bool Pause() {
        if (!Window(UIConfig::UIGame) || Module::UI().HasPopup()) return false;
        if (plan.input == Plan::Input::Keys) {
            Tap(Key::Escape);
        } else {
            Hold({});
            battle.Step();
            battle.Click(Window(UIConfig::UIGame)->GetNode().Get("top/pause"));
        }
        battle.Step(2);  // in which it loads
        return Window(UIConfig::UIPause) != nullptr;
    }

    void Answer(UIBase& popup) {
        const auto click = [&](std::string_view button) { battle.Click(popup.GetNode().Get(button)); };
        if (&popup == Window(UIConfig::UISelectSkill)) {
            const auto& offers = dynamic_cast<UIBaseSkill&>(popup).showSkillList;
            if (!offers.empty()) click(fmt::format("card{}", bot.Choose(offers) + 1));
        } else if (&popup == Window(UIConfig::UIOpenBox)) {
            click("take");
        } else if (&popup == Window(UIConfig::UIRevive)) {
            click(battle.acceptRevives ? "revive" : "giveUp");
        } else if (&popup == Window(UIConfig::UIPause)) {
            plan.input == Plan::Input::Keys ? Tap(Key::Escape) : click("resume");
        }
    }

    /// A press while the windows are locked, as a popup locks them on its way out, lands on the lock, and a held thumb
    /// that the lock passes under lets go of the stick; neither comes back to it until the thumb lifts. A bot that
    /// holds one heading, as it does when it hunts, would stand there for ever. So once the battle has waited long, it
    /// lifts its thumb when the stick has not heeded it for a few frames, and presses afresh. Only then: the soak's
    /// figures rest on the way that it plays elsewhere.
    bool LiftsThumb() {
        const bool unheeded = held != Vector2() && GameContext::Move().MoveThisFrame() == Vector3();
        unheededFrames = unheeded ? unheededFrames + 1 : 0;
        return bot.pilot.Waits() && unheededFrames > pressFrames;
    }

    /// Takes effect in the next frame.
    void Hold(Vector2 stick) {
        held = stick;
        battle.ports.input.pending.emplace_back([stick, byKeys = plan.input == Plan::Input::Keys](Input& input) {
            if (byKeys) {
                input.SetKey(Key::D, stick.x > keyThreshold);
                input.SetKey(Key::Left, stick.x < -keyThreshold);
                input.SetKey(Key::W, stick.y > keyThreshold);
                input.SetKey(Key::Down, stick.y < -keyThreshold);
            } else {
                input.mousePosition = input.Held(Key::MouseButton) ? thumbPlace + stick * thumbReach : thumbPlace;
                input.SetKey(Key::MouseButton, stick != Vector2());
            }
        });
    }

    void TurnWheel(Vector2 place, float notches) {
        battle.ports.input.pending.emplace_back([notches](Input& input) { input.wheel = notches; });
        battle.MoveMouse(place);
    }

    /// Looks from the top of the list downward.
    void ClickLevel(Node& scroll) {
        const Rect view = RectOf(scroll);
        TurnWheel(view.Center(), mostWheelNotches);
        for (int notch = 0; notch < mostWheelNotches; ++notch) {
            battle.Step();
            for (Node* row : scroll.Get("content").Children()) {
                const bool shown = row->ActiveSelf() && view.Contains(RectOf(*row).Center());
                if (shown && IsOfLevel(*row)) return battle.Click(*row);
            }
            TurnWheel(view.Center(), -1);
        }
        Fail("the home window does not list level {}", plan.level->id);
    }

    bool IsOfLevel(Node& row) const {
        return row.Get("name").GetComponent<Text>().text.ends_with(". " + plan.level->name);
    }

    /// The tiles are in the order of the table, after any that stands for no piece.
    void ClickPiece(Node& row, int slot, int piece) {
        const auto choices = Module::Equip().Choices(slot);
        const auto fromEnd = choices.end() - std::ranges::find(choices, piece, &EquipConfigData::iD);
        battle.Click(row.Child(piece == EquipManager::nothing ? 0 : row.ChildCount() - static_cast<int>(fromEnd)));
        if (Module::Equip().GetWearEquipId(slot) != piece) Fail("a click did not put piece {} on", piece);
    }

    HeadlessBattle& battle;
    Bot& bot;
    const Plan& plan;
    Vector2 held;
    int unheededFrames = 0;
};

}  // namespace

std::unique_ptr<Controls> MakeWindowControls(HeadlessBattle& battle, Bot& bot, const Plan& plan) {
    return std::make_unique<WindowControls>(battle, bot, plan);
}

}  // namespace horde
