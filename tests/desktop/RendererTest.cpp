/*
 * Draws small scenes and interfaces through the real renderer and checks the pixels that come
 * back. A test builds nodes with the fixture's helpers, and each call of `Screenshot`, `BoundsOf`
 * or `Middle` draws the current scene afresh, so a change made between two of them shows in the
 * second. Pure colours tell the objects apart. The expected boxes follow from the scale, with the
 * scene's origin at pixel (200, 200) and y counted upwards. Draw calls are read from the
 * off-screen renderer once a picture has been taken.
 */
#include <span>

#include "desktop/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace horde {

// Googletest finds this by argument-dependent lookup, which does not search the unnamed namespace
// below, so it has to stay out here for failures to print a pixel as `#ff0000ff`.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

// Adds up the differences of the three colour channels and ignores alpha, so expected pixels may
// leave alpha out. The 4 absorbs the rounding of blends: {127, 0, 65} against {128, 0, 64} differs
// by 2 and passes.
bool Near(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 4;
}

/// A screen of 400 by 400 pixels, with 100 of them to a unit of the scene and one to a unit of the interface.
class Drawing : public EngineFixture {
protected:
    Drawing() {
        engine.GetInput().screenSize = {400, 400};
        // Half the height of the view: 4 units fill 400 pixels, so x = 1 lands at pixel 200 + 100
        // = 300.
        camera.orthographicSize = 2;
    }

    Sprite* MakeSprite(Vector2 size, std::string_view shapes) {
        // The count of sprites so far names the file, 0.svg, then 1.svg, so that a new sprite does
        // not overwrite the picture of an earlier one.
        const Path file = dataFolder.path / fmt::format("{}.svg", sprites.size());
        ReplaceFile(file, fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", size.x, size.y, shapes));
        return &sprites.emplace_back(Sprite{file.filename(), file, size});
    }

    Sprite* Square(std::string_view fill, float side = 100) {
        return MakeSprite(Vector2(side), fmt::format(R"(<rect width="{0}" height="{0}" fill="{1}"/>)", side, fill));
    }

    static SpriteRenderer& Show(const Sprite* sprite, Vector3 position = {}, Node* parent = nullptr) {
        auto& renderer = Node::Create("sprite", parent).Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.GetNode().SetLocalPosition(position);
        return renderer;
    }

    // `children` must be a whole JSON object. The reference size equals the screen's 400 pixels,
    // which makes interface units and pixels the same. The doubled braces are the format string's
    // escape for single ones.
    Node& ShowInterface(std::string_view children) {
        Node& canvas = InstantiateText(
            "canvas", fmt::format(R"({{"components": {{"RectTransform": {{}}, "Canvas": {{"referenceSize": 400}}}},
                             "children": {}}})",
                                  children));
        Step(2);
        return canvas;
    }

    // `more` is pasted among the components ahead of Text, so unless it is empty it must end with
    // a comma. The box of 200 units sits in the middle of the screen and covers pixels 100 to 300
    // each way.
    Text& ShowText(std::string_view more = "") {
        return *ShowInterface(fmt::format(R"({{"text": {{"components": {{"RectTransform": {{"size": 200}}, {}
            "Text": {{"fontSize": 40, "align": "Left", "verticalAlign": "Top"}}}}}}}})",
                                          more))
                    .FindInChildren<Text>();
    }

    /// The box around the pixels of that colour.
    static Rect BoundsOf(Pixel wanted) {
        Bitmap picture = Screenshot();
        // Alpha becomes 1 where the pixel matches and 0 elsewhere, so only the wanted colour
        // counts as ink; blended edge pixels drop out. Without a match the box is `Rect()`. The
        // 400 * 400 must agree with `screenSize`.
        for (Pixel& pixel : std::span(picture.Data(), 400 * 400)) pixel.a = pixel == wanted;
        return picture.InkBounds();
    }

    static Pixel Middle() { return Screenshot().At(200, 200); }

    // Initialised after the base fixture and before the constructor's body, which already uses it.
    Camera& camera = Node::Create("camera").Add<Camera>();
    // A list, because its elements stay in place when more are added, and renderers hold pointers
    // to them.
    std::list<Sprite> sprites;
};

