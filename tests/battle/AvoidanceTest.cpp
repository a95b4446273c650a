/*
 * Drives the crowd Simulator on its own, without a battle, and checks the positions, velocities,
 * neighbours and lines it reports. The fixture holds one Simulator and one seeded dice; its
 * helpers add agents and boxes, tests hand out wished velocities, and steps turn those into moves.
 * Obstacles take effect through `processObstacles`, so `AddBox` calls it itself and a test that
 * removes one must call it afterwards.
 */
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "battle/avoidance/Simulator.h"
#include "engine/core/Random.h"

namespace horde::avoidance {
namespace {

constexpr float frame = 1.0f / 60;
constexpr Vector2 arenaCorner(7.1f, 10.8f);

class Avoidance : public testing::Test {
protected:
    // In order: neighbours are sought within 2 units and at most 4 are kept, the look-ahead is 0.5
    // s for agents and 0.01 s for walls, the radius is 0.25 and the top speed 5. Many distances
    // expected below follow from that radius.
    Avoidance() { crowd.setAgentDefaults(2, 4, 0.5f, 0.01f, 0.25f, 5, {}); }

    int Add(Vector2 position, Vector2 wish = {}) {
        const int agent = crowd.addAgent(position);
        crowd.setAgentPrefVelocity(agent, wish);
        return agent;
    }

    /// Solid when `half` has two positive parts; an enclosure when one is negative.
    int AddBox(Vector2 center, Vector2 half) {
        const Vector2 mirrored(half.x, -half.y);
        // The order of the corners decides which side is solid. A half of (0.5, 0.5) starts at the
        // lower left and runs counterclockwise, a solid box; (7.1, -10.8) starts at the upper left
        // and runs clockwise, which keeps agents inside.
        const int box =
            crowd.addObstacle(std::array{center - half, center + mirrored, center + half, center - mirrored});
        crowd.processObstacles();
        return box;
    }

    void AddArena() { AddBox({}, {arenaCorner.x, -arenaCorner.y}); }
    Vector2 At(int agent) const { return crowd.getAgentPosition(agent); }
    Vector2 RandomPoint() { return {dice.Range(-7.0f, 7.0f), dice.Range(-10.0f, 10.0f)}; }

    void Run(int frames) {
        while (frames-- > 0) crowd.doStep(frame);
    }

