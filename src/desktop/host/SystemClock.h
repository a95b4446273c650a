/// The clock port on the machine's clocks.
#pragma once

#include <chrono>

#include "engine/ports/Ports.h"

namespace horde {

struct SystemClock final : ClockPort {
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    int64_t UtcMilliseconds() override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    }
};

}  // namespace horde