TEST_F(Drawing, ASpriteStandsUprightOnItsPivotAndStaysCrispAtAnyScale) {
    // SVG counts y downwards, so the blue half, at y = 10, is the lower one.
    Sprite* flag = MakeSprite({40, 20}, R"(<rect width="40" height="10" fill="red"/>
                                           <rect y="10" width="40" height="10" fill="blue"/>)");
    flag->pivot = {0, 0};
    Node& node = Show(flag, {1, 1, 0}).GetNode();
    // The flag's corner at (1, 1) lies one unit below the camera's centre at (1, 2), hence pixel
    // (200, 100).
    camera.GetNode().SetLocalPosition({1, 2, -10});
    for (const float scale : {1.0f, 4.0f, 0.5f}) {
        node.SetLocalScale(scale);
        // The boxes are exact, so blurred edges would fail. At scale 4, blue is 160 by 40 pixels
        // and red starts at 100 + 40 = 140.
        EXPECT_EQ(BoundsOf(blue), Rect::FromSize({200, 100}, Vector2(40, 10) * scale)) << scale;
        EXPECT_EQ(BoundsOf(red), Rect::FromSize({200, 100 + 10 * scale}, Vector2(40, 10) * scale)) << scale;
    }
}

TEST_F(Drawing, TilesMeetWithoutASeamAndBordersKeepTheirSize) {
    const Sprite* tile = Square("#00ff00");
    // The tiles meet at x = -0.003, which is pixel 199.7. An edge inside a pixel is where two
    // half-covered borders would let the background show through.
    for (const float x : {-0.503f, 0.497f}) Show(tile, {x, 1, 0});
    Sprite* frame = MakeSprite({30, 30}, R"(<rect width="30" height="30" fill="red"/>
                                            <rect x="5" y="5" width="20" height="20" fill="blue"/>)");
    frame->border = 10;
    // The frame covers 50 to 350 by 50 to 150. Its blue starts 5 pixels in, inside the unstretched
    // border of 10, hence 55 to 345. Stretched evenly, it would start at 50 + 300 * 5 / 30 = 100.
    Show(frame, {0, -1, 0}).SetSize({3, 1});

    const Bitmap picture = Screenshot();
    for (int x = 101; x < 299; ++x) ASSERT_EQ(picture.At(x, 300), green) << x;
    EXPECT_EQ(BoundsOf(blue), (Rect{{55, 55}, {345, 145}}));
}

