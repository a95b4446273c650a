/*
 * Edits the trigger name and parameters of the group passed to UpdateView, directly in that
 * group's record. Closing therefore has nothing to save or undo, and only hides the dialog and
 * refreshes the grid.
 */
#include "tools/editor/UIMonsterTriggerDialog.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {

using namespace EditorPanels;

HORDE_COMPONENT(UIMonsterTriggerDialog);

void UIMonsterTriggerDialog::OnCreate() {
    btnClose->onClick.Add([this] { OnClickCancel(); });
    inputName->onEndEdit.Add([this](const std::string& text) { OnInputName(text); });
}

void UIMonsterTriggerDialog::UpdateView(std::shared_ptr<SkillGroupData> group) {
    // Set before anything else, because the name handler writes to this group and restores the old
    // name from it.
    groupData = std::move(group);
    SetShown(*this, true);
    inputName->SetText(groupData->triggerName);
    ShowParams(false, groupData->triggerParam);
}

void UIMonsterTriggerDialog::OnClickCancel() {
    SetShown(*this, false);
    UIMonsterEditor::Instance().UpdatePreviewView();
}

void UIMonsterTriggerDialog::OnInputName(const std::string& text) {
    if (text.empty()) {
        Report(badInput);
        inputName->SetText(groupData->triggerName);
    } else {
        groupData->triggerName = text;
    }
}

}  // namespace horde
