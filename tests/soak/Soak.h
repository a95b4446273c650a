/// Plays battles back to back in one process, going round the levels of the table, and reports on standard output.
#pragma once

#include <map>

#include "soak/Census.h"
#include "soak/Playthrough.h"

namespace horde {

class Soak {
public:
    explicit Soak(SoakOptions options);

    /// Answers whether there was neither an error nor a stall.
    bool Run();

private:
    void PlayBattle(int number, const LevelConfigData& level);
    void Report(int number, const Plan& plan, const Outcome& outcome);
    void Settle();
    void CheckGrowth(int number);

    const SoakOptions options;
    HeadlessBattle battle{HeadlessBattle::Rows::ShippedOnly};
    RandomSource random;
    StateHash hash;
    std::map<Outcome::End, int> ends;
    size_t errors = 0;
    Census baseline;
};

}  // namespace horde
