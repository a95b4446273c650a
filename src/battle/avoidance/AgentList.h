/// The live agents in order of addition, side by side in memory, each found by its number in constant time.
#pragma once

#include <span>
#include <vector>

#include "battle/avoidance/Agent.h"

namespace horde::avoidance {

class AgentList {
public:
    void Add(const Agent& agent);
    /// Removes those with `needDelete_`. Only this changes the place of an agent.
    void RemoveMarked();

    /// The place of the agent with this number, or -1.
    int IndexOf(int agentNo) const;

    std::span<Agent> All() { return agents; }
    std::span<const Agent> All() const { return agents; }

private:
    struct Slot {
        int agentNo = -1;
        int index = -1;
    };

    size_t SlotOf(int agentNo) const;
    void Reindex();

    std::vector<Agent> agents;
    std::vector<Slot> slots = std::vector<Slot>(64);  // an open hash table: a power of two, at most half full
};

}  // namespace horde::avoidance
