/*
 * Loads both record files, completes them and writes them back. The constructor parses both files,
 * adds the missing built-in groups and monsters, saves, and only then fills in later parameters in
 * memory. Afterwards the editor changes the shared records directly, and SaveData writes whatever
 * they hold at that moment.
 */
#include "tools/editor/SkillFiles.h"

#include "data/AutoGenerate/LevelRows.h"
#include "engine/core/Strings.h"
#include "engine/io/JsonText.h"
#include "tools/editor/BuiltInGroups.h"

namespace horde {
namespace {

// Added to ChaseLaser skills that lack these keys. The built-in one has only `hitRate` and
// `angleSpeed` besides its times, so it receives both.
constexpr std::pair<std::string_view, float> laterLaserParams[] = {{SkillParam::minTime, 2},
                                                                   {SkillParam::maxAngle, 60}};

/// A missing or empty file holds no records.
template <class Record>
SharedList<Record> ReadFile(const Path& path, std::shared_ptr<SharedList<Record>> (*parse)(std::string_view)) {
    const std::string text = ReadTextIfExists(path).value_or("");
    std::shared_ptr<SharedList<Record>> records;
    // The parser runs inside the callback so that its errors carry the path. It may give null,
    // which becomes an empty list below.
    UnderJsonPlace(path.string(), [&] { records = parse(text); });
    return records ? *records : SharedList<Record>();
}

void WriteToFile(const Path& path, std::string_view jsonData) {
    ReplaceFile(path, std::string(byteOrderMark).append(jsonData));
}

// Only absent keys are set, so a value that a designer has chosen is kept and running this twice
// changes nothing more.
void AddLaterParams(const SharedList<SkillGroupData>& groups) {
    for (const auto& group : groups) {
        for (const auto& skill : group->Skills()) {
            if (skill->Type() != ESkillType::ChaseLaser || !skill->paramDic) continue;
            for (const auto& [key, value] : laterLaserParams) {
                if (!skill->paramDic->Contains(key)) skill->paramDic->Set(key, value);
            }
        }
    }
}

}  // namespace

// The members are initialized in the order of their declaration, so the paths must stay declared
// before the lists that are read from them. Both files are parsed before the body runs and saves
// anything.
SkillFiles::SkillFiles(const Path& folder, const std::vector<MonsterConfigData>& monsters)
    : groupDataPath(folder / "skillGroup.json"),
      monsterSkillDataPath(folder / "monsterSkill.json"),
      skillGroupDatas(ReadFile(groupDataPath, ParseSkillGroups)),
      monsterSkillDatas(ReadFile(monsterSkillDataPath, ParseMonsterSkills)) {
    InitBaseGroupData();
    InitMonsterSkillData(monsters);
    SaveData();
    GMAddSkillParam();  // reaches the files only when the designer saves
}

void SkillFiles::SaveData() const {
    WriteToFile(groupDataPath, SkillFileText(skillGroupDatas));
    WriteToFile(monsterSkillDataPath, SkillFileText(monsterSkillDatas));
}

bool SkillFiles::CheckHasBaseGroup(int id) const {
    return std::ranges::count(skillGroupDatas, id, &SkillGroupData::id) > 0;
}

// Sorts even when nothing was added, which also puts a library that was read out of order into
// order. The sort is stable, so groups with equal ids from the file keep their sequence.
void SkillFiles::AddBaseGroup(std::shared_ptr<SkillGroupData> baseGroup) {
    if (!CheckHasBaseGroup(baseGroup->id)) skillGroupDatas.push_back(std::move(baseGroup));
    std::ranges::stable_sort(skillGroupDatas, {}, &SkillGroupData::id);
}

// Compares pointers, not ids: an equal group in another record is not removed.
void SkillFiles::RemoveBaseGroup(const std::shared_ptr<SkillGroupData>& baseGroup) {
    std::erase(skillGroupDatas, baseGroup);
}

// The pointer is borrowed from the list. Adding other monsters does not invalidate it, since the
// list holds shared pointers and the record itself stays put.
MonsterSkillData* SkillFiles::FindMonster(int monsterId) const {
    const auto found = std::ranges::find(monsterSkillDatas, monsterId, &MonsterSkillData::monsterId);
    return found == monsterSkillDatas.end() ? nullptr : found->get();
}

// Groups from the file win, because AddBaseGroup ignores a taken id. A built-in group that was
// deleted and saved returns the next time the files are opened.
void SkillFiles::InitBaseGroupData() {
    for (const auto& group : MakeBuiltInGroups()) AddBaseGroup(group);
}

// The check sees records added earlier in the same loop, so a monster id that is listed twice
// still gets one record.
void SkillFiles::InitMonsterSkillData(const std::vector<MonsterConfigData>& monsters) {
    for (const MonsterConfigData& monster : monsters) {
        if (CheckInitMonsertSkill(monster.monsterID)) continue;
        const auto groups = std::make_shared<SharedList<SkillGroupData>>();
        groups->push_back(MakeSkillGroup(1, "技能组1"));
        monsterSkillDatas.push_back(std::make_shared<MonsterSkillData>(MonsterSkillData{monster.monsterID, groups}));
    }
}

void SkillFiles::GMAddSkillParam() {
    AddLaterParams(skillGroupDatas);
    for (const auto& monster : monsterSkillDatas) {
        if (monster->skillGroups) AddLaterParams(*monster->skillGroups);
    }
}

}  // namespace horde
