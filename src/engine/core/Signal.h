/// A list of listeners, called in the order in which they were added.
///
/// Listeners may add, remove and raise from inside a call: one that is removed no longer runs, and one that is added
/// waits for the next raise.
#pragma once

#include <algorithm>
#include <list>

#include "engine/core/Lifetime.h"

namespace horde {

/// Names one listener of one signal; 0 names none.
using ListenerId = uint64_t;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// The listener stays until it is removed or `owner` dies.
    ListenerId Add(Listener listener, LifeToken owner = {}) {
        Sweep();
        entries.push_back({std::move(listener), owner, ++lastId});
        return lastId;
    }

    void Remove(ListenerId id) {
        for (Entry& entry : entries) entry.removed |= entry.id == id;
        Sweep();
    }

    void Clear() {
        for (Entry& entry : entries) entry.removed = true;
        Sweep();
    }

    void Raise(Args... arguments) {
        const ListenerId newest = lastId;
        const Walk walk(*this);
        for (const Entry& entry : entries) {
            if (entry.id <= newest && entry.Listening()) entry.listener(arguments...);
        }
    }

    size_t Count() const { return std::ranges::count_if(entries, &Entry::Listening); }

private:
    struct Entry {
        Listener listener;
        LifeToken owner;
        ListenerId id;
        bool removed = false;

        bool Listening() const { return !removed && owner.Alive(); }
    };

    struct Walk {
        explicit Walk(Signal& signal) : signal(signal) { ++signal.walks; }
        ~Walk() { --signal.walks; }
        Signal& signal;
    };

    void Sweep() {
        if (walks == 0) entries.remove_if([](const Entry& entry) { return !entry.Listening(); });
    }

    std::list<Entry> entries;
    ListenerId lastId = 0;
    int walks = 0;
};

}  // namespace horde
