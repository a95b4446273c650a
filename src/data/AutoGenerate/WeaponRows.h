/// The rows of the tables that describe the hero's weapons, their projectiles and the battle's level curve.
#pragma once

#include <string>
#include <vector>

#include "data/Playable.h"
#include "data/References.h"
#include "data/WeaponEnums.h"
#include "engine/core/Fields.h"

namespace horde {

/// One kind of projectile of a hero weapon. A super weapon adds its base weapon's row to its own, but for `size`.
struct BulletConfigData {
    int iD = 0;
    std::string skillName;
    std::vector<float> size;  // radius, or half width and half height; never empty
    ECollisionStyle collisionStyle{};
    float cd = 0;
    float attackSpeed = 0;
    int penetrateNum = 0;  // hits until spent: below 2 counts as 1, and 99 is never spent
    float offset = 0;      // random turn of the aim, in degrees
    float flyTime = 0;
    float flySpeed = 0;
    float attackRange = 0;         // how far the weapon looks for a target
    float magnification = 0;       // times the hero's attack
    float explosionRangeTime = 0;  // how long the damage area lasts
    float explosionRange = 0;
    int attackCnt = 0;  // projectiles per attack
    ECollisionStyle explosionStyle{};
    bool findCloest = false;  // aims at the closest enemy, not at any in range
    float bulletKnockBack = 0;
    bool incline = false;       // drawn tilted to the battle plane
    bool bBulletScale = false;  // grows with the hero's bonus to bullet range

    HORDE_REFERENCES(HORDE_NUMBERS("a count of hits or of projectiles", penetrateNum, attackCnt),
                     HORDE_WORDS("shown to the player, or the designers' notes", skillName),
                     HORDE_NUMBERS("shapes", collisionStyle, explosionStyle))
    HORDE_FIELDS(iD, skillName, size, collisionStyle, cd, attackSpeed, penetrateNum, offset, flyTime, flySpeed,
                 attackRange, magnification, explosionRangeTime, explosionRange, attackCnt, explosionStyle, findCloest,
                 bulletKnockBack, incline, bBulletScale)
    // A range as played bounds a super weapon's value with its base weapon's added, and the build checks it so.
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_RANGE(size, {}).Count(playable::firstValue),
                 HORDE_ANY(cd, anyBecause::tried), HORDE_ANY(attackSpeed, anyBecause::tried),
                 HORDE_ANY(penetrateNum, anyBecause::tried), HORDE_ANY(offset, anyBecause::tried),
                 HORDE_ANY(flyTime, anyBecause::tried), HORDE_RANGE(flySpeed, playable::forwards).AsPlayed(),
                 HORDE_ANY(attackRange, anyBecause::tried), HORDE_RANGE(magnification, playable::harms).AsPlayed(),
                 HORDE_ANY(explosionRangeTime, anyBecause::measure), HORDE_ANY(explosionRange, anyBecause::measure),
                 HORDE_RANGE(attackCnt, {}, playable::projectilesAtOnce).AsPlayed(),
                 HORDE_ANY(bulletKnockBack, anyBecause::tried))
};

/// A projectile or area made by an equipment effect.
struct EquipBulletData {
    int iD = 0;
    std::string name;
    float scale = 0;  // drawn size; the hit radius is half of it
    float lifeTime = 0;
    float maxScale = 0;       // what a growing area reaches at the end of its life
    float magnification = 0;  // times the hero's attack
    float knockback = 0;
    bool incline = false;
    float speed = 0;
    float interval = 0;  // seconds until it may hit again; 0 or less for no timer

    HORDE_REFERENCES(HORDE_WORDS("shown to the player, or the designers' notes", name))
    HORDE_FIELDS(iD, name, scale, lifeTime, maxScale, magnification, knockback, incline, speed, interval)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(scale, anyBecause::tried),
                 HORDE_ANY(lifeTime, anyBecause::tried), HORDE_ANY(maxScale, anyBecause::tried),
                 HORDE_ANY(magnification, anyBecause::tried), HORDE_ANY(knockback, anyBecause::tried),
                 HORDE_ANY(speed, anyBecause::tried), HORDE_ANY(interval, anyBecause::tried))
};

/// One step of a battle level curve. The rows of a curve ascend from level 1 without gaps.
struct HeroBattleExpConfigData {
    int id = 0;
    int levelupType = 0;  // the curve
    int level = 0;
    int exp = 0;  // needed to pass this level

    HORDE_REFERENCES(HORDE_NAMES(levelupType, names::Own("the curve that this row is a step of, which levels name")),
                     HORDE_NUMBERS("a level and the experience that it needs", level, exp))
    HORDE_FIELDS(id, levelupType, level, exp)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(levelupType, anyBecause::id),
                 HORDE_ANY(level, anyBecause::tried), HORDE_ANY(exp, anyBecause::tried))
};

/// The hero's clips and their speeds while holding a main weapon. "Up" is the upper body, "Down" the lower.
struct HeroSkillAnimationData {
    int skillID = 0;
    std::string skillName;
    bool bUp = false;  // the upper body is drawn in front
    std::string idleDown;
    std::string idleUp;
    float idleRate = 0;
    std::string runDown;
    std::string runUp;
    float runRate = 0;
    std::string idleAttackDown;
    std::string idleAttackUp;
    float idleAttackRate = 0;
    float idleAttackDownRate = 0;
    std::string runAttackDown;
    std::string runAttackUp;
    float runAttackRate = 0;
    float runAttackDownRate = 0;
    std::string die;
    float dieRate = 0;

