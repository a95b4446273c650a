/// Holds the joystick vector: the battle window writes it, and the hero reads it once a frame.
#pragma once

#include "engine/core/Math.h"
#include "framework/ITick.h"

namespace horde {

class MoveManager final : public ISceneManager {
public:
    Vector3 MoveThisFrame() const { return moveThisFrame; }
    void SetMoveThisFrame(Vector3 value) { moveThisFrame = value; }

    void Init() override {}
    void Enter() override {}
    void Tick() override {}
    void Reload() override {}
    void Exit() override {}

private:
    Vector3 moveThisFrame;
};

}  // namespace horde
