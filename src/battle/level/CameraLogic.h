/// Steers the battle scene's camera: it follows the hero, frames boss fights, stays inside the map and sweeps to a
/// boss that arrives. The plane is seen at 45 degrees, so the camera centres (x, y) from (x, y - Height, -Height).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class Camera;
class Entity;
class Player;
struct MonsterConfigData;

class CameraLogic final : public Component {
public:
    static constexpr float Height = 30;

    horde::Camera& Camera() const { return *_camera; }
    /// Half the height of the view.
    float ViewSize() const;
    /// Also fits the move area to the new view and sends GameEvent::CameraChange.
    void SetViewSize(float value);

    void FollowPlayer(const Player& player);
    void FollowBossFight(const Entity& boss, const Player& player);
    /// Makes `vector` a position that the camera may take.
    void AdjustDest(Vector3& vector) const;

    /// Where a point of the plane is on the screen, from 0 to 1 across it.
    Vector2 ViewPos(Vector2 position) const;
    /// The share of the view that a width and a height on the plane take.
    Vector2 ScreenRatio(float w, float h) const;

    /// The two halves of the sweep. They run in unscaled time, and each reports its end to the level manager.
    void CameraToBossEffect(const MonsterConfigData& cfg);
    void CameraFromBossEffect();

    float bossViewScale = 1.2f;  // the smallest view of a boss fight, over the scene's own
    float MaxViewScale = 1.8f;   // the largest, over the smallest
    float CameraViewMove = 10;   // zoom speed in a boss fight

    HORDE_MORE_FIELDS(Component, bossViewScale, MaxViewScale, CameraViewMove)

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Zoom(float step);
    void Glide(float step);

    horde::Camera* _camera = nullptr;
    Rect MoveArea;  // where the camera's x and y may go at this view size
    Vector3 dest;
    Vector3 now;
    float destView = 6;
    bool bInit = false;
    float initViewSize = 7;
    Vector3 lastPos;  // where the sweep began
    Vector3 originPos;
};

}  // namespace horde
