/// The base of the damage areas that the hero's equipment makes. Each takes its values from one row of the EquipBullet
/// table. Their hits never roll for special effects, and are booked to no weapon.
#pragma once

#include "battle/entity/PlayerTool.h"
#include "weapons/RehitTimer.h"

namespace horde {

struct EquipBulletData;

namespace EquipBulletId {
inline constexpr int Storm = 3050301;
inline constexpr int Impulse = 3050302;
inline constexpr int Radia = 3050303;
inline constexpr int Boom = 3050304;
inline constexpr int Fire = 3050305;
}  // namespace EquipBulletId

class EquipBullet : public PlayerTool {
public:
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override;
    void SyncArea() override;
    /// Where the row has an interval, the monster may be hit again after it.
    void HandleHit(Enemy& enemy, int64_t damage) override;
    bool CanStrike() const override { return false; }

    /// The row of the bullets of `id` (an EquipBulletId), as each takes it when it is made; null when there is none.
    static const EquipBulletData* RowOf(int id);

    virtual int Id() const = 0;
    virtual bool DestroyOtherBullet() const { return false; }

    /// The diameter, before `exScale`.
    float Scale() const { return _scale; }
    void SetScale(float value);

protected:
    virtual void InitExSize() {}

    const EquipBulletData& Config() const { return Require(_config, "EquipBullet row"); }
    /// The speed at which an animation of that length spans the row's life time.
    float SpeedToSpanLife(float seconds) const;

    float exScale = 0;  // share added to the size

private:
    const EquipBulletData* _config = nullptr;
    RehitTimer hitTimer;
    float _scale = 0;
};

}  // namespace horde
