/*
 * Hands out counters that tokens compare with the value they first saw, so one increment kills
 * them all.
 */
#include "engine/core/Lifetime.h"

#include <deque>

namespace horde {
namespace {

struct Counters {
    std::deque<uint64_t> all;
    std::vector<uint64_t*> unused;
};

// Never destroyed: static objects have lifetimes too.
Counters& TheCounters() {
    static auto* counters = new Counters;
    return *counters;
}

}  // namespace

Lifetime::Lifetime() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        // Growing a deque at its end leaves its elements where they are, so earlier pointers hold.
        counter = &counters.all.emplace_back(0);
    } else {
        // A reused counter keeps its raised value, so its former owner's tokens stay dead.
        counter = counters.unused.back();
        counters.unused.pop_back();
    }
}

Lifetime::~Lifetime() {
    ++*counter;
    TheCounters().unused.push_back(counter);
}

void Lifetime::End() {
    ++*counter;
    while (!cleanUps.empty()) {
        // Taken off before it runs, newest first, so a clean-up may itself call AtEnd; this loop
        // then runs that one too.
        const Callback cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace horde
