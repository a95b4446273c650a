/// The rows of the tables that describe levels, their waves and their monsters.
#pragma once

#include <string>
#include <vector>

#include "data/MonsterEnums.h"
#include "data/Playable.h"
#include "data/References.h"
#include "engine/core/Fields.h"

namespace horde {

enum class EEnterGameType;
enum class ESoundConfig;

/// One level.
struct LevelConfigData {
    int id = 0;
    EEnterGameType lvType{};
    int lvId = 0;
    std::string levelName;
    int chapter = 0;
    int relvId = 0;
    std::string name;
    int bossId = 0;
    std::string bosspic;
    std::string map;  // asset name
    float minX = 0;   // origin of the collision grid
    float minY = 0;
    float mapMinX = 0;  // bounds of the map
    float mapMinY = 0;
    float mapMaxY = 0;
    std::vector<int> firstwave;
    std::vector<int> secondwave;
    std::vector<int> thirdwave;
    int speciespatrol = 0;
    int expatrol = 0;
    std::vector<int> drawpatrol;
    std::vector<int> equippatrol;
    std::string extraText;
    std::vector<int> basereward;
    std::vector<int> clearRewrad;
    int quickequippatrol = 0;
    int quickdrawpatrol = 0;
    std::vector<int> bossRewardScroll;
    std::vector<int> bossRewardEquip;
    std::string zhanjiepic;
    std::string bossjiepic;
    std::string desc;
    ESoundConfig soundId{};  // the battle's music
    int levelupType = 0;     // the hero's level curve

    HORDE_REFERENCES(HORDE_NAMES(chapter, names::Unread("its chapter, which nothing reads")),
                     HORDE_NAMES(bossId, names::Row("MonsterConfig").None(0)),
                     HORDE_NAMES(soundId, names::Row("SoundConfig")), HORDE_NAMES(levelupType, names::Curve()),
                     HORDE_NAMES(relvId, names::Unread("nothing reads it, nor says what it names")),
                     HORDE_NAMES(firstwave, names::Unread("nothing reads it, nor says what it names")),
                     HORDE_NAMES(secondwave, names::Unread("nothing reads it, nor says what it names")),
                     HORDE_NAMES(thirdwave, names::Unread("nothing reads it, nor says what it names")),
                     HORDE_NAMES(drawpatrol, names::Unread("nothing reads it, nor says what it names")),
                     HORDE_NAMES(equippatrol, names::Unread("nothing reads it, nor says what it names")),
                     HORDE_NAMES(basereward, names::Unread("rewards, which nothing reads")),
                     HORDE_NAMES(clearRewrad, names::Unread("rewards, which nothing reads")),
                     HORDE_NAMES(bossRewardScroll, names::Unread("rewards, which nothing reads")),
                     HORDE_NAMES(bossRewardEquip, names::Unread("rewards, which nothing reads")),
                     HORDE_NUMBERS("its place in its chapter, or what a patrol brings", lvId, speciespatrol, expatrol,
                                   quickequippatrol, quickdrawpatrol),
                     HORDE_NAMES(map, names::Template("the battle's map")),
                     HORDE_WORDS("shown to the player, or the designers' notes", levelName, name, extraText, desc),
                     HORDE_NAMES(bosspic, names::Unread("a picture, which nothing shows")),
                     HORDE_NAMES(zhanjiepic, names::Unread("a picture, which nothing shows")),
                     HORDE_NAMES(bossjiepic, names::Unread("a picture, which nothing shows")),
                     HORDE_NUMBERS("a kind of battle", lvType))
    HORDE_FIELDS(id, lvType, lvId, levelName, chapter, relvId, name, bossId, bosspic, map, minX, minY, mapMinX, mapMinY,
                 mapMaxY, firstwave, secondwave, thirdwave, speciespatrol, expatrol, drawpatrol, equippatrol, extraText,
                 basereward, clearRewrad, quickequippatrol, quickdrawpatrol, bossRewardScroll, bossRewardEquip,
                 zhanjiepic, bossjiepic, desc, soundId, levelupType)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(lvId, anyBecause::unread),
                 HORDE_ANY(chapter, anyBecause::id), HORDE_ANY(relvId, anyBecause::unread),
                 HORDE_ANY(bossId, anyBecause::id), HORDE_RANGE(minX, {}, playable::wallCornerX),
                 HORDE_RANGE(minY, {}, playable::wallCornerY), HORDE_ANY(mapMinX, anyBecause::tried),
                 HORDE_ANY(mapMinY, anyBecause::tried), HORDE_ANY(mapMaxY, anyBecause::tried),
                 HORDE_ANY(firstwave, anyBecause::unread), HORDE_ANY(secondwave, anyBecause::unread),
                 HORDE_ANY(thirdwave, anyBecause::unread), HORDE_ANY(speciespatrol, anyBecause::shown),
                 HORDE_ANY(expatrol, anyBecause::unread), HORDE_ANY(drawpatrol, anyBecause::unread),
                 HORDE_ANY(equippatrol, anyBecause::unread), HORDE_ANY(basereward, anyBecause::unread),
                 HORDE_ANY(clearRewrad, anyBecause::unread), HORDE_ANY(quickequippatrol, anyBecause::unread),
                 HORDE_ANY(quickdrawpatrol, anyBecause::unread), HORDE_ANY(bossRewardScroll, anyBecause::unread),
                 HORDE_ANY(bossRewardEquip, anyBecause::unread), HORDE_ANY(levelupType, anyBecause::id))
};

