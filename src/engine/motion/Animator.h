/// Plays clips by name; each clip says itself whether it loops. Deactivation takes it back to its default clip.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/motion/ClipPlayer.h"

namespace horde {

class Animator final : public ClipPlayer {
public:
    /// From time 0. The pose and CurrentLength are the new clip's at once.
    void Play(std::string_view name);
    /// Multiplies the speed of the clips that name this parameter. Negative plays them backward.
    void SetFloat(const std::string& parameter, float value);

private:
    void OnDisable() override;
    void TakeClipSettings();

    OrderedMap<std::string, float> parameters;
};

}  // namespace horde
