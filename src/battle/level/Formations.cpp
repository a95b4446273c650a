#include "battle/level/Formations.h"

#include <algorithm>

#include <glm/common.hpp>

#include "data/AutoGenerate/LevelRows.h"
#include "engine/core/Random.h"
#include "framework/Util.h"

namespace horde {
namespace {

/// What is left of a box around `center` inside an arena of those half sizes.
Rect ClippedBox(Vector2 center, Vector2 halfSize, Vector2 halfArena) {
    return {glm::max(center - halfSize, -halfArena), glm::min(center + halfSize, halfArena)};
}

bool BoxFits(Vector2 center, Vector2 halfSize, Vector2 halfArena) {
    return ClippedBox(center, halfSize, halfArena) == Rect{center - halfSize, center + halfSize};
}

/// How many monsters of that radius stand side by side along a length.
int CountAlong(float length, float unitSize) {
    return std::max(FloorToInt(length / (2 * unitSize)), 0);
}

/// The middle of the place with that number, from the start of a line of monsters.
float SlotOffset(int number, float unitSize) {
    return static_cast<float>(2 * number + 1) * unitSize;
}

/// Fills row by row from the lower left.
class RectRushCreator final : public RushCreator {
    Vector2 HalfSize() const { return Vector2(_group->groupSize[0], _group->groupSize[1]) / 2.0f; }
    int Columns() const { return CountAlong(box.Width(), unitSize); }

    bool isOk(Vector2 v) const override { return BoxFits(v, HalfSize(), HalfArena()); }
    void OnSetCreatePoint() override { box = ClippedBox(CreatePoint, HalfSize(), HalfArena()); }
    int Max() const override { return WrappingMultiply(Columns(), CountAlong(box.Height(), unitSize)); }
    Vector2 Place(int number) const override {
        return box.min + Vector2(SlotOffset(number % Columns(), unitSize), SlotOffset(number / Columns(), unitSize));
    }

    Rect box;
};

/// A line along one axis: 0 for x, 1 for y.
template <int along>
class LineRushCreator final : public RushCreator {
    static constexpr int across = 1 - along;

    bool isOk(Vector2 v) const override {
        return RushCreator::isOk(v) && std::abs(v[across]) <= HalfInsetArena()[across];
    }
    void OnSetCreatePoint() override { box = ClippedBox(CreatePoint, Vector2(_group->groupSize[0] / 2), HalfArena()); }
    int Max() const override { return CountAlong(box.Size()[along], unitSize); }
    Vector2 Place(int number) const override {
        Vector2 place = CreatePoint;
        place[along] = box.min[along] + SlotOffset(number, unitSize);
        return place;
    }

    Rect box;
};

using RowRushCreator = LineRushCreator<0>;
using ColumnRushCreator = LineRushCreator<1>;

/// Near a wall the circle moves inward and shrinks.
class CircleRushCreator : public RushCreator {
protected:
    Vector2 HalfSize() const { return Vector2(_group->groupSize[0]); }

    /// The place with that number, of `count` spread evenly round a ring.
    Vector2 OnRing(float ringRadius, int number, int count) const {
        return CreatePoint +
               Rotated(Vector2(ringRadius, 0), 360 * static_cast<float>(number) / static_cast<float>(count));
    }

    void OnSetCreatePoint() override {
        const Rect box = ClippedBox(CreatePoint, HalfSize(), HalfArena());
        CreatePoint = box.Center();
        radius = std::min(box.Width(), box.Height()) / 2;
    }

    float radius = 0;
};

/// Fills the centre, and then ring after ring outward.
class SolidCircleRushCreator final : public CircleRushCreator {
    float RingRadius(size_t ring) const { return static_cast<float>(2 * ring) * unitSize; }

    void OnSetCreatePoint() override {
        CircleRushCreator::OnSetCreatePoint();
        all.assign(1, 1);
        // No batch is larger than the group's limit, so the rings beyond it need not be counted.
        while (RingRadius(all.size()) + unitSize <= radius && all.back() < _group->limitMonsterNum) {
            all.push_back(all.back() + Util::GetCapactityInCircle(RingRadius(all.size()), unitSize));
        }
    }
    int Max() const override { return all.back(); }
    Vector2 Place(int number) const override {
        const auto ring = static_cast<size_t>(std::ranges::upper_bound(all, number) - all.begin());
        return ring == 0 ? CreatePoint : OnRing(RingRadius(ring), number, all.at(ring) - all[ring - 1]);
    }

    std::vector<int> all;  // the places up to and including each ring
};

class HollowCircleRushCreator final : public CircleRushCreator {
    bool isOk(Vector2 v) const override { return BoxFits(v, HalfSize(), HalfArena()); }
    int Max() const override { return Util::GetCapactityInCircle(radius - unitSize, unitSize); }
    Vector2 Place(int number) const override { return OnRing(radius - unitSize, number, Max()); }
};

class RandomRushCreator final : public RushCreator {
    void OnSetCreatePoint() override {}
    int Max() const override { return std::numeric_limits<int>::max(); }
    Vector2 Place(int) const override {
        const float distance = Random::Range(0.0f, _group->groupSize[0]);
        return CreatePoint + Rotated(Vector2(distance, 0), Random::Range(0.0f, 360.0f));
    }
};

}  // namespace

std::unique_ptr<RushCreator> MakeFormation(EnemyForm form) {
    switch (form) {
        case EnemyForm::Rectangle: return std::make_unique<RectRushCreator>();
        case EnemyForm::SolidCircle: return std::make_unique<SolidCircleRushCreator>();
        case EnemyForm::Row: return std::make_unique<RowRushCreator>();
        case EnemyForm::Column: return std::make_unique<ColumnRushCreator>();
        case EnemyForm::HollowCircle: return std::make_unique<HollowCircleRushCreator>();
        default: return std::make_unique<RandomRushCreator>();
    }
}

}  // namespace horde
