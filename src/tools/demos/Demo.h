/// A scratch scene: the key B shows some objects. It also holds a loading timer and a permutation printer.
#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace horde {

class Stopwatch;

class Demo final : public Component {
public:
    /// Loads the assets labelled "Game", then stops the watch and logs its time.
    static Task Load(std::shared_ptr<Stopwatch> watcher);

    /// Logs the orderings of "aabcd". A second call counts the letters again, on top of the first.
    void Test();
    /// Logs every distinct way to fill `ch` from place `count` on. Equal letters must be neighbours in `s`.
    void Method(std::string_view s, int count);

    std::vector<Handle<Node>> list;
    std::map<char, int> info;  // how often each letter may be used
    std::map<char, int> use;   // how often it is used in `ch` so far
    std::string ch;

    HORDE_MORE_FIELDS(Component, list)

private:
    void OnUpdate() override;
};

}  // namespace horde