    Simulator crowd;
    RandomSource dice{7};
};

TEST_F(Avoidance, ACrowdSwapsSidesAcrossACircleWithoutOverlap) {
    constexpr int count = 24;
    std::vector<int> agents;
    std::vector<Vector2> goals;
    for (int i = 0; i < count; ++i) {
        // From a perfect circle they would arrive together and lock into a ring.
        goals.push_back(Rotated(Vector2(dice.Range(5.0f, 7.0f), 0), 360.0f * i / count));
        agents.push_back(Add(-goals.back()));
    }
    float closest = infinity;
    for (int step = 0; step < 1800; ++step) {
        for (int i = 0; i < count; ++i) {
            const Vector2 way = goals[i] - At(agents[i]);
            // The wished speed is 2 until the last unit and then shrinks with the distance, 1 at
            // half a unit, so that an agent settles on its goal instead of overshooting it.
            crowd.setAgentPrefVelocity(agents[i], 2.0f * (Length(way) > 1 ? Normalized(way) : way));
            for (int j = 0; j < i; ++j) closest = std::min(closest, Distance(At(agents[i]), At(agents[j])));
        }
        Run(1);
    }
    // Two bodies of radius 0.25 touch at 0.5; a twentieth of a unit is tolerated.
    EXPECT_GT(closest, 0.45f);
    for (int i = 0; i < count; ++i) EXPECT_LT(Distance(At(agents[i]), goals[i]), 0.1f) << i;
}

TEST_F(Avoidance, RatesDecideWhoGivesWay) {
    // The shares are multiples of the sideways speed that two equals take. With "higher", the
    // agent of rate 2 keeps its line (0) and the other does the work of both (2).
    struct Case {
        const char* name;
        float rate;
        bool isPlayer;
        bool dying;
        float ownShare;
        float otherShare;
    };
    float halfSwerve = 0;
    for (const Case& c : {Case{"equal", 1, false, false, 1, 1}, Case{"higher", 2, false, false, 0, 2},
                          Case{"hero", 1, true, false, 0, 1}, Case{"dying", 1, false, true, 0, 0}}) {
        const int own = Add({-0.6f, 0.05f}, {2, 0});
        const int other = Add({0.6f, -0.05f}, {-2, 0});
        crowd.setAgentVelocity(own, {2, 0});
        crowd.setAgentVelocity(other, {-2, 0});
        crowd.setAgentRate(own, c.rate, c.isPlayer);
        crowd.SetAgentDie(own, c.dying);
        Run(1);
        // The first case sets the unit for the rest, so "equal" has to stay at the head of the
        // list.
        if (halfSwerve == 0) halfSwerve = crowd.getAgentVelocity(own).y;
        EXPECT_NEAR(crowd.getAgentVelocity(own).y, halfSwerve * c.ownShare, 1e-4f) << c.name;
        EXPECT_NEAR(crowd.getAgentVelocity(other).y, -halfSwerve * c.otherShare, 1e-4f) << c.name;
        crowd.delAgent(own);
        crowd.delAgent(other);
    }
    EXPECT_GT(halfSwerve, 0.1f);
}

TEST_F(Avoidance, NobodyLeavesTheArenaOrEntersAPillarAtAnySpeedOrFrameLength) {
    AddArena();
    AddBox({2, 3}, {0.5f, 0.5f});
    // The pillar less a thousandth on each side, so that an agent resting exactly on its edge does
    // not count as inside.
    const Rect pillar{{1.501f, 2.501f}, {2.499f, 3.499f}};
    std::vector<int> agents{Add(arenaCorner), Add({-arenaCorner.x, 0}), Add({}), Add({})};
    while (agents.size() < 40) {
        if (const Vector2 point = RandomPoint(); !pillar.Contains(point)) agents.push_back(Add(point));
    }
    for (const float speed : {3.0f, 40.0f, 1000.0f}) {
        // At speed 1000 a single frame covers 16.7 units, more than the arena's width of 14.2. The
        // lengths 0 and 1e-30 catch a division by the time step.
        for (const float delta : {frame, 0.1f, 0.0f, 1e-30f, 2.0f}) {
            for (int step = 0; step < 40; ++step) {
                for (const int agent : agents) {
                    const Vector2 heading = agent % 4 == 0 ? arenaCorner - At(agent) : RandomPoint();
                    crowd.setAgentMaxSpeed(agent, speed);
                    if (step % 10 == 0) crowd.setAgentPrefVelocity(agent, Normalized(heading) * speed);
                }
                crowd.doStep(delta);
                for (const int agent : agents) {
                    const Vector2 at = At(agent);
                    ASSERT_TRUE(std::abs(at.x) <= arenaCorner.x && std::abs(at.y) <= arenaCorner.y &&
                                !pillar.Contains(at))
                        << at.x << ", " << at.y << " at speed " << speed << ", delta " << delta;
                }
            }
        }
    }
}

TEST_F(Avoidance, AnAgentSlidesAlongAWallAndRoundACorner) {
    AddArena();
    const int pillar = AddBox({0, 0}, {0.5f, 0.5f});
    // The wall stops the centre at 7.1 - 0.25 = 6.85, while the upward half of the wish goes on
    // undiminished: 2 units a second for 2 seconds make 4.
    const int alongWall = Add({6.5f, 0}, {2, 2});
    // The pillar's top is at 0.5, so a centre at 0.65 is a tenth too low to pass and has to climb
    // to about 0.75.
    const int pastCorner = Add({-2, 0.65f}, {2, 0});
    const int blocked = Add({0, -2}, {0, 2});
    Run(120);
    EXPECT_NEAR(At(alongWall).x, arenaCorner.x - 0.25f, 0.03f);
    EXPECT_NEAR(At(alongWall).y, 4, 0.01f);
    EXPECT_GT(At(pastCorner).x, 1.5f);
    EXPECT_GT(At(pastCorner).y, 0.72f);
    EXPECT_NEAR(At(blocked).y, -0.75f, 0.03f);

    // With the pillar gone, the waiting agent walks 2 units in a second, from -0.75 to about 1.25.
    crowd.RemoveObstacle(pillar);
    crowd.processObstacles();
    Run(60);
    EXPECT_GT(At(blocked).y, 1);
}

TEST_F(Avoidance, AStepOfNoTimeOnlyRemoves) {
    const int first = Add({0, 0}, {1, 0});
    const int overlapping = Add({0.1f, 0});
    crowd.delAgent(Add({5, 5}));
    crowd.doStep(0);
    EXPECT_EQ(crowd.getNumAgents(), 2);
    // Neither the wish nor the overlap with its neighbour may move it while no time passes.
    EXPECT_EQ(At(first), Vector2(0, 0));
    Run(10);
    EXPECT_GT(Distance(At(first), At(overlapping)), 0.49f);
}

TEST_F(Avoidance, NumbersStayValidThroughChurnAndNewAgentsInheritNothing) {
    std::vector<std::pair<int, Vector2>> live;
    int lastNumber = -1;
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 40; ++i) {
            const Vector2 point = RandomPoint();
            const int agent = crowd.addAgent(point);
            ASSERT_GT(agent, lastNumber);
            // Each agent gets a wish of (1, 1) just below, so storage reused after a removal would
            // show it here if it were not reset.
            ASSERT_EQ(crowd.getAgentPrefVelocity(agent), Vector2());
            crowd.setAgentPrefVelocity(agent, {1, 1});
            live.emplace_back(lastNumber = agent, point);
        }
        std::erase_if(live, [&](const auto& entry) {
            const bool doomed = dice.Range(0, 5) == 0;
            if (doomed) crowd.delAgent(entry.first);
            return doomed;
        });
        crowd.doStep(0);
        ASSERT_EQ(crowd.getNumAgents(), std::ssize(live));
        for (const auto& [agent, point] : live) ASSERT_EQ(At(agent), point);
    }
    crowd.setAgentRadius(-1, 3);
    EXPECT_EQ(crowd.getAgentRadius(-1), 0);
    EXPECT_EQ(crowd.getAgentRadius(lastNumber + 1), 0);
    // Clearing drops the agent defaults as well, and without them no agent can be added.
    crowd.Clear();
    EXPECT_EQ(crowd.addAgent({}), -1);
}