TEST_F(Drawing, AGradientGivenInSharesSpansItsShape) {
    Show(MakeSprite({100, 100}, R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
        <rect width="100" height="100" fill='url(#g)'/>)"));
    // Halfway between the two stops, red has fallen from 255 to about 128.
    EXPECT_NEAR(Middle().r, 128, 8);
}

TEST_F(Drawing, TheThreeStylesShareOneDrawCall) {
    camera.background = {0, 0, 0.5f};
    const Sprite* square = Square("red");
    Show(square, {-1, 0, 0}).color = {1, 1, 1, 0.5f};
    SpriteRenderer& flashing = Show(square);
    flashing.style = DrawStyle::Flash;
    // For a flash, the red channel is the share of white mixed in: at 0.5, red (255, 0, 0) becomes
    // (255, 128, 128).
    flashing.color = {0.5f, 0, 0, 0};
    Show(square, {1, 0, 0}).style = DrawStyle::Glow;

    const Bitmap picture = Screenshot();
    // The background's blue is 128. The tint at alpha 0.5 halves both red and background to (128,
    // 0, 64), and the glow adds red on top of the background, which gives (255, 0, 128).
    EXPECT_PRED2(Near, picture.At(100, 200), (Pixel{128, 0, 64}));
    EXPECT_PRED2(Near, picture.At(200, 200), (Pixel{255, 128, 128}));
    EXPECT_PRED2(Near, picture.At(300, 200), (Pixel{255, 0, 128}));
    EXPECT_EQ(OffScreenRenderer().DrawCalls(), 1);
}

TEST_F(Drawing, OrderComesBeforeDepthAndATemplatesPartsShareItsDepth) {
    SpriteRenderer& near = Show(Square("red"), {0, 0, 1});
    Node& figure = InstantiateText("figure", R"({"position": [0, 0, 2]})");
    // With their own depths the parts would lie at 2 - 5 = -3 and 2 + 5 = 7, and green would cover
    // red at 1. Both count as 2, the figure's depth, so red covers them, and between the two the
    // later one, blue, wins.
    SpriteRenderer& body = Show(Square("#00ff00"), {0, 0, -5}, &figure);
    Show(Square("blue"), {0, 0, 5}, &figure);
    EXPECT_EQ(Middle(), red);
    near.SetEnabled(false);
    EXPECT_EQ(Middle(), blue);
    near.SetEnabled(true);
    // An order above the others' outweighs depth, so green now covers even the nearer red.
    body.groupOrder = 1;
    EXPECT_EQ(Middle(), green);
    figure.SetActive(false);
    EXPECT_EQ(Middle(), red);
}

TEST_F(Drawing, ACrowdWithShadowsAndNumbersTakesFewDrawCallsAndWhatIsOffScreenNone) {
    const std::array kinds{Square("red", 30), Square("#00ff00", 40), Square("blue", 50)};
    const Sprite* shadow = Square("black", 60);
    const Sprite* digits = Square("white", 20);
    for (int i = 0; i < 300; ++i) {
        Node& monster = InstantiateText("monster", "{}");
        // Columns run from -2 to 1.8 and rows from -1.4 to 1.4, so the whole crowd is in view, at
        // seven different depths.
        monster.SetLocalPosition(Vector3(i % 20 - 10, i / 20 - 7, i % 7) * 0.2f);
        Show(shadow, {}, &monster).sortingOrder = -40;
        Show(kinds[i % 3], {}, &monster).style = i % 2 ? DrawStyle::Flash : DrawStyle::Tint;
        auto& number = Node::Create("number", &monster).Add<MeshRenderer>();
        number.sprite = digits;
        number.mesh = {.vertices = {{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}}, .triangles = {0, 1, 2}};
    }
    // Shows that the numbers really are drawn, so the single draw call covers all 900 renderers
    // and not a culled few.
    EXPECT_GT(BoundsOf(white).Width(), 300);
    EXPECT_EQ(OffScreenRenderer().DrawCalls(), 1);

    // The view now spans x from 8 to 12, far from the crowd's right edge near 2.
    camera.GetNode().SetLocalPosition({10, 0, 0});
    Screenshot();
    EXPECT_EQ(OffScreenRenderer().DrawCalls(), 0);
}

TEST_F(Drawing, PicturesSurviveTheAtlasGrowing) {
    Show(Square("red")).sortingOrder = 1;
    SpriteRenderer& ground = Show(Square("#00ff00", 1100));
    // Puts the red and green pictures to use before the large blue one arrives, so the next
    // picture tests that red is still found after the atlas has changed.
    Screenshot();
    ground.sprite = Square("blue", 1100);
    const Bitmap picture = Screenshot();
    EXPECT_EQ(picture.At(200, 200), red);
    // The ground is 1100 pixels wide on a screen of 400, so it reaches the corner.
    EXPECT_EQ(picture.At(0, 0), blue);
}

TEST_F(Drawing, LinesTrailsAndParticlesLandWhereTheyBelong) {
    InstantiateText("line", R"({"components": {"Polyline": {"color": "#ff0000", "width": 0.1, "loop": true,
                                                            "points": [[-1, -1], [1, -1], [1, 1], [-1, 1]]}}})");
    // The corners lie at pixels 100 and 300, and half the width of 10 pixels falls outside them.
    EXPECT_EQ(BoundsOf(red), (Rect{{95, 95}, {305, 305}}));
    EXPECT_EQ(Middle(), black);

    // Speed 0 keeps the particles at their source, pixel (350, 350).
    InstantiateText("sparks", R"({"position": [1.5, 1.5], "components": {"Particles": {"speed": 0}}})");
    Node& comet = InstantiateText("comet", R"({"components": {"Trail": {"color": "#00ff00", "width": 0.2}}})");
    // The comet runs from pixel 150 to 250, one tenth of a unit a step. Pixel 190 was passed
    // earlier than 240, so the trail has faded more there.
    for (int i = 0; i <= 10; ++i) {
        comet.SetLocalPosition({0.1f * static_cast<float>(i) - 0.5f, 0, 0});
        Step();
    }
    const Bitmap picture = Screenshot();
    EXPECT_GT(picture.At(190, 200).g, 0);
    EXPECT_GT(picture.At(240, 200).g, picture.At(190, 200).g);
    EXPECT_GT(picture.At(350, 350).b, 0);
}