/// One wave of a level.
struct LevelProcessConfigData {
    int id = 0;
    int level = 0;           // a level id, or a challenge row's challengeId
    int wave = 0;            // from 1
    float startHpRatio = 0;  // monster life moves from this to endHpRatio over a group's time span
    float endHpRatio = 0;
    int hpGrowthCurve = 0;
    float dmgRatio = 0;
    float speedRatio = 0;

    HORDE_REFERENCES(HORDE_NAMES(level, names::Row("LevelConfig")),
                     HORDE_NUMBERS("a wave number, or what nothing reads", wave, hpGrowthCurve))
    HORDE_FIELDS(id, level, wave, startHpRatio, endHpRatio, hpGrowthCurve, dmgRatio, speedRatio)
    // Multiplies the monsters' speed: below 0 they walk away from the hero.
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(level, anyBecause::id), HORDE_ANY(wave, anyBecause::tried),
                 HORDE_ANY(startHpRatio, anyBecause::tried), HORDE_ANY(endHpRatio, anyBecause::life),
                 HORDE_ANY(hpGrowthCurve, anyBecause::unread), HORDE_ANY(dmgRatio, anyBecause::tried),
                 HORDE_RANGE(speedRatio, playable::none, playable::fastestWave))
};

/// One spawn group of a wave. The order of the rows is the order of the battle's waves.
struct LevelGroupConfigData {
    int group = 0;
    int rushId = 0;     // its LevelProcessConfig row
    int startTime = 0;  // battle second
    int endTime = 0;    // below 0: ends after groupNum rounds; 0: goes on until the boss
    int monsterID = 0;
    float scaleSize = 0;
    MonsterType monsterType{};
    bool anchorPlayer = false;   // forms around the hero, not around the arena's centre
    std::vector<int> createPos;  // indexes into the 20 offsets, tried in turn; negative picks one at random
    EnemyForm groupType{};
    MoveType groupRoad{};
    std::vector<float> groupSize;
    int groupNum = 0;             // rounds
    int oneNumMax = 0;            // monsters per round at endTime
    int oneNumMin = 0;            // monsters per round at startTime
    float oneIntervalTime = 0;    // seconds between the monsters of a round
    float groupIntervalTime = 0;  // seconds between rounds
    int limitMonsterNum = 0;      // cap on the group's live monsters
    WaveTip tip{};
    std::vector<float> limitArea;  // the 20 offsets lie on a circle (one value) or a rectangle (two)
    std::vector<int> boxnum;       // least and most monsters of a round that carry a box
    std::vector<int> hpboxnum;     // the same for food
    float view = 0;                // added to the camera's view when the group starts
    int node = 0;                  // 1 stops the battle's forward progress, 2 allows it again
    float delay = 0;               // seconds added to startTime for the warning and the first round

