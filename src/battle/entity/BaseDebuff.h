/// One kind of debuff on one entity, which owns it: every application of that kind that has not yet run out.
/// The entity's speed reads the values; bleeding and poison deal their damage themselves.
#pragma once

#include <memory>
#include <vector>

#include "battle/entity/Entity.h"

namespace horde {

class BaseDebuff {
public:
    /// Of the class that the kind needs.
    static std::unique_ptr<BaseDebuff> Create(Entity& master, EDeBuffType type);

    BaseDebuff(Entity& master, EDeBuffType type) : master(master), type(type) {}
    virtual ~BaseDebuff() = default;

    EDeBuffType Type() const { return type; }
    /// Replaces the first application that is no larger and no longer, and is kept beside any that it beats in only
    /// one respect. Larger counts as stronger for every kind, so a milder slow that lasts longer replaces a harsher
    /// one.
    void AddDeBuff(DebuffParams p);
    /// When the last application runs out, the debuff takes itself off its entity.
    virtual void RefreshDeBuff(float delta);
    /// The largest or smallest of 1 and the values.
    float GetDebuffVal(bool isMax) const;
    /// Readies the object for another first application.
    void Clear() { list.clear(); }

protected:
    struct Application {
        float value;
        float secondsLeft;
    };

    /// At the first application only.
    virtual void NewDeBuff(DebuffParams p);

    Entity& master;
    std::vector<Application> list;

private:
    void ShowIcon(bool visible) const;

    EDeBuffType type;
};

}  // namespace horde
