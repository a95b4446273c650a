/// The weapons of the running battle, each with its level, in the order in which they were taken.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

namespace horde {

class Image;
class Text;

class WeaponSlot final : public Component {
public:
    /// Takes the id of a base weapon that the battle record holds.
    void Show(int weaponId);
    void ShowEmpty();

    HORDE_MORE_FIELDS(Component, icon, level, star)

private:
    Image* icon = nullptr;
    Text* level = nullptr;
    Node* star = nullptr;  // of a super
};

class WeaponBar final : public Component {
public:
    void Refresh();

    HORDE_MORE_FIELDS(Component, slots)

private:
    std::vector<WeaponSlot*> slots;
};

}  // namespace horde
