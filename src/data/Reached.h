/// Tells a watcher what the running game has come to use: a row looked up by its key or a table walked whole, a wave
/// group started, a monster's skill groups built and one of them run, a bullet curtain fired. The soak keeps these, so
/// that a run can show that it reached a piece of content. Without a watcher, as in the game, a call costs one test.
#pragma once

#include <string>
#include <string_view>

namespace horde::reached {

/// `kind` is a table's name, "skill groups", "skill group" or "curtain"; `key` the row's first cell ("*" for the whole
/// table), the monster's id, "MONSTER/GROUP" or the curtain's id.
using Watcher = void (*)(std::string_view kind, std::string_view key);

inline Watcher watcher = nullptr;

inline void Tell(std::string_view kind, std::string_view key) {
    if (watcher) watcher(kind, key);
}

inline void Tell(std::string_view kind, int key) {
    if (watcher) watcher(kind, std::to_string(key));
}

}  // namespace horde::reached
