/// A start that cannot go on for a reason that the player must hear of, such as a broken settings file. A player who
/// started the game from the desktop sees no terminal, so main says it in a message box as well.
#pragma once

#include "engine/core/Error.h"

namespace horde {

class StartRefused : public Error {
public:
    using Error::Error;
};

}  // namespace horde
