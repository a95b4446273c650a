// Asks a fallen player whether to fight on.

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/level/LevelManager.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/UIManager.h"
#include "hotupdate/windows/LocalText.h"
#include "ui/UIBase.h"

namespace horde {

class UIRevive final : public UIBase {
public:
    HORDE_MORE_FIELDS(UIBase, revivesLeft, revive, giveUp)

private:
    void OnCreate() override {
        AddClick(*revive, [this] { Answer(true); });
        AddCloseClick(*giveUp, [this] { Answer(false); });
    }

    void Init(const std::any&) override {
        GameContext::Pause(true);
        revivesLeft->text = Localized("Revive.Left", GameContext::Level().ReviveOffersLeft());
    }

    void Answer(bool accepted) {
        Module::UI().HideThen(*this, [accepted] {
            // The battle stays paused, but time must run for the revive's marker and for the coins of a defeat.
            GameContext::Resume();
            GameContext::Pause(false);
            accepted ? GameContext::Entity().Revive() : GameContext::Level().ShowFail();
        });
    }

    Text* revivesLeft = nullptr;
    Button* revive = nullptr;
    Button* giveUp = nullptr;
};

HORDE_COMPONENT(UIRevive);

}  // namespace horde
