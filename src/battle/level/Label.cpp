/*
 * Turns a short text into textured quads and plays a fixed animation of size, opacity and height
 * on them. Init must have filled the shared glyph table before the first Show, which lays out the
 * quads and applies the opening state. Tick then advances the timer, and Sample blends between the
 * two neighbouring states until the last one is reached, where the label hands itself back. The
 * quads are added once and then rewritten, so a reused label keeps its mesh.
 */
#include "battle/level/Label.h"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {

/// One glyph of the atlas.
struct FontData {
    float x, y;  // its upper left corner, in texture coordinates
    float w, h;  // its size on the battle plane
    float u, v;  // its size in texture coordinates
};

namespace {

// Glyph records are in pixels of an atlas of this size, so a texture of other dimensions would
// shift every glyph.
constexpr Vector2 atlasSize{512, 256};
constexpr float unitsPerPixel = 0.01f;  // on the battle plane. Multiplied, not divided: in float the two differ
constexpr size_t badgeQuad = 0;
constexpr size_t quadCount = 1 + Label::maxCharacter;

struct LabelState {
    float t;
    float scale;
    float alpha;
    float rise;
};

// Sample searches these in order, so the times must ascend from 0. The two equal states in the
// middle hold the label still from 0.15 to 0.2.
constexpr std::array<LabelState, 4> states{{
    {0, 0.4f, 0.6f, 0},
    {0.15f, 1.2f, 1, 0.8f},
    {0.2f, 1.2f, 1, 0.8f},
    {0.45f, 0.8f, 0.8f, 0.8f},
}};

// A glyph's key is the digit of its style and an ASCII character. The badges are the digits of style 0.
constexpr int badgeStyle = 0;
// An empty entry marks a glyph that the table lacks, which lets Glyph report it.
std::array<std::array<std::optional<FontData>, 128>, 10> fontData;

std::optional<FontData>& GlyphSlot(int style, char character) {
    // Both lookups are checked: a style above 9 or a byte above 127 throws.
    return fontData.at(style).at(static_cast<unsigned char>(character));
}

const FontData& Glyph(int style, char character) {
    const std::optional<FontData>& glyph = GlyphSlot(style, character);
    if (!glyph) Fail("the font has no glyph {}{}", style, character);
    return *glyph;
}

/// "key,left,top,width,height", in pixels.
void ReadGlyph(std::string_view record) {
    const std::vector<std::string_view> fields = Split(record, ",");
    const std::string_view key = fields[0];
    if (fields.size() < 5 || key.size() != 2 || key[0] < '0' || key[0] > '9') Fail("bad font record \"{}\"", record);
    const auto pixels = [&](size_t field) {
        const std::optional<int> value = ParseInt(fields[field]);
        if (!value) Fail("bad font record \"{}\"", record);
        return static_cast<float>(*value);
    };
    // Pixel rows count down from the top but texture coordinates count up, hence the flip: top 64
    // and height 32 give y 0.75 and v 0.125, a glyph from 0.625 to 0.75. A repeated key replaces
    // the earlier record.
    GlyphSlot(key[0] - '0', key[1]) = FontData{.x = pixels(1) / atlasSize.x,
                                               .y = 1 - pixels(2) / atlasSize.y,
                                               .w = pixels(3) * unitsPerPixel,
                                               .h = pixels(4) * unitsPerPixel,
                                               .u = pixels(3) / atlasSize.x,
                                               .v = pixels(4) / atlasSize.y};
}

/// By how much a badge is wider than its text.
float BadgeMargin(DamageSkill badge) {
    return badge == DamageSkill::BaoJi ? 0.4f : badge == DamageSkill::God ? 0.9f : 0;
}

}  // namespace

HORDE_COMPONENT(Label);

void Label::Init() {
    const std::string text = Resources::GetText("font");
    for (const std::string_view record : Split(text, ";")) {
        // Skipping blank records allows a semicolon at the end of the text.
        if (!Trim(record).empty()) ReadGlyph(Trim(record));
    }
}