    HORDE_REFERENCES(
        HORDE_NAMES(rushId, names::Row("LevelProcessConfig")), HORDE_NAMES(monsterID, names::Row("MonsterConfig")),
        HORDE_NUMBERS("a battle second, a count or a progress node", startTime, endTime, groupNum, oneNumMax, oneNumMin,
                      limitMonsterNum, node),
        HORDE_NUMBERS("places among the 20 offsets, or the least and most of a round", createPos, boxnum, hpboxnum),
        HORDE_NUMBERS("a kind of monster, of formation, of road or of warning", monsterType, groupType, groupRoad, tip))
    HORDE_FIELDS(group, rushId, startTime, endTime, monsterID, scaleSize, monsterType, anchorPlayer, createPos,
                 groupType, groupRoad, groupSize, groupNum, oneNumMax, oneNumMin, oneIntervalTime, groupIntervalTime,
                 limitMonsterNum, tip, limitArea, boxnum, hpboxnum, view, node, delay)
    // A round's monsters come at once, and the draw of those that carry a box makes a place for each. A cap below 0
    // wraps around when the live monsters are taken from it, and is no cap.
    HORDE_RANGES(HORDE_ANY(group, anyBecause::key), HORDE_ANY(rushId, anyBecause::id),
                 HORDE_RANGE(startTime, playable::fromTheStart), HORDE_ANY(endTime, anyBecause::tried),
                 HORDE_ANY(monsterID, anyBecause::id), HORDE_RANGE(scaleSize, {}, playable::largestGroupScale),
                 HORDE_ANY(createPos, anyBecause::tried), HORDE_ANY(groupSize, anyBecause::tried),
                 HORDE_ANY(groupNum, anyBecause::tried), HORDE_RANGE(oneNumMax, {}, playable::monstersAlive),
                 HORDE_RANGE(oneNumMin, {}, playable::monstersAlive), HORDE_ANY(oneIntervalTime, anyBecause::tried),
                 HORDE_ANY(groupIntervalTime, anyBecause::tried),
                 HORDE_RANGE(limitMonsterNum, playable::none, playable::monstersAlive),
                 HORDE_ANY(limitArea, anyBecause::tried), HORDE_ANY(boxnum, anyBecause::tried),
                 HORDE_ANY(hpboxnum, anyBecause::tried), HORDE_ANY(view, anyBecause::tried),
                 HORDE_ANY(node, anyBecause::tried), HORDE_ANY(delay, anyBecause::tried))
};

/// One monster or boss.
struct MonsterConfigData {
    int monsterID = 0;  // at most 16,777,216: skills carry it in a float
    std::string monsterName;
    std::string path;      // asset name
    std::string uiSkPath;  // asset shown at a boss's entrance
    MonsterType monsterType{};
    int rushlevel = 0;  // priority in crowd avoidance
    int monsterHp = 0;
    int monsterDmg = 0;
    float monsterSpeed = 0;
    float debuffResistance = 0;
    float knockBackResistance = 0;
    std::vector<int> exp;       // experience values that it can drop
    std::vector<int> expRatio;  // their weights
    float bloodPropRatio = 0;
    EHitType monsterloseType{};  // how it shows a hit
    float size = 0;
    int expnum = 0;   // experience pickups dropped at death
    int coinNum = 0;  // gold pickups dropped in a daily-gold battle
    float coinMult = 0;
    ESoundConfig comeBgm{};
    ESoundConfig dieSoundId{};
    ESoundConfig comeSound{};

    HORDE_REFERENCES(
        HORDE_NAMES(comeBgm, names::Row("SoundConfig")), HORDE_NAMES(dieSoundId, names::Row("SoundConfig")),
        HORDE_NAMES(comeSound, names::Row("SoundConfig")),
        HORDE_NUMBERS("a priority, life, damage or a count", rushlevel, monsterHp, monsterDmg, expnum, coinNum),
        HORDE_NUMBERS("experience values and their weights", exp, expRatio),
        HORDE_NAMES(path, names::Template("the monster, an Enemy")), HORDE_NAMES(uiSkPath, names::Picture()),
        HORDE_WORDS("shown to the player, or the designers' notes", monsterName),
        HORDE_NUMBERS("a kind of monster, or how it shows a hit", monsterType, monsterloseType))
    HORDE_FIELDS(monsterID, monsterName, path, uiSkPath, monsterType, rushlevel, monsterHp, monsterDmg, monsterSpeed,
                 debuffResistance, knockBackResistance, exp, expRatio, bloodPropRatio, monsterloseType, size, expnum,
                 coinNum, coinMult, comeBgm, dieSoundId, comeSound)
    // Below 0 a monster walks away from the hero to the edge of the arena, and a battle that waits for it stalls.
    HORDE_RANGES(HORDE_ANY(monsterID, anyBecause::key), HORDE_ANY(rushlevel, anyBecause::tried),
                 HORDE_ANY(monsterHp, anyBecause::tried), HORDE_ANY(monsterDmg, anyBecause::tried),
                 HORDE_RANGE(monsterSpeed, playable::none, playable::fastestMonster),
                 HORDE_ANY(debuffResistance, anyBecause::tried), HORDE_ANY(knockBackResistance, anyBecause::tried),
                 HORDE_ANY(exp, anyBecause::tried), HORDE_ANY(expRatio, anyBecause::tried),
                 HORDE_ANY(bloodPropRatio, anyBecause::unread),
                 HORDE_RANGE(size, playable::someSize, playable::largestMonster),
                 HORDE_RANGE(expnum, {}, playable::mostPickups), HORDE_ANY(coinNum, anyBecause::tried),
                 HORDE_ANY(coinMult, anyBecause::tried))
};

/// An entry of the designers' list of monster skills.
struct MonsterSkillConfigData {
    int monsterSkillID = 0;
    std::string monsterSkillName;
    float monsterSkillDmgRatio = 0;
    float monsterSkillColdDown = 0;

