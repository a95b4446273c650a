/*
 * Edits a string from the frame's typed input and mirrors it into the label and the placeholder. A
 * press starts the edit; each update then applies the keys before checking whether the edit ends,
 * so characters typed in the same frame as Enter still count. `Show` must follow every change of
 * text, selection or editing state.
 */
#include "engine/ui/InputField.h"

#include "engine/Clock.h"
#include "engine/ports/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/Text.h"

namespace horde {
namespace {

constexpr char caret = '|';
constexpr std::string_view selectionColor = "#FFD23FFF";

}  // namespace

HORDE_COMPONENT(InputField);

void InputField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    pressedFrame = Clock::FrameCount();
    selected = selectOnPress && !editing;
    editing = true;
    Show();
}

void InputField::OnUpdate() {
    if (!editing) return;
    Type();
    // A press on this field has already stored the current frame number, so only a press that
    // landed elsewhere passes.
    const bool pressedElsewhere = PointerSystem::Current().Pointer().pressed && pressedFrame != Clock::FrameCount();
    if (!pressedElsewhere && !Input::Current().Pressed(Key::Enter)) return;
    EndEditing();
    onEndEdit.Raise(std::string(text));  // a copy: a listener may set the text
}

void InputField::Type() {
    const Input& input = Input::Current();
    if (selected && (input.Pressed(Key::Backspace) || !input.typed.empty())) {
        selected = false;
        // The text is now empty, so the Backspace that cleared a selection deletes nothing more
        // below.
        SetText("");
    }
    if (input.Pressed(Key::Backspace) && !text.empty()) {
        // Works on code points, since one character may take several bytes in UTF-8.
        std::u32string characters = ToCodePoints(text);
        characters.pop_back();
        SetText(ToUtf8(characters));
    }
    if (!input.typed.empty()) SetText(text + input.typed);
}

void InputField::EndEditing() {
    selected = false;
    // `OnDisable` also comes here when no edit is running; then there is nothing to redraw.
    if (std::exchange(editing, false)) Show();
}

void InputField::Show() {
    const std::string shown = selected ? fmt::format("<color={}>{}</color>", selectionColor, text) : text;
    if (label) label->text = editing ? shown + caret : shown;
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
}

}  // namespace horde
