/*
 * Builds a tree that divides the plane along obstacle edges, then walks it to find edges near a
 * point, to test a disc's path and to measure how much of a move is free. Each node takes one edge
 * as divider and hands the other edges to its left and right subtrees, cutting those that straddle
 * its line. `leftOf` gives a distance multiplied by the divider's length, so queries compare it
 * with ranges scaled by that length instead of dividing. Before the first build `root` is `none`:
 * no edge is found, paths are clear and moves are whole.
 */
#include "battle/avoidance/ObstacleTree.h"

#include <algorithm>
#include <utility>

#include "battle/avoidance/AvoidanceMath.h"

namespace horde::avoidance {
namespace {

/// Keeps rounding from letting a path slip through the joint of two edges.
constexpr float jointSlack = 0.001f;

/// Where the two ends of an edge lie with respect to the line through a dividing edge.
struct Sides {
    Sides(const ObstacleList& obstacles, int divider, int edge)
        : start(leftOf(obstacles[divider].point_, obstacles.EndOfEdge(divider), obstacles[edge].point_)),
          end(leftOf(obstacles[divider].point_, obstacles.EndOfEdge(divider), obstacles.EndOfEdge(edge))) {}

    bool AllLeft() const { return start >= -AVOIDANCE_EPSILON && end >= -AVOIDANCE_EPSILON; }
    // An edge along the dividing line passes both tests, so left is given precedence. Every edge
    // is then left, right or, when neither holds, truly crossing with its ends on opposite sides.
    bool AllRight() const { return !AllLeft() && start <= AVOIDANCE_EPSILON && end <= AVOIDANCE_EPSILON; }

