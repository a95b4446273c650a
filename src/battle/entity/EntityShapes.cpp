// An entity's cell of the grid, and the tests of its hit shape.
#include "battle/GameContext.h"
#include "battle/entity/Entity.h"
#include "battle/entity/EntityManager.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

// Above these, the z of `_hitRect` means that the rectangle starts at the position. They differ on purpose.
constexpr float forwardForSize = 0.1f;
constexpr float forwardForHits = 0.01f;

/// Whatever lies outside the grid belongs to the nearest edge cell.
int CellOf(float coordinate, float origin, int count) {
    const float cell = (coordinate - origin) / GameConfig::AreaSize;
    // The limit is applied before the conversion, so a far coordinate cannot overflow the int.
    // With 10 cells, 12.7 gives 9 and -0.4 gives 0; a NaN fails the comparison and gives 0 too.
    return cell > 0 ? ToInt(std::min(cell, static_cast<float>(count - 1))) : 0;
}

float Squared(float value) {
    return value * value;
}

/// `sqrLength` is that of the sector's axis, which an edge has too, but for rounding.
bool TouchesEdge(Vector2 edge, float sqrLength, Vector2 centre, float sqrRadius) {
    // `along / sqrLength` is the share of the edge at which the centre's foot lies. For the edge
    // (4, 0) and the centre (2, 1) that is 8 / 16, the foot is (2, 0) and the squared distance 1.
    // An edge of no length stops at `along > 0`, before the division.
    const float along = Dot(edge, centre);
    return along > 0 && along <= sqrLength && SqrLength(centre - along / sqrLength * edge) <= sqrRadius;
}

// Passes `hit` through, so that a return can name its test in the log; it logs a miss as well.
bool Logged(std::string_view where, bool hit = true) {
    Debug::Log(where);
    return hit;
}

}  // namespace

// The searches start from these two indices, so they go by the position at the last call, not by
// the present one.
void Entity::ComputeArea() {
    areaX = CellOf(_position.x, GameConfig::MinX, GameConfig::RowCells);
    areaY = CellOf(_position.y, GameConfig::MinY, GameConfig::ColumnCells);
    SyncArea();
}

bool Entity::IsBig() const {
    if (collisionStyle != ECollisionStyle::Rect) return Size() >= GameConfig::BigArea;
    // Half the reach from the position decides: a rectangle reaches 2 * y when it starts there and
    // y when it is centred on it. The width does not count.
    return (_hitRect.z > forwardForSize ? _hitRect.y : _hitRect.y / 2) >= GameConfig::BigArea;
}

// Worked out anew at each call, so after a change of cell or size it may name another area than
// before.
Area& Entity::MyArea() const {
    EntityManager& entities = GameContext::Entity();
    return IsBig() ? entities.superArea : entities.Areas.At(areaX, areaY);
}

bool Entity::CheckCollision(Entity& other) {
    const auto touches = [&] {
        using enum ECollisionStyle;
        // Every shape can be tested against a circle, but a rectangle is the only other target,
        // and only for another rectangle.
        if (other.collisionStyle != Circular) {
            return collisionStyle == Rect && other.collisionStyle == Rect && CheckRectHit(other, other.Size());
        }
        switch (collisionStyle) {
            case Circular: return checkHit(other, other.Size());
            case Rect: return CheckRectHitCircle(other, other.Size());
            case Sector: return CheckPieHit(other, other.Size());
            case HollowCircular: return CheckHollowHitCircle(other, other.Size());
        }
        return false;
    };
    if (!touches()) return false;
    // Only this entity's OnTrigger runs; the other one is not told.
    OnTrigger(other);
    return true;
}

bool Entity::checkHit(Entity& other, float otherSize) {
    const float reach = Size() + otherSize;
    const Vector3 offset = other._position - _position;
    const float distance = SqrLength(offset);
    // Called with the squared distance before the verdict, so for a miss too.
    OnCheckHit(other, distance);
    // Circles that just touch do not hit: sizes 1 and 2 at distance 3 give 9 < 9.
    return distance < Squared(reach) && std::abs(offset.x) < reach && std::abs(offset.y) < reach;
}

// `_hitDir` must have length 1 here, since `along` serves as a length. With `_hitRect` x = 1 and y
// = 3 and a circle of 0.5, a centred rectangle reaches 3.5 each way, one that starts at the
// position from 0 to 6.5, and both 1.5 sideways.
bool Entity::CheckRectHitCircle(Entity& other, float size) {
    const Vector2 offset(other._position - _position);
    const float along = Dot(offset, _hitDir);
    const bool within =
        _hitRect.z > forwardForHits ? along > 0 && along < 2 * _hitRect.y + size : std::abs(along) < _hitRect.y + size;
    return within && SqrLength(offset - along * _hitDir) < Squared(_hitRect.x + size);
}

bool Entity::CheckPieHit(Entity& other, float otherSize) {
    const Vector2 offset(other._position - _position);
    const float sqrRadius = Squared(otherSize);
    // For a sector the length of `_hitDir` is the radius, so the turned copies are the two edges
    // themselves.
    const float sqrReach = SqrLength(_hitDir);
    const float halfOpening = collisionAngle / 2;  // in radians: never turned into degrees and back
    const Vector2 left = RotatedByRadians(_hitDir, halfOpening);
    const Vector2 right = RotatedByRadians(_hitDir, -halfOpening);

    if (SqrLength(offset) <= sqrRadius) return Logged("圆心");
    if (SqrLength(offset - left) <= sqrRadius) return Logged("左顶点");
    if (SqrLength(offset - right) <= sqrRadius) return Logged("右顶点");
    // The centre lies between the edges; this test holds for openings up to half a turn. The
    // answer is final even when it is a miss: beyond the arc such a circle could reach an edge
    // only at its corner, which was tested above.
    if (Cross(right, offset) >= 0 && Cross(left, offset) <= 0) {
        return Logged("中间", SqrLength(offset) <= Squared(Length(_hitDir) + otherSize));
    }
    if (TouchesEdge(right, sqrReach, offset, sqrRadius)) return Logged("右边");
    if (TouchesEdge(left, sqrReach, offset, sqrRadius)) return Logged("左边");
    return false;
}

bool Entity::CheckHollowHitCircle(Entity& other, float otherSize) {
    const float distance = SqrLength(other._position - _position);
    // With a hollow of 4, a Size of 6 and a circle of 1, distances from 3 to 7 hit, both ends
    // included. A circle as large as the hollow never hits.
    if (_hollowSize > otherSize && distance >= Squared(_hollowSize - otherSize) &&
        distance <= Squared(Size() + otherSize)) {
        return true;
    }
    checkHit(other, otherSize);  // only for its call of OnCheckHit
    return false;
}

}  // namespace horde
