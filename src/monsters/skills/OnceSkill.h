/// The base of the skills that act once in each activation: in the first frame that lies strictly inside their window.
#pragma once

#include "battle/enemy/EnemySkill.h"

namespace horde {

class OnceSkill : public EnemySkill {
public:
    void OnActive() override { bCreate = false; }

    void Tick(float time) final {
        if (bCreate || time <= st || time >= et) return;
        bCreate = true;
        Act();
    }

private:
    virtual void Act() = 0;

    bool bCreate = false;
};

}  // namespace horde
