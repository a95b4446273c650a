/// The rows of the tables that describe the player's progress outside battle, and the sounds and windows.
#pragma once

#include <string>
#include <vector>

#include "data/Playable.h"
#include "data/References.h"
#include "engine/core/Fields.h"

namespace horde {

// An opaque declaration: a scoped enumeration with no stated type is stored as int, so the rows
// below can hold these two by value while their enumerators are listed elsewhere. The full
// definitions have to keep int underneath.
enum class EChallenge;
enum class EEvolutionAtt;

// None comes first and so is 0, which is what the openType fields of OpensystemConfigData hold
// until a cell is read into them. The rest count up from it, Level as 1 to JoinLevel as 4, so
// inserting a kind in the middle renumbers those after it.
enum class EOpenSyatemType { None, Level, PlayerLv, Day, JoinLevel };

/// One chapter.
struct ChapterConfigData {
    // Filled from the column headed "id" in any mix of cases. Lookups do not use this number but
    // the text of the row's first cell: a first cell written "01" is missed by GetDataByKey(1),
    // which looks for "1".
    int iD = 0;
    std::string name;
    std::string icon;
    int timeType = 0;
    // The three lists have a column each. A column is matched by its whole name, digit included,
    // so a head that says only "reward" fills none of them.
    std::vector<int> reward1;
    std::vector<int> reward2;
    std::vector<int> reward3;
    std::string desc;

    // A new field needs its place in HORDE_FIELDS as well as here, because loading walks that
    // list: a column whose field is not in it is skipped, and the field keeps its default. The key
    // has no entry here, as it refers to nothing outside its own row.
    HORDE_REFERENCES(HORDE_NAMES(reward1, names::Unread("rewards, which nothing reads")),
                     HORDE_NAMES(reward2, names::Unread("rewards, which nothing reads")),
                     HORDE_NAMES(reward3, names::Unread("rewards, which nothing reads")),
                     HORDE_NUMBERS("a kind of time", timeType),
                     HORDE_WORDS("shown to the player, or the designers' notes", name, desc),
                     HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")))
    HORDE_FIELDS(iD, name, icon, timeType, reward1, reward2, reward3, desc)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(timeType, anyBecause::unread),
                 HORDE_ANY(reward1, anyBecause::unread), HORDE_ANY(reward2, anyBecause::unread),
                 HORDE_ANY(reward3, anyBecause::unread))
};

/// One player level.
struct LvConfigData {
    // The initialisers matter. ReadRow declares the row without braces and writes only the fields
    // that get a cell, so a short row or an absent column would otherwise leave indeterminate
    // numbers.
    int id = 0;
    // This belongs to the level outside battle. The curve climbed during a battle is held by
    // HeroBattleExpConfigData.
    int exp = 0;
    std::vector<int> rewards;
    // A HeroSkillConfig row, or 0 for none. An empty cell also reads as 0, so a level without a
    // weapon may leave it blank.
    int skillID = 0;

    HORDE_REFERENCES(HORDE_NAMES(skillID, names::Row("HeroSkillConfig").None(0)),
                     HORDE_NAMES(rewards, names::Unread("rewards, which nothing reads")),
                     HORDE_NUMBERS("experience", exp))
    HORDE_FIELDS(id, exp, rewards, skillID)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(exp, anyBecause::unread),
                 HORDE_ANY(rewards, anyBecause::unread), HORDE_ANY(skillID, anyBecause::unread))
};

/// One evolution step.
struct EvolutionConfigData {
    int id = 0;
    // An enumeration is not an arithmetic type, so the range check in CellReader passes over it.
    // That is why this and specialAtt stand among the references but not among the ranges.
    EEvolutionAtt attribute{};
    int attributeVal = 0;
    int lv = 0;
    EEvolutionAtt specialAtt{};
    // A float where attributeVal is an int, so this one can hold a fraction.
    float specialAttVal = 0;
    int attributeCost = 0;
    int specialAttCost = 0;

    HORDE_REFERENCES(HORDE_NUMBERS("an amount, a level or a cost", attributeVal, lv, attributeCost, specialAttCost),
                     HORDE_NUMBERS("talents, of the enumeration of talents", attribute, specialAtt))
    HORDE_FIELDS(id, attribute, attributeVal, lv, specialAtt, specialAttVal, attributeCost, specialAttCost)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(attributeVal, anyBecause::attribute),
                 HORDE_ANY(lv, anyBecause::unread), HORDE_ANY(specialAttVal, anyBecause::attribute),
                 HORDE_ANY(attributeCost, anyBecause::unread), HORDE_ANY(specialAttCost, anyBecause::unread))
};

