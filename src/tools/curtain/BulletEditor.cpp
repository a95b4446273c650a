#include "tools/curtain/BulletEditor.h"

#include "engine/Clock.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"

namespace horde {
namespace {

constexpr float upward = 90;
constexpr float millisecondsPerSecond = 1000;

}  // namespace

HORDE_COMPONENT(BulletEditor);

int64_t BulletEditor::GetTimeStamp() {
    return Clock::UtcMilliseconds();
}

void BulletEditor::Play(const Barrage& curtain) {
    Clear();
    Tick();  // so that the curtain's first step is measured from now
    record = curtain;
    shooter.emplace().Set(bullet, ray, *root);
    shooter->Start(0, record, Vector2(cannon->Position()), upward, nullptr, nullptr);
}

void BulletEditor::Tick() {
    const int64_t now = GetTimeStamp();
    const int64_t elapsed = now - std::exchange(time, now);  // while paused too, so that nothing is caught up on
    if (!bPause && elapsed > 0 && shooter) shooter->Tick(static_cast<float>(elapsed) / millisecondsPerSecond);
}

void BulletEditor::Clear() {
    if (!root) root = &Require(Scene::Current().FindNamed("root"), "node \"root\"");
    shooter.reset();
    while (root->ChildCount() > 0) root->Children().back()->DestroyNow();
}

}  // namespace horde
