#include "weapons/UIBaseSkill.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "data/AutoGenerate/Databases.h"
#include "data/MissingRow.h"
#include "data/records/LevelData.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainPlayerManager.h"
#include "weapons/GameSkillConfig.h"

namespace horde {
namespace {

constexpr size_t mostOffers = 3;

constexpr int pairSlots = 3;  // the slots 1 to 3 of a level row

void AddAtt(int limit, Property parameter, int index, int skillBase, std::vector<int>& attList) {
    const int attribute = EnumValue(parameter);
    if (attribute >= 0 && Saved<LevelData>().GetSkillAttGetCnt(skillBase, attribute) < limit) attList.push_back(index);
}

int LimitOf(const HeroSkillConfigData& weapon, int slot) {
    switch (slot) {
        case 1: return weapon.limit1;
        case 2: return weapon.limit2;
        default: return weapon.limit3;
    }
}

/// Of the slots that the weapon's `level` offers, those of 1 to 3 whose attributes may still be taken.
std::vector<int> OpenSlots(const HeroSkillConfigData& weapon, int level, const std::vector<int>& offered) {
    const HeroSkillLevelConfigData& row = UIBaseSkill::LevelRow(weapon, level);
    std::vector<int> slots;
    for (const int slot : offered) {
        if (slot == WeaponOffer::onlyAttribute) continue;
        AddAtt(LimitOf(weapon, slot), Util::GetProperty(row, slot), slot, weapon.skillID, slots);
    }
    return slots;
}

int PairCode(const std::vector<int>& slots) {
    const size_t first = Random::Range(0, static_cast<int>(slots.size()));
    return slots[first] * 10 + slots[(first + 1) % slots.size()];
}

}  // namespace

void UIBaseSkill::SetData() {
    showSkillList.clear();
    ListCandidates();
    // The total is never lowered, so a draw beyond the remaining weights falls to the first candidate.
    int total = 0;
    for (const Candidate& candidate : canSelectSkillList) total += candidate.weight;
    if (canSelectSkillList.empty()) canSelectSkillList = canGetSkillList;

    while (showSkillList.size() < mostOffers && !canSelectSkillList.empty()) {
        const auto drawn = canSelectSkillList.begin() + static_cast<ptrdiff_t>(Draw(total));
        const int id = drawn->weapon->skillID;
        if (drawn->kind == WeaponOffer::Kind::Level && Saved<LevelData>().HasSkill(id)) {
            if (OfferLevel(*drawn->weapon)) continue;
        } else {
            showSkillList.push_back({id, drawn->kind});
        }
        canSelectSkillList.erase(drawn);
    }
}

const HeroSkillLevelConfigData& UIBaseSkill::LevelRow(const HeroSkillConfigData& weapon, int level) {
    const int id = weapon.skillID + level;
    return RequireRow(EntityManager::GetSkillLevelCfgById(id), HeroSkillConfigDatabase::DATA_PATH, weapon.skillID,
                      "skillID", id, HeroSkillLevelConfigDatabase::DATA_PATH,
                      fmt::format("its level {} is the level row of its skillID + {}", level, level));
}

std::vector<int> UIBaseSkill::SlotsOffered(const HeroSkillConfigData& weapon, int level) {
    const HeroSkillLevelConfigData& row = LevelRow(weapon, level);
    std::vector<int> slots;
    for (int slot = 1; slot <= pairSlots; ++slot) {
        if (EnumValue(Util::GetProperty(row, slot)) >= 0) slots.push_back(slot);
    }
    // The weapon's level 1 tells whether it has single attributes, at every level.
    if (LevelRow(weapon, 1).parameterOnly != Property::None) slots.push_back(WeaponOffer::onlyAttribute);
    return slots;
}

void UIBaseSkill::ListCandidates() {
    using GameSkillConfig::RollSkillRatio;
    canSelectSkillList.clear();
    canGetSkillList.clear();
    LevelData& record = Saved<LevelData>();
    const bool hasRoom = std::cmp_less(record.AllSkills().size(), GameConfig::MaxSkillCnt);
    for (const HeroSkillConfigData& weapon : GameContext::Entity().GetSkillCfgs()) {
        const int id = weapon.skillID;
        if (weapon.superSkill == id) continue;
        if (!weapon.isInitialWeapon && !record.HasSkill(id)) {
            if (!hasRoom || !AppContext::Player().SkillHasUnlock(id)) continue;
            auto& list = type == upgradesFirst ? canGetSkillList : canSelectSkillList;
            list.push_back({&weapon, WeaponOffer::Kind::Level, RollSkillRatio[0]});
        } else if (const int level = record.GetSkillLv(id); level != -1) {
            const auto kind = level == GameConfig::MaxSkillLv ? WeaponOffer::Kind::Super : WeaponOffer::Kind::Level;
            canSelectSkillList.push_back({&weapon, kind, RollSkillRatio[EnumValue(kind)]});
        }
    }
}

size_t UIBaseSkill::Draw(int total) const {
    const float drawn = Random::Range(0.0f, static_cast<float>(total));
    int sum = 0;
    for (size_t i = 0; i < canSelectSkillList.size(); ++i) {
        sum += canSelectSkillList[i].weight;
        if (static_cast<float>(sum) >= drawn) return i;
    }
    return 0;
}

bool UIBaseSkill::OfferLevel(const HeroSkillConfigData& weapon) {
    const int id = weapon.skillID;
    const int next = Saved<LevelData>().GetSkillLv(id) + 1;
    const std::vector<int> offered = SlotsOffered(weapon, next);
    const std::vector<int> slots = OpenSlots(weapon, next, offered);
    const bool hasOnly = std::ranges::find(offered, WeaponOffer::onlyAttribute) != offered.end();
    const auto earlier = std::ranges::find(showSkillList, id, &WeaponOffer::id);

    bool single = false;
    bool stays = false;
    if (slots.empty()) {  // there is just one thing to offer, so it is offered once
        single = hasOnly;
    } else if (earlier == showSkillList.end()) {
        single = Random::Range(0, 100) <= GameSkillConfig::HeroSkillTypeRatio[0] && hasOnly;
        stays = true;
    } else if (earlier->IsPair()) {
        single = hasOnly;
        stays = !hasOnly;
    }
    const int code = single ? WeaponOffer::onlyAttribute : slots.empty() ? WeaponOffer::noAttribute : PairCode(slots);
    showSkillList.push_back({id, WeaponOffer::Kind::Level, code});
    return stays;
}

Property Util::GetProperty(const HeroSkillLevelConfigData& cfg, int attIndex) {
    switch (attIndex) {
        case 1: return cfg.parameter1;
        case 2: return cfg.parameter2;
        case 3: return cfg.parameter3;
        default: return cfg.parameterOnly;
    }
}

float Util::GetPropertyVal(const HeroSkillLevelConfigData& cfg, int attIndex) {
    switch (attIndex) {
        case 1: return cfg.parameterValue1;
        case 2: return cfg.parameterValue2;
        case 3: return cfg.parameterValue3;
        default: return cfg.parameterOnlyValue;
    }
}

std::string Util::GetPropertyStr(Property property, int skillId, int attIndex) {
    if (property == Property::None) return {};
    const EntityManager& entities = GameContext::Entity();
    const int taken = Saved<LevelData>().GetSkillAttGetCnt(skillId, EnumValue(property));
    const HeroSkillLevelConfigData* row = entities.GetSkillLevelCfgById(skillId + taken + 1);
    const float value = row ? GetPropertyVal(*row, attIndex) : 0;

    const bool isAmount = property == Property::BulletNum || property == Property::AttackPenetrate ||
                          property == Property::SpringbackCnt || property == Property::FlySpeed;
    const std::string text = isAmount ? fmt::format("{:.7g}", value) : fmt::format("{:.7g}%", std::abs(value * 100));
    return ReplaceAll(DescriptionOf(property, skillId + taken + 1, attIndex).desc, "{0}", text);
}

const ParameterDescConfigData& Util::DescriptionOf(Property property, int levelRow, int attIndex) {
    static constexpr std::string_view slots[] = {"parameterOnly", "parameter1", "parameter2", "parameter3"};
    const int attribute = EnumValue(property);
    return RequireRow(EntityManager::GetParameterDescCfgById(attribute), HeroSkillLevelConfigDatabase::DATA_PATH,
                      levelRow, slots[attIndex >= 1 && attIndex <= 3 ? attIndex : 0], attribute,
                      ParameterDescConfigDatabase::DATA_PATH);
}

}  // namespace horde
