/// The saved record of the daily sign-in and its boxes.
#pragma once

#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"

namespace horde {

struct SignInInfo {
    int day = 1;
    std::vector<int> boxRewards;
    int getState = 0;  // 0 at first, 1 once a day is set, 2 when signed in for it

    HORDE_FIELDS(day, boxRewards, getState)
};

class SignInData final : public IData<SignInInfo> {
public:
    int Day() const { return Data().day; }
    /// Opens the day for signing in, even when it is the same day.
    void SetDay(int value);
    int GetState() const { return Data().getState; }
    bool AlreadySignIn() const;
    /// Only a new day takes a sign-in back: false does nothing.
    void SetAlreadySignIn(bool value);

    /// Marks a box as taken.
    void GetBoxReward(int id) { Edit().boxRewards.push_back(id); }
    bool CheckGetBoxReward(int id) const { return Holds(Data().boxRewards, id); }
    /// Where the current set of five boxes begins.
    int GetBoxRewardIndex() const;
};

}  // namespace horde
