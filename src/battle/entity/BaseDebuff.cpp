/*
 * Keeps the applications of a debuff, counts them down and takes the debuff off its entity when
 * none is left. AddDeBuff merges a new application into the list and calls NewDeBuff only when the
 * list was empty; RefreshDeBuff then runs with each tick. The damaging kinds deal their hit first
 * and leave the countdown to the base class.
 */
#include "battle/entity/BaseDebuff.h"

#include "battle/enemy/Enemy.h"
#include "battle/entity/Attack.h"
#include "framework/Debug.h"

namespace horde {
namespace {

/// Damage over time. The interval and the hero's attack are those of the first application, and the ratio that of the
/// oldest one that is left.
class DamageDebuff : public BaseDebuff {
public:
    DamageDebuff(Entity& master, EDeBuffType type, Damage look, std::string_view word)
        : BaseDebuff(master, type), look(look), word(word) {}

    void RefreshDeBuff(float delta) override {
        timer += delta;
        // The remainder carries over: at an interval of 0.5 and ticks of 0.2, the first hit comes
        // at 0.6 and leaves 0.1. One call deals at most one hit, however long the tick.
        if (timer >= interval) {
            if (Enemy* monster = master.AsEnemy()) Hurt(*monster);
            timer -= interval;
        }
        // Must come after the hit, which reads the first application; this call may empty the
        // list.
        BaseDebuff::RefreshDeBuff(delta);
    }

private:
    void NewDeBuff(DebuffParams p) override {
        timer = 0;
        interval = p.interval;
        Util::InitBulletOrPlayerTrigger(_attack, bonuses);
    }

    void Hurt(Enemy& monster) const {
        // Dividing by so large a base keeps the ratio near 0, so Hit never makes the number look
        // big.
        constexpr float neverBig = std::numeric_limits<float>::max();
        const int64_t damage = ToInt64(Util::FullAttack(_attack, bonuses, monster, list.at(0).value, 0));
        // No strike is allowed, so bleeding cannot roll a critical hit that would start more
        // bleeding.
        monster.Hit(damage, neverBig, 0, false, look);
        Debug::Log("{}{}{}", monster.EntityId, word, damage);
    }

    Damage look;
    std::string_view word;  // for the log
    float timer = 0;
    float interval = 0;
    float _attack = 0;
    AttackBonuses bonuses;
};

class BloodDebuff final : public DamageDebuff {
public:
    BloodDebuff(Entity& master, EDeBuffType type) : DamageDebuff(master, type, Damage::Normal, "流血") {}
};

class PoisonedDebuff final : public DamageDebuff {
public:
    PoisonedDebuff(Entity& master, EDeBuffType type) : DamageDebuff(master, type, Damage::Poison, "中毒") {}
};

}  // namespace

std::unique_ptr<BaseDebuff> BaseDebuff::Create(Entity& master, EDeBuffType type) {
    switch (type) {
        case EDeBuffType::Poisoned: return std::make_unique<PoisonedDebuff>(master, type);
        case EDeBuffType::WolfBlood:
        case EDeBuffType::StrikeBlood: return std::make_unique<BloodDebuff>(master, type);
        default: return std::make_unique<BaseDebuff>(master, type);
    }
}

// With 0.5 for 3 seconds as the only one held, 0.6 for 4 replaces it, 0.6 for 2 is kept beside it,
// and 0.4 for 2 is dropped.
void BaseDebuff::AddDeBuff(DebuffParams p) {
    const Application added{p.value, p.duration};
    if (list.empty()) {
        list.push_back(added);
        return NewDeBuff(p);
    }
    bool beatsOne = false;
    for (Application& held : list) {
        if (added.value >= held.value && added.secondsLeft >= held.secondsLeft) {
            held = added;
            break;
        }
        beatsOne |= added.value > held.value || added.secondsLeft > held.secondsLeft;
    }
    if (beatsOne) list.push_back(added);
}

void BaseDebuff::NewDeBuff(DebuffParams /*p*/) {
    ShowIcon(true);
}

void BaseDebuff::RefreshDeBuff(float delta) {
    for (Application& held : list) held.secondsLeft -= delta;
    std::erase_if(list, [](const Application& held) { return held.secondsLeft <= 0; });
    if (!list.empty()) return;
    // This only takes the pointer out of the entity's active list. The entity's store still owns
    // the object, so its members can be used on the next line.
    master.RemoveDeBuff(type);
    ShowIcon(false);
}

float BaseDebuff::GetDebuffVal(bool isMax) const {
    // Starting from 1 means that a slow can only lower the result and a haste only raise it: slows
    // of 0.6 and 0.8 give 0.6.
    float result = 1;
    for (const Application& held : list) result = isMax ? std::max(result, held.value) : std::min(result, held.value);
    return result;
}

void BaseDebuff::ShowIcon(bool visible) const {
    if (type == EDeBuffType::Vertigo) master.Play(ERoleState::xuanyun, visible);
    if (type == EDeBuffType::ReduceSpeed) master.Play(ERoleState::reduceSpeed, visible);
}

}  // namespace horde
