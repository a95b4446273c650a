// The five classes of elite monster: four chargers and a shooter.
#include "engine/scene/Register.h"
#include "monsters/classes/AnimatorMonster.h"

namespace horde {
namespace {

struct ChargerPose {
    std::string_view name;
    float speed;  // 0 holds the first frame
};

// One pose for each phase of a charge: gathering strength, the dash, and the rest after it.
struct ChargerRow {
    std::string_view name;
    std::string_view walkState;
    std::string_view dieName;
    ChargerPose charge;
    ChargerPose dash;
    ChargerPose rest;
};

// A monster without clips of its own for the charge reuses its walk. GoldMonkey freezes
// "orangutan_run" at speed 0, dashes with it at speed 3, then freezes it again.
constexpr ChargerRow chargers[] = {
    {"DollDog", "dog_run", "dog_die", {"dog_run", 0}, {"dog_skill", 1}, {"dog_run", 0}},
    {"FireHighSpirit",
     "jingyingguai_walk",
     "jingyingguai_die",
     {"jingyingguai_yubei", 1},
     {"jingyingguai_chongcixunhuan", 3},
     {"jingyingguai_jieshu", 1}},
    {"GoldJellyBoss",
     "liliangxiaoguai_walk",
     "liliangxiaoguai_die",
     {"liliangxiaoguai_walk", 0},
     {"liliangxiaoguai_walk", 3},
     {"liliangxiaoguai_walk", 0}},
    {"GoldMonkey", "orangutan_run", "orangutan_die", {"orangutan_run", 0}, {"orangutan_run", 3}, {"orangutan_run", 0}},
};

class Charger final : public AnimatorMonster {
public:
    explicit Charger(const ChargerRow& row) : AnimatorMonster(row.walkState, row.dieName), row(row) {}

    // Charge and rest share the Idle state. The rest pose gets through because the dash has
    // entered Rush in between; straight after the charge, Pose would take it for the state already
    // shown.
    void ShowEnergyStorage(bool bShow) override { Show(bShow, EnemyAniState::Idle, row.charge); }
    void ShowRush(bool bShow) override { Show(bShow, EnemyAniState::Rush, row.dash); }
    void ShowRest(bool bShow) override { Show(bShow, EnemyAniState::Idle, row.rest); }

private:
    void Show(bool bShow, EnemyAniState state, const ChargerPose& pose) {
        // A call to hide changes nothing: the pose stays until another state replaces it.
        if (bShow) Pose(state, pose.name, pose.speed);
    }

    // A copy of the row, whose views still point at the literals in the table.
    const ChargerRow row;
};

class IceHighSpirit final : public AnimatorMonster {
public:
    IceHighSpirit() : AnimatorMonster("bingxueditu_jingyingguai_dile", "bingxueditu_jingyingguai_die") {}

    void PlayBarrage(int type, float duration) override {
        AnimatorMonster::PlayBarrage(type, duration);
        Pose(EnemyAniState::Barrage, "bingxueditu_jingyingguai_attack");
    }
};

// Stops at the first row whose registration answers false.
const bool registeredChargers =
    std::ranges::all_of(chargers, [](const ChargerRow& row) { return RegisterComponent<Charger>(row.name, row); });
HORDE_COMPONENT(IceHighSpirit);

}  // namespace
}  // namespace horde
