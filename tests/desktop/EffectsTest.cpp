/*
 * Draws small scenes off screen and checks single pixels of the screenshots against worked values.
 * The fixture sets the screen size and the camera before it asks for the renderer. A test then
 * shows a widget or the square, often with an effect on the camera's node, and takes a new
 * Screenshot after a change, since a picture already taken does not follow the settings.
 */
#include "desktop/Screenshot.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CanvasFixture.h"
#include "ui/effects/Bloom.h"
#include "ui/effects/BrightnessSaturationAndContrast.h"
#include "ui/effects/GussianBlur.h"
#include "ui/text/ImageText.h"
#include "ui/tutorial/GameTutorial.h"
#include "ui/widgets/Group.h"

namespace horde {
namespace {

// Allows 2 steps either way in each channel, for rounding between float colours and bytes.
testing::AssertionResult Shows(Pixel pixel, int r, int g, int b) {
    if (std::abs(pixel.r - r) <= 2 && std::abs(pixel.g - g) <= 2 && std::abs(pixel.b - b) <= 2) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("the pixel is {}, {}, {}", pixel.r, pixel.g, pixel.b);
}

/// A screen of 200 by 200 pixels.
class Effects : public CanvasFixture {
protected:
    Effects() {
        engine.GetInput().screenSize = {200, 200};
        camera.orthographicSize = 1;
        OffScreenRenderer();
    }

