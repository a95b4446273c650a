/*
 * Turns touches and keys into one direction. The touch callbacks record where the press began and
 * how far it has been pulled, Direction prefers that pull to the keys, and OnUpdate draws the base
 * and the knob from the same answer.
 */
#include "hotupdate/windows/Joystick.h"

#include "engine/ports/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/UIManager.h"
#include "ui/TouchHandler.h"

namespace horde {
namespace {

// In this node's local units: a pull of 8 or less leaves the direction to the keys.
constexpr float deadZone = 8;

float Held(Key letter, Key arrow) {
    return Input::Current().Held(letter) || Input::Current().Held(arrow) ? 1 : 0;
}

Vector2 KeyDirection() {
    // Opposite keys cancel out, and D with W gives about (0.71, 0.71), so a diagonal is no longer
    // than a single key's push.
    return Normalized(
        Vector2(Held(Key::D, Key::Right) - Held(Key::A, Key::Left), Held(Key::W, Key::Up) - Held(Key::S, Key::Down)));
}

}  // namespace

HORDE_COMPONENT(Joystick);

void Joystick::OnCreate() {
    restPlace = base->AnchoredPosition();
    area->onDown.Add([this](Vector2 pixels) {
        // Set before Drag, so that the pull starts at zero.
        pressPlace = GetNode().GetComponent<RectTransform>().ScreenToLocal(pixels);
        Drag(pixels);
    });
    area->onMove.Add([this](Vector2 pixels) { Drag(pixels); });
    area->onUp.Add([this](Vector2) { touched = false; });
}

/// Passing over a button counts as a release, so every move takes hold again.
void Joystick::Drag(Vector2 pixels) {
    touched = true;
    pull = GetNode().GetComponent<RectTransform>().ScreenToLocal(pixels) - pressPlace;
}

Vector2 Joystick::Direction() const {
    if (Module::UI().IsLocked()) return {};
    return touched && Length(pull) > deadZone ? Normalized(pull) : KeyDirection();
}

void Joystick::OnUpdate() {
    base->GetNode().SetActive(!Module::UI().HasPopup());
    touched ? base->GetNode().SetLocalPosition({pressPlace, 0}) : base->SetAnchoredPosition(restPlace);
    // With a reach of 70, a pull of 100 puts the knob at 70 and one of 30 at 30, while keys alone
    // push it all the way.
    knob->SetAnchoredPosition(Direction() * (touched ? std::min(Length(pull), reach) : reach));
}

}  // namespace horde
