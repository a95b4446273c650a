/// The polygons that agents cannot cross, as rings of vertices within one array.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace horde::avoidance {

/// A vertex and the edge that leaves it; the open side of the edge is its right. Its number is its place in the array.
struct Obstacle {
    Vector2 point_;
    Vector2 direction_;  // towards the next vertex, of length 1
    int next_ = 0;
    int previous_ = 0;
    int polygon = 0;
    bool convex_ = true;
    bool fromUser = false;  // false where the tree has cut an edge in two
};

class ObstacleList {
public:
    /// Answers the polygon's number, or -1 for fewer than two points. A point repeated in a row counts once.
    int AddPolygon(std::span<const Vector2> points);
    void RemovePolygon(int polygon);

    /// Cuts the edge that leaves `vertex` at `point`, and answers the number of the new vertex there.
    int Cut(int vertex, Vector2 point);
    void UndoCuts();

    int Count() const { return static_cast<int>(vertices.size()); }
    const Obstacle& operator[](int vertex) const { return vertices[vertex]; }
    const Obstacle& At(int vertex) const { return vertices.at(vertex); }
    Vector2 EndOfEdge(int vertex) const { return vertices[vertices[vertex].next_].point_; }

private:
    template <class Predicate>
    void RemoveIf(Predicate isDoomed);

    std::vector<Obstacle> vertices;
    std::vector<int> newNumbers;  // scratch
    int nextPolygon = 0;
};

}  // namespace horde::avoidance
