// The pause window: back to the battle, or give it up and go home.

#include "battle/GameContext.h"
#include "engine/ports/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/UIManager.h"
#include "hotupdate/windows/WeaponBar.h"
#include "ui/UIBase.h"

namespace horde {

class UIPause final : public UIBase {
public:
    void Tick(float) override {
        if (Input::Current().Pressed(Key::Escape) && !Module::UI().IsLocked()) Resume();
    }

    HORDE_MORE_FIELDS(UIBase, weapons, resume, leave)

private:
    void OnCreate() override {
        AddCloseClick(*resume, [this] { Resume(); });
        AddClick(*leave, Leave);
    }

    void Init(const std::any&) override { weapons->Refresh(); }
    void Resume() { Module::UI().HideThen(*this, GameContext::Resume); }

    /// The record is cleared once the battle is gone, since its timers may write to it until then.
    static void Leave() {
        AppContext::Scene().LoadHome(true, [] { Module::Chapter().AbandonBattle(); });
    }

    WeaponBar* weapons = nullptr;
    Button* resume = nullptr;
    Button* leave = nullptr;
};

HORDE_COMPONENT(UIPause);

}  // namespace horde
