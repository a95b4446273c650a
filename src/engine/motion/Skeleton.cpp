/*
 * Plays clips through ClipPlayer and passes one colour and sorting order to all drawables
 * collected at binding.
 */
#include "engine/motion/Skeleton.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace horde {

void Skeleton::SetAnimation(std::string_view name, bool loop) {
    Begin(name);
    // Must follow Begin, which sets `looping` from the clip itself.
    looping = loop;
}

void Skeleton::SetColor(Color value) {
    color = value;
    for (Drawable* part : parts) part->groupColor = color;
}

void Skeleton::SetSortingOrder(int value) {
    sortingOrder = value;
    for (Drawable* part : parts) part->groupOrder = sortingOrder;
}

void Skeleton::OnBound() {
    ClipPlayer::OnBound();
    // Collected before the two setters, which reach only the drawables in this list.
    parts = GetNode().FindAllInChildren<Drawable>();
    SetColor(color);
    SetSortingOrder(sortingOrder);
}

}  // namespace horde
