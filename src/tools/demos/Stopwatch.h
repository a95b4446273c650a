/// Measures the wall clock from its construction until it is stopped.
#pragma once

#include <optional>

#include "engine/Clock.h"

namespace horde {

class Stopwatch {
public:
    void Stop() { end = end.value_or(Clock::UtcMilliseconds()); }
    int64_t ElapsedMilliseconds() const { return end.value_or(Clock::UtcMilliseconds()) - start; }

private:
    int64_t start = Clock::UtcMilliseconds();
    std::optional<int64_t> end;
};

}  // namespace horde
