/*
 * Builds a tree of boxes over copied agent positions and searches it for the agents nearest to a
 * point. Building reorders the items so that each node owns one unbroken range of them. A search
 * takes the nearer child first, which narrows the range early and lets whole boxes be skipped.
 * Agents that move after a build are still found at their old positions.
 */
#include "battle/avoidance/KdTree.h"

#include <algorithm>

#include "battle/avoidance/AvoidanceMath.h"

namespace horde::avoidance {
namespace {

Rect BoxAround(std::span<const KdTree::Item> items) {
    Rect box{items.front().position, items.front().position};
    for (const KdTree::Item& item : items) {
        box.min = {std::min(box.min.x, item.position.x), std::min(box.min.y, item.position.y)};
        box.max = {std::max(box.max.x, item.position.x), std::max(box.max.y, item.position.y)};
    }
    return box;
}

// Clamps the point into the box and measures to the result, so a point inside gives 0. With x from
// 2 to 5, a point at x 7 and level with the box gives 4.
inline float DistSqToBox(const Rect& box, Vector2 point) {
    return sqr(point.x - std::min(std::max(point.x, box.min.x), box.max.x)) +
           sqr(point.y - std::min(std::max(point.y, box.min.y), box.max.y));
}

/// Moves the items below the middle of the box's longer side to the front, and answers how many they are.
int SplitAcrossLongerSide(std::span<KdTree::Item> items, const Rect& box) {
    const int axis = box.Width() > box.Height() ? 0 : 1;
    const float middle = box.Center()[axis];
    int below = 0;
    for (KdTree::Item& item : items) {
        // The test is a coin toss, so swapping every time is much cheaper than branching on it.
        const bool isBelow = item.position[axis] < middle;
        // Items before `below` have passed the test, and those from there up to this one have
        // failed. When this one fails too, `below` stays and the next swap moves it out again.
        std::swap(item, items[below]);
        below += isBelow;
    }
    return below;
}

}  // namespace

void KdTree::buildAgentTree(std::span<const Agent> agents) {
    items.clear();
    nodes.clear();
    for (const Agent& agent : agents) items.push_back({agent.position_, static_cast<int>(items.size())});
    // Each leaf holds at least one item, so n items need at most 2n - 1 nodes.
    nodes.reserve(2 * items.capacity());
    if (!items.empty()) Build(0, static_cast<int>(items.size()));
}

int KdTree::Build(int begin, int end) {
    const std::span<Item> own = std::span(items).subspan(begin, end - begin);
    const int node = static_cast<int>(nodes.size());
    nodes.push_back({BoxAround(own), begin, end});
    if (nodes[node].IsLeaf()) return node;

    // Neither side may be empty, or agents on one spot would be split for ever.
    const int middle = Clamp(begin + SplitAcrossLongerSide(own, nodes[node].box), begin + 1, end - 1);
    // Twelve agents on one spot split into 0 and 12, which the clamp turns into 1 and 11.
    Build(begin, middle);
    const int right = Build(middle, end);
    nodes[node].right = right;
    return node;
}

void KdTree::computeAgentNeighbors(Vector2 point, NearestAgents& nearest) const {
    if (!nodes.empty()) Search(0, point, nearest);
}

void KdTree::Search(int node, Vector2 point, NearestAgents& nearest) const {
    const AgentTreeNode& here = nodes[node];
    if (here.IsLeaf()) {
        for (int i = here.begin; i < here.end; ++i) {
            const float distSq = SqrLength(items[i].position - point);
            if (distSq < nearest.RangeSq()) nearest.Take({distSq, items[i].index});
        }
        return;
    }
    Neighbor nearer{DistSqToBox(nodes[here.right].box, point), here.right};
    Neighbor farther{DistSqToBox(nodes[node + 1].box, point), node + 1};
    if (farther.distSq < nearer.distSq) std::swap(nearer, farther);
    if (nearer.distSq < nearest.RangeSq()) Search(nearer.index, point, nearest);
    // Tested only now, because the first search may have narrowed the range.
    if (farther.distSq < nearest.RangeSq()) Search(farther.index, point, nearest);
}

}  // namespace horde::avoidance
