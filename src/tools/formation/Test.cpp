/*
 * Gathers the scene's settings into a level group row, builds a wave from it and ticks that wave
 * every frame. CreateMonster places a marker at the position it is given. The coroutines and
 * static methods take no part in this.
 */
#include "tools/formation/Test.h"

#include "engine/Clock.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "framework/Debug.h"
#include "framework/Util.h"
#include "framework/app/GameData.h"
#include "tools/formation/Test2.h"

namespace horde {
namespace {

constexpr int mostMarkersInBatch = 10;
constexpr float countingInterval = 0.5f;

}  // namespace

HORDE_COMPONENT(Test);

void Test::OnStart() {
    GameData::IsRushEditor = true;  // for the rest of the run
    group = {
        .startTime = startTime,
        .endTime = endTime,
        .createPos = createPos,
        .groupType = groupType,
        .groupSize = groupSize,
        .groupNum = groupNum,
        .oneNumMax = oneNumMax,
        .oneNumMin = oneNumMin,
        .oneIntervalTime = oneIntervalTime,
        .groupIntervalTime = groupIntervalTime,
        .limitMonsterNum = mostMarkersInBatch,
        .limitArea = limitArea,
        .boxnum = {0, 0},
        .hpboxnum = {0, 0},
    };
    // The wave refers to `rush` and `group`, so the row is filled in first and both stay members
    // for as long as the wave runs.
    wave.emplace(rush, group);

    // One number is the radius of a circle, two are the width and height of a rectangle, and any
    // other count draws nothing.
    if (limitArea.size() == 1) t2->DrawCircle(limitArea[0]);
    if (limitArea.size() == 2) t2->DrawRect(limitArea[0], limitArea[1]);
}

void Test::OnUpdate() {
    time += Clock::DeltaTime();
    if (wave) wave->Tick(time, Clock::DeltaTime(), true);
}

void Test::CreateMonster(Vector2 pos) {
    Instantiate(markerTemplate, &*root).SetPosition({pos, 0});
}

Task Test::Haha() {
    for (int counter = 0;; ++counter) {
        Debug::LogError("{}", counter);
        co_await Seconds(countingInterval);
    }
}

Task Test::haha() {
    bMove = false;
    // Keeping the world transform means that the change of parent does not move the target on
    // screen.
    target->SetParent(&*testTr1, Node::Keep::World);
    target->SetActive(false);
    co_await NextFrame();
    bMove = true;
    target->SetParent(&*testTr2, Node::Keep::World);
    target->SetActive(true);
}

void Test::TestMethod() {
    Debug::LogError("按下");
}

float Test::GetTargetAngle(Vector3 pos1, Vector3 pos2) {
    return Util::GetTargetAngle(pos1, pos2);
}

}  // namespace horde
