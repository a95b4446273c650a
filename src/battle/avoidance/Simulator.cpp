/*
 * Runs the crowd one step at a time: it drops deleted agents, rebuilds the agent tree, gathers for
 * each agent the edges and agents near it, turns them into constraint lines, lets the solver pick
 * a velocity, and finally moves everyone. Neighbours and lines lie in arrays shared by all agents,
 * each of which holds slices of them that stay valid until the next step. Trees and neighbour
 * lists refer to agents by index, so agents leave the list only at the start of a step, just
 * before all of these are made anew. Obstacles take effect through `processObstacles`, which has
 * to be called after they change.
 */
#include "battle/avoidance/Simulator.h"

#include <algorithm>

#include "battle/avoidance/Constraints.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/managers/MainTimeManager.h"

namespace horde::avoidance {
namespace {

// Serves both as the limit below which a wish counts as standing still and as the longest nudge it
// then gets.
constexpr float standstillSpeed = 0.001f;
/// Agents look for obstacles as far ahead as this speed would take them, whatever their own.
constexpr float obstacleSearchSpeed = 3;

Agent MakeAgent(float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst, float radius,
                float maxSpeed, Vector2 velocity) {
    // The number and the position are left for Add to fill in.
    return {.velocity_ = velocity,
            .radius_ = radius,
            .maxSpeed_ = maxSpeed,
            .neighborDist_ = neighborDist,
            .timeHorizon_ = timeHorizon,
            .timeHorizonObst_ = timeHorizonObst,
            .maxNeighbors_ = maxNeighbors};
}

// Slices hold offsets, not pointers, because the shared arrays may move in memory while a step is
// still filling them.
template <class T>
std::span<const T> View(const std::vector<T>& all, Slice slice) {
    return std::span(all).subspan(slice.first, slice.count);
}

template <class T>
Slice TailFrom(const std::vector<T>& all, size_t first) {
    return {static_cast<int>(first), static_cast<int>(all.size() - first)};
}

int NeighborIndex(std::span<const Neighbor> neighbors, int neighborNo) {
    // A neighbour number outside the agent's own slice is an error, unlike an unknown agent
    // number, which the getters answer with zero.
    if (neighborNo < 0 || neighborNo >= std::ssize(neighbors)) Fail("the agent has no neighbour {}", neighborNo);
    return neighbors[neighborNo].index;
}

}  // namespace

Simulator& Simulator::Instance() {
    // Never destroyed: entities may still give up their agents while the program exits.
    static Simulator& instance = *new Simulator;
    return instance;
}

void Simulator::doStep() {
    doStep(AppContext::Time().deltaTime());
}

void Simulator::doStep(float timeStep) {
    agents_.RemoveMarked();
    ForgetLastStep();
    const std::span<Agent> agents = agents_.All();
    kdTree_.buildAgentTree(agents);
    // Written this way round so that NaN stops here too. By now the deleted agents are gone and
    // the tree is fresh, so a step of 0 still brings `queryNearAgent` up to date.
    if (!(timeStep > 0)) return;

    // The choices are independent. In the tree's order, each search takes much the same path as the one before.
    for (const KdTree::Item& item : kdTree_.Items()) {
        Agent& agent = agents[item.index];
        FindObstacleNeighbors(agent);
        FindAgentNeighbors(agent, item.index);
        computeNewVelocity(agent, timeStep);
    }
    // Nobody moves until all have chosen, so every choice is made from the same positions and
    // velocities, whatever the order.
    for (Agent& agent : agents) Move(agent, timeStep);
}

void Simulator::ForgetLastStep() {
    // FindAgentNeighbors uses a boss's index unchecked, so bosses that have just been removed must
    // go first.
    std::erase_if(boss, [this](int agentNo) { return agents_.IndexOf(agentNo) < 0; });
    nearAgents.clear();
    nearEdges.clear();
    lines.clear();
    // The old slices would point past the end of the emptied arrays. Agents for which no
    // neighbours are gathered keep these empty ones.
    for (Agent& agent : agents_.All()) agent.agentNeighbors_ = agent.obstacleNeighbors_ = agent.constraintLines_ = {};
}

void Simulator::FindObstacleNeighbors(Agent& agent) {
    const size_t first = nearEdges.size();
    // With a horizon of 2 seconds and a radius of 0.5, edges are sought within 2 * 3 + 0.5 = 6.5.
    const float range = agent.timeHorizonObst_ * obstacleSearchSpeed + agent.radius_;
    obstacleTree_.computeObstacleNeighbors(agent.position_, sqr(range), nearEdges);
    agent.obstacleNeighbors_ = TailFrom(nearEdges, first);
}

void Simulator::FindAgentNeighbors(Agent& agent, int index) {
    // A player gets no agent neighbours, so only obstacles and its own top speed restrain it.
    // Others may still find it as their neighbour.
    if (agent._isPlayer || agent.maxNeighbors_ <= 0) return;
    const size_t first = nearAgents.size();
    // Makes room for the largest number at once: `nearest` writes through a span, which would
    // dangle if the array grew meanwhile. The unused places are given back below.
    nearAgents.resize(first + agent.maxNeighbors_);
    const std::span<Neighbor> room = std::span(nearAgents).subspan(first);
    NearestAgents nearest(room, sqr(agent.neighborDist_), index);

    // The tree offers a boss within range once more, so that it can take two places.
    for (const int agentNo : boss) {
        const int bossIndex = agents_.IndexOf(agentNo);
        nearest.Take({SqrLength(agents_.All()[bossIndex].position_ - agent.position_), bossIndex});
    }
    kdTree_.computeAgentNeighbors(agent.position_, nearest);
    nearAgents.resize(first + nearest.Count());
    agent.agentNeighbors_ = TailFrom(nearAgents, first);
}

void Simulator::computeNewVelocity(Agent& agent, float timeStep) {
    const size_t first = lines.size();
    // Made anew at each use, since adding a line may move the array.
    const auto ownLines = [&] { return std::span<const Line>(lines).subspan(first); };
    const auto keep = [&](const std::optional<Line>& line) {
        if (line) lines.push_back(*line);
    };

    // The obstacle lines must come first: the solver treats the leading `obstacleLines` as hard
    // and gives way only on those after them.
    for (const Neighbor& edge : View(nearEdges, agent.obstacleNeighbors_)) {
        keep(LineAgainstEdge(agent, obstacleTree_.Vertices(), edge.index, ownLines()));
    }
    const size_t obstacleLines = ownLines().size();
    // A dying agent ignores the others and is held by obstacles alone.
    if (!agent.bDie) {
        for (const Neighbor& other : View(nearAgents, agent.agentNeighbors_)) {
            keep(LineAgainstAgent(agent, agents_.All()[other.index], timeStep));
        }
    }
    agent.constraintLines_ = TailFrom(lines, first);
    agent.newVelocity_ = solver.Solve(ownLines(), obstacleLines, agent.maxSpeed_, agent.prefVelocity_);
}

void Simulator::Move(Agent& agent, float timeStep) const {
    // A position that is not a number would never recover, so an absurd step or wish moves nobody.
    const bool sane = std::isfinite(SqrLength(agent.newVelocity_ * timeStep));
    agent.velocity_ = sane ? agent.newVelocity_ : Vector2();

    // Walls are seen only from close by, and one long stride would pass right through.
    const Vector2 target = agent.position_ + agent.velocity_ * timeStep;
    // The velocity is cut, not just the stride, so the velocity reported afterwards is the one
    // really travelled. At speed 4 with half the way free, it becomes 2.
    agent.velocity_ *= obstacleTree_.FreeShare(agent.position_, target, agent.radius_);
    agent.position_ += agent.velocity_ * timeStep;
}

// The agent counter is static and runs on, so numbers from before are not given to new agents.
void Simulator::Clear() {
    *this = Simulator();
}

void Simulator::setAgentDefaults(float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst,
                                 float radius, float maxSpeed, Vector2 velocity) {
    defaultAgent_ = MakeAgent(neighborDist, maxNeighbors, timeHorizon, timeHorizonObst, radius, maxSpeed, velocity);
}

int Simulator::addAgent(Vector2 position) {
    return defaultAgent_ ? Add(*defaultAgent_, position) : -1;
}

int Simulator::addAgent(Vector2 position, float neighborDist, int maxNeighbors, float timeHorizon,
                        float timeHorizonObst, float radius, float maxSpeed, Vector2 velocity) {
    return Add(MakeAgent(neighborDist, maxNeighbors, timeHorizon, timeHorizonObst, radius, maxSpeed, velocity),
               position);
}

// The new agent enters the tree at the next step, and `queryNearAgent` does not find it until
// then.
int Simulator::Add(Agent agent, Vector2 position) {
    agent.id_ = s_totalID++;
    agent.position_ = position;
    agents_.Add(agent);
    return agent.id_;
}

void Simulator::addBoss(int agentNo) {
    // An unknown number is ignored, and so is one already listed, which would otherwise be offered
    // to every agent twice.
    if (agents_.IndexOf(agentNo) >= 0 && std::ranges::find(boss, agentNo) == boss.end()) boss.push_back(agentNo);
}

void Simulator::removeBoss(int agentNo) {
    std::erase(boss, agentNo);
}

void Simulator::setAgentPrefVelocity(int agentNo, Vector2 prefVelocity) {
    const int index = agents_.IndexOf(agentNo);
    if (index < 0) return;
    // Each axis is tested alone: (0.0005, 0) is nudged, while (0.002, 0) is kept as it is.
    if (std::abs(prefVelocity.x) <= standstillSpeed && std::abs(prefVelocity.y) <= standstillSpeed) {
        AdjustVector(prefVelocity, standstillSpeed);
    }
    agents_.All()[index].prefVelocity_ = prefVelocity;
}

void Simulator::setAgentRate(int agentNo, float rate, bool isPlayer) {
    Set(agentNo, &Agent::_rate, rate);
    Set(agentNo, &Agent::_isPlayer, isPlayer);
}

// The span looks into the step's shared array, so it must not be kept beyond the next step.
std::span<const Line> Simulator::getAgentConstraintLines(int agentNo) const {
    return View(lines, Get(agentNo, &Agent::constraintLines_));
}

int Simulator::getAgentAgentNeighbor(int agentNo, int neighborNo) const {
    // Checked first, because an unknown agent has an empty slice and any neighbour number would
    // then fail.
    if (agents_.IndexOf(agentNo) < 0) return 0;
    return agents_.All()[NeighborIndex(View(nearAgents, Get(agentNo, &Agent::agentNeighbors_)), neighborNo)].id_;
}

int Simulator::getAgentObstacleNeighbor(int agentNo, int neighborNo) const {
    if (agents_.IndexOf(agentNo) < 0) return 0;
    // The answer is a vertex number in the tree's own copy of the obstacles, as of the last
    // `processObstacles`.
    return NeighborIndex(View(nearEdges, Get(agentNo, &Agent::obstacleNeighbors_)), neighborNo);
}

int Simulator::queryNearAgent(Vector2 point, float radius) const {
    Neighbor found;
    NearestAgents nearest({&found, 1}, sqr(radius));
    kdTree_.computeAgentNeighbors(point, nearest);
    return nearest.Count() > 0 ? agents_.All()[found.index].id_ : -1;
}

void Simulator::processObstacles() {
    // Without this, the pieces cut for the previous tree would be cut again, and the list would
    // grow with every rebuild.
    obstacles_.UndoCuts();
    obstacleTree_.buildObstacleTree(obstacles_);
}

bool Simulator::queryVisibility(Vector2 point1, Vector2 point2, float radius) const {
    return obstacleTree_.queryVisibility(point1, point2, radius);
}

void Simulator::AdjustVector(Vector2& vector, float distance) {
    const float angle = 2 * pi * Random::Range(0.0f, 1.0f);
    // The length is drawn evenly from 0 to `distance`, so results gather around the starting point
    // rather than filling the disc evenly.
    const float length = distance * Random::Range(0.0f, 1.0f);
    vector += Vector2(std::cos(angle), std::sin(angle)) * length;
}

}  // namespace horde::avoidance