    HORDE_REFERENCES(HORDE_WORDS("shown to the player, or the designers' notes", monsterSkillName))
    HORDE_FIELDS(monsterSkillID, monsterSkillName, monsterSkillDmgRatio, monsterSkillColdDown)
    HORDE_RANGES(HORDE_ANY(monsterSkillID, anyBecause::unread), HORDE_ANY(monsterSkillDmgRatio, anyBecause::unread),
                 HORDE_ANY(monsterSkillColdDown, anyBecause::unread))
};

/// The challenge variant of a level. Fields ending in 1, 2 and 3 serve its three stages, in the order played.
struct LevelChallengeData {
    int id = 0;           // level id
    int challengeId = 0;  // the level whose waves it uses
    int levelupType = 0;
    std::string itemIcon;
    std::string mapIcon;
    std::string mapIconBg;
    float hpRate1 = 0;
    float hpRate2 = 0;
    float hpRate3 = 0;
    float atkRate1 = 0;
    float atkRate2 = 0;
    float atkRate3 = 0;
    float buffId1 = 0;  // multiplies the monsters' cooldowns
    float buffId2 = 0;
    float buffId3 = 0;
    int hp1 = 0;  // life that a monster loses for each experience drop
    std::vector<int> exps1;
    std::vector<int> probability1;
    int hp2 = 0;
    std::vector<int> exps2;
    std::vector<int> probability2;
    int hp3 = 0;
    std::vector<int> exps3;
    std::vector<int> probability3;
    std::vector<int> rewards;
    int maxAttackHp = 0;  // cap on the damage of one hit

    HORDE_REFERENCES(HORDE_NAMES(challengeId, names::Row("LevelConfig")), HORDE_NAMES(levelupType, names::Curve()),
                     HORDE_NAMES(rewards, names::Unread("rewards, which nothing reads")),
                     HORDE_NUMBERS("life, or a cap on a hit", hp1, hp2, hp3, maxAttackHp),
                     HORDE_NUMBERS("experience values and their weights", exps1, probability1, exps2, probability2,
                                   exps3, probability3),
                     HORDE_NAMES(itemIcon, names::Unread("a picture, which nothing shows")),
                     HORDE_NAMES(mapIcon, names::Unread("a picture, which nothing shows")),
                     HORDE_NAMES(mapIconBg, names::Unread("a picture, which nothing shows")))
    HORDE_FIELDS(id, challengeId, levelupType, itemIcon, mapIcon, mapIconBg, hpRate1, hpRate2, hpRate3, atkRate1,
                 atkRate2, atkRate3, buffId1, buffId2, buffId3, hp1, exps1, probability1, hp2, exps2, probability2, hp3,
                 exps3, probability3, rewards, maxAttackHp)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(challengeId, anyBecause::id),
                 HORDE_ANY(levelupType, anyBecause::id), HORDE_ANY(hpRate1, anyBecause::triedChallenge),
                 HORDE_ANY(hpRate2, anyBecause::life), HORDE_ANY(hpRate3, anyBecause::life),
                 HORDE_ANY(atkRate1, anyBecause::triedChallenge), HORDE_ANY(atkRate2, anyBecause::triedChallenge),
                 HORDE_ANY(atkRate3, anyBecause::triedChallenge), HORDE_ANY(buffId1, anyBecause::triedChallenge),
                 HORDE_ANY(buffId2, anyBecause::triedChallenge), HORDE_ANY(buffId3, anyBecause::triedChallenge),
                 HORDE_ANY(hp1, anyBecause::triedChallenge), HORDE_ANY(exps1, anyBecause::triedChallenge),
                 HORDE_ANY(probability1, anyBecause::triedChallenge), HORDE_ANY(hp2, anyBecause::triedChallenge),
                 HORDE_ANY(exps2, anyBecause::triedChallenge), HORDE_ANY(probability2, anyBecause::triedChallenge),
                 HORDE_ANY(hp3, anyBecause::triedChallenge), HORDE_ANY(exps3, anyBecause::triedChallenge),
                 HORDE_ANY(probability3, anyBecause::triedChallenge), HORDE_ANY(rewards, anyBecause::unread),
                 HORDE_RANGE(maxAttackHp, playable::hitTakesLife))
};

/// A daily-gold battle.
struct DailyChallengeData {
    int id = 0;  // the selected chapter
    float monsterHpRate = 0;
    float monsterAttackRate = 0;

    HORDE_FIELDS(id, monsterHpRate, monsterAttackRate)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(monsterHpRate, anyBecause::triedGold),
                 HORDE_ANY(monsterAttackRate, anyBecause::triedGold))
};

}  // namespace horde
