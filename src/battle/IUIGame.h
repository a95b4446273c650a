/// What a battle needs of its window and of the arrow that points at a chest. The hot-update module implements both.
#pragma once

#include "engine/core/Math.h"

namespace horde {

class Node;

/// Implemented by the Entry of the template "BoxGuider".
class IBoxGuider {
public:
    virtual ~IBoxGuider() = default;

    /// `view` is where the chest lies, in viewport coordinates.
    virtual void Show(Vector2 view) = 0;
    /// Hands the arrow back to its pool.
    virtual void Recycle() = 0;
    virtual void Hide() = 0;
    virtual void Set(Node& parent) = 0;
};

class IUIGame {
public:
    virtual ~IUIGame() = default;

    /// Once in each unpaused frame, after the battle's managers.
    virtual void GameTick(float dt) = 0;
    virtual void ShowBoxGuider(IBoxGuider& guide) = 0;
};

}  // namespace horde
