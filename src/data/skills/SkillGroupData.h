/// What a monster does in battle: groups of skills on a time axis, each with a trigger. The editor writes these
/// records as JSON and shares them by identity, so lists and their elements are shared pointers. A list or map may be
/// null, which the files keep apart from empty; the battle reads through the accessors, for which the two are alike.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/skills/SkillParam.h"
#include "engine/core/Fields.h"

namespace horde {

/// No element is null.
template <class T>
using SharedList = std::vector<std::shared_ptr<T>>;

enum class ESkillType {
    NormalMove = 3020101,
    JumpMove = 3020102,
    RandomMove = 3020103,
    EscapeMove = 3020104,
    AddSpeedArea = 3020105,
    Rush = 3020201,
    Duwu = 3020301,
    AreaHurt = 3020302,
    RandomHurt = 3020303,
    PlayerAroundHurt = 3020305,
    Barrage = 3020501,
    ChaseLaser = 3020550,
    Fire = 3020601,
    Call = 3020701,
    Bigger = 3020801,
    HeadButt = 3020901,
    AddHp = 3021001,
    Wave = 3021101,
    Ring = 3021201,
    Mine = 3021301,
    Hover = 3021401,
};

struct SkillData {
    int id = -1;  // an ESkillType
    std::string name = "技能名称";
    std::shared_ptr<ParamMap> paramDic;
    std::shared_ptr<SharedList<ParamMap>> subBarrageList;  // entry N - 1 serves stage N of a bullet curtain

    HORDE_FIELDS(id, name, paramDic, subBarrageList)

    ESkillType Type() const { return static_cast<ESkillType>(id); }
    const ParamMap& Params() const;
    const SharedList<ParamMap>& SubBarrages() const;
};

struct SkillGroupData {
    int id = -1;
    std::string name = "技能组名称";
    bool isGroup = false;                              // in the editor's base groups: made by a designer, not built in
    float timeAxis = 20;                               // seconds; used when the trigger gives no duration
    std::shared_ptr<SharedList<SkillData>> skillList;  // a skill can pause only those listed before it
    int gridPos = -1;                                  // cell of the editor's grid
    std::string triggerName = "触发器";
    std::shared_ptr<ParamMap> triggerParam;

    HORDE_FIELDS(id, name, isGroup, timeAxis, skillList, gridPos, triggerName, triggerParam)

    const SharedList<SkillData>& Skills() const;
    const ParamMap& Trigger() const;
};

struct MonsterSkillData {
    int monsterId = -1;
    std::shared_ptr<SharedList<SkillGroupData>> skillGroups;

    HORDE_FIELDS(monsterId, skillGroups)
};

/// The groups of a monster as the battle finds them among the records: the first record of that id. Null when it has
/// none.
const SharedList<SkillGroupData>* SkillGroupsOf(const SharedList<MonsterSkillData>& monsters, int monsterId);

/// The JSON of the two skill files. Reading accepts a byte-order mark and refuses a null element; an empty text, or
/// "null", gives null. A monster's record that does not read is told by its id: "monster 1001, skillGroups.0.id: ...".
/// Writing adds no byte-order mark.
std::shared_ptr<SharedList<SkillGroupData>> ParseSkillGroups(std::string_view text);
std::shared_ptr<SharedList<MonsterSkillData>> ParseMonsterSkills(std::string_view text);
std::string SkillFileText(const SharedList<SkillGroupData>& groups);
/// The parameters of the records that no skill or trigger reads, or that lie outside their ranges, each as
/// "monster 1001, skillGroups.0.skillList.2.paramDic.moveRatoi: no skill reads this key". The battle reads on.
std::vector<std::string> ParamSlips(const SharedList<MonsterSkillData>& monsters);
/// The same of the editor's base groups, each placed by its position: "group 3, skillList.0.paramDic...".
std::vector<std::string> ParamSlips(const SharedList<SkillGroupData>& groups);
std::string SkillFileText(const SharedList<MonsterSkillData>& monsters);

}  // namespace horde
