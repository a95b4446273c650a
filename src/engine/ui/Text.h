/// A text, wrapped to its rectangle's width. It understands <color=#RRGGBBAA>, <b>, <i> and <size=N>.
#pragma once

#include "engine/ui/Graphic.h"

namespace horde {

enum class TextAlign { Left, Center, Right };
HORDE_ENUM_NAMES(TextAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
HORDE_ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28;
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    HORDE_MORE_FIELDS(Graphic, text, fontSize, bold, wrap, align, verticalAlign)
};

/// Rims the letters of the Text beside it.
class Outline final : public Component {
public:
    Color effectColor{0, 0, 0, 1};
    float width = 2;

    HORDE_MORE_FIELDS(Component, effectColor, width)
};

}  // namespace horde
