/*
 * Reads the skeleton's clip names once at the start and plays a clip by its place in that list.
 * Before that the list is empty, so PlayAnim turns every number away.
 */
#include "battle/hero/BoneAniCon.h"

#include "engine/motion/Skeleton.h"
#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(BoneAniCon);

void BoneAniCon::OnStart() {
    if (!BoneAni) BoneAni = GetNode().FindInChildren<Skeleton>();
    if (BoneAni) AllAnimationName = BoneAni->ClipNames();
}

void BoneAniCon::PlayAnim(int animaIndex) {
    if (!BoneAni || animaIndex < 0 || animaIndex >= std::ssize(AllAnimationName)) return;
    BoneAni->SetAnimation(AllAnimationName[animaIndex], IsLoop);
}

}  // namespace horde
