// What shows a battle: the camera, the maps, the damage numbers and the boss flag.

#include "battle/level/BossFlag.h"
#include "battle/level/CameraLogic.h"
#include "battle/level/Label.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "framework/GameConfig.h"
#include "support/BattleFixture.h"

namespace horde {
namespace {

class BattleView : public BattleFixture {
protected:
    BattleView() { EnterArena(); }

    static CameraLogic& View() { return *GameContext::camera; }
    /// The point of the plane in the middle of the screen.
    static Vector2 Focus() { return Vector2(View().GetNode().Position()) + Vector2(0, CameraLogic::Height); }

    // Gives the mesh of the newest label by reference, so a test can go on watching it while the
    // label ages, and after the label has been taken from its pool again.
    static const Mesh& ShowNumber(std::string_view text, DamageSkill badge = DamageSkill::None,
                                  Damage style = Damage::Normal) {
        Entities().CreateLabel({1, 2, 0}, style, text, badge);
        return Entities().Labels().back()->GetNode().GetComponent<MeshRenderer>().mesh;
    }

    // A quad has four vertices, the first two at its left and right edge. Quad 0 is the badge, and
    // the characters follow from quad 1.
    static float QuadWidth(const Mesh& mesh, size_t quad) {
        return mesh.vertices.at(4 * quad + 1).x - mesh.vertices.at(4 * quad).x;
    }
};

TEST_F(BattleView, TheCameraGlidesAfterTheHeroAndStopsAtTheMapsEdge) {
    PlaceHero({3, 4});
    RunFor(0.25f);
    // The hero stands 5 units from the middle, so 2.5 is half the way after a quarter of a second.
    EXPECT_NEAR(Length(Focus()), 2.5f, 0.01f);
    RunFor(0.3f);
    EXPECT_LT(Distance(View().ViewPos({3, 4}), Vector2(0.5f)), 0.001f);

    PlaceHero({6.5f, -10});
    RunFor(2);
    // View positions run from 0 to 1, so the right edge of the screen rests at x = 9.1 and the
    // hero at 6.5 is no longer in the middle.
    EXPECT_NEAR(View().ViewPos({9.1f, 0}).x, 1, 0.001f);
    EXPECT_NEAR(Focus().y, -8 + 7 / GameConfig::Sqrt2, 0.001f);
}

TEST_F(BattleView, WavesWidenTheViewSlowlyAndBossesQuickly) {
    Level().viewAdjust = 1;
    RunFor(1);
    EXPECT_NEAR(View().ViewSize(), 7.5f, 0.01f);
    RunFor(1.5f);
    EXPECT_NEAR(View().ViewSize(), 8, 0.002f);

    Enemy& boss = SpawnMonster(dummyBoss, {0, 4});
    RunFor(0.1f);
    // A boss adds 0.4 within a tenth of a second, nearly as much as the wave's widening managed in
    // a whole one.
    EXPECT_NEAR(View().ViewSize(), 8.4f, 0.002f);

    // The largest view is taller than the map, and so rests on its middle.
    PlaceHero({-5, -9});
    Place(boss, {5, 9});
    RunFor(2);
    EXPECT_NEAR(View().ViewSize(), 15.12f, 0.002f);
    EXPECT_NEAR(Focus().y, 2, 0.001f);
}

TEST_F(BattleView, EveryMapCoversTheLargestView) {
    for (const char* name : {"Map1", "Map2", "Map3"}) {
        Node& map = Instantiate(name);
        for (const Drawable* part : map.FindAllInChildren<Drawable>()) EXPECT_NE(part->sprite, nullptr) << name;
        const Mesh& outside = map.Get("outside").GetComponent<MeshRenderer>().mesh;
        const auto [bottom, top] = std::ranges::minmax(outside.vertices, {}, [](Vector3 v) { return v.y; });
        // The largest view rests on y = 2, so the surroundings have to reach equally far below and
        // above that line.
        EXPECT_LT(bottom.y, 2 - 15.12f * GameConfig::Sqrt2);
        EXPECT_GT(top.y, 2 + 15.12f * GameConfig::Sqrt2);
    }
}

TEST_F(BattleView, ANumberGrowsRisesAndGoesBackToItsPool) {
    const Mesh& mesh = ShowNumber("10.00k", DamageSkill::God);
    Label& label = *Entities().Labels().back();
    label.Tick(0.1f);
    EXPECT_NEAR(label.GetNode().LocalScale().x, 0.933f, 0.001f);
    EXPECT_NEAR(mesh.uv2.back().x, 0.867f, 0.001f);
    EXPECT_NEAR(label.GetNode().Position().y, 2.533f, 0.001f);
    // With the tenth ticked by hand the label is now 0.43 s old and still shown; at 0.47 s it has
    // to be gone.
    RunFor(0.33f);
    EXPECT_EQ(Entities().Labels().size(), 1u);
    RunFor(0.04f);
    EXPECT_TRUE(Entities().Labels().empty());

    ShowNumber("123");
    ASSERT_EQ(Entities().Labels().back(), &label);
    // The pooled mesh last held six characters and a badge. For "123" quad 0 and those from 4 on
    // must collapse to no width, or remains of the old number would show.
    for (size_t quad = 0; quad <= Label::maxCharacter; ++quad) {
        EXPECT_EQ(QuadWidth(mesh, quad) > 0, quad >= 1 && quad <= 3) << "quad " << quad;
    }
}

TEST_F(BattleView, NumbersAreCentredCutToFitAndBackedByTheirBadge) {
    for (const Damage style : {Damage::Normal, Damage::Big, Damage::Super, Damage::Recover, Damage::Poison}) {
        for (const char* text : {"10.00k", "23456m", "789.0b", "12345678"}) {
            const Mesh& mesh = ShowNumber(text, DamageSkill::BaoJi, style);
            // Vertex 4 is the left edge of the first character and vertex 25 = 4 * 6 + 1 the right
            // edge of the sixth. The text of eight characters is thus centred as six.
            const float width = mesh.vertices.at(25).x - mesh.vertices.at(4).x;
            EXPECT_NEAR(mesh.vertices[4].x, -width / 2, 1e-5f);
            EXPECT_NEAR(QuadWidth(mesh, 0), width + 0.4f, 1e-5f);
        }
    }

    const Mesh& kill = ShowNumber("", DamageSkill::Kill);
    const float glyphWidth = (kill.uv[1].x - kill.uv[0].x) * 512 / 100;
    // A badge without a number has no text to stretch behind and takes seven tenths of its own
    // picture's width, at 100 pixels to the unit.
    EXPECT_NEAR(QuadWidth(kill, 0), 0.7f * glyphWidth, 1e-5f);
    EXPECT_THROW(ShowNumber("x"), Error);
}

TEST_F(BattleView, AGlyphIsAHundredthOfAUnitForEachPixel) {
    // Several glyphs are 18, 23 or 30 pixels wide, for which pixels * 0.01f and pixels / 100.0f are different floats.
    for (const char character : std::string_view("0123456789.kmb")) {
        const Mesh& mesh = ShowNumber(std::string(1, character));
        const float pixels = (mesh.uv.at(5).x - mesh.uv.at(4).x) * 512;
        // Compared exactly on purpose. The texture is 512 pixels wide, a power of two, so turning
        // uv back into pixels adds no rounding of its own.
        EXPECT_EQ(QuadWidth(mesh, 1), pixels * 0.01f) << character;
    }
}

TEST_F(BattleView, TheBossFlagBlinksUntilItIsFullGrown) {
    Entities().CreateBossFlag();
    const BossFlag& flag = *Entities().Root().FindInChildren<BossFlag>();
    const Color& color = flag.GetNode().FindInChildren<SpriteRenderer>()->color;
    // The colour is black at 0.19 s and nearly full at 0.39 s. The flag still stands after 3.39 s
    // and is gone after 3.59 s.
    RunFor(0.19f);
    EXPECT_EQ(color.r, 0);
    RunFor(0.2f);
    EXPECT_GT(color.r, 0.9f);
    RunFor(3);
    EXPECT_TRUE(flag.IsShown());
    RunFor(0.2f);
    EXPECT_FALSE(flag.IsShown());
    GoHome();
}

}  // namespace
}  // namespace horde
