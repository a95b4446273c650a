/// The base of the monster classes that can warn of a dash, with a bar on the ground along its way.
#pragma once

#include "battle/enemy/MoveEnemy.h"

namespace horde {

class WarningMonster : public MoveEnemy {
public:
    void InitProp(const SetupArgs& o) override;
    void PlayDie(Callback callback) override;
    /// The bar is `width` long and always equally thick.
    void ShowWarnBar(bool bShow, Vector3 targetVec, float width, float height) override;

    HORDE_MORE_FIELDS(MoveEnemy, imgWarnBar)

private:
    void HideWarnBar();

    SpriteRenderer* imgWarnBar = nullptr;  // none for a monster that never dashes; must lie outside `body`
};

}  // namespace horde
