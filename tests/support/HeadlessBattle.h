/// A real battle without a display, and the means to stage one. It stands in for the joystick and the windows.
///
///     EnterArena();
///     GiveWeapon(HeroSkill::Pistol);
///     Enemy& target = SpawnDummy({3, 0}, 1000);
///     RunFor(2);  // target.Life() is now below 1000
///
/// Table rows (AddRow, SetRow, AddLevel, AddGroup) must come before the first Enter, which boots the game.
#pragma once

#include <deque>
#include <optional>

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/records/LevelData.h"
#include "support/HeadlessGame.h"

namespace horde {

class HeadlessBattle : public HeadlessGame {
public:
    static constexpr int arenaLevel = 990000;
    // Monsters of 100 life and size 0.5 without skills: they stand still, do no harm, take no knock-back, drop nothing.
    static constexpr int dummyMonster = 9901;
    static constexpr int dummyElite = 9902;
    static constexpr int dummyBoss = 9903;

    /// The dummies and the arena are rows on top of the shipped ones.
    enum class Rows { WithArena, ShippedOnly };

    explicit HeadlessBattle(Rows rows = Rows::WithArena);

    // Levels of a test's own

    /// A level of the usual size without waves. Its curve holds the experience for each level-up; by default the first
    /// is out of reach. It can be entered as any kind of battle, with all factors 1.
    void AddLevel(int levelId, const std::vector<int>& curve = {1'000'000'000});
    /// One dummy at (0, 5) at second 0, unless the cells say otherwise. Answers the group's number.
    int AddGroup(int levelId, int wave, const Cells& cells = {});
    /// The dummy boss, with its warning.
    int AddBossGroup(int levelId, int wave, int startTime, const Cells& cells = {});

    // Entering. Each starts a fresh battle, with the hero at the origin.

    /// The next frame is the battle's first tick.
    void EnterLevel(int levelId, EEnterGameType type = EEnterGameType::Common);
    /// An empty field to which no wave comes. The hero holds no weapon, and its opening protection is over.
    /// The death of any boss wins the battle.
    void EnterArena(EEnterGameType type = EEnterGameType::Common);

    static EntityManager& Entities() { return GameContext::Entity(); }
    static LevelManager& Level() { return GameContext::Level(); }
    static Player& Hero() { return Entities().Hero(); }
    static LevelInfo& Record() { return Saved<LevelData>().Data(); }

    // Staging

    /// At once, without a marker or an entrance, and chasing the hero. Its life is that of its row unless given.
    /// A boss becomes the current one. The object is pooled: keep an EntityRef to one that may die.
    Enemy& SpawnMonster(int monsterId, Vector2 place, std::optional<int> life = {});
    Enemy& SpawnDummy(Vector2 place, int life = 1'000'000) { return SpawnMonster(dummyMonster, place, life); }
    /// Takes the weapon up to that level, without attributes; or, for the id of a super, all the way.
    static PlayerSkill& GiveWeapon(int weaponId, int level = 1);
    static void Place(Entity& entity, Vector2 place);
    static void PlaceHero(Vector2 place) { Place(Hero(), place); }
    /// Holds the joystick there until the next call.
    static void Steer(Vector2 stick);
    /// Starts the death of a monster, as by damage.
    static void Kill(Enemy& monster);
    /// Steps until a lethal hit gets through the hero's protection. The level flow hears of it when the death is over.
    void KillHero();

    /// The entities of that class on the field that are not dying.
    template <class T>
    static std::vector<T*> Living() {
        std::vector<T*> found;
        for (const auto* list : {&Entities().AllMove(), &Entities().AllStatic()}) {
            for (Entity* entity : *list) {
                if (T* match = dynamic_cast<T*>(entity); match && !entity->Destroyed()) found.push_back(match);
            }
        }
        return found;
    }

    // The windows. Step, RunFor and RunUntil leave them unanswered, and so the battle paused.

    /// Does what the windows asked for since the last call would do: an offer upgrades the first weapon that can take
    /// it, a boss's intro ends, a chest closes and a revive is answered with `acceptRevives`.
    void AnswerWindows();
    /// The same, but `pickWeapon` takes the weapon of each offer and chest.
    void AnswerWindows(const std::function<void(bool fromChest)>& pickWeapon);
    /// Drops the requests so far, answered or not.
    void ForgetWindows();
    /// As RunFor and RunUntil, answering the windows in every frame.
    void PlayFor(float seconds);
    bool PlayUntil(const std::function<bool()>& done, float seconds = 10);

    /// Of the latest request for that window. An error when there is none.
    template <class Payload>
    const Payload& LastPayload(UIConfig window) const {
        return Require(std::any_cast<Payload>(&LastRequest(window).data), "payload");
    }

    bool acceptRevives = true;

private:
    void AddDummy(int monsterId, int looksLike, MonsterType type);
    const OpenUIData& LastRequest(UIConfig window) const;
    static void CloseOffer(const std::any& payload);

    int lastGroup = arenaLevel;
    size_t answered = 0;  // of `windowRequests`

    // The rows of the monsters that were spawned by hand.
    const LevelProcessConfigData plainWave{.startHpRatio = 1, .endHpRatio = 1, .dmgRatio = 1, .speedRatio = 1};
    std::deque<LevelGroupConfigData> spawnedGroups;
    std::deque<MonsterConfigData> spawnedMonsters;
};

}  // namespace horde
