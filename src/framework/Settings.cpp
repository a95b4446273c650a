/*
 * Holds the one settings object of the process and turns its limits into bounds for web requests.
 */
#include "framework/Settings.h"

#include <limits>

namespace horde {

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

WebRequest::Bounds Settings::TextBounds() const {
    return {.seconds = static_cast<double>(textSeconds)};
}

WebRequest::Bounds Settings::PackBounds() const {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    // 1024 bytes a second over 30 seconds make a minimum of 30720. The division finds a product
    // that would overflow, and `most` replaces it; `packRateSeconds` must not be 0.
    return {
        .bodyLimit = maxPackBytes,
        .minimumBytes = minPackBytesPerSecond > most / packRateSeconds ? most : minPackBytesPerSecond * packRateSeconds,
        .windowSeconds = static_cast<double>(packRateSeconds)};
}

}  // namespace horde
