/*
 * Holds the design tables and bullet curtains, and answers what takes more than one row lookup:
 * which weapons to offer and which assets a monster needs. Init or Use has to run first, since
 * both tables and curtains arrive through Use. For the assets, GetMonsterNeedPrefabs walks the
 * monster's skill groups, AddSkillPrefabs turns each skill into names, and SetBarragePrefabs does
 * the same for curtains, with the member `prefabs` collecting the result.
 */
#include "data/ConfigManager.h"

#include "data/AutoGenerate/Databases.h"
#include "data/records/LevelData.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/managers/MainDataManager.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde {
namespace {

// False outside a loaded level: the cast gives null when there is no instance or it is of another
// type. Only -1 means not held, so level 0 counts as held.
bool HeroHolds(int weaponId) {
    const auto* battle = dynamic_cast<const LevelData*>(LevelData::Instance());
    return battle && battle->Loaded() && battle->GetSkillLv(weaponId) != -1;
}

// Never null, unlike FallingHazardPrefab: an unknown icon falls back to the slowing area.
const char* GroundAreaPrefab(int iconId) {
    return iconId == 1 || iconId == 2 ? "Duwu" : "ReduceSpeedArea";
}

/// Null for an icon that has no asset.
const char* FallingHazardPrefab(int iconId) {
    switch (iconId) {
        case 1: return "BossIcicle";
        case 2: return "BossFire";
        case 3: return "BossCandy";
        case 4: return "BossGold";
        default: return nullptr;
    }
}

/// Null for a skill that needs no asset, or whose assets depend on its parameters alone.
const char* FixedPrefab(ESkillType type) {
    switch (type) {
        case ESkillType::AddSpeedArea: return "AddSpeedArea";
        case ESkillType::AreaHurt: return "AreaHurt";
        case ESkillType::PlayerAroundHurt: return "AroundDuwu";
        case ESkillType::ChaseLaser: return "EnemyLaser";
        case ESkillType::Fire: return "EnemyFire";
        case ESkillType::HeadButt: return "HeadButt";
        case ESkillType::Wave: return "EnemyWaveBullet";
        case ESkillType::Ring: return "EnemyRing";
        case ESkillType::Mine: return "EnemyMine";
        default: return nullptr;
    }
}

// An unknown kind falls back to the plain bullet. Kind 1 is the only one that needs two assets,
// hence the list.
std::vector<std::string> BulletPrefabs(int kind) {
    switch (kind) {
        case 1: return {"IcicleBullet", "Icicle"};
        case 2: return {"EnemyMissile"};
        case 3: return {"FireBullet"};
        case 4: return {"EleBullet"};
        case 5: return {"SharkBullet"};
        case 6: return {"DinosaurBullet"};
        default: return {"EnemyBullet"};
    }
}

// Logs instead of failing, so callers must test for null.
const MonsterConfigData* MonsterOrLog(const ConfigManager& config, int monsterId) {
    const MonsterConfigData* monster = config.GetMonsterCfgById(monsterId);
    if (!monster) Debug::LogError("no assets for unknown monster {}", monsterId);
    return monster;
}

}  // namespace

void ConfigManager::Init() {
    DatabaseManager tables;
    // Both sources are read before Use is entered, so an error in either leaves the members as
    // they were.
    Use(std::move(tables), ParseBarrages(Resources::GetText("Barrage")));
}

void ConfigManager::Use(DatabaseManager tables, std::map<int, Barrage> curtains) {
    // Replaces any earlier registry, so pointers to rows or curtains taken before this call may
    // dangle after it.
    databaseManager.emplace(std::move(tables));
    barrages = std::move(curtains);
}

const Barrage& ConfigManager::GetBarrage(int id) const {
    const Barrage* barrage = FindBarrage(id);
    // Fail must not return, or the next line would dereference null.
    if (!barrage) Fail("missing bullet curtain {}", id);
    return *barrage;
}

const Barrage* ConfigManager::FindBarrage(int id) const {
    const auto found = barrages.find(id);
    return found == barrages.end() ? nullptr : &found->second;
}

