/*
 * Logs a label and a value, with an overload for each kind of value. Nothing is put between the
 * two, so the label must bring its own separator. Some effect records appear only by their type's
 * name.
 */
#include "battle/hero/HeroExtras.h"

#include "framework/Debug.h"

namespace horde {

void HeroExtras::Report(std::string_view label, float value) {
    Debug::Log("{}{}", label, value);
}

void HeroExtras::Report(std::string_view label, int value) {
    Debug::Log("{}{}", label, value);
}

void HeroExtras::Report(std::string_view label, bool value) {
    Debug::Log("{}{}", label, value);
}

void HeroExtras::Report(std::string_view label, const BloodEffect& /*value*/) {
    Debug::Log("{}BloodEffect", label);
}

void HeroExtras::Report(std::string_view label, const ImPulse& /*value*/) {
    Debug::Log("{}ImPulse", label);
}

void HeroExtras::Report(std::string_view label, const Radia& /*value*/) {
    Debug::Log("{}Radia", label);
}

void HeroExtras::Report(std::string_view label, const Boom& value) {
    // Goes on to the overload that fits the type of `damage`.
    Report(label, value.damage);
}

}  // namespace horde
