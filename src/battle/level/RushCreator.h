/// A wave's spawn formation: when the batches come, how large they are and around which point. The kinds, in
/// Formations.h, give each monster its place. Owned by its wave.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace horde {

struct LevelGroupConfigData;
struct LevelProcessConfigData;

class RushCreator {
public:
    static constexpr int offsetCount = 20;

    virtual ~RushCreator() = default;

    /// What keeps a group row from being bound; empty for a sound one.
    static std::string_view FindFault(const LevelGroupConfigData& group);

    void Bind(const LevelProcessConfigData& process, const LevelGroupConfigData& group);
    /// Answers whether the formation is done.
    bool Tick(float now, float dt);
    /// Answers whether the last batch is complete. After any other complete batch, it stops the monsters' timer.
    bool Check();
    /// Winds the current batch back to its first monster.
    void OneFinish();
    /// Where the road of a monster born there ends.
    Vector2 destroyPoint(Vector2 birth) const;
    /// For the developer window: one monster of any kind, somewhere in the middle of the arena.
    void GMCreateMonster(int monsterId) const;

protected:
    /// Fits the shape to a newly chosen `CreatePoint`.
    virtual void OnSetCreatePoint() = 0;
    /// How many monsters the shape holds.
    virtual int Max() const = 0;
    /// Where the monster of that number within its batch stands.
    virtual Vector2 Place(int number) const = 0;
    /// Whether the formation may be centred there.
    virtual bool isOk(Vector2 v) const;

    /// The arena is symmetric about the origin; these are half its width and height.
    static Vector2 HalfArena();
    /// The same for the part of it in which a monster fits whole.
    Vector2 HalfInsetArena() const { return HalfArena() - unitSize; }

    const LevelGroupConfigData* _group = nullptr;
    Vector2 CreatePoint;
    float unitSize = 0;  // a monster's radius, and so half the spacing

private:
    static float UnitSize(const LevelGroupConfigData& group);
    void ComputeRectOffset(Vector2 size);
    void ComputeCircleOffset(float radius);
    Vector2 Anchor() const;
    void ComputePoint();
    void PickRandomPoint(Vector2 anchor);
    /// Chooses the new batch's create point and answers its size.
    int Init(float now);
    int WantedCount(float now) const;
    bool IsLastBatch() const;
    void Create();
    void CreateMonster(Vector2 pos);
    void Spawn(int monsterId, Vector2 birth, bool food, bool box) const;
    Vector2 Limit(Vector2 pos) const;

    const LevelProcessConfigData* _rush = nullptr;
    float groupTimer = 0;          // since the last batch began
    float oneTimer = 0;            // toward the batch's next monster
    int groupNo = 0;               // batches begun
    int oneNo = 0;                 // monsters of this batch so far
    int oneMax = 0;                // size of this batch
    int nowCount = 0;              // monsters of all batches so far
    size_t pointIndex = 0;         // where in the group's `createPos` the next search starts
    std::vector<Vector2> offset;   // candidate create points around the anchor, clockwise from the upper left; or none
    std::vector<Vector2> allOk;    // scratch
    std::vector<int> boxMonsters;  // the values of `nowCount` that carry a box
    std::vector<int> hpBoxMonsters;  // and food
};

}  // namespace horde