/// One talent.
struct TalentBaseConfigData {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    // Text, whereas EvolutionConfigData holds its talents as EEvolutionAtt values, so the two
    // cannot be compared without a conversion.
    std::string attribute;

    // Strings are declared here and nowhere in the ranges, where only the key is left: CellReader
    // checks numbers and lists of numbers.
    HORDE_REFERENCES(HORDE_WORDS("shown to the player, or the designers' notes", name, desc),
                     HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")),
                     HORDE_NAMES(attribute, names::Unread("a talent, which nothing reads")))

    HORDE_FIELDS(id, name, desc, icon, attribute)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key))
};

/// A portrait or a portrait frame.
struct HeadConfigData {
    int iD = 0;
    std::string name;
    std::string icon;
    std::string desc;
    // This and quality are plain ints, so unlike an enumerated kind they stand both in the
    // references and in the ranges.
    int type = 0;
    int quality = 0;

    HORDE_REFERENCES(HORDE_NUMBERS("a kind or a quality", type, quality),
                     HORDE_WORDS("shown to the player, or the designers' notes", name, desc),
                     HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")))
    HORDE_FIELDS(iD, name, icon, desc, type, quality)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(type, anyBecause::unread),
                 HORDE_ANY(quality, anyBecause::unread))
};

/// The conditions that unlock one game system.
struct OpensystemConfigData {
    int id = 0;
    std::string opentxt;
    // Each type goes with the number of the same digit. For example, openType2 of Day with
    // openNum2 of 3 speaks of day 3, while PlayerLv with the same 3 speaks of player level 3.
    // Change a pair together.
    EOpenSyatemType openType1{};
    int openNum1 = 0;
    EOpenSyatemType openType2{};
    int openNum2 = 0;
    EOpenSyatemType openType3{};
    int openNum3 = 0;
    // An int used as a switch, as is bVisibleDialog, so both have entries in the references and
    // the ranges, which the bool fields of UIConfigData do without.
    int bVisibleBtn = 0;
    int bVisibleDialog = 0;
    std::string desc;
    std::string icon;

    // The meaning of an openNum changes from row to row with its type, so no single table or unit
    // can be named for it.
    HORDE_REFERENCES(
        HORDE_NAMES(openNum1,
                    names::Unread("a level, a player level, a day or a count, by its openType; nothing reads it")),
        HORDE_NAMES(openNum2,
                    names::Unread("a level, a player level, a day or a count, by its openType; nothing reads it")),
        HORDE_NAMES(openNum3,
                    names::Unread("a level, a player level, a day or a count, by its openType; nothing reads it")),
        HORDE_NUMBERS("whether it shows", bVisibleBtn, bVisibleDialog),
        HORDE_WORDS("shown to the player, or the designers' notes", opentxt, desc),
        HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")),
        HORDE_NUMBERS("kinds of condition", openType1, openType2, openType3))
    HORDE_FIELDS(id, opentxt, openType1, openNum1, openType2, openNum2, openType3, openNum3, bVisibleBtn,
                 bVisibleDialog, desc, icon)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(openNum1, anyBecause::unread),
                 HORDE_ANY(openNum2, anyBecause::unread), HORDE_ANY(openNum3, anyBecause::unread),
                 HORDE_ANY(bVisibleBtn, anyBecause::unread), HORDE_ANY(bVisibleDialog, anyBecause::unread))
};

/// One task of the seven-day event.
struct SevenConfigData {
    int id = 0;
    std::string name;
    int activation = 0;  // activity points that it gives
    std::vector<int> rewards;
    int day = 0;
    // The enumerators are not visible here, so the braces give the value 0 without naming one.
    EChallenge type{};
    int number = 0;  // count to reach
    int index = 0;   // order within its day and kind

    HORDE_REFERENCES(HORDE_NAMES(rewards, names::Unread("rewards, which nothing reads")),
                     HORDE_NUMBERS("points, a day, a count or an order", activation, day, number, index),
                     HORDE_WORDS("shown to the player, or the designers' notes", name),
                     HORDE_NUMBERS("a kind of task", type))
    HORDE_FIELDS(id, name, activation, rewards, day, type, number, index)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(activation, anyBecause::unread),
                 HORDE_ANY(rewards, anyBecause::unread), HORDE_ANY(day, anyBecause::unread),
                 HORDE_ANY(number, anyBecause::unread), HORDE_ANY(index, anyBecause::unread))
};

/// One activity reward of the seven-day event.
struct SevenAcConfigData {
    int id = 0;
    // The same name as in SevenConfigData, but the other side of the count: a task there gives
    // points, a reward here asks for them.
    int activation = 0;  // activity points needed
    std::vector<int> rewards;

