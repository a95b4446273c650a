/// The one mechanism by which things end with their owner.
///
/// Whatever outlasts a call (a tween, timer, routine, listener or weak handle) keeps a LifeToken and does nothing
/// once the token is dead. Ending a Lifetime kills every token taken from it so far, at no cost per token.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace horde {

using Callback = std::function<void()>;

class LifeToken {
public:
    /// A token that never dies.
    LifeToken() = default;

    bool Alive() const { return *counter == generation; }

private:
    friend class Lifetime;
    explicit LifeToken(const uint64_t* counter) : counter(counter), generation(*counter) {}

    static constexpr uint64_t forever = 0;
    const uint64_t* counter = &forever;
    uint64_t generation = forever;
};

class Lifetime {
public:
    Lifetime();
    /// Kills the tokens, but runs no clean-up: what those refer to may be half destroyed by now.
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeToken Token() const { return LifeToken(counter); }

    /// Runs `cleanUp` at the next End. For what cannot check a token itself, such as a looping sound.
    void AtEnd(Callback cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

    /// Kills every token given out so far and runs the clean-ups. Tokens taken afterwards are alive.
    void End();

private:
    uint64_t* counter;  // never freed, so a token can always read it
    std::vector<Callback> cleanUps;
};

}  // namespace horde
