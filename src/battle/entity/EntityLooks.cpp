// The helpers for presentation and motion that entities share.
#include "battle/GameContext.h"
#include "battle/entity/Entity.h"
#include "battle/entity/EntityManager.h"
#include "battle/level/CameraLogic.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "framework/Debug.h"
#include "framework/Extension.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

// An amount from `unit` up to 1000 times `unit` is written with `suffix`.
struct Magnitude {
    int64_t unit;
    char suffix;
};
// Must stay in ascending order, because HurtText takes the first row whose range covers the
// amount.
constexpr Magnitude magnitudes[] = {{1'000, 'k'}, {1'000'000, 'm'}, {1'000'000'000, 'b'}};

bool LeavesArena(float coordinate, float direction, float min, float radius) {
    return (coordinate <= min + radius && direction < 0) || (coordinate >= -min - radius && direction > 0);
}

bool LeavesScreen(float view, float direction) {
    return (view < 0 && direction < 0) || (view > 1 && direction > 0);
}

}  // namespace

// 950 stays "950", 1234 gives "1.23k" and 45678 gives "45.7k". 345678 gives "345k", as that form
// divides whole numbers and cuts off the rest. From 1000 billion on, the text is "999b".
std::string Entity::HurtText(int64_t hurt) {
    if (hurt < magnitudes[0].unit) return fmt::format("{}", hurt);
    for (const auto [unit, suffix] : magnitudes) {
        const float quotient = static_cast<float>(hurt) / static_cast<float>(unit);
        if (hurt < 10 * unit) return fmt::format("{:.2f}{}", quotient, suffix);
        if (hurt < 100 * unit) return fmt::format("{:.1f}{}", quotient, suffix);
        if (hurt < 1000 * unit) return fmt::format("{}{}", hurt / unit, suffix);
    }
    return "999b";
}

// An instant kill passes an empty text, so its label carries the badge without a number.
void Entity::FlyHurt(int64_t hurt, DamageSkill blank, Damage damage) const {
    if (hurt <= 0) return Debug::LogError("伤害负数");
    GameContext::Entity().CreateLabel(_position, damage, blank == DamageSkill::Kill ? "" : HurtText(hurt), blank);
}

void Entity::Face(EFace face) {
    Node& body = Body();
    // Taken from y, which keeps its sign when the body turns; x is negative while it faces left.
    const float size = body.LocalScale().y;
    const Vector3 scale(face == EFace::Left ? -std::abs(size) : std::abs(size), size, size);
    if (scale != body.LocalScale()) body.SetLocalScale(scale);
}

void Entity::AdjustRotation() {
    Extension::LocalRotationX(GetNode(), slant);
}

bool Entity::ShowsOutlines() {
    return GameConfig::Debug && GameConfig::IsShowCollison;
}

void Entity::PlayAnimation(Animator* animator, std::string_view name, float speed) {
    if (!animator) return;
    animator->SetSpeed(speed);
    animator->Play(name);
}

void Entity::PlaySkAnimation(Skeleton* skeleton, std::string_view name, bool loop, float speed) {
    if (!skeleton) return;
    skeleton->SetAnimation(name, loop);
    skeleton->SetSpeed(speed);
}

void Entity::SetSkAnimationSpeed(Skeleton* skeleton, float speed) {
    if (skeleton) skeleton->SetSpeed(speed);
}

// Turns one axis per call. In a corner x turns first, and the next call, finding x inward, turns
// y.
bool Entity::CheckBoundaryReboud(Vector2& direction) const {
    if (LeavesArena(_position.x, direction.x, GameConfig::MinX, Size())) {
        direction.x = -direction.x;
    } else if (LeavesArena(_position.y, direction.y, GameConfig::MinY, Size())) {
        direction.y = -direction.y;
    } else {
        return false;
    }
    return true;
}

bool Entity::CheckScreenEdge(Vector3& direction) const {
    const Vector2 view = GameContext::camera->ViewPos(Vector2(_position));
    if (LeavesScreen(view.x, direction.x)) {
        direction *= Vector3(-1, 1, -1);
    } else if (LeavesScreen(view.y, direction.y)) {
        direction *= Vector3(1, -1, -1);
    } else {
        return false;
    }
    return true;
}

// Measures from pos1 to pos2 as directions from the origin, counter-clockwise in degrees.
// RadiansBetween has no sign, so the cross product supplies it: from (1, 0) to (0, -1) the angle
// is 90, the cross product -1 and the result 270.
float Entity::GetTargetAngle(Vector3 pos1, Vector3 pos2) {
    const Vector3 from = Normalized(pos1);
    const Vector3 to = Normalized(pos2);
    const float angle = RadiansBetween(from, to) * roundedDegreesPerRadian;
    return Cross(Vector2(from), Vector2(to)) < 0 ? 360 - angle : angle;
}

}  // namespace horde
