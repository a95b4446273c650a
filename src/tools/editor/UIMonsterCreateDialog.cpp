/*
 * Asks for an id and a name, checks them, and has the editor create the group. Confirming and
 * cancelling both leave through Close.
 */
#include "tools/editor/UIMonsterCreateDialog.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {

using namespace EditorPanels;

HORDE_COMPONENT(UIMonsterCreateDialog);

void UIMonsterCreateDialog::OnCreate() {
    btnConfirm->onClick.Add([this] { OnClickConfirm(); });
    btnCancel->onClick.Add([this] { Close(); });
}

void UIMonsterCreateDialog::UpdateView() {
    SetShown(*this, true);
    inputId->SetText("");
    inputName->SetText("");
}

// Each failed check returns with the dialog still open and its text kept, so the designer can
// correct it.
void UIMonsterCreateDialog::OnClickConfirm() {
    if (inputId->GetText().empty()) return Report("请输入id");
    const std::optional<int> id = ReadWhole(inputId->GetText());
    // ReadWhole has already reported the bad text.
    if (!id) return;
    if (inputName->GetText().empty()) return Report("请输入名称");

    auto& editor = UIMonsterEditor::Instance();
    if (editor.IsCopyModel()) {
        // Checked here to give a message, because SkillFiles::AddBaseGroup ignores a taken id
        // silently.
        if (editor.Files().CheckHasBaseGroup(*id)) return Report(fmt::format("技能组id已存在: {}", *id));
        editor.CreateNewSkillGroup(*id, inputName->GetText());
    }
    Close();
}

void UIMonsterCreateDialog::Close() {
    SetShown(*this, false);
    UIMonsterEditor::Instance().EndCopyModel();
}

}  // namespace horde
