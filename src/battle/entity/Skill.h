/// The base of the hero's weapons and of the monsters' skills. Not an entity: it belongs to its master.
#pragma once

namespace horde {

class Entity;

enum class ESkillState { NoActive, Active, Finish };

class Skill {
public:
    virtual ~Skill() = default;

    virtual void Attach(Entity& owner) { master = &owner; }
    virtual void Tick(float /*time*/) {}
    virtual void Init() {}

    int skillId = 0;
    Entity* master = nullptr;  // null until Attach
    ESkillState state = ESkillState::NoActive;
};

}  // namespace horde