TEST_F(Avoidance, TheTreeFindsTheSameNeighboursAsAFullSearch) {
    std::vector<std::pair<int, Vector2>> agents;
    for (int i = 0; i < 200; ++i) {
        const Vector2 point = RandomPoint();
        agents.emplace_back(Add(point), point);
    }
    Run(1);
    for (const auto& [agent, point] : agents) {
        auto byDistance = agents;
        // Five places are enough: the agent itself comes first at distance 0, followed by the four
        // neighbours it may keep. That is why the loop below compares neighbour n with entry n +
        // 1.
        std::ranges::partial_sort(byDistance, byDistance.begin() + 5, {},
                                  [from = point](const auto& other) { return SqrLength(other.second - from); });
        int expected = 0;
        for (; expected < 4 && Distance(byDistance[expected + 1].second, point) < 2; ++expected) {
            ASSERT_EQ(crowd.getAgentAgentNeighbor(agent, expected), byDistance[expected + 1].first);
        }
        EXPECT_EQ(crowd.getAgentNumAgentNeighbors(agent), expected);
        EXPECT_EQ(crowd.queryNearAgent(point, 1), agent);
    }
    EXPECT_EQ(crowd.queryNearAgent({50, 0}, 5), -1);
}

TEST_F(Avoidance, ABossIsANeighbourAtAnyDistanceAndTwiceWhenNear) {
    const int boss = Add({0, 0});
    const int near = Add({1, 0});
    const int far = Add({9, 0});
    crowd.addBoss(boss);
    crowd.addBoss(boss);
    Run(1);
    // The near agent meets the boss once in the search by distance and once in the list of bosses.
    // The far one, 9 units off, has it from the list alone, and the second `addBoss` added
    // nothing.
    EXPECT_EQ(crowd.getAgentNumAgentNeighbors(near), 2);
    EXPECT_EQ(crowd.getAgentNumAgentNeighbors(far), 1);
    EXPECT_EQ(crowd.getAgentAgentNeighbor(far, 0), boss);
    crowd.delAgent(boss);
    Run(1);
    EXPECT_EQ(crowd.getAgentNumAgentNeighbors(far), 0);
}