void Label::InitMesh() {
    Mesh& mesh = render->mesh;
    for (size_t quad = 0; quad < quadCount; ++quad) mesh.AddQuad();
}

void Label::Show(Vector3 position, Damage font, std::string_view content, DamageSkill blank) {
    if (Require(render, "mesh of the damage number").mesh.vertices.empty()) InitMesh();
    initPos = position;
    timer = 0;
    content = content.substr(0, maxCharacter);

    // The whole width is needed before any quad is placed, both to centre the text on 0 and to
    // size the badge.
    float width = 0;
    for (const char character : content) width += Glyph(EnumValue(font), character).w;
    SetBlank(blank, width);

    size_t quad = badgeQuad + 1;
    float left = -width / 2;
    for (const char character : content) {
        const FontData& glyph = Glyph(EnumValue(font), character);
        SetQuad(quad++, glyph, left, {glyph.w, glyph.h});
        left += glyph.w;
    }
    while (quad < quadCount) HideQuad(quad++);
    // Puts the label in its opening state now, so that a reused one does not show its former place
    // and size until the next Tick.
    Sample(0);
}

void Label::SetBlank(DamageSkill blank, float textWidth) {
    if (blank == DamageSkill::None) {
        HideQuad(badgeQuad);
        return;
    }
    constexpr float smallestScale = 0.7f;
    const FontData& glyph = Glyph(badgeStyle, static_cast<char>('0' + EnumValue(blank)));
    // A text 0.5 wide with the BaoJi badge gives 0.9. For a glyph 1 wide that beats the minimum of
    // 0.7, and the height is scaled by the same 0.9.
    const float width = std::max(textWidth + BadgeMargin(blank), smallestScale * glyph.w);
    SetQuad(badgeQuad, glyph, -width / 2, {width, glyph.h * width / glyph.w});
}

void Label::SetQuad(size_t quad, const FontData& glyph, float left, Vector2 size) {
    render->mesh.SetQuad(quad, Rect::FromSize({left, -size.y / 2}, size),
                         {{glyph.x, glyph.y - glyph.v}, {glyph.x + glyph.u, glyph.y}});
}

// An unused quad also loses its area, so that it draws nothing whatever the corner of the atlas holds.
void Label::HideQuad(size_t quad) {
    render->mesh.SetQuad(quad, {}, {});
}

void Label::Tick(float delta) {
    timer += delta;
    Sample(timer);
}

void Label::Sample(float time) {
    // Starting at the second state keeps end - 1 valid. The comparison is strict, so start.t <=
    // time < end->t and the divisor below is above zero.
    const auto end =
        std::find_if(states.begin() + 1, states.end(), [time](const auto& state) { return state.t > time; });
    if (end == states.end()) {
        // Nothing of the label is touched after its release.
        GameContext::Entity().ReleaseLabel(*this);
        return;
    }
    const LabelState& start = *(end - 1);
    const float k = Clamp01((time - start.t) / (end->t - start.t));
    // At 0.075, halfway to the second state, scale is 0.8, alpha 0.8 and rise 0.4.
    UpdateRender(Lerp(start.scale, end->scale, k), Lerp(start.alpha, end->alpha, k), Lerp(start.rise, end->rise, k));
}

void Label::UpdateRender(float scale, float alpha, float rise) {
    SetAlpha(alpha);
    GetNode().SetLocalScale(scale);
    // The rise is measured from initPos and not added up, so the path does not depend on the frame
    // rate.
    GetNode().SetPosition(initPos + Vector3(0, rise, 0));
}

void Label::SetAlpha(float alpha) {
    for (Vector2& corner : render->mesh.uv2) corner.x = alpha;
}

void Label::Destroy() {
    AppContext::Asset().Release(RecycleName, *this);
}

}  // namespace horde