    HORDE_REFERENCES(HORDE_WORDS("shown to the player, or the designers' notes", skillName),
                     HORDE_NAMES(idleUp, names::Clip("HeroUpper")), HORDE_NAMES(runUp, names::Clip("HeroUpper")),
                     HORDE_NAMES(idleAttackUp, names::Clip("HeroUpper")),
                     HORDE_NAMES(runAttackUp, names::Clip("HeroUpper")), HORDE_NAMES(die, names::Clip("HeroUpper")),
                     HORDE_NAMES(idleDown, names::Clip("HeroLower")), HORDE_NAMES(runDown, names::Clip("HeroLower")),
                     HORDE_NAMES(idleAttackDown, names::Clip("HeroLower")),
                     HORDE_NAMES(runAttackDown, names::Clip("HeroLower")))

    HORDE_FIELDS(skillID, skillName, bUp, idleDown, idleUp, idleRate, runDown, runUp, runRate, idleAttackDown,
                 idleAttackUp, idleAttackRate, idleAttackDownRate, runAttackDown, runAttackUp, runAttackRate,
                 runAttackDownRate, die, dieRate)
    HORDE_RANGES(HORDE_ANY(skillID, anyBecause::key), HORDE_ANY(idleRate, anyBecause::tried),
                 HORDE_ANY(runRate, anyBecause::tried), HORDE_ANY(idleAttackRate, anyBecause::tried),
                 HORDE_ANY(idleAttackDownRate, anyBecause::tried), HORDE_ANY(runAttackRate, anyBecause::tried),
                 HORDE_ANY(runAttackDownRate, anyBecause::tried), HORDE_ANY(dieRate, anyBecause::tried))
};

/// One hero weapon.
struct HeroSkillConfigData {
    int skillID = 0;
    std::string skillName;
    std::string skilltxt;
    std::string path;
    int skillBulletId = 0;         // its BulletConfig row
    bool isInitialWeapon = false;  // a main weapon: offered at a level-up only while held
    int superSkill = 0;            // its super version; a super names itself
    int commonSkill = 0;           // for a super, its base weapon
    int limit1 = 0;                // how often each upgrade attribute may be taken in a battle
    int limit2 = 0;
    int limit3 = 0;
    bool showCD = false;

    HORDE_REFERENCES(HORDE_NAMES(skillBulletId, names::Row("BulletConfig")),
                     HORDE_NAMES(superSkill, names::Row("HeroSkillConfig")),
                     HORDE_NAMES(commonSkill, names::Row("HeroSkillConfig").None(0)),
                     HORDE_NUMBERS("how often an attribute may be taken", limit1, limit2, limit3),
                     HORDE_NAMES(path, names::Picture()),
                     HORDE_WORDS("shown to the player, or the designers' notes", skillName, skilltxt))
    HORDE_FIELDS(skillID, skillName, skilltxt, path, skillBulletId, isInitialWeapon, superSkill, commonSkill, limit1,
                 limit2, limit3, showCD)
    HORDE_RANGES(HORDE_ANY(skillID, anyBecause::key), HORDE_ANY(skillBulletId, anyBecause::id),
                 HORDE_ANY(superSkill, anyBecause::id), HORDE_ANY(commonSkill, anyBecause::id),
                 HORDE_ANY(limit1, anyBecause::tried), HORDE_ANY(limit2, anyBecause::tried),
                 HORDE_ANY(limit3, anyBecause::tried))
};

/// The upgrade offered at one level of a weapon. An unused attribute needs -1 written out: an empty cell is BulletNum.
struct HeroSkillLevelConfigData {
    int skillID = 0;  // the weapon id plus the level
    std::string skillName;
    Property parameter1{};
    float parameterValue1 = 0;
    Property parameter2{};
    float parameterValue2 = 0;
    Property parameter3{};
    float parameterValue3 = 0;
    Property parameterOnly{};  // the attribute of an upgrade that offers no choice
    float parameterOnlyValue = 0;

    HORDE_REFERENCES(HORDE_NAMES(parameter1, names::Row("ParameterDescConfig").None(-1)),
                     HORDE_NAMES(parameter2, names::Row("ParameterDescConfig").None(-1)),
                     HORDE_NAMES(parameter3, names::Row("ParameterDescConfig").None(-1)),
                     HORDE_NAMES(parameterOnly, names::Row("ParameterDescConfig").None(-1)),
                     HORDE_WORDS("shown to the player, or the designers' notes", skillName))
    HORDE_FIELDS(skillID, skillName, parameter1, parameterValue1, parameter2, parameterValue2, parameter3,
                 parameterValue3, parameterOnly, parameterOnlyValue)
    HORDE_RANGES(HORDE_ANY(skillID, anyBecause::key), HORDE_ANY(parameterValue1, anyBecause::tried),
                 HORDE_ANY(parameterValue2, anyBecause::tried), HORDE_ANY(parameterValue3, anyBecause::tried),
                 HORDE_ANY(parameterOnlyValue, anyBecause::tried))
};

/// The text of one weapon attribute.
struct ParameterDescConfigData {
    int id = 0;        // a Property
    std::string desc;  // has one placeholder, for the value
    std::string desc1;

    HORDE_REFERENCES(HORDE_WORDS("shown to the player, or the designers' notes", desc, desc1))
    HORDE_FIELDS(id, desc, desc1)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key))
};

}  // namespace horde
