/// The editor's dialog that makes a base group of the skills picked in copy mode. Closing it ends that mode.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class Button;
class InputField;

class UIMonsterCreateDialog final : public Component {
public:
    /// Opens the dialog.
    void UpdateView();

    HORDE_MORE_FIELDS(Component, inputId, inputName, btnConfirm, btnCancel)

private:
    void OnCreate() override;
    void OnClickConfirm();
    void Close();

    Handle<InputField> inputId;
    Handle<InputField> inputName;
    Handle<Button> btnConfirm;
    Handle<Button> btnCancel;
};

}  // namespace horde
