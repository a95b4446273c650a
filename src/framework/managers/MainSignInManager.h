/// The daily sign-in rewards.
#pragma once

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

struct SignBoxConfigData;

class MainSignInManager : public ITick {
public:
    virtual void NextDay() { NotImplemented(); }
    virtual int Day() const { NotImplemented(); }
    virtual int CurrentDay() const { NotImplemented(); }
    // The config comes by reference, so a caller that holds a pointer must rule out null first.
    // CheckGetBoxReward needs only an id.
    virtual void GetBoxReward(const SignBoxConfigData& /*cfg*/) { NotImplemented(); }
    virtual bool CheckGetBoxReward(int /*id*/) { NotImplemented(); }
    virtual int GetBoxRewardIndex() { NotImplemented(); }
    virtual bool AlreadySignIn() const { NotImplemented(); }
    // Getter and setter are separate virtuals: a module that overrides just one leaves the other
    // throwing.
    virtual void SetAlreadySignIn(bool /*value*/) { NotImplemented(); }
    virtual bool CheckShowSignIn() { NotImplemented(); }
    virtual void GetSignRewred(int /*index*/) { NotImplemented(); }
};

}  // namespace horde
