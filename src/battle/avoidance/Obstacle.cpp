/*
 * Keeps polygons as rings of vertices in one array, where each vertex also stands for the edge
 * that leaves it. Cut appends extra vertices that split edges, and UndoCuts takes them out again.
 * Links are places in the array, so a removal has to renumber them.
 */
#include "battle/avoidance/Obstacle.h"

#include "battle/avoidance/AvoidanceMath.h"

namespace horde::avoidance {

int ObstacleList::AddPolygon(std::span<const Vector2> points) {
    const int first = Count();
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 direction = Normalized(points[(i + 1) % points.size()] - points[i]);
        if (direction == Vector2()) continue;
        vertices.push_back({.point_ = points[i], .direction_ = direction, .polygon = nextPolygon, .fromUser = true});
    }
    const int count = Count() - first;
    // Fewer than two usable points make no edge: the array is rolled back and no polygon number is
    // spent.
    if (count < 2) {
        vertices.resize(first);
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        Obstacle& vertex = vertices[first + i];
        vertex.next_ = first + (i + 1) % count;
        vertex.previous_ = first + (i + count - 1) % count;
        vertex.convex_ =
            count == 2 || leftOf(vertices[vertex.previous_].point_, vertex.point_, vertices[vertex.next_].point_) >= 0;
    }
    return nextPolygon++;
}

template <class Predicate>
void ObstacleList::RemoveIf(Predicate isDoomed) {
    newNumbers.clear();
    int kept = 0;
    for (const Obstacle& vertex : vertices) {
        // Counts the survivors before this vertex: if only vertex 1 of four is doomed, the numbers
        // are 0, 1, 1, 2.
        newNumbers.push_back(kept);
        if (isDoomed(vertex)) {
            // Joins the neighbours, so that no survivor links to a doomed vertex when the numbers
            // are applied.
            vertices[vertex.previous_].next_ = vertex.next_;
            vertices[vertex.next_].previous_ = vertex.previous_;
        } else {
            ++kept;
        }
    }
    std::erase_if(vertices, isDoomed);
    for (Obstacle& vertex : vertices) {
        vertex.next_ = newNumbers[vertex.next_];
        vertex.previous_ = newNumbers[vertex.previous_];
    }
}

void ObstacleList::RemovePolygon(int polygon) {
    RemoveIf([polygon](const Obstacle& vertex) { return vertex.polygon == polygon; });
}

int ObstacleList::Cut(int vertex, Vector2 point) {
    // A copy, because push_back may move the array.
    const Obstacle edge = vertices[vertex];
    const int added = Count();
    vertices.push_back({point, edge.direction_, edge.next_, vertex, edge.polygon});
    vertices[edge.next_].previous_ = added;
    vertices[vertex].next_ = added;
    return added;
}

void ObstacleList::UndoCuts() {
    RemoveIf([](const Obstacle& vertex) { return !vertex.fromUser; });
}

}  // namespace horde::avoidance
