/// Reads a text's tags, breaks it into lines and places its letters. One is reused for all texts, to keep its memory.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/Text.h"

namespace horde {

class GlyphCache;

struct Letter {
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    bool italic = false;
    Color color;
    float advance = 0;
    Vector2 pen;  // on the baseline, in the node's space
};

class TextLayout {
public:
    explicit TextLayout(GlyphCache& glyphs) : glyphs(glyphs) {}

    /// Valid until the next call.
    std::span<const Letter> Arrange(const Text& text, Rect area);

private:
    void Read(const Text& text, std::string_view characters);
    /// False when it is no tag that we know; then it is shown as it stands.
    bool ApplyTag(std::string_view tag);
    /// Where the line after the one that starts at `first` starts.
    size_t LineEnd(size_t first, float width) const;

    GlyphCache& glyphs;
    std::vector<Letter> letters;
    // The tags that are open, over the text's own style.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bolds = 0;
    int italics = 0;
};

}  // namespace horde
