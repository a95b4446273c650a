/// A jointed figure in the scene or the interface: the same clips as an Animator plays, but the caller says whether
/// one loops, and the figure is tinted and sorted as a whole. It keeps its clip while inactive.
#pragma once

#include "engine/motion/ClipPlayer.h"

namespace horde {

class Skeleton final : public ClipPlayer {
public:
    /// A clip that does not loop holds its last pose.
    void SetAnimation(std::string_view name, bool loop);
    /// Of the current clip only, on top of Speed.
    void SetClipSpeed(float value) { clipSpeed = value; }
    void ClearAnimation() { Begin(nullptr); }

    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Added to the order of each part.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    HORDE_MORE_FIELDS(ClipPlayer, color, sortingOrder)

private:
    void OnBound() override;

    Color color;
    int sortingOrder = 0;
    std::vector<Drawable*> parts;
};

}  // namespace horde