    HORDE_REFERENCES(HORDE_NAMES(rewards, names::Unread("rewards, which nothing reads")),
                     HORDE_NUMBERS("points", activation))
    HORDE_FIELDS(id, activation, rewards)
    HORDE_RANGES(HORDE_ANY(id, anyBecause::key), HORDE_ANY(activation, anyBecause::unread),
                 HORDE_ANY(rewards, anyBecause::unread))
};

/// The reward of one sign-in day.
struct SignConfigData {
    int iD = 0;
    // Stays an empty vector when the row is too short to reach this column, so code that takes the
    // first entry has to check for one.
    std::vector<int> rewards;

    HORDE_REFERENCES(HORDE_NAMES(rewards, names::Unread("rewards, which nothing reads")))
    HORDE_FIELDS(iD, rewards)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(rewards, anyBecause::unread))
};

/// A box for a number of signed days.
struct SignBoxConfigData {
    int iD = 0;
    // Only the first cell of a row has to be unique. With iD in that place, two boxes may hold the
    // same day and both are kept.
    int day = 0;
    std::vector<int> rewards;

    HORDE_REFERENCES(HORDE_NAMES(rewards, names::Unread("rewards, which nothing reads")), HORDE_NUMBERS("days", day))
    HORDE_FIELDS(iD, day, rewards)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(day, anyBecause::unread),
                 HORDE_ANY(rewards, anyBecause::unread))
};

/// One sound or piece of music.
struct SoundConfigData {
    int iD = 0;             // an ESoundConfig
    std::string soundName;  // asset name; empty plays nothing
    std::string desc1;
    std::string desc;
    // An empty or absent cell leaves 0 here, so a sound that should be heard needs its volume
    // written out.
    float magnification = 0;  // volume
    float interval = 0;       // kept on the playing record; the replay gate goes by the clip's length

    HORDE_REFERENCES(HORDE_NAMES(soundName, names::Sound()),
                     HORDE_WORDS("shown to the player, or the designers' notes", desc1, desc))

    HORDE_FIELDS(iD, soundName, desc1, desc, magnification, interval)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(magnification, anyBecause::looks),
                 HORDE_ANY(interval, anyBecause::unread))
};

/// One tutorial step.
struct TutorialConfigData {
    int iD = 0;
    std::string name;
    int isStrong = 0;  // cannot be skipped
    int mask = 0;
    int arrow = 0;
    float arrowOffset = 0;
    float dtime = 0;  // delay

    // The floats arrowOffset and dtime have no entry here, since they neither name anything nor
    // count; their ranges are declared below with the others.
    HORDE_REFERENCES(HORDE_NUMBERS("a switch or a kind", isStrong, mask, arrow),
                     HORDE_WORDS("shown to the player, or the designers' notes", name))
    HORDE_FIELDS(iD, name, isStrong, mask, arrow, arrowOffset, dtime)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(isStrong, anyBecause::unread),
                 HORDE_ANY(mask, anyBecause::unread), HORDE_ANY(arrow, anyBecause::unread),
                 HORDE_ANY(arrowOffset, anyBecause::unread), HORDE_ANY(dtime, anyBecause::unread))
};

/// One window.
struct UIConfigData {
    // The key of this table is text, so a window is found through the string overload of
    // GetDataByKey. Unlike a column's name, a key is compared with its case: "Main" does not find
    // "main".
    std::string uiName;  // asset name
    std::string root;
    // A list of strings, like mutes and mutual. The list branch of CellReader handles numbers, so
    // these have references but no ranges.
    std::vector<std::string> res;
    // The bool fields are listed in neither the references nor the ranges, so HORDE_FIELDS is the
    // one place that gets them loaded.
    bool closeOnClickSide = false;
    float maskAlpha = 0;  // opacity of the backdrop
    bool multi = false;
    std::vector<std::string> mutes;
    bool bFull = false;  // stretched over the whole screen
    std::vector<std::string> mutual;
    bool bView = false;

    HORDE_REFERENCES(HORDE_NAMES(root, names::Layer()), HORDE_NAMES(res, names::Unread("names, which nothing reads")),
                     HORDE_NAMES(mutes, names::Unread("names, which nothing reads")),
                     HORDE_NAMES(mutual, names::Unread("names, which nothing reads")))

    HORDE_FIELDS(uiName, root, res, closeOnClickSide, maskAlpha, multi, mutes, bFull, mutual, bView)
    HORDE_RANGES(HORDE_ANY(maskAlpha, anyBecause::looks))
};

}  // namespace horde
