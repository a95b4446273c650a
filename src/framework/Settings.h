/// What differs from one deployment to the next. The launcher fills it in before it loads the start scene.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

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

    HORDE_FIELDS(contentAddress, timeAddress, reportAddress, analyticsAppId, analyticsAddress, modulePublicKey,
                 maxPackBytes)
};

}  // namespace horde
