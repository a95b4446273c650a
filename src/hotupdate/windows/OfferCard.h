/// Shows one weapon offer: the icon, the name, the level that it leads to and what it adds.
#pragma once

#include "weapons/UIBaseSkill.h"

namespace horde {

class Image;
class Text;

class OfferCard final : public Component {
public:
    void Show(const WeaponOffer& offer);

    HORDE_MORE_FIELDS(Component, icon, title, badge, badgeText, details, newColor, levelColor, superColor)

private:
    Image* icon = nullptr;
    Text* title = nullptr;
    Image* badge = nullptr;
    Text* badgeText = nullptr;
    Text* details = nullptr;
    Color newColor;
    Color levelColor;
    Color superColor;
};

/// Gives the hero what the offer's card shows. That resumes the battle.
void TakeOffer(const WeaponOffer& offer);

}  // namespace horde
