/// A scroll view inside another of its kind, to which it hands every drag that starts across its own direction.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace horde {

class CustomScrollRect final : public ScrollRect {
public:
    enum class Direction { Horizontal, Vertical };

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Goes where the last drag went.
    void OnWheel(const PointerEvent& event) override;

private:
    void OnCreate() override;

    /// Answers whether the outer view got the event.
    bool HandOver(PointerPhase phase, const PointerEvent& event) const;

    Handle<CustomScrollRect> m_Parent;
    Direction m_Direction = Direction::Horizontal;
    Direction m_BeginDragDirection = Direction::Horizontal;
};

}  // namespace horde
