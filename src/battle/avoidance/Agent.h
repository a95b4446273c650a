/// One body in the crowd. A plain value: the simulator keeps all of them in one array.
#pragma once

#include "engine/core/Math.h"

namespace horde::avoidance {

/// An agent or an obstacle edge near an agent, by its place in the array that holds it.
struct Neighbor {
    float distSq = 0;
    int index = 0;
};

/// An agent's share of an array that the simulator refills at every step.
struct Slice {
    int first = 0;
    int count = 0;
};

struct Agent {
    /// The radius that other agents keep clear of. Obstacles see `radius_` alone.
    float CrowdRadius() const { return radius_ + extraSqueeze; }

    Vector2 position_;
    Vector2 velocity_;
    Vector2 prefVelocity_;
    Vector2 newVelocity_;
    float radius_ = 0;
    float extraSqueeze = 0;
    float _rate = 1;  // gives way to higher rates, shares with its own and ignores lower ones
    float maxSpeed_ = 0;
    float neighborDist_ = 0;
    float timeHorizon_ = 0;      // seconds of look-ahead against agents
    float timeHorizonObst_ = 0;  // and against obstacles
    int maxNeighbors_ = 0;
    int id_ = 0;
    bool _isPlayer = false;  // avoids obstacles only
    bool bDie = false;       // avoids obstacles only, and nobody avoids it
    bool needDelete_ = false;

    Slice agentNeighbors_;
    Slice obstacleNeighbors_;
    Slice constraintLines_;
};

}  // namespace horde::avoidance
