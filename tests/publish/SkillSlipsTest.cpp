/*
 * Spoils the monsters' skill file one edit at a time and expects each build to be refused with the
 * monster's id and the path of the key within its record. The slips go from keys that nothing
 * reads, through values beyond either end of a range, to records that cannot be read and JSON that
 * repeats a key.
 */
#include "publish/ContentSlips.h"

namespace horde {
namespace {

// Relative to the content folder; the expected messages hold the same path after a slash.
constexpr const char* monsterSkills = "Resources/MonsterSkill/monsterSkill.json";

TEST_F(Publishing, ASkillParameterThatNothingReadsOrNoBattleCanPlayIsRefusedWithItsMonster) {
    const ContentSlip slips[] = {
        {[](const ContentCopy& copy) { copy.Edit(monsterSkills, "\"moveRatio\":1.0", "\"moveRatoi\":1.0"); },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1001, skillGroups.0.skillList.0.paramDic.moveRatoi: no "
         "skill reads this key"},
        {[](const ContentCopy& copy) { copy.Edit(monsterSkills, "\"maxActiveCnt\"", "\"maxActiveCount\""); },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1001, skillGroups.0.triggerParam.maxActiveCount: no "
         "trigger reads this key"},
        {[](const ContentCopy& copy) { copy.Edit(monsterSkills, "\"moveRatio\":1.0", "\"moveRatio\":1000.0"); },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1001, skillGroups.0.skillList.0.paramDic.moveRatio: 1000 "
         "is above 100"},
        {[](const ContentCopy& copy) { copy.Edit(monsterSkills, "\"moveRatio\":1.0", "\"moveRatio\":-1.0"); },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1001, skillGroups.0.skillList.0.paramDic.moveRatio: -1 "
         "is below 0"},
        // A record that does not read is placed by its monster's id, not by its place in the file.
        {[](const ContentCopy& copy) {
             // The old id moves to the key "was", so the text stays well-formed JSON and only the
             // type of the id is wrong.
             copy.Edit(monsterSkills, "{\"monsterId\":1002,\"skillGroups\":[{\"id\":",
                       "{\"monsterId\":1002,\"skillGroups\":[{\"id\":\"x\",\"was\":");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1002, skillGroups.0.id: "},
        // So is a key given twice, which stops the reading before any record is read.
        {[](const ContentCopy& copy) {
             // The name now reads Ch"a, [{se: an escaped quote, a comma and two opening brackets
             // inside a string, ahead of monster 3001. Whatever finds the monster from the raw
             // text has to skip strings whole, or these brackets would upset its count and the
             // message would name another place.
             copy.Edit(monsterSkills, "\"name\":\"Chase\"", "\"name\":\"Ch\\\"a, [{se\"");  // in monster 1001
             copy.Edit(monsterSkills, "{\"monsterId\":3001,\"skillGroups\":[{\"id\":",
                       "{\"monsterId\":3001,\"skillGroups\":[{\"name\":\"\",\"name\":\"\",\"id\":");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 3001, skillGroups.0.name: the key is given twice"},
    };
    ExpectEachRefused(slips);
}

}  // namespace
}  // namespace horde
