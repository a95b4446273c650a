#include "support/Bot.h"

#include "data/AutoGenerate/WeaponRows.h"
#include "hotupdate/windows/OfferCard.h"

namespace horde {
namespace {

// How much the bot likes an offer, before a whim of up to 1 is added.
constexpr float superLiking = 10;
constexpr float earlyWeaponLiking = 1.2f;  // a new one, while it holds few
constexpr float mainWeaponLiking = 0.6f;
constexpr float likingPerLevel = 0.2f;  // each brings the super nearer
constexpr size_t fewWeapons = 3;

float Liking(const WeaponOffer& offer) {
    if (offer.kind == WeaponOffer::Kind::Super) return superLiking;
    LevelData& record = Saved<LevelData>();
    if (!record.HasSkill(offer.id)) return record.AllSkills().size() < fewWeapons ? earlyWeaponLiking : 0;
    const bool isMain = HeadlessBattle::Entities().GetSkillCfgById(offer.id)->isInitialWeapon;
    return (isMain ? mainWeaponLiking : 0) + likingPerLevel * static_cast<float>(record.GetSkillLv(offer.id));
}

}  // namespace

Bot::Bot(HeadlessBattle& battle, uint64_t seed) : pilot(seed), battle(battle), random(~seed) {}

void Bot::Act() {
    battle.AnswerWindows([this](bool fromChest) { PickWeapon(fromChest); });
    battle.Steer(Stick());
}

void Bot::PlayFor(float seconds) {
    PlayUntil([] { return false; }, seconds);
}

bool Bot::PlayUntil(const std::function<bool()>& done, float seconds) {
    const auto actAndAsk = [&] {
        Act();
        return done();
    };
    return battle.RunUntil(actAndAsk, seconds);
}

LevelResult Bot::PlayToResult(float seconds) {
    PlayUntil([] { return HeadlessBattle::Level().HasResult(); }, seconds);
    return HeadlessBattle::Level().result;
}

size_t Bot::Choose(const std::vector<WeaponOffer>& offers) {
    std::vector<float> likings;
    for (const WeaponOffer& offer : offers) likings.push_back(Liking(offer) + random.Range(0.0f, 1.0f));
    return std::ranges::max_element(likings) - likings.begin();
}

/// A chest leaves no choice: it holds the first offer of its roll.
void Bot::PickWeapon(bool fromChest) {
    UIBaseSkill roll;
    if (fromChest) roll.type = UIBaseSkill::upgradesFirst;
    roll.SetData();
    if (!roll.showSkillList.empty()) TakeOffer(roll.showSkillList[fromChest ? 0 : Choose(roll.showSkillList)]);
}

}  // namespace horde