void ConfigManager::RandomFour(int except, bool /*isSuper*/, std::vector<const HeroSkillConfigData*>& result) const {
    std::vector<const HeroSkillConfigData*> candidates;
    for (const HeroSkillConfigData& weapon : Table<HeroSkillConfigDatabase>().GetAllDataList()) {
        const int id = weapon.skillID;
        if (id == except) continue;
        // Initial weapons qualify by being held in the current level, all others by being unlocked
        // for the player.
        if (weapon.isInitialWeapon ? HeroHolds(id) : AppContext::Player().SkillHasUnlock(id))
            candidates.push_back(&weapon);
    }
    // Draws without replacement: with six candidates it picks from 6, 5, 4 and 3, and with two it
    // stops after both. `result` is not cleared first.
    for (int drawn = 0; drawn < 4 && !candidates.empty(); ++drawn) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        result.push_back(*pick);
        // Comes after the push, because erasing invalidates `pick`.
        candidates.erase(pick);
    }
}

const std::vector<std::string>& ConfigManager::GetMonsterNeedPrefabs(int monsterId) {
    // Precedes the early return, so an unknown monster gives an empty list and not the previous
    // monster's.
    prefabs.clear();
    const MonsterConfigData* monster = MonsterOrLog(*this, monsterId);
    if (!monster) return prefabs;
    if (monster->monsterType == MonsterType::Boss) prefabs.push_back(monster->uiSkPath);
    if (const auto* groups = AppContext::Data().GetMonsterSkillGroups(monsterId)) {
        for (const auto& group : *groups) {
            for (const auto& skill : group->Skills()) AddSkillPrefabs(*skill);
        }
    }
    return prefabs;
}

void ConfigManager::AddSkillPrefabs(const SkillData& skill) {
    const auto add = [&](const char* name) {
        // Building a string from a null pointer is undefined, so the null answers of the helpers
        // are dropped here.
        if (name) prefabs.emplace_back(name);
    };
    const ParamMap& params = skill.Params();
    const int iconId = params.Int(SkillParam::iconId);

    add(FixedPrefab(skill.Type()));
    switch (skill.Type()) {
        case ESkillType::Duwu:
        // PlayerAroundHurt has already added its fixed asset above, so it ends up with two.
        case ESkillType::PlayerAroundHurt: add(GroundAreaPrefab(iconId)); break;
        case ESkillType::RandomHurt: add(FallingHazardPrefab(iconId)); break;
        case ESkillType::Barrage:
            SetBarragePrefabs(params, prefabs);
            for (const auto& subBarrage : skill.SubBarrages()) SetBarragePrefabs(*subBarrage, prefabs);
            break;
        case ESkillType::Call:
            if (const auto* called = MonsterOrLog(*this, params.Int(SkillParam::callMonsterId))) {
                // Adds the called monster's own asset but does not follow its skills, so monsters
                // that call each other cannot cause endless recursion.
                prefabs.push_back(called->path);
            }
            break;
        default: break;
    }
}

void ConfigManager::SetBarragePrefabs(const ParamMap& skillParam, std::vector<std::string>& names) const {
    const int barrageId = skillParam.Int(SkillParam::barrageId);
    // Zero or less counts as no curtain and is skipped without a log line.
    if (barrageId <= 0) return;
    const Barrage* curtain = FindBarrage(barrageId);
    if (!curtain) return Debug::LogError("no assets for unknown bullet curtain {}", barrageId);

    // A ray ignores the `icicle` parameter. A normal curtain with `icicle` 1 adds IcicleBullet and
    // Icicle; other bullet types add nothing.
    if (curtain->Bullet.type == BulletType::Ray) {
        names.emplace_back("EnemyRay");
    } else if (curtain->Bullet.type == BulletType::Normal) {
        for (std::string& name : BulletPrefabs(skillParam.Int(SkillParam::icicle))) names.push_back(std::move(name));
    }
}

}  // namespace horde
