/// Makes, ticks and recycles all entities, and keeps the collision grid, the monster counts, the spawn markers and the
/// damage numbers. One for the whole run: GameContext::Entity().
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "battle/entity/Entity.h"
#include "engine/core/Signal.h"
#include "framework/ITick.h"

namespace horde {

class AddSpeedArea;
class AreaHurt;
class AroundDuwu;
class BossCandy;
class BossFire;
class BossFlag;
class BossGold;
class BossIcicle;
class Duwu;
class EnemyBullet;
class EnemyFire;
class EnemyLaser;
class EnemyMine;
class EnemyMissile;
class EnemyRing;
class EnemyWaveBullet;
class Exp;
class Food;
class GameBox;
class Gold;
class HeadButt;
class Icicle;
class Label;
class MonsterWarnning;
class Player;
class ReduceSpeedArea;
class SharkBullet;
struct BulletConfigData;
struct EquipConfigData;
struct HeroSkillConfigData;
struct HeroSkillLevelConfigData;
struct ParameterDescConfigData;

class EntityManager final : public ISceneManager {
public:
    EntityManager();

    void Init() override {}
    void Enter() override;
    /// The entity pass: recycling, logic, avoidance, the grid, collisions, the hero's damage and the damage numbers.
    void Tick() override;
    void Reload() override {}
    void Exit() override;

    void InitMap(std::string_view mapName, float minX, float minY, float mapMinX, float mapMinY, float mapMaxY);

    /// Throws when there is none. Never keep it: a revive makes a new hero.
    Player& Hero() const { return Require(player, "hero"); }
    Node& Root() const { return *root; }
    /// Dying and released ones included.
    const std::vector<Entity*>& AllMove() const { return allMove; }
    const std::vector<Entity*>& AllStatic() const { return allStatic; }
    const std::vector<Label*>& Labels() const { return labels; }
    const std::vector<MonsterWarnning*>& Warns() const { return warns; }

    // Creation

    /// Without a parent, the entity goes under the battle's root. A name that gives no entity is an error.
    Entity& CreateEntity(std::string_view name, Vector3 position, Node* parent = nullptr, const SetupArgs& o = {});

    /// As CreateEntity, for a template that must be of that class.
    template <class T>
    T& Create(std::string_view name, Vector3 position, Node* parent = nullptr, const SetupArgs& o = {}) {
        T* entity = dynamic_cast<T*>(&CreateEntity(name, position, parent, o));
        if (!entity) FailClass(name, typeid(T));
        return *entity;
    }

    Player& CreatePlayer(Vector3 place, bool bInit);
    /// A boss enters at once, wherever its flag stands; any other monster appears behind a spawn marker.
    void CreateMonster(int monsterId, const LevelProcessConfigData& rush, const LevelGroupConfigData* group,
                       Vector3 pos, MoveType type, Vector2 destroyPoint, bool createFood, bool createBox);
    void CreateMonsterWarnning(const MonsterConfigData& config, const LevelProcessConfigData& rush,
                               const LevelGroupConfigData* group, Vector3 pos, MoveType type, Vector2 destroyPoint,
                               bool createFood, bool createBox);
    void RemoveWarn(const MonsterWarnning& warn);
    void CreateBossFlag();
    void CreateLabel(Vector3 position, Damage font, std::string_view hurt, DamageSkill blank);
    void ReleaseLabel(Label& label);
    void ClearLabels();