TEST_F(Drawing, TheInterfaceCoversTheSceneAndAMaskCutsOnlyItsDescendants) {
    Show(Square("#00ff00")).sortingOrder = 1000;
    ShowInterface(R"({
        "mask": {"components": {"RectTransform": {"size": [200, 120]}, "RectMask": {}},
                 "children": {"big": {"components": {"RectTransform": {"size": 300}, "Image": {"color": "#ff0000"}}}}},
        "after": {"components": {"RectTransform": {"position": 180, "size": 20}, "Image": {"color": "#0000ff"}}}})");
    // The child of 300 is cut to its mask of 200 by 120. The blue sibling lies outside the mask,
    // at 200 + 180 = 380, and must stay whole.
    EXPECT_EQ(BoundsOf(red), (Rect{{100, 140}, {300, 260}}));
    EXPECT_EQ(BoundsOf(blue), (Rect{{370, 370}, {390, 390}}));
    EXPECT_EQ(Middle(), red);
}

TEST_F(Drawing, TextWrapsAtBlanksAndBetweenChineseCharacters) {
    Text& text = ShowText();
    const std::pair<const char*, int> cases[] = {
        {"HHH HH", 1},
        {"HHH HHH HHH", 2},
        {"H\n\nH", 3},
        {"HHHHHHHHH", 2},
        {"国国国国", 1},
        {"国国国国国国", 2},
        {"<b>H</b><color=#ffffff>H</color><i>H</i>", 1},
        {"<HHHHHHHH>", 2},
        {"H\xff", 1},
    };
    for (const auto& [characters, lines] : cases) {
        text.text = characters;
        const Rect ink = BoundsOf(white);
        // A row is 48 pixels high, and the ink of the last is lower than that, so rounding up
        // counts rows, blank ones between included.
        EXPECT_EQ(CeilToInt(ink.Height() / 48), lines) << characters;
        EXPECT_TRUE(ink.min.x >= 100 && ink.max.x <= 300 && ink.max.y <= 300 && ink.max.y > 280) << characters;
    }

    // Five characters of 40 fill the width of 200. The stop takes the fifth down with it and so
    // stands right of 100 + 40.
    text.text = "国国国国国<color=#ff0000>。</color>";
    EXPECT_GT(BoundsOf(red).min.x, 140) << "a full stop never begins a line";
}

