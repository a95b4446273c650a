/*
 * Draws outlines and paths by replacing the points of the Polyline on its own node. A path is
 * drawn in steps: PrepareRun empties the line, and each Step then adds a point.
 */
#include "tools/formation/Test2.h"

#include "engine/scene/Register.h"

namespace horde {
namespace {

constexpr int circleStep = 10;  // degrees
constexpr int pieSegments = 20;
constexpr float upward = 90;

Vector3 OnCircle(float radius, float degrees) {
    return {Rotated(Vector2(radius, 0), degrees), 0};
}

}  // namespace

HORDE_COMPONENT(Test2);

void Test2::Prepare() {
    if (line) return;
    line = &GetNode().GetComponent<Polyline>();
    line->loop = true;
    line->worldSpace = false;
}

void Test2::DrawCircle(float radius) {
    Prepare();
    line->points.clear();
    // Makes 36 points, from 0 to 350 degrees; the closing stretch comes from the line's loop.
    for (int degrees = 0; degrees < 360; degrees += circleStep) {
        line->points.push_back(OnCircle(radius, static_cast<float>(degrees)));
    }
}

void Test2::DrawRect(float w, float h) {
    line->worldSpace = true;
    line->points = {{-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, -h / 2, 0}};
}

void Test2::DrawLine(Vector2 from, Vector2 to) {
    Prepare();
    line->loop = false;
    line->points = {Vector3(from, 0), Vector3(to, 0)};
}

// Takes `totalAngle` in radians and centres the pie on 90 degrees: an angle of pi / 2 gives an arc
// from 45 to 135. The result is the middle of the arc, turned by the node's own rotation, which
// the local points leave out.
Vector2 Test2::DrawPie(float radius, float totalAngle) {
    Prepare();
    line->loop = true;
    line->worldSpace = false;
    line->points = {Vector3(0)};
    const float opening = totalAngle * radiansToDegrees;
    for (int i = 0; i <= pieSegments; ++i) {
        line->points.push_back(OnCircle(radius, upward - opening / 2 + static_cast<float>(i) * opening / pieSegments));
    }
    return Vector2(OnCircle(radius, upward + GetNode().Euler().z));
}

void Test2::PrepareRun() {
    Prepare();
    line->loop = false;
    // Step moves the node, which would drag the earlier points along if they were local.
    line->worldSpace = true;
    line->points.clear();
}

void Test2::Step(Vector2 point) {
    GetNode().SetPosition({point, 0});
    line->points.emplace_back(point, 0);
}

}  // namespace horde
