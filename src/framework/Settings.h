/// What differs from one deployment to the next. The launcher fills it in before it loads the start scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"
#include "engine/ports/WebRequest.h"

namespace horde {

struct Settings {
    static Settings& Current();

    std::string contentAddress;  // the content server's base: ".../game"
    std::string timeAddress;     // ".../match/common.php"
    std::string reportAddress;   // ".../game/report.php"
    std::string analyticsAppId;
    std::string analyticsAddress;
    /// The Ed25519 key that the hot-update module must be signed for, as 64 hexadecimal digits.
    std::string modulePublicKey;
    /// The most that a pack download may bring, so that a server cannot fill the memory. Far above a real pack.
    int64_t maxPackBytes = int64_t{128} << 20;
    /// The longest that the time, the digest or a report may take, whole, in seconds. Each is a few bytes.
    int64_t textSeconds = 30;
    /// A pack download that brings less than this, on average, in any window of `packRateSeconds` has stalled. Far
    /// below the slowest network that can still play.
    int64_t minPackBytesPerSecond = 1024;
    int64_t packRateSeconds = 30;

    HORDE_FIELDS(contentAddress, timeAddress, reportAddress, analyticsAppId, analyticsAddress, modulePublicKey,
                 maxPackBytes, textSeconds, minPackBytesPerSecond, packRateSeconds)

    /// What a request for a short text may cost, and what the pack's download may.
    WebRequest::Bounds TextBounds() const;
    WebRequest::Bounds PackBounds() const;
};

}  // namespace horde
