/// The rows of the tables that describe equipment, items and what the shops sell.
#pragma once

#include <string>
#include <vector>

#include "data/EquipEffects.h"
#include "data/Playable.h"
#include "data/References.h"
#include "engine/core/Fields.h"

namespace horde {

// Holds one plain struct for each row of the equipment, item and shop tables, with default values
// for whatever a row leaves out. Beside its fields each struct describes them in three lists:
// HORDE_FIELDS names them in declaration order, HORDE_REFERENCES tells ids of other tables' rows
// from plain numbers and text, and HORDE_RANGES gives a limit or a reason for having none. A new
// field must join the lists that suit its type. Many rows meet in ItemConfig, whose ids the shops,
// gifts, boxes, funds and the first-run grant name. The item kinds count from 1, which leaves 0
// for a kind not set.
enum class EItemType { Base = 1, Level, Skill, Monster, Equip, Prop, Talent, Special, RandomBox };
// Repeats the enumerators by name, so a kind added to the enum has to be added here too.
HORDE_ENUM_NAMES(EItemType, Base, Level, Skill, Monster, Equip, Prop, Talent, Special, RandomBox)

/// One piece of equipment at one quality. The qualities of a piece have consecutive ids, lowest first.
struct EquipConfigData {
    // Consecutive ids let the lower qualities be found by counting down: if a piece of quality 3
    // has id 103, its qualities 1 and 2 are 101 and 102. A gap or a changed order would lead to
    // another piece's row.
    int iD = 0;
    std::string name;
    int type = 0;  // slot, 1 to 6
    int subType = 0;
    int quality = 0;  // from 1
    int sQuality = 0;
    // Both 0 and negative values mean no skill, whereas mainSkillID treats only 0 as none, so -1
    // there counts as a reference to a row.
    int skillId = 0;  // the EquipSkillConfig row that this quality brings, when above 0
    int maxLv = 0;
    int baseValue = 0;
    // Declared unread below, so the life that a piece adds comes from baseValue alone.
    int addValue = 0;     // per level
    // With skills valued 2, 0, 2 in that order, the first is dropped and the other two apply. 0
    // forms no group, so any number of such skills work together.
    int mute = 0;         // of a piece's skills with the same non-zero value, only the last applies
    int mainSkillID = 0;  // the main weapon that a piece in slot 1 gives

    // The row's own id is in none of these groups, since it is the key that others refer to. An
    // int that names a row must go under HORDE_NAMES: listed as a number, a wrong id would pass as
    // an ordinary value.
    HORDE_REFERENCES(HORDE_NAMES(skillId, names::Row("EquipSkillConfig").NoneAtOrBelow(0)),
                     HORDE_NAMES(mainSkillID, names::Row("HeroSkillConfig").None(0)),
                     HORDE_NUMBERS("a slot, a kind, a quality, a level or a value", type, subType, quality, sQuality,
                                   maxLv, baseValue, addValue),
                     HORDE_NUMBERS("a group of skills of which one applies", mute),
                     HORDE_WORDS("shown to the player, or the designers' notes", name))
    HORDE_FIELDS(iD, name, type, subType, quality, sQuality, skillId, maxLv, baseValue, addValue, mute, mainSkillID)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key),
                 HORDE_ANY(type, "the slot whose window offers the piece; one of no slot offers it nowhere"),
                 HORDE_ANY(subType, anyBecause::shown),
                 HORDE_ANY(quality, "the rows of the lower qualities that it brings are checked as references"),
                 HORDE_ANY(sQuality, anyBecause::unread), HORDE_ANY(skillId, anyBecause::id),
                 HORDE_ANY(maxLv, anyBecause::unread),
                 HORDE_ANY(baseValue,
                           "life added to the hero's: -1000 and 1,000,000 each played the first battle to its end"),
                 HORDE_ANY(addValue, anyBecause::unread), HORDE_ANY(mute, anyBecause::tried),
                 HORDE_ANY(mainSkillID, anyBecause::id))
};

/// The cost of one equipment level.
struct EquipLvConfigData {
    // The level doubles as the key, so the row with iD 5 is the cost of level 5 and no separate
    // level column exists.
    int iD = 0;  // the level
    int gold = 0;
    int drawing = 0;