TEST_F(Avoidance, ObstaclesComeAndGoWithoutLeavingCutsOrBrokenRings) {
    EXPECT_EQ(crowd.addObstacle(std::array{Vector2(1, 1)}), -1);
    EXPECT_EQ(crowd.addObstacle(std::array{Vector2(1, 1), Vector2(1, 1)}), -1);
    const int first = AddBox({-3, 0}, {1, 1});
    AddArena();
    AddBox({3, 4}, {1, 1});
    // Three boxes have 12 corners; whatever is beyond that comes from edges split in processing. A
    // second pass must find nothing more to split.
    const int withCuts = crowd.getNumObstacleVertices();
    EXPECT_GT(withCuts, 12);
    crowd.processObstacles();
    EXPECT_EQ(crowd.getNumObstacleVertices(), withCuts);
    EXPECT_FALSE(crowd.queryVisibility({-6, 0}, {0, 0}, 0.1f));
    EXPECT_FALSE(crowd.queryVisibility({-6, 1.3f}, {0, 1.3f}, 0.5f));
    EXPECT_TRUE(crowd.queryVisibility({-6, 1.3f}, {0, 1.3f}, 0.1f));

    crowd.RemoveObstacle(first);
    crowd.processObstacles();
    EXPECT_TRUE(crowd.queryVisibility({-6, 0}, {0, 0}, 0.1f));
    EXPECT_FALSE(crowd.queryVisibility({0, 4}, {6, 4}, 0.1f));
    for (int vertex = 0; vertex < crowd.getNumObstacleVertices(); ++vertex) {
        const int next = crowd.getNextObstacleVertexNo(vertex);
        const Vector2 edge = crowd.getObstacleVertex(next) - crowd.getObstacleVertex(vertex);
        EXPECT_EQ(crowd.getPrevObstacleVertexNo(next), vertex);
        // Exactly one part may be zero: both would be an edge without length, neither a ring
        // closed across a gap, since the boxes have no slanted sides.
        EXPECT_TRUE((edge.x == 0) != (edge.y == 0));
    }
}

TEST_F(Avoidance, OnlyAWishToStandStillIsNudged) {
    const Vector2 nudged = crowd.getAgentPrefVelocity(Add({}, {0, 0}));
    EXPECT_GT(Length(nudged), 0);
    EXPECT_LE(Length(nudged), 0.001f);
    EXPECT_EQ(crowd.getAgentPrefVelocity(Add({}, {0.002f, 0})), Vector2(0.002f, 0));

    // The first draw turns, the second stretches: a quarter turn of half the largest nudge.
    Random::Shared().Script({0.25f, 0.5f});
    // The limit of 0.001 holds for each axis, not for the length, which is 0.0014 here. The nudge
    // (0, 0.0005) then turns -0.001 into -0.0005.
    const Vector2 atTheEdge = crowd.getAgentPrefVelocity(Add({}, {0.001f, -0.001f}));
    EXPECT_NEAR(atTheEdge.x, 0.001f, 1e-9f);
    EXPECT_NEAR(atTheEdge.y, -0.0005f, 1e-9f);
}

TEST_F(Avoidance, WallsAreSoughtThreeHundredthsBeyondTheBodyWhateverTheSpeed) {
    AddArena();
    for (const float maxSpeed : {5.0f, 100.0f}) {
        // The radius is 0.5 here, so the reach is 0.53 and lies between the two gaps. If it grew
        // with speed, the look-ahead of 0.01 s at speed 100 would add a whole unit and both walls
        // would be seen.
        for (const auto& [gap, seen] : {std::pair{0.52f, 1}, {0.54f, 0}}) {
            const int agent = crowd.addAgent({arenaCorner.x - gap, 0}, 2, 4, 0.5f, 0.01f, 0.5f, maxSpeed, {});
            crowd.doStep(frame);
            EXPECT_EQ(crowd.getAgentNumObstacleNeighbors(agent), seen) << gap << " at speed " << maxSpeed;
            crowd.delAgent(agent);
        }
    }
}

TEST_F(Avoidance, AgentsOnOneSpotDrawNoLineForEachOther) {
    const int one = Add({1, 1}, {1, 0});
    const int other = Add({1, 1}, {-1, 0});
    Run(1);
    for (const int agent : {one, other}) {
        EXPECT_EQ(crowd.getAgentNumAgentNeighbors(agent), 1);
        // With no distance between them there is no direction in which to part, so both simply
        // follow their wishes, one sixtieth of a unit in the frame.
        EXPECT_TRUE(crowd.getAgentConstraintLines(agent).empty());
    }
    EXPECT_NEAR(At(one).x, 1 + frame, 1e-5f);
    EXPECT_NEAR(At(other).x, 1 - frame, 1e-5f);
}

}  // namespace
}  // namespace horde::avoidance
