/// The editor's dialog for the trigger of one of a monster's groups. Each edit applies at once.
#pragma once

#include "tools/editor/ItemParam.h"

namespace horde {

class Button;

class UIMonsterTriggerDialog final : public ParamBlock {
public:
    /// Opens the dialog.
    void UpdateView(std::shared_ptr<SkillGroupData> group);

    HORDE_MORE_FIELDS(ParamBlock, btnClose, inputName)

private:
    void OnCreate() override;
    void OnClickCancel();
    void OnInputName(const std::string& text);

    Handle<Button> btnClose;
    Handle<InputField> inputName;
    std::shared_ptr<SkillGroupData> groupData;
};

}  // namespace horde
