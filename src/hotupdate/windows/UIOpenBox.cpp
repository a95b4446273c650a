// An opened chest. It holds an upgrade, or else a new weapon, or else coins.

#include "battle/GameContext.h"
#include "battle/level/LevelManager.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/UIManager.h"
#include "hotupdate/windows/LocalText.h"
#include "hotupdate/windows/OfferCard.h"

namespace horde {

class UIOpenBox final : public UIBaseSkill {
public:
    HORDE_MORE_FIELDS(UIBaseSkill, rays, card, coinText, take, coins)

private:
    static constexpr float secondsPerTurn = 12;

    void OnCreate() override {
        // Chosen here so that it is in place before Init calls the base, after which
        // `showSkillList` is read.
        type = upgradesFirst;
        AddClick(*take, [this] { Module::UI().HideThen(*this, [this] { GiveReward(); }); });
    }

    void Init(const std::any& data) override {
        UIBaseSkill::Init(data);
        // An empty list means coins. Otherwise only the first offer counts, and the card shows
        // that one.
        const bool holdsWeapon = !showSkillList.empty();
        card->GetNode().SetActive(holdsWeapon);
        if (holdsWeapon) card->Show(showSkillList.front());
        coinText->text = holdsWeapon ? "" : Localized("Chest.Coins", coins);
        // One turn in 12 s is 30 degrees a second. Linear easing keeps the speed even where one
        // loop meets the next, and unscaled time keeps the rays turning during a pause.
        Tween::TurnBy(*rays, 360, secondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::forever).SetUnscaled();
    }

    void GiveReward() {
        // Repeats the test made in Init, so the list must stay unchanged until the window has
        // closed for the reward to match what was shown.
        showSkillList.empty() ? GameContext::Level().CollectGold(coins) : TakeOffer(showSkillList.front());
        GameContext::Resume();
    }

    Node* rays = nullptr;
    OfferCard* card = nullptr;
    Text* coinText = nullptr;
    Button* take = nullptr;
    int coins = 0;
};

HORDE_COMPONENT(UIOpenBox);

}  // namespace horde
