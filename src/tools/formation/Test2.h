/// Draws outlines and paths with the Polyline beside it.
#pragma once

#include "engine/render/Polyline.h"

namespace horde {

class Test2 final : public Component {
public:
    void DrawCircle(float radius);
    /// About the world's origin, wherever the node is.
    void DrawRect(float w, float h);
    void DrawLine(Vector2 from, Vector2 to);
    /// A sector that opens upward by `totalAngle` radians. Answers the middle of its arc, turned as the node is.
    Vector2 DrawPie(float radius, float totalAngle);

    /// Begins an empty path, to which each Step adds the point that it moves the node to.
    void PrepareRun();
    void Step(Vector2 point);

    HORDE_MORE_FIELDS(Component, line)

private:
    void OnCreate() override { Prepare(); }
    void Prepare();

    Handle<Polyline> line;
};

}  // namespace horde
