/*
 * Turns a group row into batches of monsters. Bind copies the timers and draws which monsters
 * carry boxes or food, and relies on a row that FindFault has passed. Tick then runs two clocks,
 * one between batches and one between the monsters of a batch. Each new batch picks a create point
 * around the anchor, lets the derived shape fit itself to it and fixes its size; Create asks that
 * shape for places one by one. A running preview replaces the hero, the live count and the
 * spawning.
 */
#include "battle/level/RushCreator.h"

#include <algorithm>
#include <numeric>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/RushPreview.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/ConfigManager.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"

namespace horde {
namespace {

constexpr float previewUnitSize = 0.5f;
constexpr float allAtOnce = 0.00001f;  // an interval up to this puts a whole batch out in one tick

Vector2 HeroPosition() {
    return Vector2(GameContext::Entity().Hero().Position());
}

Vector2 RandomPointWithin(Vector2 half) {
    const float x = Random::Range(-half.x, half.x);
    return {x, Random::Range(-half.y, half.y)};
}

// The upper bound of an integer draw is exclusive, hence the added 1: {2, 4} gives 2, 3 or 4.
int DrawInclusive(const std::vector<int>& range) {
    return Random::Range(range[0], WrappingAdd(range[1], 1));
}

/// `count` different numbers below `limit`, or all of them.
std::vector<int> DrawDistinct(int count, int limit) {
    // A negative limit would otherwise become a huge vector size.
    if (count < 1 || limit < 1) return {};
    std::vector<int> numbers(limit);
    std::iota(numbers.begin(), numbers.end(), 0);
    Util::Shuffle(numbers);
    numbers.resize(std::min(count, limit));
    return numbers;
}

/// Whether the group's shape has room for one monster of that radius. The round shapes always have.
bool HoldsOne(const LevelGroupConfigData& group, float unitSize) {
    // A monster needs its full diameter, so radius 0.5 asks for a side of at least 1. Row and
    // Column read their length from the first value.
    const auto spans = [&](size_t side) { return group.groupSize[side] >= 2 * unitSize; };
    switch (group.groupType) {
        case EnemyForm::Rectangle: return spans(0) && spans(1);
        case EnemyForm::Row:
        case EnemyForm::Column: return spans(0);
        default: return true;
    }
}

bool Contains(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

}  // namespace

// The order of the tests matters: the maximum needs a non-empty list, and HoldsOne indexes
// `groupSize` only after its length has been checked. Bind repeats none of this.
std::string_view RushCreator::FindFault(const LevelGroupConfigData& group) {
    const bool hasOffsets = group.limitArea.size() == 1 || group.limitArea.size() == 2;
    if (group.createPos.empty()) return "createPos is empty";
    // Negative entries pass, since they ask for a random point. Without offsets they are the only
    // ones allowed.
    if (std::ranges::max(group.createPos) >= (hasOffsets ? offsetCount : 0)) return "createPos names a missing offset";
    if (group.groupSize.size() < (group.groupType == EnemyForm::Rectangle ? 2 : 1)) return "groupSize is too short";
    if (group.boxnum.size() < 2 || group.hpboxnum.size() < 2) return "boxnum and hpboxnum need two values each";
    // Written as a negation so that a NaN size fails too.
    if (!(UnitSize(group) > 0)) return "its monster is unknown or has no size";

    // Waves stand still in a boss phase, so a boss that does not come at once never does.
    if (group.monsterType == MonsterType::Boss) {
        if (group.delay > 0) return "a boss cannot be delayed";
        if (group.oneNumMin < 1 || group.limitMonsterNum < 1) return "the boss's batch is empty";
        if (!HoldsOne(group, UnitSize(group))) return "the boss does not fit its formation";
    }
    return {};
}

float RushCreator::UnitSize(const LevelGroupConfigData& group) {
    if (RushPreview::Active()) return previewUnitSize;
    // The entity manager's lookup, made without one, so that the build binds the waves as a battle does.
    const MonsterConfigData* monster = AppContext::Config().GetMonsterCfgById(group.monsterID);
    return monster ? group.scaleSize * monster->size : 0;
}

void RushCreator::Bind(const LevelProcessConfigData& process, const LevelGroupConfigData& group) {
    _rush = &process;
    _group = &group;
    nowCount = 0;
    // The first batch begins once the delay has passed: with an interval of 5 and a delay of 2 the
    // timer starts at 3.
    groupTimer = group.groupIntervalTime - group.delay;
    unitSize = UnitSize(group);

    // Two values span a rectangle and one a circle. Any other length computes no offsets, which
    // leaves only random points.
    if (group.limitArea.size() == 2) ComputeRectOffset({group.limitArea[0], group.limitArea[1]});
    if (group.limitArea.size() == 1) ComputeCircleOffset(group.limitArea[0]);

    const int boxes = DrawInclusive(group.boxnum);
    const int foods = DrawInclusive(group.hpboxnum);
    // The numbers lie below `oneNumMin` but are compared with `nowCount`, which runs on across
    // batches. The carriers are therefore among the first `oneNumMin` monsters of the whole
    // formation. The two draws are independent, so one monster may carry both.
    boxMonsters = DrawDistinct(boxes, group.oneNumMin);
    hpBoxMonsters = DrawDistinct(foods, group.oneNumMin);
}

void RushCreator::ComputeRectOffset(Vector2 size) {
    const float w = size.x;
    const float h = size.y;
    offset.clear();
    // The four runs give 5 + 6 + 4 + 5 = `offsetCount` points, and `createPos` refers to them by
    // position, so their order must stay. For 8 by 6, number 0 is (-4, 3), 4 is (4, 3), 10 is (4,
    // -3) and 14 is (-4, -3).
    for (const float x : {-w / 2, -w / 4, 0.0f, w / 4, w / 2}) offset.emplace_back(x, h / 2);
    for (const float y : {h / 3, h / 6, 0.0f, -h / 6, -h / 3, -h / 2}) offset.emplace_back(w / 2, y);
    for (const float x : {w / 4, 0.0f, -w / 4, -w / 2}) offset.emplace_back(x, -h / 2);
    for (const float y : {-h / 3, -h / 6, 0.0f, h / 6, h / 3}) offset.emplace_back(-w / 2, y);
}

void RushCreator::ComputeCircleOffset(float radius) {
    constexpr int upperLeft = 126;  // degrees
    offset.clear();
    for (int i = 0; i < offsetCount; ++i) {
        // Steps of 18 degrees from 126 put number 2 at the top (90), 7 at the right (0) and 12 at
        // the bottom (-90).
        const int degrees = upperLeft - i * 360 / offsetCount;  // whole degrees
        offset.push_back(Rotated(Vector2(radius, 0), static_cast<float>(degrees)));
    }
}

Vector2 RushCreator::HalfArena() {
    return {-GameConfig::MinX, -GameConfig::MinY};
}

bool RushCreator::isOk(Vector2 v) const {
    return std::abs(v.x) < HalfArena().x && std::abs(v.y) < HalfArena().y;
}

// Places of a shape that reaches past the arena are pulled back onto the inset border, so several
// monsters may end up close together there.
Vector2 RushCreator::Limit(Vector2 pos) const {
    const Vector2 half = HalfInsetArena();
    return {Clamp(pos.x, -half.x, half.x), Clamp(pos.y, -half.y, half.y)};
}

Vector2 RushCreator::Anchor() const {
    if (const RushPreview* preview = RushPreview::Active()) return preview->Anchor();
    return _group->anchorPlayer ? HeroPosition() : Vector2(0);
}

// When no candidate will do, the previous point serves again.
void RushCreator::ComputePoint() {
    const Vector2 anchor = Anchor();
    const std::vector<int>& candidates = _group->createPos;
    // Each entry is tried at most once. `pointIndex` survives between batches, so they take turns:
    // with {0, 5, 10}, if 5 falls outside the arena, the second batch takes 10 and the third
    // starts again at 0.
    for (size_t tries = 0; tries < candidates.size(); ++tries) {
        const int candidate = candidates[pointIndex];
        pointIndex = (pointIndex + 1) % candidates.size();
        if (candidate < 0) {
            PickRandomPoint(anchor);
            break;
        }
        if (const Vector2 point = anchor + offset.at(candidate); isOk(point)) {
            CreatePoint = point;
            break;
        }
    }
    // Runs even when the point has not changed, so the shape is fitted for each batch.
    OnSetCreatePoint();
}

void RushCreator::PickRandomPoint(Vector2 anchor) {
    // With no offsets the anchor plays no part, and the point may be anywhere in the arena.
    if (offset.empty()) {
        CreatePoint = RandomPointWithin(HalfArena());
        return;
    }
    allOk.clear();
    for (const Vector2& candidate : offset) {
        if (isOk(anchor + candidate)) allOk.push_back(anchor + candidate);
    }
    if (!allOk.empty()) CreatePoint = Util::RandomValue(allOk);
}

bool RushCreator::Tick(float now, float dt) {
    const LevelGroupConfigData& group = *_group;
    groupTimer += dt;
    if (groupTimer >= group.groupIntervalTime) {
        // This also ends a last batch that is still incomplete, or that had no monsters at all.
        if (IsLastBatch()) return true;
        ++groupNo;
        groupTimer = 0;
        oneNo = 0;  // whatever was left of the previous batch is dropped
        // A full timer lets the first monster appear in this same tick.
        oneTimer = group.oneIntervalTime;
        oneMax = Init(now);
    } else if (oneNo < oneMax) {
        oneTimer += dt;
    }
    // A batch without room creates nothing and waits for the next group interval.
    if (oneTimer < group.oneIntervalTime || oneMax < 1) return false;

    // Subtracting keeps the surplus, so uneven ticks do not slow the pace. Still, only one monster
    // comes per tick unless the whole batch comes at once.
    oneTimer -= group.oneIntervalTime;
    if (group.oneIntervalTime <= allAtOnce) {
        while (oneNo < oneMax) Create();
    } else {
        Create();
    }
    return Check();
}

bool RushCreator::Check() {
    if (oneNo < oneMax) return false;
    if (IsLastBatch()) return true;
    oneTimer = 0;
    return false;
}

// `nowCount` is left alone, so monsters created again do not bring the same boxes and food a
// second time.
void RushCreator::OneFinish() {
    oneTimer = 0;
    oneNo = 0;
}

// `groupNo` counts batches begun, so this is already true while the last one runs. Unless
// `endTime` is negative, the batch count never ends the formation.
bool RushCreator::IsLastBatch() const {
    return _group->endTime < 0 && groupNo >= _group->groupNum;
}

int RushCreator::Init(float now) {
    // The point comes first, because choosing it fits the shape whose capacity Max reports.
    ComputePoint();
    const int live =
        RushPreview::Active() ? 0 : GameContext::Entity().ExistMonsterCount(_group->monsterID, _group->group);
    // If the shape holds 12, the limit is 10 with 4 alive and 8 are wanted, the batch gets 6. At
    // or over the limit the result is zero or less, which Tick takes as an empty batch.
    return std::min({Max(), WrappingSubtract(_group->limitMonsterNum, live), WantedCount(now)});
}

int RushCreator::WantedCount(float now) const {
    const LevelGroupConfigData& group = *_group;
    // Without an end time there is no span to grow over, so the size stays at the minimum.
    if (group.endTime <= 0) return group.oneNumMin;
    const float elapsed = now - static_cast<float>(group.startTime);
    const auto growth = static_cast<float>(group.oneNumMax - group.oneNumMin);
    const auto span = static_cast<float>(group.endTime - group.startTime);
    // Grows linearly from `oneNumMin` to `oneNumMax`: from 2 to 10 between times 10 and 50, time
    // 30 gives 2 + 20 * 8 / 40 = 6.
    return RoundToInt(static_cast<float>(group.oneNumMin) + elapsed * growth / span);
}

void RushCreator::Create() {
    CreateMonster(Place(oneNo++));
}

void RushCreator::CreateMonster(Vector2 pos) {
    const Vector2 birth = Limit(pos);
    if (RushPreview* preview = RushPreview::Active()) {
        preview->CreateMonster(birth);
        return;
    }
    Spawn(_group->monsterID, birth, Contains(hpBoxMonsters, nowCount), Contains(boxMonsters, nowCount));
    ++nowCount;
}

// The monster gets this formation's rows and road, but the batch counters do not move.
void RushCreator::GMCreateMonster(int monsterId) const {
    Spawn(monsterId, Limit(RandomPointWithin(HalfArena() / 2.0f)), false, false);
}

void RushCreator::Spawn(int monsterId, Vector2 birth, bool food, bool box) const {
    GameContext::Entity().CreateMonster(monsterId, *_rush, _group, Vector3(birth, 0), _group->groupRoad,
                                        destroyPoint(birth), food, box);
}

// The heading is the whole formation's, so that its monsters walk side by side.
Vector2 RushCreator::destroyPoint(Vector2 birth) const {
    // This road has no fixed end, so the point is just zero.
    if (_group->groupRoad == MoveType::Player) return Vector2(0);
    const Vector2 heading = HeroPosition() - CreatePoint;
    const Vector2 half = HalfInsetArena();
    // The corner of the inset arena that the heading points toward; its two walls are the ones
    // that can be reached.
    const Vector2 corner{heading.x >= 0 ? half.x : -half.x, heading.y >= 0 ? half.y : -half.y};

    const Vector2 endWall{birth.x, corner.y};
    const Vector2 sideWall{corner.x, birth.y};
    if (_group->groupRoad == MoveType::Vertial) return endWall;
    if (_group->groupRoad == MoveType::Horizontal) return sideWall;

    // These two cases also keep the division below from dividing by zero.
    if (heading.x == 0) return endWall;
    if (heading.y == 0) return sideWall;
    // Each component tells how many headings it takes to reach that wall, and the smaller one is
    // met first. From (0, 0) with heading (3, 1) and corner (9, 5), reach is (3, 5), so the road
    // ends at (9, 3).
    const Vector2 reach = (corner - birth) / heading;
    return birth + std::min(reach.x, reach.y) * heading;
}

}  // namespace horde