    float start;
    float end;
};

/// The edge that leaves the fewest edges on its fuller side, and then on its emptier one.
int BestDivider(const ObstacleList& obstacles, std::span<const int> edges) {
    int best = edges.front();
    // No divider can have all the edges on one side, as it is not counted itself, so the first
    // candidate always beats this.
    std::pair bestLoad(edges.size(), edges.size());
    for (const int divider : edges) {
        size_t left = 0;
        size_t right = 0;
        for (const int edge : edges) {
            if (edge == divider) continue;
            const Sides sides(obstacles, divider, edge);
            // A crossing edge counts on both sides, because Build will cut it into a piece for
            // each.
            left += !sides.AllRight();
            right += !sides.AllLeft();
        }
        const std::pair load(std::max(left, right), std::min(left, right));
        // Pairs compare by the fuller side first: a load of (3, 3) beats (4, 0), and (3, 1) beats
        // (3, 2).
        if (load < bestLoad) {
            bestLoad = load;
            best = divider;
        }
    }
    return best;
}

}  // namespace

void ObstacleTree::buildObstacleTree(ObstacleList& obstacles) {
    nodes.clear();
    for (int edge = 0; edge < obstacles.Count(); ++edge) pending.push_back(edge);
    root = Build(obstacles, 0);
    // Copied after Build, since the cuts add vertices and the nodes' edge numbers refer to the
    // list with the cuts in it.
    vertices = obstacles;
}

/// Makes a subtree of the pending edges from `begin` on, and takes them off the stack.
int ObstacleTree::Build(ObstacleList& obstacles, size_t begin) {
    if (begin == pending.size()) return none;
    const int divider = BestDivider(obstacles, std::span(pending).subspan(begin));
    const int node = static_cast<int>(nodes.size());
    // The node is added before its children, so it is addressed by index later: their own
    // additions may move the array. Its divider leaves the pending edges here and is not cut
    // again, which keeps the stored ends true.
    nodes.push_back({obstacles[divider].point_, obstacles.EndOfEdge(divider), divider});

    size_t leftEnd = begin;
    rightEdges.clear();
    for (size_t i = begin; i < pending.size(); ++i) {
        const int edge = pending[i];
        if (edge == divider) continue;
        const Sides sides(obstacles, divider, edge);
        if (sides.AllLeft()) {
            // Left edges are packed into the front of the same range. At most one is written for
            // each one read, so no unread edge is overwritten.
            pending[leftEnd++] = edge;
        } else if (sides.AllRight()) {
            rightEdges.push_back(edge);
        } else {
            // The ends lie on opposite sides here, so the divisor is not zero. With start 2 and
            // end -6 the cut falls at 2 / 8, a quarter of the way along.
            const float share = sides.start / (sides.start - sides.end);
            const int rest = obstacles.Cut(edge, Lerp(obstacles[edge].point_, obstacles.EndOfEdge(edge), share));
            // After the cut, `edge` is the piece from the old start to the line and `rest` the
            // piece beyond it.
            pending[leftEnd++] = sides.start > 0 ? edge : rest;
            rightEdges.push_back(sides.start > 0 ? rest : edge);
        }
    }

    // The left edges go on top, to be taken first.
    pending.resize(leftEnd);
    pending.insert(pending.begin() + static_cast<ptrdiff_t>(begin), rightEdges.begin(), rightEdges.end());
    // This call takes exactly the left edges off the stack, which leaves the right ones on top for
    // the next. It also overwrites `rightEdges`, so the size must be read before it.
    const int left = Build(obstacles, begin + rightEdges.size());
    const int right = Build(obstacles, begin);
    nodes[node].left = left;
    nodes[node].right = right;
    return node;
}

void ObstacleTree::computeObstacleNeighbors(Vector2 point, float rangeSq, std::vector<Neighbor>& found) const {
    // Entries already in `found` stay where they are; only those added from here on are kept in
    // order.
    Search(root, point, rangeSq, found, found.size());
}

void ObstacleTree::Search(int node, Vector2 point, float rangeSq, std::vector<Neighbor>& found, size_t first) const {
    if (node == none) return;
    const ObstacleTreeNode& here = nodes[node];
    const float side = leftOf(here.from, here.to, point);
    Search(side >= 0 ? here.left : here.right, point, rangeSq, found, first);
    // When the line itself is out of range, so is all that lies beyond it. With an edge of length
    // 2 and a side value of 6, the line is 3 away, and a range of 3 ends the search: 36 >= 9 * 4.
    if (sqr(side) >= rangeSq * SqrLength(here.to - here.from)) return;

    if (const float distSq = distSqPointLineSegment(here.from, here.to, point); side < 0 && distSq < rangeSq) {
        const auto own = found.begin() + static_cast<ptrdiff_t>(first);
        found.insert(std::ranges::upper_bound(own, found.end(), distSq, {}, &Neighbor::distSq), {distSq, here.edge});
    }
    Search(side >= 0 ? here.right : here.left, point, rangeSq, found, first);
}

bool ObstacleTree::queryVisibility(Vector2 from, Vector2 to, float radius) const {
    return IsClear(root, from, to, radius);
}

bool ObstacleTree::IsClear(int node, Vector2 from, Vector2 to, float radius) const {
    if (node == none) return true;
    const ObstacleTreeNode& here = nodes[node];
    const auto isClear = [&](int child) { return IsClear(child, from, to, radius); };
    const float fromSide = leftOf(here.from, here.to, from);
    const float toSide = leftOf(here.from, here.to, to);

    const bool bothLeft = fromSide >= 0 && toSide >= 0;
    if (bothLeft || (fromSide <= 0 && toSide <= 0)) {
        const bool keepsOff = std::min(sqr(fromSide), sqr(toSide)) >= sqr(radius) * SqrLength(here.to - here.from);
        // The side that holds the path is always searched, the far one only if the disc reaches
        // over the line.
        return isClear(bothLeft ? here.left : here.right) && (keepsOff || isClear(bothLeft ? here.right : here.left));
    }
    // The path crosses the line from the open side here. It is stopped unless both ends of the
    // edge lie on one side of the path, farther from it than the radius. Crossing from the left
    // never stops it.
    if (fromSide < 0) {
        const float startSide = leftOf(from, to, here.from);
        const float endSide = leftOf(from, to, here.to);
        const bool passesBy =
            startSide * endSide >= 0 && std::min(sqr(startSide), sqr(endSide)) > sqr(radius) * SqrLength(to - from);
        if (!passesBy) return false;
    }
    return isClear(here.left) && isClear(here.right);
}

float ObstacleTree::FreeShare(Vector2 from, Vector2 to, float gap) const {
    return FreeShare(root, from, to, std::max(gap, jointSlack));
}

float ObstacleTree::FreeShare(int node, Vector2 from, Vector2 to, float gap) const {
    if (node == none) return 1;
    const ObstacleTreeNode& here = nodes[node];
    const float fromSide = leftOf(here.from, here.to, from);
    const float toSide = leftOf(here.from, here.to, to);

    float share = 1;
    // The strict comparison excludes a path that runs along the line, where the division would be
    // by zero.
    if (fromSide <= 0 && toSide >= 0 && fromSide < toSide) {
        const Vector2 crossing = Lerp(from, to, fromSide / (fromSide - toSide));
        if (distSqPointLineSegment(here.from, here.to, crossing) <= sqr(jointSlack)) {
            // Moves the stop back from the crossing by `gap`, measured at right angles to the
            // edge. With an edge of length 2, sides -4 and 4 and a gap of 0.5, the share is (-4 +
            // 1) / -8 = 0.375, where the crossing is at 0.5. A start already within the gap gives
            // 0.
            share = Clamp01((fromSide + gap * Distance(here.from, here.to)) / (fromSide - toSide));
        }
    }
    // A path that touches the dividing line, or nearly does, searches both sides, so an edge that
    // ends on the line is not missed. The smallest share wins.
    if (std::max(fromSide, toSide) > -jointSlack) share = std::min(share, FreeShare(here.left, from, to, gap));
    if (std::min(fromSide, toSide) < jointSlack) share = std::min(share, FreeShare(here.right, from, to, gap));
    return share;
}

}  // namespace horde::avoidance