    // Each of these answers null when its template is of another class. They are templates so that the class need be
    // complete only where one is called.
#define HORDE_CREATOR(Creator, Class, name)                             \
    template <class T = Class>                                          \
    T* Creator(Vector3 position, Node* parent = nullptr) {              \
        return dynamic_cast<T*>(&CreateEntity(name, position, parent)); \
    }
    HORDE_CREATOR(CreateEnemyBullet, EnemyBullet, "EnemyBullet")
    HORDE_CREATOR(CreateIcicleBullet, EnemyBullet, "IcicleBullet")
    HORDE_CREATOR(CreateMissile, EnemyMissile, "EnemyMissile")
    HORDE_CREATOR(CreateFireBullet, EnemyBullet, "FireBullet")
    HORDE_CREATOR(CreateEleBullet, EnemyBullet, "EleBullet")
    HORDE_CREATOR(CreateSharkBullet, SharkBullet, "SharkBullet")
    HORDE_CREATOR(CreateDinosaurBullet, EnemyBullet, "DinosaurBullet")
    HORDE_CREATOR(CreateEnemyRay, EnemyBullet, "EnemyRay")
    HORDE_CREATOR(CreateDuwu, Duwu, "Duwu")
    HORDE_CREATOR(CreateReduceSpeedArea, ReduceSpeedArea, "ReduceSpeedArea")
    HORDE_CREATOR(CreateAroundDuwu, AroundDuwu, "AroundDuwu")
    HORDE_CREATOR(CreateAreaHurt, AreaHurt, "AreaHurt")
    HORDE_CREATOR(CreateAddSpeedArea, AddSpeedArea, "AddSpeedArea")
    HORDE_CREATOR(CreateBossIcicle, BossIcicle, "BossIcicle")
    HORDE_CREATOR(CreateBossFire, BossFire, "BossFire")
    HORDE_CREATOR(CreateBossCandy, BossCandy, "BossCandy")
    HORDE_CREATOR(CreateBossGold, BossGold, "BossGold")
    HORDE_CREATOR(CreateEnemyLaser, EnemyLaser, "EnemyLaser")
    HORDE_CREATOR(CreateEnemyRing, EnemyRing, "EnemyRing")
    HORDE_CREATOR(CreateEnemyMine, EnemyMine, "EnemyMine")
    HORDE_CREATOR(CreateIcicle, Icicle, "Icicle")
    HORDE_CREATOR(CreateEnemyWave, EnemyWaveBullet, "EnemyWaveBullet")
    HORDE_CREATOR(CreateEnemyFire, EnemyFire, "EnemyFire")
    HORDE_CREATOR(CreateHeadButt, HeadButt, "HeadButt")
#undef HORDE_CREATOR

    Exp& CreateExp(Vector3 position);
    Food& CreateFood(Vector3 position);
    GameBox& CreateBox(Vector3 position);
    Gold& CreateGold(Vector3 position);

    // Monsters that are alive or behind a marker, by monster and group. Bosses are not added, so theirs go below 0.

    void AddMonster(int monsterId, int groupId, int num);
    void ReduceEnemy(int enemyId, int groupId) {
        AddMonster(enemyId, groupId, -1);
    }
    int ExistMonsterCount(int enemyId, int groupId) const;
    bool HasClearAllEnemy() const;
    /// Counts the monsters on the field, dying ones included.
    int GetEnemyCnt(MonsterType monsterType) const;

    // Clearing

    /// Lets the monsters and their hazards die, and cancels the spawn markers.
    void ClearEnemy(DeathReason reason);
    /// Recycles everything at once, without deaths. Coins that have not been collected stay.
    void ClearAll(bool ignorePlayer, bool ignoreBoss);
    /// Raised at the end of ClearAll and of Exit, for hazards that keep counts of their whole class. Listeners may be
    /// added during static initialisation.
    static Signal<>& OnCleared();
    void ClearDestroyedEntity();
    void ResetArea();
    /// Forgets all entities without recycling them.
    void InitEntity();
    void Revive();

    // Rows by id; null when there is none. They need no battle, so that the build looks rows up as a battle does.

    static const MonsterConfigData* GetMonster(int id);
    static const HeroSkillConfigData* GetSkillCfgById(int id);
    static const HeroSkillLevelConfigData* GetSkillLevelCfgById(int id);
    static const ParameterDescConfigData* GetParameterDescCfgById(int id);
    static const EquipConfigData* GetEquipCfgById(int id);
    static const BulletConfigData* GetBulletCfgById(int id);
    static const std::vector<HeroSkillConfigData>& GetSkillCfgs();
    /// What the weapon level row `skillId` gives for that Property; 0 when it gives nothing.
    static float GetSkillAttVal(int skillId, int attId);

    // For developers.
    void SetMonsterHpTest(bool isMax);
    void SetRoleHpTest(bool isMax);

    Player* player = nullptr;  // set by the hero's own set-up
    EntityRef<Enemy> nowBoss;  // the boss made last; the level flow clears it
    bool bossEnterEffect = false;
    Grid Areas;
    Area superArea;               // the big entities
    std::vector<Gold*> goldList;  // each coin object of this battle once; a collected one has `Collision` off

private:
    [[noreturn]] static void FailClass(std::string_view name, const std::type_info& type);
    void CheckHeroContacts();
    void CheckMonsterHits();
    void TickLabels(float delta);
    template <class Predicate>
    void RecycleIf(std::vector<Entity*>& list, const Predicate& leaves);
    void ClearMarkersAndLabels();

    Handle<Node> root;
    Handle<Node> map;
    std::vector<Entity*> allMove;
    std::vector<Entity*> allStatic;
    std::map<std::pair<int, int>, int> enemyDic;
    std::vector<Label*> labels;
    std::vector<MonsterWarnning*> warns;
    Handle<BossFlag> bossFlag;
    std::vector<Entity*> leaving;  // scratch
};

}  // namespace horde
