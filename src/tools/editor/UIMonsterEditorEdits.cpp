// What the editor's controls do to the selection and to the records.
#include "engine/io/Json.h"
#include "tools/editor/BuiltInGroups.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/SkillGrid.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {
namespace {

using EditorPanels::EnsureMade;
using EditorPanels::Report;

// Copies the records themselves, not just the pointers to them, by writing the list to JSON and
// reading it back. Edits to a copy leave the source alone.
template <class Record>
SharedList<Record> DeepCopy(const SharedList<Record>& records) {
    return FromJson<SharedList<Record>>(ToJson(records));
}

// Compares pointers, so a record with equal contents in another list does not count.
template <class Record>
bool Holds(const SharedList<Record>& records, const std::shared_ptr<Record>& record) {
    return std::ranges::find(records, record) != records.end();
}

// The group shares no skill record with `skills`, so the source list may be cleared or edited
// afterwards.
UIMonsterEditor::Group MakeGroupOfCopies(int id, std::string name, const SharedList<SkillData>& skills) {
    UIMonsterEditor::Group group = MakeSkillGroup(id, std::move(name));
    group->isGroup = true;
    *group->skillList = DeepCopy(skills);
    return group;
}

}  // namespace

// Ends in UpdateView, so a caller sets the view or the monster first, as OnClickSkillPreview does,
// for the redraw to show it.
void UIMonsterEditor::ClearSelection() {
    curSkillGroupData = nullptr;
    SetCurSkillDatas(nullptr);
}

void UIMonsterEditor::SetCurSkillDatas(Skills skills) {
    curSkillDatas = std::move(skills);
    UpdateView();
}

void UIMonsterEditor::OnClickSkillPreview() {
    curSelectView = View::SkillTree;
    ClearSelection();
}

void UIMonsterEditor::OnClickSkillSlot() {
    isMoveModel = false;
    curSelectView = View::Slot;
    UpdateView();
}

// The monster

const MonsterConfigData* UIMonsterEditor::GetMonsterCfg(int monsterId) const {
    const auto found = std::ranges::find(monsterCfgs, monsterId, &MonsterConfigData::monsterID);
    if (found != monsterCfgs.end()) return &*found;
    Report(fmt::format("配置表中不存在怪物id：{}", monsterId));
    return nullptr;
}

const MonsterConfigData* UIMonsterEditor::GetCurMonsterConfig() const {
    return curMonsterId > 0 ? GetMonsterCfg(curMonsterId) : nullptr;
}

void UIMonsterEditor::SetCurMonsterId(int monsterId) {
    if (!GetMonsterCfg(monsterId)) return Report("怪物id不存在");
    curMonsterId = monsterId;
    curSelectView = View::SkillTree;
    ClearSelection();
}

// Its groups

const SharedList<SkillGroupData>& UIMonsterEditor::MonsterGroups() const {
    // The result is a reference, so a missing monster or list needs an empty list that outlives
    // the call.
    static const SharedList<SkillGroupData> none;
    const MonsterSkillData* monster = GetCurMonsterSkillData();
    return monster && monster->skillGroups ? *monster->skillGroups : none;
}

UIMonsterEditor::Group UIMonsterEditor::GetMonsterSkillGroup(int gridPos) const {
    return SkillGrid::GroupAt(MonsterGroups(), gridPos);
}

void UIMonsterEditor::ToggleMoveModel() {
    isMoveModel = !isMoveModel;
    UpdateView();
}

// With no group held, a click picks up the group in the cell, if there is one. With one held, its
// own cell lets go of it, an empty cell takes it, and a header or another group's cell changes
// nothing. If the group from cell 12 is held and cell 15, empty and no header, is clicked,
// `gridPos` becomes 15 and nothing is held any more.
void UIMonsterEditor::ClickCell(int gridPos) {
    const Group clicked = GetMonsterSkillGroup(gridPos);
    if (!curSkillGroupData) {
        curSkillGroupData = clicked;
    } else if (clicked == curSkillGroupData) {
        curSkillGroupData = nullptr;
    } else if (!clicked && !SkillGrid::IsHeader(gridPos)) {
        std::exchange(curSkillGroupData, nullptr)->gridPos = gridPos;
    }
    UpdateView();
}

void UIMonsterEditor::OpenMonsterGroup(Group groupData) {
    curSkillGroupData = std::move(groupData);
    curSelectView = View::Slot;
    SetCurSkillDatas(nullptr);
}

void UIMonsterEditor::CreateNewMonsterGroup(const SkillGroupData& copyGroupData) {
    MonsterSkillData* monster = GetCurMonsterSkillData();
    if (curMonsterId == -1 || !monster) return;
    const Group group = MakeGroupOfCopies(copyGroupData.id, copyGroupData.name, copyGroupData.Skills());
    if (!copyGroupData.skillList) group->skillList = nullptr;  // the file keeps a missing list apart from an empty one
    // The place is chosen before the group joins the list, so that the new group's own position
    // does not count as taken.
    group->gridPos = SkillGrid::GetEmptyGridPos(MonsterGroups());
    EnsureMade(monster->skillGroups).push_back(group);
    SetCurSkillDatas(nullptr);
}

