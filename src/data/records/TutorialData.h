/// The saved record of the home screen's guides already played.
#pragma once

#include "data/records/IData.h"
#include "engine/core/Fields.h"

namespace horde {

// Each guide has a flag of its own, false until its setter writes it, so a new record counts none
// as played.
struct TutorialInfo {
    bool hasGuideHallEvo1 = false;
    bool hasGuideHallProtal = false;
    bool hasGuideHallShop = false;
    bool hasGuideHallEquip = false;
    bool hasGuideHallChallenge = false;

    HORDE_FIELDS(hasGuideHallEvo1, hasGuideHallProtal, hasGuideHallShop, hasGuideHallEquip, hasGuideHallChallenge)
};

// The flags are independent: setting one changes no other, and no order among the guides is
// enforced here. Reads go through Data() and writes through Edit().
class TutorialData final : public IData<TutorialInfo> {
public:
    bool HasGuideHallEvo1() const { return Data().hasGuideHallEvo1; }
    // Takes false as well, which puts the guide back to not played.
    void SetHasGuideHallEvo1(bool value) { Edit().hasGuideHallEvo1 = value; }
    bool HasGuideHallProtal() const { return Data().hasGuideHallProtal; }
    void SetHasGuideHallProtal(bool value) { Edit().hasGuideHallProtal = value; }
    bool HasGuideHallShop() const { return Data().hasGuideHallShop; }
    void SetHasGuideHallShop(bool value) { Edit().hasGuideHallShop = value; }
    bool HasGuideHallEquip() const { return Data().hasGuideHallEquip; }
    void SetHasGuideHallEquip(bool value) { Edit().hasGuideHallEquip = value; }
    bool HasGuideHallChallenge() const { return Data().hasGuideHallChallenge; }
    void SetHasGuideHallChallenge(bool value) { Edit().hasGuideHallChallenge = value; }
};

}  // namespace horde
