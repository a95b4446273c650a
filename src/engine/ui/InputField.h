/// One line of text that the player edits: a press on it starts typing at the text's end, and Enter or a press
/// elsewhere ends the edit.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class Text;

class InputField final : public Component, public PointerHandler {
public:
    InputField() : PointerHandler{PointerPhase::Down, PointerPhase::Click} {}

    const std::string& GetText() const { return text; }
    /// Raises nothing.
    void SetText(std::string value);
    bool IsEditing() const { return editing; }

    void OnPointerDown(const PointerEvent&) override;

    /// Raised whether or not the text has changed, but not when the field is hidden in the middle of an edit.
    Signal<const std::string&> onEndEdit;

    HORDE_MORE_FIELDS(Component, text, label, placeholder, selectOnPress)

private:
    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { EndEditing(); }

    void EndEditing();
    void Type();
    void Show();

    std::string text;
    Handle<Text> label;
    Handle<Node> placeholder;    // shown while the field is empty and idle
    bool selectOnPress = false;  // the first press selects the whole text, for the first key to replace
    bool editing = false;
    bool selected = false;
    int pressedFrame = 0;
};

}  // namespace horde
