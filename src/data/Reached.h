/// Tells a watcher what the running game has come to use: a row looked up by its key, a bullet curtain fired. The
/// soak keeps these, so that a run can show that it reached a piece of content. Without a watcher, as in the game, a
/// call costs one test.
#pragma once

#include <string>
#include <string_view>

namespace horde::reached {

/// `kind` is a table's name or "curtain"; `key` the row's first cell or the curtain's id.
using Watcher = void (*)(std::string_view kind, std::string_view key);

inline Watcher watcher = nullptr;

inline void Tell(std::string_view kind, std::string_view key) {
    if (watcher) watcher(kind, key);
}

inline void Tell(std::string_view kind, int key) {
    if (watcher) watcher(kind, std::to_string(key));
}

}  // namespace horde::reached
