/// How the soak's bot reaches the game: by calls that stand in for the windows, or through the real ones with keys and
/// clicks. Made for one battle. Any call may step frames.
#pragma once

#include <memory>

namespace horde {

class Bot;
class HeadlessBattle;
struct Plan;

class Controls {
public:
    virtual ~Controls() = default;

    /// These two start at home, and end in the battle.
    virtual void Start() = 0;
    virtual void Resume() = 0;
    /// Before each frame: answers the windows and holds the stick.
    virtual void Act() = 0;
    /// Does nothing when the battle cannot be paused just now.
    virtual void PauseFor(float seconds) = 0;
    /// Goes home without a result. Answers false when that is not possible just now.
    virtual bool GiveUp() = 0;
    /// Goes home from the result.
    virtual void CloseResult() = 0;
};

std::unique_ptr<Controls> MakeDirectControls(HeadlessBattle& battle, Bot& bot, const Plan& plan);
std::unique_ptr<Controls> MakeWindowControls(HeadlessBattle& battle, Bot& bot, const Plan& plan);

}  // namespace horde