    // Both costs are plain amounts, not item ids, and both are declared unread below.
    HORDE_REFERENCES(HORDE_NUMBERS("a cost", gold, drawing))
    HORDE_FIELDS(iD, gold, drawing)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(gold, anyBecause::unread),
                 HORDE_ANY(drawing, anyBecause::unread))
};

/// One equipment skill.
struct EquipSkillConfigData {
    int iD = 0;
    std::string name;
    std::string notes;
    // This and the next two fields work together: target selects the weapons, cond the moment and
    // effect the action. They are enumerations, so they have no entry in HORDE_RANGES.
    EffectTarget target{};
    EffectCond cond{};
    EffectType effect{};
    // The meaning of each value and how many are needed depend on effect, so changing effect means
    // revising this list with it.
    std::vector<float> param;

    HORDE_REFERENCES(HORDE_WORDS("shown to the player, or the designers' notes", name, notes),
                     HORDE_NUMBERS("the weapons that it serves, when it fires and what it does: enumerations", target,
                                   cond, effect))

    HORDE_FIELDS(iD, name, notes, target, cond, effect, param)
    HORDE_RANGES(
        HORDE_ANY(iD, anyBecause::key),
        HORDE_ANY(
            param,
            "how many its effect reads is checked beside it, and 0, the signs turned and a thousand times each played"))
};

/// The text of a quality skill.
struct QualitySkillConfigData {
    // The only number in the row, and so the only field with a range entry.
    int iD = 0;
    std::string name;
    std::string notes;

    HORDE_REFERENCES(HORDE_WORDS("shown to the player, or the designers' notes", name, notes))
    HORDE_FIELDS(iD, name, notes)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key))
};

/// One item.
struct ItemConfigData {
    // Other tables refer to items by this id: shop offers and their costs, gift packs, treasure
    // boxes and pots, fund rewards, month cards and the "items" entry of InitConfig. Renumbering
    // an item means changing all of those rows.
    int iD = 0;
    std::string name;
    int quality = 0;
    std::string icon;
    // Starts at 0, which is none of the named kinds. Since the kind picks where the count is kept,
    // changing it for an existing item changes where its count is looked for.
    EItemType type{};
    int subType = 0;
    std::string desc;

    HORDE_REFERENCES(HORDE_NUMBERS("a quality or a kind", quality, subType),
                     HORDE_WORDS("shown to the player, or the designers' notes", name, desc),
                     HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")),
                     HORDE_NUMBERS("a kind of item, which picks where its count is kept", type))
    HORDE_FIELDS(iD, name, quality, icon, type, subType, desc)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(quality, anyBecause::unread),
                 HORDE_ANY(subType, anyBecause::unread))
};

/// One entry of the first-run grant: "coin", "diamond", "love", "items" (id and count pairs) or "initSkills".
struct InitConfigData {
    // The key is text here, not a number, and it also decides how res is to be read.
    std::string attr;
    // For "items", {5, 10, 7, 1} means 10 of item 5 and 1 of item 7, and only 5 and 7 are checked
    // as ItemConfig ids. For "initSkills" each value is an id in HeroSkillConfig. An odd count of
    // values under "items" would leave an id without its amount.
    std::vector<int> res;

    // The entries that the records read; the build refuses any other, which nothing would read.
    HORDE_REFERENCES(HORDE_ENTRY_NAMES("coin", res, names::Number("a count of gold")),
                     HORDE_ENTRY_NAMES("diamond", res, names::Number("a count of diamonds")),
                     HORDE_ENTRY_NAMES("love", res, names::Number("a count of energy")),
                     HORDE_ENTRY_NAMES("items", res, names::Row("ItemConfig").EveryOther()),
                     HORDE_ENTRY_NAMES("initSkills", res, names::Row("HeroSkillConfig")))
    HORDE_FIELDS(attr, res)
    HORDE_RANGES(HORDE_ANY(res,
                           "by its entry an amount, id and count pairs or weapon ids: an amount or a count is added as "
                           "it stands, and the ids are checked as references"))
};

/// One currency offer.
struct MoneyConfigData {
    int iD = 0;
    int type = 0;
    std::string icon;
    int count = 0;
    // A float, unlike the whole-number prices of the gift packs and funds, so it appears in the
    // ranges but not among the reference numbers.
    float price = 0;
    std::string desc;

