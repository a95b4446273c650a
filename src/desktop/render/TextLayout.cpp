/*
 * Turns tagged text into placed letters. Read strips the tags and gives each letter its size,
 * colour, style and advance; Arrange then cuts lines with LineEnd, sets the pens from the top down
 * and finally shifts the whole block. The letters stay in the layout's own buffer, so a span from
 * Arrange holds only until the next call.
 */
#include "desktop/render/TextLayout.h"

#include <utf8.h>

#include "desktop/render/GlyphCache.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

bool IsBlank(char32_t character) {
    return character <= U' ';
}

/// Chinese has no blanks: a line may break between any two characters, but punctuation stays with its text. A line may
/// also break after a slash, so that a path or an address keeps its folder names whole.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t firstIdeograph = 0x2E80;
    constexpr std::u32string_view closing = U"，。、！？：；）》」』】”’…,.!?:;)%";
    constexpr std::u32string_view opening = U"（《「『【“‘(";
    // The order of the tests matters: after a blank even a closing mark may start a line, while an
    // ideograph keeps the comma that follows it.
    if (IsBlank(before)) return true;
    if (closing.find(after) != closing.npos || opening.find(before) != opening.npos) return false;
    if (before == U'/' && after != U'/') return true;
    return before >= firstIdeograph || after >= firstIdeograph;
}

float VisibleWidth(std::span<const Letter> line) {
    while (!line.empty() && IsBlank(line.back().character)) line = line.first(line.size() - 1);
    float width = 0;
    for (const Letter& letter : line) width += letter.advance;
    return width;
}

/// How much of the spare room goes before the text: both alignments list start, middle and end.
template <class Align>
float ShareBefore(Align align) {
    // With 40 units to spare, 0, 20 or 40 go before the text.
    return static_cast<float>(EnumValue(align)) / 2;
}

template <class T>
bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    // The first entry is the text's own value and stays, so back() is always valid. A stray
    // closing tag is refused and shows as text.
    if (stack.size() == 1) return false;
    stack.pop_back();
    return true;
}

}  // namespace

std::span<const Letter> TextLayout::Arrange(const Text& text, Rect area) {
    if (utf8::is_valid(text.text.begin(), text.text.end())) {
        Read(text, text.text);
    } else {
        // Read decodes without checks and needs valid UTF-8. The repaired copy may die after the
        // call, as letters hold code points, not views.
        Read(text, ToUtf8(ToCodePoints(text.text)));
    }

    float top = area.max.y;
    for (size_t first = 0; first < letters.size();) {
        const size_t end = LineEnd(first, text.wrap ? area.Width() : infinity);
        const std::span<Letter> line(letters.data() + first, end - first);
        // The largest letter sets the line: with sizes 20 and 40 all pens lie 38 below its top,
        // and the next line starts 48 below.
        const float size = std::ranges::max(line, {}, &Letter::size).size;
        float x = area.min.x + (area.Width() - VisibleWidth(line)) * ShareBefore(text.align);
        for (Letter& letter : line) {
            letter.pen = {x, top - size * GlyphCache::ascent};
            x += letter.advance;
        }
        top -= size * GlyphCache::lineHeight;
        first = end;
    }
    // By now `top` is the foot of the text. In an area 100 high, a text of 48 leaves 52, so the
    // middle alignment moves it down 26. Text that is too tall gives a negative rest and moves up.
    for (Letter& letter : letters) letter.pen.y -= (top - area.min.y) * ShareBefore(text.verticalAlign);
    return letters;
}

void TextLayout::Read(const Text& text, std::string_view characters) {
    letters.clear();
    // Alpha starts at 1 because each letter is multiplied by the text's alpha later; 0.5 would
    // otherwise count twice and give 0.25.
    colors.assign(1, {text.color.r, text.color.g, text.color.b, 1});
    sizes.assign(1, text.fontSize);
    bolds = italics = 0;

    while (!characters.empty()) {
        // A bracket that is never closed, or encloses no known tag, is read as an ordinary
        // character.
        const size_t tagEnd = characters.front() == '<' ? characters.find('>') : characters.npos;
        if (tagEnd != characters.npos && ApplyTag(characters.substr(1, tagEnd - 1))) {
            characters.remove_prefix(tagEnd + 1);
            continue;
        }
        auto next = characters.begin();
        Letter letter{utf8::unchecked::next(next), sizes.back(), text.bold || bolds > 0, italics > 0, colors.back()};
        characters = {next, characters.end()};
        letter.color.a *= text.color.a;
        if (letter.character >= U' ') letter.advance = glyphs.Advance(letter.character, letter.bold) * letter.size;
        letters.push_back(letter);
    }
}

bool TextLayout::ApplyTag(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return Open(colors, ParseColor(value));
    if (tag.starts_with("size=")) return Open(sizes, ParseFloat(value));
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);

    const bool closes = tag.starts_with('/');
    if (closes) tag.remove_prefix(1);
    int* depth = tag == "b" ? &bolds : tag == "i" ? &italics : nullptr;
    if (!depth || (closes && *depth == 0)) return false;
    *depth += closes ? -1 : 1;
    return true;
}

// Answers the index after the line's last letter, always beyond `first`, so Arrange moves on. With
// letters of 10 and a width of 50, "aaa bbb" overflows at index 5 and breaks at 4. A word without
// a break is cut where it overflows, and blanks may hang over the edge.
size_t TextLayout::LineEnd(size_t first, float width) const {
    size_t lastBreak = first;
    float used = 0;
    for (size_t i = first; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') return i + 1;
        used += letters[i].advance;
        if (i == first || IsBlank(character)) continue;
        if (CanBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        if (used > width) return lastBreak > first ? lastBreak : i;
    }
    return letters.size();
}

}  // namespace horde
