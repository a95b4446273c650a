/// One battle of a soak run, from home to home, under watch for errors and stalls.
#pragma once

#include <set>

#include "soak/Controls.h"
#include "soak/Plan.h"
#include "soak/StateHash.h"
#include "support/Bot.h"

namespace horde {

struct Outcome {
    /// Stalled and Broken battles had to be cut short. An Outlasted one went on for longer than any battle is watched,
    /// making progress all the while, as its monsters lost life: one of a life that the bot cannot take in that time.
    enum class End { Won, Lost, Left, Stalled, Broken, Outlasted };

    End end = End::Broken;
    std::string stall;             // what stood still
    std::set<std::string> errors;  // each once

    // As last seen.
    float seconds = 0;  // for which the battle ran; its own clock stops at times
    int wave = 0;
    int heroLevel = 0;
    int lifePercent = 0;
    int kills = 0;
    int revives = 0;
};

class Playthrough {
public:
    /// Adds the state of the field to `hash` as it goes.
    Playthrough(HeadlessBattle& battle, const Plan& plan, uint64_t seed, StateHash& hash);

    Outcome Play();

private:
    Outcome::End PlayToEnd();
    bool Happens(float chance);
    void PlayFrame();
    /// Answers whether it has left for good.
    bool LeaveIfDue();
    void Observe();
    void InspectField();
    bool HasStalled();
    void GatherErrors();

    HeadlessBattle& battle;
    Plan plan;
    StateHash& hash;
    RandomSource random;
    Bot bot;
    std::unique_ptr<Controls> controls;

    Outcome outcome;
    float nextInspection = 0;  // in the outcome's seconds
    uint64_t progress = 0;     // changes whenever the battle gets anywhere
    double progressTime = 0;   // on the real clock
    int wavesCome = 0;         // told to a watcher
};

}  // namespace horde
