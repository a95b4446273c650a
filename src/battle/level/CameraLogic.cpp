/*
 * Works out a wanted position and view size late in the frame, then lets the camera approach both
 * at limited speed. OnLateUpdate picks the framing for the hero or for a boss fight, which only
 * fills dest and destView; Zoom and Glide then do the moving. The boss sweep drives the same node
 * with tweens, so OnLateUpdate stands aside while bossEnterEffect is set, and calls to the level
 * manager join the two halves of the sweep.
 */
#include "battle/level/CameraLogic.h"

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "engine/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainTimeManager.h"

namespace horde {
namespace {

constexpr float zoomTolerance = 0.001f;

Vector2 ScreenSize() {
    return Vector2(Engine::Current().GetInput().screenSize);
}

/// A view that is larger than the map turns the range inside out; it then stays in the middle.
float ClampOrCenter(float value, float low, float high) {
    // A half width of 12 on a map from -10 to 10 gives low 2 and high -2, hence 0.
    return low > high ? (low + high) / 2 : Clamp(value, low, high);
}

Vector3 LookingAt(const Player& player) {
    return {player.Position().x, player.Position().y - CameraLogic::Height, -CameraLogic::Height};
}

Tween Sweep(Node& camera, Vector3 to) {
    return Tween::Move(camera, to, GameConfig::BossCameraMoveTime).SetEase(Ease::InSine);
}

}  // namespace

HORDE_COMPONENT(CameraLogic);

void CameraLogic::OnCreate() {
    _camera = &GetNode().GetComponent<horde::Camera>();
    initViewSize = _camera->orthographicSize;
    originPos = now = Vector3(Vector2(GetNode().Position()), -Height);
}

float CameraLogic::ViewSize() const {
    return _camera->orthographicSize;
}

void CameraLogic::SetViewSize(float value) {
    using namespace GameConfig;
    _camera->orthographicSize = value;
    const Vector2 screen = ScreenSize();
    const Vector2 margin{value / screen.y * screen.x, value / Sqrt2};
    // Both y limits are lowered by Height because the camera sits that far below the point it
    // looks at. The right limit mirrors MapMinX, so the map has to be symmetric in x.
    MoveArea = {{margin.x + MapMinX, margin.y + MapMinY - CameraLogic::Height},
                {-MapMinX - margin.x, MapMaxY - margin.y - CameraLogic::Height}};
    AppContext::Event().Dispatch(GameEvent::CameraChange);
}

void CameraLogic::AdjustDest(Vector3& vector) const {
    vector = {ClampOrCenter(vector.x, MoveArea.min.x, MoveArea.max.x),
              ClampOrCenter(vector.y, MoveArea.min.y, MoveArea.max.y), -Height};
}

void CameraLogic::FollowPlayer(const Player& player) {
    dest = LookingAt(player);
    destView = initViewSize + GameContext::Level().viewAdjust;
}

void CameraLogic::FollowBossFight(const Entity& boss, const Player& player) {
    dest = LookingAt(player);
    const Vector2 screen = ScreenSize();
    const Vector2 reach = Vector2(boss.Position() - player.Position()) + boss.Size() / 2;
    // A sideways reach is scaled by the screen's aspect, as the view size is half a height: 4.5
    // across on a 1080 by 1920 screen needs 8.
    const float needed = std::max(std::abs(reach.x) * screen.y / screen.x, std::abs(reach.y) / GameConfig::Sqrt2);
    const float smallest = initViewSize * bossViewScale;
    // With a scene view of 7 and the default scales this stays between 8.4 and 15.12. The waves'
    // viewAdjust plays no part here.
    destView = Clamp(GameConfig::ViewExtra + needed, smallest, smallest * MaxViewScale);
}

void CameraLogic::OnLateUpdate() {
    const EntityManager& entities = GameContext::Entity();
    if (entities.bossEnterEffect || !entities.player) return;
    if (entities.nowBoss) {
        FollowBossFight(*entities.nowBoss, *entities.player);
    } else {
        FollowPlayer(*entities.player);
    }

    // The first frame takes its view size at once; later frames approach it.
    if (std::exchange(bInit, true)) {
        const float dt = AppContext::Time().deltaTime();
        // Zoom goes first, since it may refit the MoveArea that Glide clamps to.
        Zoom(dt * (entities.nowBoss ? CameraViewMove : GameConfig::NormalWaveCameraMove));
        Glide(dt * GameConfig::CameraMove);
    } else {
        SetViewSize(destView);
    }
    GetNode().SetPosition(now);
}

void CameraLogic::Zoom(float step) {
    const float view = ViewSize();
    // Within the tolerance nothing is set, which spares a CameraChange event in every frame at
    // rest.
    if (std::abs(destView - view) >= zoomTolerance) SetViewSize(Clamp(destView, view - step, view + step));
}

void CameraLogic::Glide(float step) {
    AdjustDest(dest);
    // Landing on dest when the step reaches it prevents overshoot, and keeps a zero vector out of
    // Normalized.
    now = step >= Distance(now, dest) ? dest : now + Normalized(dest - now) * step;
    // A zoom may have shrunk the area and left the old position outside it, even when dest is
    // inside.
    AdjustDest(now);
}

Vector2 CameraLogic::ViewPos(Vector2 position) const {
    return Vector2(_camera->WorldToViewport(Vector3(position, 0)));
}

Vector2 CameraLogic::ScreenRatio(float w, float h) const {
    const float viewHeight = 2 * ViewSize();
    const float viewWidth = viewHeight * static_cast<float>(GameConfig::Width) / static_cast<float>(GameConfig::Height);
    return {w / viewWidth, h / GameConfig::Sqrt2 / viewHeight};
}

// The callback keeps a reference to cfg, so the row has to outlive the sweep. Needs nowBoss to be
// set.
void CameraLogic::CameraToBossEffect(const MonsterConfigData& cfg) {
    lastPos = GetNode().Position();
    // Bosses arrive at the origin, where the sign of their position does not show.
    Tween::Sequence(*this)
        .Append(Sweep(GetNode(), originPos - GameContext::Entity().nowBoss->Position()))
        .AppendInterval(GameConfig::BossCameraStopTime)
        .SetUnscaled()
        .OnComplete([&cfg] { GameContext::Level().BossEnterAnimationComplete(cfg); });
}

void CameraLogic::CameraFromBossEffect() {
    Sweep(GetNode(), lastPos).SetUnscaled().OnComplete([] { GameContext::Level().BossDrawComplete(); });
}

}  // namespace horde
