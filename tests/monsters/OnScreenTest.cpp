// Pictures of every boss at work, with the ground that its hazards hurt outlined over them, cyan until they are armed
// and magenta then. They are for the eye, which judges whether each warning covers that ground. They take minutes, so
// they are made only when HORDE_SHOTS names a folder for them. HORDE_SHOTS_OF, when set, names the boss classes to take
// (such as "SharkBoss,CactusBoss"); the others are skipped.
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/ranges.h>

#include "battle/enemy/Enemy.h"
#include "data/ConfigManager.h"
#include "desktop/Screenshot.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "framework/AppContext.h"
#include "monsters/barrage/EnemyBullet.h"
#include "monsters/barrage/Icicle.h"
#include "monsters/hazards/Hazard.h"
#include "monsters/skills/AddSpeedArea.h"
#include "support/BattleFixture.h"

namespace horde {
namespace {

constexpr Pixel armed{255, 0, 255, 255};
constexpr Pixel unarmed{0, 255, 255, 255};

void Dot(Bitmap& picture, Vector2 pixel, Pixel outline) {
    const int x = ToInt(pixel.x);
    const int y = ToInt(pixel.y);
    if (x < 0 || y < 0 || x >= picture.Size().x || y >= picture.Size().y) return;
    picture.Data()[y * picture.Size().x + x] = outline;
}

/// Draws the outline of the ground that `entity` hurts, or will hurt once it is armed, in the camera's pixels.
void DrawHitShape(Bitmap& picture, const Camera& camera, const Entity& entity) {
    const Vector2 centre(entity.Position());
    const Pixel outline = entity.Collision ? armed : unarmed;
    const auto plot = [&](Vector2 ground) { Dot(picture, camera.WorldToScreen(Vector3(ground, 0)), outline); };
    constexpr int steps = 720;
    const auto circle = [&](float radius) {
        for (int i = 0; i < steps; ++i) {
            const float angle = 2 * pi * static_cast<float>(i) / steps;
            plot(centre + radius * Vector2(std::cos(angle), std::sin(angle)));
        }
    };
    // The style itself is the entity's own business; these values tell it.
    const bool isRect = entity.HitRect().x > 0 && SqrLength(entity.HitDir()) > 0;
    if (entity.HollowSize() > 0) {
        circle(entity.Size());
        circle(entity.HollowSize());
    } else if (!isRect) {
        circle(entity.Size());
    } else {
        {
            const Vector2 along = entity.HitDir();
            const Vector2 across(-along.y, along.x);
            const Vector3 rect = entity.HitRect();
            const float from = rect.z > 0.01f ? 0 : -rect.y;
            const float to = rect.z > 0.01f ? 2 * rect.y : rect.y;
            for (int i = 0; i <= steps; ++i) {
                const float u = static_cast<float>(i) / steps;
                const float length = from + (to - from) * u;
                const float width = -rect.x + 2 * rect.x * u;
                plot(centre + along * length + across * rect.x);
                plot(centre + along * length - across * rect.x);
                plot(centre + along * from + across * width);
                plot(centre + along * to + across * width);
            }
        }
    }
}

class OnScreen : public BattleFixture {
protected:
    OnScreen() {
        realWindows = true;
        frameSeconds = 1.0f / 30;
        if (const char* folder = std::getenv("HORDE_SHOTS")) shots = folder;
        if (const char* name = std::getenv("HORDE_SHOTS_OF")) only = name;
    }

    static bool IsHazard(const Entity& entity) {
        return dynamic_cast<const Hazard*>(&entity) || dynamic_cast<const EnemyBullet*>(&entity) ||
               dynamic_cast<const Icicle*>(&entity) || dynamic_cast<const AddSpeedArea*>(&entity);
    }

    static std::vector<const Entity*> HazardsOnTheField() {
        std::vector<const Entity*> hazards;
        for (const Entity* entity : Living<Entity>()) {
            if (IsHazard(*entity)) hazards.push_back(entity);
        }
        return hazards;
    }

    void Shoot(const std::string& name, const std::vector<const Entity*>& hazards) {
        Bitmap picture = Screenshot();
        const Camera& camera = Require(Camera::Main(), "camera");
        for (const Entity* hazard : hazards) DrawHitShape(picture, camera, *hazard);
        picture.SavePng(shots / (name + ".png"));
    }

    Path shots;
    std::string only;  // the class of one boss, or empty for all
};

TEST_F(OnScreen, EveryBossPutsItsHazardsOnTheScreen) {
    if (shots.empty()) GTEST_SKIP() << "HORDE_SHOTS names no folder for the pictures";
    std::filesystem::create_directories(shots);
    constexpr int level = arenaLevel + 1;
    AddLevel(level);
    for (int wave = 1; wave <= 20; ++wave) AddBossGroup(level, wave, 1'000'000 + wave);  // so that no death wins
    EnterLevel(level);
    Hero().UnloadAllSkill();
    for (const MonsterConfigData& row : AppContext::Config().GetMonsterCfgs()) {
        if (row.monsterType != MonsterType::Boss || row.monsterID >= dummyMonster) continue;
        if (!only.empty() && only.find(row.path) == std::string::npos) continue;
        SCOPED_TRACE(row.path);
        PlaceHero({0, -2});
        Enemy& boss = SpawnMonster(row.monsterID, {0, 3}, 1'000'000);
        // Watched in every frame: what lands on a hero who stands still may last only a few of them.
        constexpr float watch = 32;
        constexpr float apart = 0.4f;  // at least, between two pictures
        std::set<std::string> kinds;
        int pictures = 0;
        float sincePicture = apart;
        for (int frame = 0; frame < ToInt(watch / frameSeconds); ++frame) {
            Hero().HpTest(false);
            Step();
            sincePicture += frameSeconds;
            const std::vector<const Entity*> hazards = HazardsOnTheField();
            for (const Entity* hazard : hazards) kinds.insert(TypeName(typeid(*hazard)));
            if (hazards.empty() || sincePicture < apart) continue;
            Shoot(fmt::format("{}_{:04}", row.path, frame), hazards);
            sincePicture = 0;
            ++pictures;
        }
        EXPECT_GT(pictures, 0);
        fmt::print("{}: {} pictures of {}\n", row.path, pictures, fmt::join(kinds, ", "));
        Kill(boss);
        RunFor(3);
        Entities().ClearAll(true, false);
        Entities().nowBoss = nullptr;
        RunFor(0.5f);
    }
}

}  // namespace
}  // namespace horde
