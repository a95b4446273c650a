#include "battle/avoidance/AgentList.h"

#include <algorithm>
#include <cstdint>

namespace horde::avoidance {

void AgentList::Add(const Agent& agent) {
    agents.push_back(agent);
    if (agents.size() * 2 > slots.size()) {
        slots.resize(slots.size() * 2);
        Reindex();
    } else {
        slots[SlotOf(agent.id_)] = {agent.id_, static_cast<int>(agents.size()) - 1};
    }
}

void AgentList::RemoveMarked() {
    if (std::erase_if(agents, [](const Agent& agent) { return agent.needDelete_; }) > 0) Reindex();
}

int AgentList::IndexOf(int agentNo) const {
    return slots[SlotOf(agentNo)].index;
}

/// The slot that holds the number, or else the free one where it would go.
size_t AgentList::SlotOf(int agentNo) const {
    // Numbers are consecutive; the golden ratio spreads them, so that they form no long runs.
    constexpr uint64_t spread = 0x9E3779B97F4A7C15;
    const size_t mask = slots.size() - 1;
    size_t slot = (static_cast<uint64_t>(agentNo) * spread >> 32) & mask;
    while (slots[slot].index >= 0 && slots[slot].agentNo != agentNo) slot = (slot + 1) & mask;
    return slot;
}

void AgentList::Reindex() {
    std::ranges::fill(slots, Slot{});
    int index = 0;
    for (const Agent& agent : agents) slots[SlotOf(agent.id_)] = {agent.id_, index++};
}

}  // namespace horde::avoidance
