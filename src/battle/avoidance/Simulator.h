/// Crowd avoidance. Entities say where they want to go; each step moves their agents as near to that as the other
/// agents and the obstacles allow. An agent is addressed by a number that is never given twice in a run.
///
/// For a number that is not live, -1 among them, setters do nothing and getters answer zero.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "battle/avoidance/AgentList.h"
#include "battle/avoidance/KdTree.h"
#include "battle/avoidance/ObstacleTree.h"
#include "battle/avoidance/VelocitySolver.h"

namespace horde::avoidance {

class Simulator {
public:
    /// The game's one simulator.
    static Simulator& Instance();

    /// Steps by the time manager's frame delta.
    void doStep();
    /// Removes the deleted agents and then, if `timeStep` is above 0, moves the others.
    void doStep(float timeStep);
    /// Forgets the agents, their defaults and the obstacles.
    void Clear();

    void setAgentDefaults(float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst, float radius,
                          float maxSpeed, Vector2 velocity);
    /// The new agent's number, or -1 before there are defaults.
    int addAgent(Vector2 position);
    int addAgent(Vector2 position, float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst,
                 float radius, float maxSpeed, Vector2 velocity);
    /// The agent can still be addressed until the next step.
    void delAgent(int agentNo) { Set(agentNo, &Agent::needDelete_, true); }
    int getNumAgents() const { return static_cast<int>(agents_.All().size()); }

    /// A boss is offered to every agent as a neighbour, however far away it is.
    void addBoss(int agentNo);
    void removeBoss(int agentNo);
    void ClearBoss() { boss.clear(); }

    /// A velocity of next to nothing is given a tiny random nudge, which breaks stand-offs.
    void setAgentPrefVelocity(int agentNo, Vector2 prefVelocity);
    void setAgentRate(int agentNo, float rate, bool isPlayer);
    void SetAgentDie(int agentNo, bool bDie) { Set(agentNo, &Agent::bDie, bDie); }
    void setAgentExtraSqueeze(int agentNo, float extra) { Set(agentNo, &Agent::extraSqueeze, extra); }
    void setAgentMaxSpeed(int agentNo, float maxSpeed) { Set(agentNo, &Agent::maxSpeed_, maxSpeed); }
    void setAgentRadius(int agentNo, float radius) { Set(agentNo, &Agent::radius_, radius); }
    void setAgentMaxNeighbors(int agentNo, int count) { Set(agentNo, &Agent::maxNeighbors_, count); }
    void setAgentNeighborDist(int agentNo, float distance) { Set(agentNo, &Agent::neighborDist_, distance); }
    void setAgentPosition(int agentNo, Vector2 position) { Set(agentNo, &Agent::position_, position); }
    void setAgentTimeHorizon(int agentNo, float seconds) { Set(agentNo, &Agent::timeHorizon_, seconds); }
    void setAgentTimeHorizonObst(int agentNo, float seconds) { Set(agentNo, &Agent::timeHorizonObst_, seconds); }
    void setAgentVelocity(int agentNo, Vector2 velocity) { Set(agentNo, &Agent::velocity_, velocity); }

    Vector2 getAgentPosition(int agentNo) const { return Get(agentNo, &Agent::position_); }
    Vector2 getAgentPrefVelocity(int agentNo) const { return Get(agentNo, &Agent::prefVelocity_); }
    Vector2 getAgentVelocity(int agentNo) const { return Get(agentNo, &Agent::velocity_); }
    float getAgentMaxSpeed(int agentNo) const { return Get(agentNo, &Agent::maxSpeed_); }
    float getAgentRadius(int agentNo) const { return Get(agentNo, &Agent::radius_); }
    float getAgentNeighborDist(int agentNo) const { return Get(agentNo, &Agent::neighborDist_); }
    int getAgentMaxNeighbors(int agentNo) const { return Get(agentNo, &Agent::maxNeighbors_); }
    float getAgentTimeHorizon(int agentNo) const { return Get(agentNo, &Agent::timeHorizon_); }
    float getAgentTimeHorizonObst(int agentNo) const { return Get(agentNo, &Agent::timeHorizonObst_); }

    // What the last step found. Neighbours come nearest first.
    std::span<const Line> getAgentConstraintLines(int agentNo) const;
    int getAgentNumAgentNeighbors(int agentNo) const { return Get(agentNo, &Agent::agentNeighbors_).count; }
    int getAgentNumObstacleNeighbors(int agentNo) const { return Get(agentNo, &Agent::obstacleNeighbors_).count; }
    int getAgentAgentNeighbor(int agentNo, int neighborNo) const;
    int getAgentObstacleNeighbor(int agentNo, int neighborNo) const;
    /// The agent that was nearest to `point` when the last step began, or -1 when none was within `radius`.
    int queryNearAgent(Vector2 point, float radius) const;

    /// Counter-clockwise, a polygon keeps agents out; clockwise, it keeps them in. Answers its number, or -1 for fewer
    /// than two points.
    int addObstacle(std::span<const Vector2> vertices) { return obstacles_.AddPolygon(vertices); }
    void RemoveObstacle(int obstacleNo) { obstacles_.RemovePolygon(obstacleNo); }
    /// Puts the additions and removals of obstacles into effect.
    void processObstacles();
    bool queryVisibility(Vector2 point1, Vector2 point2, float radius) const;
    int getNumObstacleVertices() const { return obstacles_.Count(); }
    Vector2 getObstacleVertex(int vertexNo) const { return obstacles_.At(vertexNo).point_; }
    int getNextObstacleVertexNo(int vertexNo) const { return obstacles_.At(vertexNo).next_; }
    int getPrevObstacleVertexNo(int vertexNo) const { return obstacles_.At(vertexNo).previous_; }

    /// Moves `vector` by up to `distance` in a random direction.
    static void AdjustVector(Vector2& vector, float distance);

private:
    template <class T>
    void Set(int agentNo, T Agent::*field, T value) {
        if (const int index = agents_.IndexOf(agentNo); index >= 0) agents_.All()[index].*field = value;
    }

    template <class T>
    T Get(int agentNo, T Agent::*field) const {
        const int index = agents_.IndexOf(agentNo);
        return index >= 0 ? agents_.All()[index].*field : T();
    }

    int Add(Agent agent, Vector2 position);
    void ForgetLastStep();
    void FindObstacleNeighbors(Agent& agent);
    void FindAgentNeighbors(Agent& agent, int index);
    void computeNewVelocity(Agent& agent, float timeStep);
    void Move(Agent& agent, float timeStep) const;

    static inline int s_totalID = 0;

    AgentList agents_;
    std::optional<Agent> defaultAgent_;
    std::vector<int> boss;  // agent numbers
    KdTree kdTree_;
    ObstacleList obstacles_;
    ObstacleTree obstacleTree_;
    VelocitySolver solver;

    // Refilled at every step; each agent has a slice of each.
    std::vector<Neighbor> nearAgents;
    std::vector<Neighbor> nearEdges;
    std::vector<Line> lines;
};

}  // namespace horde::avoidance
