/// The editor's two files and the records read from them: the library of base groups, and every monster's own groups.
/// Both are compact JSON with a byte-order mark, and are replaced whole.
#pragma once

#include "data/skills/SkillGroupData.h"
#include "engine/io/Files.h"

namespace horde {

struct MonsterConfigData;

class SkillFiles {
public:
    /// Reads the files in `folder`, adds the built-in groups and the monsters that they lack, and saves them. A
    /// malformed file is an Error that names it, thrown before either file has been changed.
    SkillFiles(const Path& folder, const std::vector<MonsterConfigData>& monsters);

    const Path& GroupDataPath() const { return groupDataPath; }
    const Path& MonsterSkillDataPath() const { return monsterSkillDataPath; }
    void SaveData() const;

    const SharedList<SkillGroupData>& SkillGroupDatas() const { return skillGroupDatas; }
    bool CheckHasBaseGroup(int id) const;
    /// Does nothing when the id is taken. The base groups stay sorted by id.
    void AddBaseGroup(std::shared_ptr<SkillGroupData> baseGroup);
    void RemoveBaseGroup(const std::shared_ptr<SkillGroupData>& baseGroup);

    const SharedList<MonsterSkillData>& MonsterSkillDatas() const { return monsterSkillDatas; }
    /// The first record of that monster, or null.
    MonsterSkillData* FindMonster(int monsterId) const;
    bool CheckInitMonsertSkill(int monsterId) const { return FindMonster(monsterId) != nullptr; }

private:
    void InitBaseGroupData();
    void InitMonsterSkillData(const std::vector<MonsterConfigData>& monsters);
    void GMAddSkillParam();

    Path groupDataPath;
    Path monsterSkillDataPath;
    SharedList<SkillGroupData> skillGroupDatas;
    SharedList<MonsterSkillData> monsterSkillDatas;
};

}  // namespace horde
