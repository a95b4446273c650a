/*
 * Shows the base groups as rows and turns clicks on a row into calls to UIMonsterEditor, which
 * owns the selection and the modes. UIMonsterGroup fills the table from the editor's files, and
 * each row keeps the group it was last given, which its handlers read at the time of the click. A
 * rename is written to the group here, and the editor then redraws.
 */
#include "tools/editor/UIMonsterGroup.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {

using namespace EditorPanels;

HORDE_COMPONENT(ItemSkillGroup);
HORDE_COMPONENT(UIMonsterGroup);

void ItemSkillGroup::OnCreate() {
    btn->onClick.Add([this] { UIMonsterEditor::Instance().SelectBaseGroup(groupData); });
    btnDelete->onClick.Add([this] { UIMonsterEditor::Instance().DeleteSkillGroup(groupData); });
    btnAdd->onClick.Add([this] { OnClickAdd(); });
    btnRename->onClick.Add([this] { SetShown(*inputName, !inputName->GetNode().ActiveSelf()); });
    inputName->onEndEdit.Add([this](const std::string& text) { OnInputName(text); });
}

void ItemSkillGroup::UpdateView(std::shared_ptr<SkillGroupData> group) {
    const auto& editor = UIMonsterEditor::Instance();
    groupData = std::move(group);
    labId->text = std::to_string(groupData->id);
    labName->text = groupData->name;
    inputName->SetText(groupData->name);
    // Without the null test, a group with no list would light up whenever nothing is selected,
    // since both pointers are null.
    imgBg->color = RowColor(groupData->skillList && groupData->skillList == editor.CurSkillDatas());
    SetShown(*inputName, false);
    SetShown(*btnDelete, groupData->isGroup);
    SetShown(*btnAdd, editor.CurSelectView() == UIMonsterEditor::View::Slot || editor.IsMoveModel());
}

// In move mode the whole group goes to the monster as a new group; otherwise its skills are
// appended to the group being edited.
void ItemSkillGroup::OnClickAdd() {
    auto& editor = UIMonsterEditor::Instance();
    if (editor.IsMoveModel()) {
        editor.CreateNewMonsterGroup(*groupData);
    } else {
        editor.AddSkillDataToEditGroup(*groupData);
    }
}

void ItemSkillGroup::OnInputName(const std::string& text) {
    if (text.empty()) return Report("请输入技能组名称");
    groupData->name = text;
    UIMonsterEditor::Instance().UpdateView();
}

void UIMonsterGroup::UpdateView() {
    ShowRows<ItemSkillGroup>(*groupList, UIMonsterEditor::Instance().Files().SkillGroupDatas());
}

}  // namespace horde