TEST_F(Drawing, TextTakesItsTagsAlignmentAndOutline) {
    Text& text = ShowText(R"("Outline": {"effectColor": "#0000ff", "width": 3},)");
    text.align = TextAlign::Center;
    text.verticalAlign = VerticalAlign::Middle;
    text.text = "H<size=80><color=#ff0000>H</color></size>H";
    const Rect small = BoundsOf(white);
    const Rect large = BoundsOf(red);
    EXPECT_NEAR(large.Height(), 2 * small.Height(), 3);
    // Letters of both sizes stand on one baseline.
    EXPECT_NEAR(large.min.y, small.min.y, 1);
    EXPECT_LT(Distance(large.Center(), {200, 200}), 4);
    EXPECT_NEAR(BoundsOf(blue).min.x, small.min.x - 3, 1);
    EXPECT_NEAR(BoundsOf(blue).max.y, large.max.y + 3, 1);
}

TEST_F(Drawing, AGraphicsMaterialTakesItsOwnValuesOnly) {
    const Shader holes{"Holes", R"(
        uniform vec4 _Hollow[4];
        uniform float count;
        vec4 Pass0() {
            for (int i = 0; i < int(count); ++i) {
                if (all(lessThan(abs(screenUv - _Hollow[i].xy), _Hollow[i].zw))) return vec4(0.0);
            }
            return Source();
        })"};
    Image& mask = *ShowInterface(R"({"mask": {"components": {"RectTransform": {"size": 400}, "Image": {}}}})")
                       .FindInChildren<Image>();
    mask.material = std::make_shared<Material>("holes", holes);
    mask.material->Set("count", 2.0f);
    // Each four numbers are a centre and a half size in shares of the screen: the first hole
    // covers 80 to 120 both ways, the second 160 to 240 by 260 to 340.
    mask.material->Set("_Hollow", std::vector{0.25f, 0.25f, 0.05f, 0.05f, 0.5f, 0.75f, 0.1f, 0.1f});
    EXPECT_EQ(BoundsOf(black), (Rect{{80, 80}, {240, 340}}));
    // `count` is still 2, so the old second hole would reach up to 340 if it were kept. An element
    // of zeros cuts nothing, since the comparison is strict.
    mask.material->Set("_Hollow", Vector4(0.5f, 0.5f, 0.1f, 0.2f));
    EXPECT_EQ(BoundsOf(black), (Rect{{160, 120}, {240, 280}}));
    // Shares the shader but not the values: `count` is 0 and the picture stays whole.
    mask.material = std::make_shared<Material>("no holes", holes);
    EXPECT_EQ(BoundsOf(black), Rect());
}

/// Adds a shifted, green copy of the picture's red.
struct Ghost final : ImageEffect {
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        const auto ghost = RenderTexture::Temporary(source.Width(), source.Height());
        Blit(source, *ghost, &material, 0);
        // The second pass samples this texture, so the first must have filled it before.
        material.Set("_Ghost", ghost);
        Blit(source, destination, &material, 1);
    }

    // Must stand above `material`, which is constructed from it. Pass 0 reads 100 pixels lower,
    // which moves the copy up, and swaps red with green.
    Shader shader{"Ghost", R"(
        uniform sampler2D _Ghost;
        vec4 Pass0() { return Source(vec2(0.0, -100.0)).grba; }
        vec4 Pass1() { return max(Source(), texture(_Ghost, screenUv)); })"};
    Material material{"ghost", shader};
};

TEST_F(Drawing, AnImageEffectReworksTheSceneButNotTheInterface) {
    Show(Square("red"));
    ShowInterface(R"({"dot": {"components": {"RectTransform": {"position": -150, "size": 20},
                                             "Image": {"color": "#ff0000"}}}})");
    Ghost& effect = camera.GetNode().Add<Ghost>();
    // The square's copy alone: had the effect touched the dot as well, a green copy at 40 to 60
    // would widen this box.
    EXPECT_EQ(BoundsOf(green), (Rect{{150, 250}, {250, 350}}));
    EXPECT_EQ(BoundsOf(red), (Rect{{40, 40}, {250, 250}}));
    effect.SetEnabled(false);
    EXPECT_EQ(BoundsOf(green), Rect());
}

TEST_F(Drawing, AFaultyShaderOrPictureIsReportedOnceAndTheRestIsDrawn) {
    camera.GetNode().Add<Ghost>().shader.source = "vec4 Pass0() { return nothing; }";
    // Removed before the first picture is drawn, so the renderer meets a sprite whose file is
    // gone.
    std::filesystem::remove(Show(Square("blue"), {1, 0, 0}).sprite->file);
    Show(Square("red"));
    EXPECT_EQ(Middle(), red);
    // One for the shader and one for the picture.
    EXPECT_EQ(TakeProblems().size(), 2u);
    EXPECT_EQ(Middle(), red);
}

}  // namespace
}  // namespace horde
