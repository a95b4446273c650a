/*
 * Turns a weapon offer into what a card shows and, once accepted, into an upgrade of the hero.
 * Both paths decode the offer through the same helper, so the attributes listed on the card are
 * the ones handed over. The saved level data decides which level row is read and whether a weapon
 * counts as new.
 */
#include "hotupdate/windows/OfferCard.h"

#include <array>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/records/LevelData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "hotupdate/windows/LocalText.h"
#include "hotupdate/windows/Pictures.h"
#include "weapons/PlayerSkill.h"

namespace horde {
namespace {

struct Upgrade {
    Property attribute = Property::None;
    int slot = 0;
};

const HeroSkillConfigData& WeaponRow(int id) {
    return Require(GameContext::Entity().GetSkillCfgById(id), "weapon row");
}

int NextLevel(const WeaponOffer& offer) {
    return Saved<LevelData>().GetSkillLv(offer.id) + 1;
}

/// A pair of one slot twice counts once, as it would otherwise pass that attribute's limit.
std::array<Upgrade, 2> UpgradesOf(const WeaponOffer& offer) {
    if (offer.code == WeaponOffer::noAttribute) return {};
    const HeroSkillLevelConfigData& row = UIBaseSkill::LevelRow(WeaponRow(offer.id), NextLevel(offer));
    const auto inSlot = [&row](int slot) { return Upgrade{Util::GetProperty(row, slot), slot}; };
    // The code holds two slots as decimal digits: a pair coded 23 gives slots 2 and 3, while 22
    // gives slot 2 and an empty Upgrade, which the description skips.
    const int first = offer.code / 10;
    const int last = offer.code % 10;
    if (!offer.IsPair() || first == last) return {inSlot(last), Upgrade()};
    return {inSlot(first), inSlot(last)};
}

std::string DescribeUpgrades(const WeaponOffer& offer) {
    std::string lines;
    for (const auto [attribute, slot] : UpgradesOf(offer)) {
        if (attribute == Property::None) continue;
        if (!lines.empty()) lines += '\n';
        lines += Util::GetPropertyStr(attribute, offer.id, slot);
    }
    return lines;
}

}  // namespace

HORDE_COMPONENT(OfferCard);

void OfferCard::Show(const WeaponOffer& offer) {
    const bool isSuper = offer.kind == WeaponOffer::Kind::Super;
    // The super's row supplies the picture, the name and the fallback text, but the upgrades below
    // are still looked up by the offer's own id.
    const HeroSkillConfigData& weapon = isSuper ? PlayerSkill::SuperOf(WeaponRow(offer.id)) : WeaponRow(offer.id);
    icon->sprite = &IconOf(weapon);
    title->text = weapon.skillName;
    details->text = DescribeUpgrades(offer);
    // An offer without attributes yields no lines, so the weapon's general text fills the space.
    if (details->text.empty()) details->text = weapon.skilltxt;

    // Tested before ownership, so a super keeps its own badge even when the weapon is already
    // held.
    if (isSuper) {
        badge->color = superColor;
        badgeText->text = Localized("Offer.Super");
    } else if (Saved<LevelData>().HasSkill(offer.id)) {
        badge->color = levelColor;
        badgeText->text = Localized("Level", NextLevel(offer));
    } else {
        badge->color = newColor;
        badgeText->text = Localized("Offer.New");
    }
}

void TakeOffer(const WeaponOffer& offer) {
    const auto [first, second] = UpgradesOf(offer);
    GameContext::Entity().Hero().AddSkill(offer.id, first.attribute, second.attribute);
}

}  // namespace horde
