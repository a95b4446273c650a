/*
 * Moves the sign-in state between open and signed in, and finds the current box set.
 */
#include "data/records/SignInData.h"

namespace horde {
namespace {

constexpr int dayOpen = 1;
constexpr int signedIn = 2;
constexpr int boxesPerSet = 5;

}  // namespace

void SignInData::SetDay(int value) {
    Edit().day = value;
    Edit().getState = dayOpen;
}

bool SignInData::AlreadySignIn() const {
    return GetState() == signedIn;
}

void SignInData::SetAlreadySignIn(bool value) {
    if (value) Edit().getState = signedIn;
}

int SignInData::GetBoxRewardIndex() const {
    // Integer division drops the unfinished set: 7 taken gives 7 / 5 * 5 = 5.
    return static_cast<int>(Data().boxRewards.size()) / boxesPerSet * boxesPerSet;
}

}  // namespace horde