void UIMonsterEditor::DeleteMonsterSkillGroupData(Group groupData) {
    const MonsterSkillData* monster = GetCurMonsterSkillData();
    if (!monster) return;
    if (monster->skillGroups) std::erase(*monster->skillGroups, groupData);
    ClearSelection();
}

MonsterSkillData* UIMonsterEditor::MonsterToCopyOrPaste() const {
    if (curSelectView == View::SkillTree && curMonsterId > 0) return GetCurMonsterSkillData();
    Report(curSelectView != View::SkillTree ? "请在技能树面板操作该功能" : "请在选择怪物");
    return nullptr;
}

void UIMonsterEditor::OnClickCopyAll() {
    const MonsterSkillData* monster = MonsterToCopyOrPaste();
    if (!monster) return;
    copySkillGroups = monster->skillGroups;
    Report("复制怪物所有技能组成功");
}

void UIMonsterEditor::OnClickPasteAll() {
    MonsterSkillData* monster = MonsterToCopyOrPaste();
    if (!monster || !copySkillGroups) return;
    // Edits to a group that has been replaced would never be saved.
    if (Holds(MonsterGroups(), curSkillGroupData)) ClearSelection();
    // Pasting replaces the monster's groups and does not add to them. Each paste makes fresh
    // records, so two monsters pasted from one copy share no group.
    EnsureMade(monster->skillGroups) = DeepCopy(*copySkillGroups);
    Report("粘贴怪物所有技能组成功");
    UpdateView();
}

// The time line

bool UIMonsterEditor::IsSelected(const Skill& skillData) const {
    if (isCopyModel) return Holds(copyDataList, skillData);
    return curSkillDatas && !curSkillDatas->empty() && curSkillDatas->front() == skillData;
}

// Outside copy mode a click puts one skill in place of the whole selection, and a second click on
// it clears that. In copy mode clicks add to `copyDataList` or take from it, and its order becomes
// the skill order of the group that CreateNewSkillGroup makes.
void UIMonsterEditor::ToggleSelected(Skill skillData) {
    const bool selected = IsSelected(skillData);
    if (!isCopyModel) {
        // The list is new but the record in it is the time line's own, so an edit to the selected
        // skill is an edit to the group's.
        curSkillDatas = selected ? nullptr : std::make_shared<SharedList<SkillData>>(1, skillData);
    } else if (selected) {
        std::erase(copyDataList, skillData);
    } else {
        copyDataList.push_back(skillData);
    }
    UpdateView();
}

void UIMonsterEditor::AddSkillDataToEditGroup(const SkillGroupData& groupData) {
    if (!curSkillGroupData) return;
    // Adding no skills leaves a missing list missing, as the file had it.
    if (!groupData.Skills().empty()) {
        // Copying first also lets a group be added to itself, as the list being read is then not
        // the one that grows.
        std::ranges::move(DeepCopy(groupData.Skills()), std::back_inserter(EnsureMade(curSkillGroupData->skillList)));
    }
    UpdateSlotView();
}

// Swaps a skill with its neighbour; the first stays put on the way up and the last on the way
// down. In [A, B, C], moving B up gives [B, A, C].
void UIMonsterEditor::MoveSkillDataFromEditGroup(bool isUp, Skill skillData) {
    if (!curSkillGroupData || !Holds(curSkillGroupData->Skills(), skillData)) return;
    SharedList<SkillData>& skills = *curSkillGroupData->skillList;
    const auto place = std::ranges::find(skills, skillData);
    if (skillData != (isUp ? skills.front() : skills.back())) std::iter_swap(place, place + (isUp ? -1 : 1));
    UpdateSlotView();
}

void UIMonsterEditor::DeleteMonsterSkillData(Skill skillData) {
    if (!curSkillGroupData || !curSkillGroupData->skillList) return;
    std::erase(*curSkillGroupData->skillList, skillData);
    UpdateSlotView();
}

// The base groups

void UIMonsterEditor::SelectBaseGroup(Group groupData) {
    curSkillGroupData = groupData;
    // Hands over the group's own list, not a copy: ItemSkillGroup::UpdateView tells the selected
    // row by comparing the two pointers.
    SetCurSkillDatas(groupData->skillList);
}

void UIMonsterEditor::DeleteSkillGroup(Group groupData) {
    files.value().RemoveBaseGroup(groupData);
    ClearSelection();
}

void UIMonsterEditor::OnClickStartCopy() {
    isCopyModel = true;
    copyDataList.clear();
    UpdateView();
}

void UIMonsterEditor::CreateNewSkillGroup(int id, std::string name) {
    files.value().AddBaseGroup(MakeGroupOfCopies(id, std::move(name), copyDataList));
    UpdateGroupView();
}

void UIMonsterEditor::EndCopyModel() {
    isCopyModel = false;
    copyDataList.clear();
    SetCurSkillDatas(nullptr);
}

}  // namespace horde
