/// The talent tree.
#pragma once

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

// No operation declared here is pure virtual, so a subclass that leaves one out still compiles,
// and the gap shows only when that operation is called.
class MainEvolutionManager : public ITick {
public:
    // The body needs no return value because NotImplemented is declared noreturn. An override must
    // match the const as well, or this throwing body stays in place.
    virtual int TalentIndex() const { NotImplemented(); }
    virtual void SetTalentIndex(int /*value*/) { NotImplemented(); }
    virtual int TalentSpecialIndex() const { NotImplemented(); }
    virtual void SetTalentSpecialIndex(int /*value*/) { NotImplemented(); }
    virtual int SeniorEvolutionCompleteCnt() const { NotImplemented(); }
    virtual void AddNewWeapon(int /*weaponId*/) { NotImplemented(); }
    virtual void RemoveNewWeapon(int /*weaponId*/) { NotImplemented(); }
    virtual bool Unlock(bool /*bSpecial*/, int /*cost*/, int /*lastClickId*/) { NotImplemented(); }

    bool bShowLightIndex = false;
    // Starts below zero so that it cannot be taken for a zero-based index.
    int clickIndex = -1;
    int clickId = -1;
};

}  // namespace horde
