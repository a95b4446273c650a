/// Divides the plane along obstacle edges, to find those near a point or across a path. It keeps its own copy of the
/// vertices, so polygons may come and go freely between two builds.
#pragma once

#include <vector>

#include "battle/avoidance/Agent.h"
#include "battle/avoidance/Obstacle.h"

namespace horde::avoidance {

class ObstacleTree {
public:
    /// Cuts the edges of `obstacles` that cross a dividing line.
    void buildObstacleTree(ObstacleList& obstacles);

    /// Appends the edges within range that turn their open side to `point`, nearest first.
    void computeObstacleNeighbors(Vector2 point, float rangeSq, std::vector<Neighbor>& found) const;
    /// Whether a disc can move from one point to the other without meeting an edge from its open side.
    bool queryVisibility(Vector2 from, Vector2 to, float radius) const;
    /// The share of a move that may be made: all of it, or so much as leaves `gap` before the first edge that it would
    /// cross from the open side.
    float FreeShare(Vector2 from, Vector2 to, float gap) const;

    const ObstacleList& Vertices() const { return vertices; }

private:
    static constexpr int none = -1;

    struct ObstacleTreeNode {
        Vector2 from;
        Vector2 to;
        int edge = 0;
        int left = none;
        int right = none;
    };

    int Build(ObstacleList& obstacles, size_t begin);
    void Search(int node, Vector2 point, float rangeSq, std::vector<Neighbor>& found, size_t first) const;
    bool IsClear(int node, Vector2 from, Vector2 to, float radius) const;
    float FreeShare(int node, Vector2 from, Vector2 to, float gap) const;

    ObstacleList vertices;
    std::vector<ObstacleTreeNode> nodes;
    int root = none;
    std::vector<int> pending;     // while building: a stack of lists of edges, one for each unfinished subtree
    std::vector<int> rightEdges;  // scratch
};

}  // namespace horde::avoidance
