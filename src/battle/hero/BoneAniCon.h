/// Plays the clips of an interface skeleton by their number, for windows and scene events.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace horde {

class Skeleton;

class BoneAniCon final : public Component {
public:
    /// Does nothing before the start, or for a number without a clip.
    void PlayAnim(int animaIndex);

    HORDE_MORE_FIELDS(Component, BoneAni, IsLoop)

private:
    void OnStart() override;

    Handle<Skeleton> BoneAni;  // the first among the children, unless the template names one
    bool IsLoop = false;
    std::vector<std::string> AllAnimationName;
};

}  // namespace horde