    HORDE_REFERENCES(HORDE_NUMBERS("a kind or an amount", type, count),
                     HORDE_WORDS("shown to the player, or the designers' notes", desc),
                     HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")))
    HORDE_FIELDS(iD, type, icon, count, price, desc)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(type, anyBecause::unread),
                 HORDE_ANY(count, anyBecause::unread), HORDE_ANY(price, anyBecause::unread))
};

/// One offer that the daily shop can draw.
struct DailyShopConfigData {
    int iD = 0;
    int grid = 0;  // shop slot
    // There is no value for "none" here or in costId: 0 counts as an id and must exist in
    // ItemConfig.
    int itemId = 0;
    int count = 0;
    // The price is itself an item: itemId 12, count 5, costId 3 and costCount 100 offer 5 of item
    // 12 for 100 of item 3.
    int costId = 0;
    int costCount = 0;
    int weight = 0;
    // Text, whereas the discount of a gift pack is a number.
    std::string discount;

    HORDE_REFERENCES(HORDE_NAMES(itemId, names::Row("ItemConfig")), HORDE_NAMES(costId, names::Row("ItemConfig")),
                     HORDE_NUMBERS("a slot, an amount or a weight", grid, count, costCount, weight),
                     HORDE_WORDS("shown to the player, or the designers' notes", discount))
    HORDE_FIELDS(iD, grid, itemId, count, costId, costCount, weight, discount)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(grid, anyBecause::unread),
                 HORDE_ANY(itemId, anyBecause::unread), HORDE_ANY(count, anyBecause::unread),
                 HORDE_ANY(costId, anyBecause::unread), HORDE_ANY(costCount, anyBecause::unread),
                 HORDE_ANY(weight, anyBecause::unread))
};

/// One gift pack.
struct GiftConfigData {
    int iD = 0;
    std::string name;
    int unlockLv = 0;
    std::string icon;
    int price1 = 0;
    int price2 = 0;
    int discount = 0;
    // The pack holds up to four pairs of item and count. An item of 0 marks an unused pair, so a
    // pack of two items leaves item3 and item4 at 0.
    int item1 = 0;
    int count1 = 0;
    int item2 = 0;
    int count2 = 0;
    int item3 = 0;
    int count3 = 0;
    int item4 = 0;
    int count4 = 0;

    HORDE_REFERENCES(HORDE_NAMES(item1, names::Row("ItemConfig").None(0)),
                     HORDE_NAMES(item2, names::Row("ItemConfig").None(0)),
                     HORDE_NAMES(item3, names::Row("ItemConfig").None(0)),
                     HORDE_NAMES(item4, names::Row("ItemConfig").None(0)),
                     HORDE_NUMBERS("a level, a price or an amount", unlockLv, price1, price2, discount, count1, count2,
                                   count3, count4),
                     HORDE_WORDS("shown to the player, or the designers' notes", name),
                     HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")))
    HORDE_FIELDS(iD, name, unlockLv, icon, price1, price2, discount, item1, count1, item2, count2, item3, count3, item4,
                 count4)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(unlockLv, anyBecause::unread),
                 HORDE_ANY(price1, anyBecause::unread), HORDE_ANY(price2, anyBecause::unread),
                 HORDE_ANY(discount, anyBecause::unread), HORDE_ANY(item1, anyBecause::unread),
                 HORDE_ANY(count1, anyBecause::unread), HORDE_ANY(item2, anyBecause::unread),
                 HORDE_ANY(count2, anyBecause::unread), HORDE_ANY(item3, anyBecause::unread),
                 HORDE_ANY(count3, anyBecause::unread), HORDE_ANY(item4, anyBecause::unread),
                 HORDE_ANY(count4, anyBecause::unread))
};

/// One possible content of a treasure box.
struct TreasureBoxConfigData {
    int iD = 0;
    int type = 0;  // box kind
    // Must name an existing item; a row that stands for an empty box cannot be written with 0.
    int itemId = 0;
    int weight = 0;

    HORDE_REFERENCES(HORDE_NAMES(itemId, names::Row("ItemConfig")),
                     HORDE_NUMBERS("a kind of box or a weight", type, weight))
    HORDE_FIELDS(iD, type, itemId, weight)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(type, anyBecause::unread),
                 HORDE_ANY(itemId, anyBecause::unread), HORDE_ANY(weight, anyBecause::unread))
};

