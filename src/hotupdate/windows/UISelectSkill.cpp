// The weapon offer: of a level-up, or a free one, which comes with a UISelectSkillData.

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "battle/level/WindowPayloads.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/UIManager.h"
#include "hotupdate/windows/LocalText.h"
#include "hotupdate/windows/OfferCard.h"
#include "hotupdate/windows/WeaponBar.h"

namespace horde {

class UISelectSkill final : public UIBaseSkill {
public:
    HORDE_MORE_FIELDS(UIBaseSkill, heading, cards, weapons)

private:
    void OnCreate() override {
        for (size_t i = 0; i < cards.size(); ++i) {
            // The card's place is also the index of its offer, because Init fills the cards in the
            // order of `showSkillList`.
            AddClick(cards[i]->GetNode().GetComponent<Button>(), [this, i] { Pick(i); });
        }
    }

    void Init(const std::any& data) override {
        UIBaseSkill::Init(data);
        const auto* payload = std::any_cast<UISelectSkillData>(&data);
        // The pointer form of `any_cast` gives null for other or empty data, which means a
        // level-up. Assigning in both cases keeps an earlier free offer from lingering.
        freeOffer = payload ? std::optional(*payload) : std::nullopt;
        heading->text = Localized(freeOffer ? "Offer.Free" : "Offer.LevelUp");
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->GetNode().SetActive(i < showSkillList.size());
            if (i < showSkillList.size()) cards[i]->Show(showSkillList[i]);
        }
        weapons->Refresh();
    }

    void OnShow() override {
        // With nothing to choose, the window closes by itself but still runs Finish, so that the
        // level-up is counted and the battle goes on.
        if (showSkillList.empty()) Module::UI().HideThen(*this, [this] { Finish(); });
    }

    void Pick(size_t index) {
        Module::UI().HideThen(*this, [this, index] {
            TakeOffer(showSkillList.at(index));
            Finish();
        });
    }

    // Shared by a pick and by an empty offer. A free offer skips LevelUp, since no level was
    // gained for it. Its own action comes last, once the hero and the level have dealt with the
    // choice, and it may be empty.
    void Finish() {
        GameContext::Entity().Hero().OnSkillSelect();
        if (!freeOffer) GameContext::Level().LevelUp();
        GameContext::Level().OnSelectSkill();
        if (freeOffer && freeOffer->action) freeOffer->action();
    }

    Text* heading = nullptr;
    std::vector<OfferCard*> cards;
    WeaponBar* weapons = nullptr;

    std::optional<UISelectSkillData> freeOffer;
};

HORDE_COMPONENT(UISelectSkill);

}  // namespace horde
