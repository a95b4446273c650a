/*
 * Keeps a dash warning bar in step with its monster: hidden at setup and at death, and turned and
 * sized on request in between. Each path accepts a monster without a bar.
 */
#include "monsters/classes/WarningMonster.h"

#include "framework/Extension.h"
#include "framework/Util.h"

namespace horde {

void WarningMonster::InitProp(const SetupArgs& o) {
    MoveEnemy::InitProp(o);
    HideWarnBar();
}

void WarningMonster::PlayDie(Callback callback) {
    HideWarnBar();
    MoveEnemy::PlayDie(std::move(callback));
}

void WarningMonster::ShowWarnBar(bool bShow, Vector3 targetVec, float width, float) {
    if (!bShow || !imgWarnBar || Destroyed()) return HideWarnBar();
    constexpr float thickness = 1.04f;
    const float facing = GetNode().LocalScale().x;
    Node& bar = imgWarnBar->GetNode();
    bar.SetActive(true);
    // The angle is taken from the side the monster faces, and the axis flips with that side, so
    // the turn keeps its sense when the x scale is negative.
    Extension::LocalRotationZ(bar, Util::GetAngle({facing, 0, 0}, targetVec, {0, 0, facing > 0 ? 1 : -1}));
    imgWarnBar->SetSize({width, thickness});
}

void WarningMonster::HideWarnBar() {
    if (imgWarnBar) imgWarnBar->GetNode().SetActive(false);
}

}  // namespace horde
