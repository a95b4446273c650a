// Setting the field up, making what stands on it, and the counts and look-ups.
#include "battle/entity/EntityManager.h"

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/enemy/Enemy.h"
#include "battle/hero/Player.h"
#include "battle/level/BossFlag.h"
#include "battle/level/Label.h"
#include "battle/level/LevelManager.h"
#include "battle/level/MonsterWarnning.h"
#include "battle/pickups/Exp.h"
#include "battle/pickups/Food.h"
#include "battle/pickups/GameBox.h"
#include "battle/pickups/Gold.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "engine/scene/Scene.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/IDManager.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainAudioManager.h"

namespace horde {
namespace {

// What every avoidance agent starts with.
constexpr float neighborDist = 2;
constexpr int maxNeighbors = 4;
constexpr float timeHorizon = 0.5f;
// Far shorter than timeHorizon, so agents give way to the wall only when almost touching it: at
// speed 5, 0.01 looks 0.05 ahead.
constexpr float timeHorizonObst = 0.01f;
constexpr float agentRadius = 0.5f;
constexpr float agentMaxSpeed = 5;

// Never answers null: a missing template or one of another class ends in Fail. An object of the
// wrong class goes back to the pool first, or it would be lost to later calls.
template <class T>
T& TakeFromPool(std::string_view name) {
    Entry* entry = AppContext::Asset().GetGameObject(name);
    if (!entry) Fail("missing template {}", name);
    T* object = dynamic_cast<T*>(entry);
    if (!object) {
        AppContext::Asset().Release(name, *entry);
        Fail("template {} is no {}", name, TypeName(typeid(T)));
    }
    return *object;
}

template <class T>
T& Place(std::string_view name, Node& parent) {
    T& object = TakeFromPool<T>(name);
    object.GetNode().SetParent(&parent);
    return object;
}

template <class Database>
auto* FindRow(int id) {
    return AppContext::Config().Table<Database>().GetDataByKey(id);
}

}  // namespace

// The wall is built once, from the bounds of that moment, and stays whatever bounds a level sets later.
EntityManager::EntityManager() {
    avoidance::Simulator& crowd = avoidance::Simulator::Instance();
    crowd.setAgentDefaults(neighborDist, maxNeighbors, timeHorizon, timeHorizonObst, agentRadius, agentMaxSpeed, {});
    // Both bounds are negative, and their negation gives the right and top sides.
    const float left = GameConfig::MinX;
    const float bottom = GameConfig::MinY;
    // Clockwise, which makes the polygon enclose the agents; the other order would make it a solid
    // block. With left -10 and bottom -8 it runs (-10, 8), (10, 8), (10, -8), (-10, -8).
    const std::vector<Vector2> wall{{left, -bottom}, {-left, -bottom}, {-left, bottom}, {left, bottom}};
    crowd.addObstacle(wall);
    // An added obstacle has no effect on the agents until it is processed.
    crowd.processObstacles();
}

// Must run before InitMap and before anything is created, since both put their objects under these
// nodes. The simulator outlives the scene, so the boss of an earlier battle has to be cleared from
// it here.
void EntityManager::Enter() {
    root = &Require(Scene::Current().FindWithTag("root"), "node tagged \"root\"");
    map = &Require(Scene::Current().FindWithTag("map"), "node tagged \"map\"");
    avoidance::Simulator::Instance().ClearBoss();
}

void EntityManager::InitMap(std::string_view mapName, float minX, float minY, float mapMinX, float mapMinY,
                            float mapMaxY) {
    Place<Entry>(mapName, *map);
    GameConfig::MinX = minX;
    GameConfig::MinY = minY;
    GameConfig::MapMinX = mapMinX;
    GameConfig::MapMinY = mapMinY;
    GameConfig::MapMaxY = mapMaxY;
    // The new grid replaces the previous map's cells once the new bounds are in place.
    Areas = Grid();
}

// The position is set before Init, so the set-up can read it. The id and the place in a list come
// after Init, so during its own set-up the entity is in neither list, and whatever it creates
// there is listed ahead of it.
Entity& EntityManager::CreateEntity(std::string_view name, Vector3 position, Node* parent, const SetupArgs& o) {
    Entity& entity = Place<Entity>(name, *root);
    if (parent) entity.AttachTo(*parent);
    entity.SetPosition(position);
    try {
        entity.Init(o);
    } catch (...) {
        entity.Recycle();  // or it would stand on the field with an agent, and nobody would tick it
        throw;
    }
    // Given on each use, so a pooled object does not keep the id of its earlier life.
    entity.EntityId = AppContext::Id().Next();
    (entity.IsStatic() ? allStatic : allMove).push_back(&entity);
    return entity;
}

void EntityManager::FailClass(std::string_view name, const std::type_info& type) {
    Fail("template {} is no {}", name, TypeName(type));
}

// Replaces the present hero, if there is one. He leaves allMove before he is recycled: the pool
// may hand out the same object again, which would then be listed and ticked twice. `player` is
// null until the new hero's set-up sets it.
Player& EntityManager::CreatePlayer(Vector3 place, bool bInit) {
    if (player) {
        std::erase(allMove, player);
        player->Recycle();
        player = nullptr;
    }
    Player& hero = Create<Player>("Player", place, nullptr, {bInit});
    hero.InitSkill();
    hero.InitReviveProtect();
    return hero;
}

void EntityManager::Revive() {
    if (GameContext::Level().HasResult()) return;  // the offer was still open when the battle was won
    MainAudioManager::Instance().ResumeAllSound();
    MainAudioManager::Instance().PlaySound(ESoundConfig::Voice_fuhuo);
    Hero().ReviveEffect([this] {
        GameContext::Level().OnRevive();
        // The position is copied into the argument before CreatePlayer recycles the old hero.
        // Hero() is looked up here, when the effect calls back, and UseRevive goes to the new
        // hero.
        CreatePlayer(Hero().Position(), false).UseRevive();
        Debug::Log("复活");
        GameContext::Resume();
    });
}

// A row that is not a boss's goes on to CreateMonsterWarnning. A boss ignores `pos`: it stands
// where a shown flag stands, or else at the origin. nowBoss is set before BossEnterAnimation, but
// only after the boss's own Init has run.
void EntityManager::CreateMonster(int monsterId, const LevelProcessConfigData& rush, const LevelGroupConfigData* group,
                                  Vector3 pos, MoveType type, Vector2 destroyPoint, bool createFood, bool createBox) {
    const MonsterConfigData* config = GetMonster(monsterId);
    if (!config) Fail("missing row of monster {}", monsterId);
    if (config->monsterType != MonsterType::Boss) {
        return CreateMonsterWarnning(*config, rush, group, pos, type, destroyPoint, createFood, createBox);
    }
    const Vector3 place = bossFlag && bossFlag->IsShown() ? bossFlag->GetNode().Position() : Vector3();
    nowBoss =
        &Create<Enemy>(config->path, place, nullptr, {&rush, group, config, type, destroyPoint, createFood, createBox});
    GameContext::Level().BossEnterAnimation(*config);
}

void EntityManager::CreateMonsterWarnning(const MonsterConfigData& config, const LevelProcessConfigData& rush,
                                          const LevelGroupConfigData* group, Vector3 pos, MoveType type,
                                          Vector2 destroyPoint, bool createFood, bool createBox) {
    MonsterWarnning& warn = Place<MonsterWarnning>(MonsterWarnning::RecycleName, *root);
    // Counted as soon as the marker stands, so HasClearAllEnemy does not report an empty field
    // while the monster is still to come. A monster without a group is counted under -1. Place
    // comes first, so a missing template leaves the count as it was.
    AddMonster(config.monsterID, group ? group->group : -1, 1);
    warn.Bind(config, &rush, group, pos, type, destroyPoint, createFood, createBox);
    warns.push_back(&warn);
}

// Only forgets the marker; it does not recycle it.
void EntityManager::RemoveWarn(const MonsterWarnning& warn) {
    std::erase(warns, &warn);
}

void EntityManager::CreateBossFlag() {
    bossFlag = &Place<BossFlag>(BossFlag::RecycleName, *root);
    bossFlag->GetNode().SetPosition({});
    bossFlag->Init();
    MainAudioManager::Instance().PlaySound(ESoundConfig::Warning);
}

void EntityManager::CreateLabel(Vector3 position, Damage font, std::string_view hurt, DamageSkill blank) {
    // The label is in the list before Show runs.
    labels.emplace_back(&Place<Label>(Label::RecycleName, *root))->Show(position, font, hurt, blank);
}

void EntityManager::ReleaseLabel(Label& label) {
    std::erase(labels, &label);
    label.Destroy();
}

// Destroy runs while the label is still listed and must leave `labels` alone, or pop_back would
// drop a second one. ReleaseLabel is the way out for a single label.
void EntityManager::ClearLabels() {
    for (; !labels.empty(); labels.pop_back()) labels.back()->Destroy();
}

// This and the other pickup creators fail on a template of the wrong class, where those made by
// HORDE_CREATOR answer null.
Exp& EntityManager::CreateExp(Vector3 position) {
    return Create<Exp>("Exp", position);
}

Food& EntityManager::CreateFood(Vector3 position) {
    return Create<Food>("Food", position);
}

GameBox& EntityManager::CreateBox(Vector3 position) {
    return Create<GameBox>("GameBox", position);
}

Gold& EntityManager::CreateGold(Vector3 position) {
    Gold& coin = Create<Gold>("Gold", position);
    // A collected coin stays in goldList, so the pool may hand out one that is already there.
    if (std::ranges::find(goldList, &coin) == goldList.end()) goldList.push_back(&coin);
    return coin;
}

void EntityManager::AddMonster(int monsterId, int groupId, int num) {
    // A missing key starts at 0: two markers of one monster and group make 2, and one death leaves
    // 1. Entries that fall to 0 stay in the map.
    enemyDic[{monsterId, groupId}] += num;
}

int EntityManager::ExistMonsterCount(int enemyId, int groupId) const {
    const auto found = enemyDic.find({enemyId, groupId});
    return found == enemyDic.end() ? 0 : found->second;
}

// Tests each entry and not the sum, since bosses leave negative ones: a living monster's 1 and a
// dead boss's -1 would add up to 0 and hide the monster. A living boss does not show here. With no
// entries the answer is true.
bool EntityManager::HasClearAllEnemy() const {
    return std::ranges::none_of(enemyDic, [](const auto& entry) { return entry.second > 0; });
}

// Goes by allMove, so monsters still behind a marker are left out, unlike in enemyDic.
int EntityManager::GetEnemyCnt(MonsterType monsterType) const {
    return static_cast<int>(std::ranges::count_if(allMove, [monsterType](Entity* entity) {
        const Enemy* monster = entity->AsEnemy();
        return monster && monster->monsterType == monsterType;
    }));
}

const MonsterConfigData* EntityManager::GetMonster(int id) {
    return FindRow<MonsterConfigDatabase>(id);
}

const HeroSkillConfigData* EntityManager::GetSkillCfgById(int id) {
    return FindRow<HeroSkillConfigDatabase>(id);
}

const HeroSkillLevelConfigData* EntityManager::GetSkillLevelCfgById(int id) {
    return FindRow<HeroSkillLevelConfigDatabase>(id);
}

const ParameterDescConfigData* EntityManager::GetParameterDescCfgById(int id) {
    return FindRow<ParameterDescConfigDatabase>(id);
}

const EquipConfigData* EntityManager::GetEquipCfgById(int id) {
    return FindRow<EquipConfigDatabase>(id);
}

const BulletConfigData* EntityManager::GetBulletCfgById(int id) {
    return FindRow<BulletConfigDatabase>(id);
}

const std::vector<HeroSkillConfigData>& EntityManager::GetSkillCfgs() {
    return AppContext::Config().Table<HeroSkillConfigDatabase>().GetAllDataList();
}

// The slots are tried in order and the first match wins. If parameter1 and parameter2 name the
// same property, the result is parameterValue1, not the sum.
float EntityManager::GetSkillAttVal(int skillId, int attId) {
    const HeroSkillLevelConfigData* row = GetSkillLevelCfgById(skillId);
    if (!row) return 0;
    const auto attribute = static_cast<Property>(attId);
    if (attribute == row->parameter1) return row->parameterValue1;
    if (attribute == row->parameter2) return row->parameterValue2;
    if (attribute == row->parameter3) return row->parameterValue3;
    return attribute == row->parameterOnly ? row->parameterOnlyValue : 0;
}

void EntityManager::SetMonsterHpTest(bool isMax) {
    // HpTest must not create or remove moving entities, as that would invalidate this loop's
    // iterators.
    for (Entity* entity : allMove) {
        if (entity->AutoKill()) entity->HpTest(isMax);
    }
}

void EntityManager::SetRoleHpTest(bool isMax) {
    Hero().HpTest(isMax);
}

}  // namespace horde
