/// A message in a small window of its own, for a player who started the game from the desktop and sees no terminal.
#pragma once

#include <string_view>

namespace horde {

/// Waits until the player answers it: Return, Escape, the button or the close button. Does nothing when there is no
/// display to show it on, since the terminal has the message then.
void ShowMessageWindow(std::string_view text);

}  // namespace horde
