/// Finds the agents nearest to a point. Rebuilt at every step, in the memory of the step before.
#pragma once

#include <span>
#include <vector>

#include "battle/avoidance/Agent.h"

namespace horde::avoidance {

/// Keeps the nearest of the agents offered to it, nearest first, and narrows its range once it is full.
class NearestAgents {
public:
    /// `room` must not be empty. The agent at `self` is never taken.
    NearestAgents(std::span<Neighbor> room, float rangeSq, int self = -1) : room(room), rangeSq(rangeSq), self(self) {}

    /// Takes the candidate whatever its distance; when full, in place of the farthest.
    void Take(Neighbor candidate);

    float RangeSq() const { return rangeSq; }
    int Count() const { return static_cast<int>(count); }

private:
    std::span<Neighbor> room;
    size_t count = 0;
    float rangeSq;
    int self;
};

inline void NearestAgents::Take(Neighbor candidate) {
    if (candidate.index == self) return;
    if (count < room.size()) ++count;
    size_t place = count - 1;
    for (; place > 0 && room[place - 1].distSq > candidate.distSq; --place) room[place] = room[place - 1];
    room[place] = candidate;
    if (count == room.size()) rangeSq = room.back().distSq;
}

class KdTree {
public:
    static constexpr int MAX_LEAF_SIZE = 10;

    struct Item {
        Vector2 position;
        int index = 0;  // of the agent
    };

    void buildAgentTree(std::span<const Agent> agents);
    /// Gives `nearest` every agent that is within its range when its turn comes.
    void computeAgentNeighbors(Vector2 point, NearestAgents& nearest) const;

    /// Every agent, with those that are near each other on the field near each other in the list.
    std::span<const Item> Items() const { return items; }

private:
    /// The left child of an inner node is the next node.
    struct AgentTreeNode {
        Rect box;
        int begin = 0;
        int end = 0;
        int right = 0;

        bool IsLeaf() const { return end - begin <= MAX_LEAF_SIZE; }
    };

    int Build(int begin, int end);
    void Search(int node, Vector2 point, NearestAgents& nearest) const;

    std::vector<Item> items;
    std::vector<AgentTreeNode> nodes;
};

}  // namespace horde::avoidance