    /// A square of the scene, from pixel 50 to 150 both ways.
    SpriteRenderer& ShowSquare(Color color) {
        square.file = dataFolder.path / "square.svg";
        ReplaceFile(square.file, R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        auto& renderer = Node::Create("square").Add<SpriteRenderer>();
        // The renderer keeps a pointer, so the sprite is a member of the fixture that outlasts
        // this call. Its file is white, which leaves the colour to the renderer.
        renderer.sprite = &square;
        renderer.color = color;
        return renderer;
    }

    GussianBlur& AddBlur() {
        auto& blur = camera.GetNode().Add<GussianBlur>();
        blur.Shader = &Resources::Get<Shader>("Blur");
        return blur;
    }

    Sprite square{.name = "square", .size = {100, 100}};
    Camera& camera = Node::Create("camera").Add<Camera>();
};

TEST_F(Effects, TheTutorialMaskDarkensAllButItsHoles) {
    camera.background = {};
    auto& mask =
        ShowWith<GameTutorial>(R"({"extends": "TutorialMask", "components": {"Image": {"color": "#000000c0"}}})");
    const auto brightness = [] {
        const Bitmap picture = Screenshot();
        return std::vector<int>{picture.At(50, 50).r, picture.At(85, 50).r, picture.At(50, 75).r,
                                picture.At(150, 150).r};
    };
    // The mask's alpha c0 is 192, so the white background keeps 255 - 192 = 63.
    constexpr int dark = 63;
    EXPECT_EQ(brightness(), (std::vector{dark, dark, dark, dark}));
    // The hole is given by its centre and full size as parts of the screen: x runs from 10 to 90
    // and y from 30 to 70, so 85 across is inside and 75 down is outside.
    mask.highlight(nullptr, 0.25f, 0.25f, 0.4f, 0.2f, false);
    EXPECT_EQ(brightness(), (std::vector{255, 255, dark, dark}));

    const auto holes = std::make_shared<std::vector<float>>();
    *holes = {0.25f, 0.25f, 0.1f, 0.2f, 0.75f, 0.75f, 0.1f, 0.1f};
    // Here the sizes reach out from the centre: 0.2 * 200 = 40 takes in y 75, while 0.1 * 200 = 20
    // stops short of x 85.
    mask.guide(2, holes, holes, nullptr, false);
    EXPECT_EQ(brightness(), (std::vector{255, dark, 255, 255}));
    mask.guide(1, holes, holes, nullptr, false);
    // Clear leaves the picture as it was until updateTween runs.
    mask.Clear();
    EXPECT_EQ(brightness(), (std::vector{255, dark, 255, dark}));
    mask.updateTween();
    EXPECT_EQ(brightness(), (std::vector{255, 255, 255, 255}));
}

TEST_F(Effects, AGreyedGraphicIsGreyAndOpaque) {
    camera.background = {0, 0, 1};
    auto& group = ShowWith<Group>(R"({"components": {
        "RectTransform": {"size": 500}, "Image": {"color": "#ff8000", "material": "Gray"}, "Group": {}}})");
    group.SetColor(EColorType::Gray);
    // 0.299 * 255 + 0.587 * 128 is about 151 in each channel; a see-through graphic would let the
    // blue background add to the last one.
    EXPECT_TRUE(Shows(Screenshot().At(100, 100), 151, 151, 151));
    group.SetColor(EColorType::White);
    EXPECT_TRUE(Shows(Screenshot().At(100, 100), 255, 128, 0));
}

TEST_F(Effects, ImageTextDrawsFromItsOverrideSprite) {
    auto& label =
        ShowWith<ImageText>(R"({"extends": "Digits", "scale": 10, "components": {"ImageText": {"text": "?0"}}})");
    EXPECT_TRUE(Shows(Screenshot().At(100, 100), 0, 0, 0));
    EXPECT_TRUE(Shows(Screenshot().At(81, 100), 255, 255, 255));
    // The square in the scene is black, so white in the middle can only come from the label
    // drawing with the sprite's white file.
    label.overrideSprite = ShowSquare({0, 0, 0}).sprite;
    EXPECT_TRUE(Shows(Screenshot().At(100, 100), 255, 255, 255));
}

TEST_F(Effects, TheBlurSoftensEdgesBothWaysAndFartherWhenDownSampled) {
    ShowSquare({});
    GussianBlur& blur = AddBlur();
    const Bitmap blurred = Screenshot();
    EXPECT_TRUE(Shows(blurred.At(100, 100), 255, 255, 255));
    EXPECT_TRUE(Shows(blurred.At(5, 5), 0, 0, 0));
    // Pixel 50 is the first one inside the edge, so it keeps a little over half of 255.
    EXPECT_NEAR(blurred.At(50, 100).r, 134, 8);
    EXPECT_NEAR(blurred.At(100, 50).r, 134, 8);

    blur.downSample = 2;
    EXPECT_GT(Screenshot().At(38, 100).r, blurred.At(38, 100).r + 20);
    blur.downSample = 0;
    EXPECT_EQ(Screenshot().At(45, 100).r, blurred.At(45, 100).r);
    // Pixel 45 lies outside the square and is black unless the blur reaches it, so 0 shows that
    // neither this index nor zero iterations puts a blurred picture on the screen.
    blur.textureIndex = 4;
    EXPECT_EQ(Screenshot().At(45, 100).r, 0);
    blur.textureIndex = -1;
    blur.iterations = 0;
    EXPECT_EQ(Screenshot().At(45, 100).r, 0);
}

TEST_F(Effects, ABlurSnapshotIsReusedUntilTheScreenChangesSize) {
    ShowSquare({});
    GussianBlur& blur = AddBlur();
    blur.textureIndex = 2;
    const Bitmap frame = Screenshot();
    // A weak pointer tells whether the blur still holds the texture without keeping it alive.
    const std::weak_ptr<const RenderTexture> first = blur.GetTexture(2);
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(OffScreenRenderer().ReadPixels(*first.lock()).At(47, 100).r, frame.At(47, 100).r);
    EXPECT_EQ(blur.GetTexture(1), nullptr);

    Screenshot();
    EXPECT_FALSE(first.expired());
    engine.GetInput().screenSize = {120, 100};
    Screenshot();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(blur.GetTexture(2)->Width(), 120);

    // A cleared snapshot does not come back with the next frame.
    blur.Clear();
    Screenshot();
    EXPECT_EQ(blur.GetTexture(2), nullptr);
}

TEST_F(Effects, OnlyBrightThingsBloom) {
    SpriteRenderer& lamp = ShowSquare({1, 1, 0});
    auto& bloom = camera.GetNode().Add<Bloom>();
    EXPECT_TRUE(Shows(Screenshot().At(47, 100), 0, 0, 0));

    bloom.bloomShader = &Resources::Get<Shader>("Bloom");
    const Bitmap glowing = Screenshot();
    // Both pixels lie within 3 of the square's edge, and their glow has the lamp's yellow, hence
    // no blue.
    for (const Pixel halo : {glowing.At(47, 100), glowing.At(100, 152)}) {
        EXPECT_GT(halo.r, 40);
        EXPECT_EQ(halo.b, 0);
    }
    EXPECT_TRUE(Shows(glowing.At(10, 100), 0, 0, 0));

    // Half grey is too dark to bloom: no halo appears, and the square keeps 0.5 * 255, about 128.
    lamp.color = {0.5f, 0.5f, 0.5f};
    const Bitmap dull = Screenshot();
    EXPECT_TRUE(Shows(dull.At(47, 100), 0, 0, 0));
    EXPECT_TRUE(Shows(dull.At(100, 100), 128, 128, 128));
}

TEST_F(Effects, BrightnessSaturationAndContrastEachDoTheirPart) {
    camera.background = {0.8f, 0.4f, 0.2f};
    auto& adjust = camera.GetNode().Add<BrightnessSaturationAndContrast>();
    adjust.briSatConShader = &Resources::Get<Shader>("ColorAdjust");
    const auto with = [&](float brightness, float saturation, float contrast) {
        adjust.brightness = brightness;
        adjust.saturation = saturation;
        adjust.contrast = contrast;
        return Screenshot().At(100, 100);
    };
    EXPECT_TRUE(Shows(with(1, 1, 1), 204, 102, 51));
    EXPECT_TRUE(Shows(with(0.5f, 1, 1), 102, 51, 26));
    // Without saturation each channel is the brightness 0.299 * 204 + 0.587 * 102 + 0.114 * 51,
    // about 127.
    EXPECT_TRUE(Shows(with(1, 0, 1), 127, 127, 127));
    // Contrast stretches the distance from 0.5: 0.8 becomes 1.1 and is cut to 255, 0.4 becomes 0.3
    // or 77, and 0.2 falls below 0.
    EXPECT_TRUE(Shows(with(1, 1, 2), 255, 77, 0));
}

}  // namespace
}  // namespace horde