/// One treasure pot.
struct TreasurePotConfigData {
    int iD = 0;
    std::string name;
    std::string icon;
    int itemId = 0;
    int count = 0;     // for one opening
    // Stored on its own and not worked out as ten times count, so a change to one amount leaves
    // the other as it was.
    int tenCount = 0;  // for ten
    std::string desc;

    HORDE_REFERENCES(HORDE_NAMES(itemId, names::Row("ItemConfig")), HORDE_NUMBERS("an amount", count, tenCount),
                     HORDE_WORDS("shown to the player, or the designers' notes", name, desc),
                     HORDE_NAMES(icon, names::Unread("a picture, which nothing shows")))
    HORDE_FIELDS(iD, name, icon, itemId, count, tenCount, desc)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(itemId, anyBecause::unread),
                 HORDE_ANY(count, anyBecause::unread), HORDE_ANY(tenCount, anyBecause::unread))
};

/// One fund that can be bought.
struct FundPayConfigData {
    // The row names no items; what a fund pays is described in FundRewConfigData.
    int iD = 0;
    int type = 0;
    std::string name;
    int lv = 0;
    int price = 0;

    HORDE_REFERENCES(HORDE_NUMBERS("a kind, a level or a price", type, lv, price),
                     HORDE_WORDS("shown to the player, or the designers' notes", name))
    HORDE_FIELDS(iD, type, name, lv, price)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(type, anyBecause::unread), HORDE_ANY(lv, anyBecause::unread),
                 HORDE_ANY(price, anyBecause::unread))
};

/// One reward step of a fund.
struct FundRewConfigData {
    int iD = 0;
    int type = 0;
    int lv = 0;  // the level at which it pays
    // Three pairs of reward and count, in which a reward of 0 leaves the pair unused.
    int reward1 = 0;
    int count1 = 0;
    int reward2 = 0;
    int count2 = 0;
    int reward3 = 0;
    int count3 = 0;

    HORDE_REFERENCES(HORDE_NAMES(reward1, names::Row("ItemConfig").None(0)),
                     HORDE_NAMES(reward2, names::Row("ItemConfig").None(0)),
                     HORDE_NAMES(reward3, names::Row("ItemConfig").None(0)),
                     HORDE_NUMBERS("a kind, a level or an amount", type, lv, count1, count2, count3))
    HORDE_FIELDS(iD, type, lv, reward1, count1, reward2, count2, reward3, count3)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(type, anyBecause::unread), HORDE_ANY(lv, anyBecause::unread),
                 HORDE_ANY(reward1, anyBecause::unread), HORDE_ANY(count1, anyBecause::unread),
                 HORDE_ANY(reward2, anyBecause::unread), HORDE_ANY(count2, anyBecause::unread),
                 HORDE_ANY(reward3, anyBecause::unread), HORDE_ANY(count3, anyBecause::unread))
};

/// One month card.
struct MonthCardConfigData {
    int iD = 0;
    int type = 0;
    int price = 0;
    int day = 0;  // days of validity
    // The row's single item reference, with 0 for none. The fields after it are amounts or bonuses
    // and name nothing.
    int rewardId = 0;
    int buyRewCnt = 0;
    int dailyRewCnt = 0;
    int addPatrolRate = 0;
    int addPatrolCnt = 0;
    int addPowerCnt = 0;

    HORDE_REFERENCES(HORDE_NAMES(rewardId, names::Row("ItemConfig").None(0)),
                     HORDE_NUMBERS("a kind, a price, days, an amount or a bonus", type, price, day, buyRewCnt,
                                   dailyRewCnt, addPatrolRate, addPatrolCnt, addPowerCnt))
    HORDE_FIELDS(iD, type, price, day, rewardId, buyRewCnt, dailyRewCnt, addPatrolRate, addPatrolCnt, addPowerCnt)
    HORDE_RANGES(HORDE_ANY(iD, anyBecause::key), HORDE_ANY(type, anyBecause::unread),
                 HORDE_ANY(price, anyBecause::unread), HORDE_ANY(day, anyBecause::unread),
                 HORDE_ANY(rewardId, anyBecause::unread), HORDE_ANY(buyRewCnt, anyBecause::unread),
                 HORDE_ANY(dailyRewCnt, anyBecause::unread), HORDE_ANY(addPatrolRate, anyBecause::unread),
                 HORDE_ANY(addPatrolCnt, anyBecause::unread), HORDE_ANY(addPowerCnt, anyBecause::unread))
};

}  // namespace horde
