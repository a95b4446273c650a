/*
 * Looks up the sprite that a table row names and falls back to a fixed one, so callers get a
 * reference and need no null check.
 */
#include "hotupdate/windows/Pictures.h"

#include "data/AutoGenerate/LevelRows.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "engine/io/Resources.h"

namespace horde {
namespace {

const Sprite& SpriteOr(std::string_view name, std::string_view standIn) {
    const Sprite* found = name.empty() ? nullptr : Resources::Find<Sprite>(name);
    return found ? *found : Resources::Get<Sprite>(standIn);
}

}  // namespace

const Sprite& IconOf(const HeroSkillConfigData& weapon) {
    return SpriteOr(weapon.path, "UI/icon_none");
}

const Sprite& PortraitOf(const MonsterConfigData& boss) {
    return SpriteOr(boss.uiSkPath, "Battle/boss");
}

}  // namespace horde
