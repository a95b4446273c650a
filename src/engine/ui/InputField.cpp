#include "engine/ui/InputField.h"

#include "engine/Clock.h"
#include "engine/ports/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/Text.h"

namespace horde {
namespace {

constexpr char caret = '|';

}  // namespace

HORDE_COMPONENT(InputField);

void InputField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    pressedFrame = Clock::FrameCount();
    SetEditing(true);
}

void InputField::OnUpdate() {
    if (!editing) return;
    Type();
    const bool pressedElsewhere = PointerSystem::Current().Pointer().pressed && pressedFrame != Clock::FrameCount();
    if (!pressedElsewhere && !Input::Current().Pressed(Key::Enter)) return;
    SetEditing(false);
    onEndEdit.Raise(std::string(text));  // a copy: a listener may set the text
}

void InputField::Type() {
    const Input& input = Input::Current();
    if (input.Pressed(Key::Backspace) && !text.empty()) {
        std::u32string characters = ToCodePoints(text);
        characters.pop_back();
        SetText(ToUtf8(characters));
    }
    if (!input.typed.empty()) SetText(text + input.typed);
}

void InputField::SetEditing(bool value) {
    if (std::exchange(editing, value) != value) Show();
}

void InputField::Show() {
    if (label) label->text = editing ? text + caret : text;
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
}

}  // namespace horde
