// One frame of the battle field, and the recycling of those who leave it.
#include <algorithm>

#include "battle/avoidance/Simulator.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/BossFlag.h"
#include "battle/level/Label.h"
#include "battle/level/MonsterWarnning.h"
#include "battle/pickups/Gold.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainTimeManager.h"

namespace horde {
namespace {

/// Reaches the entities that `visit` itself appends, too.
template <class Visit>
void ForEach(const std::vector<Entity*>& list, const Visit& visit) {
    // An index and not an iterator, because an append may move the vector's storage.
    for (size_t i = 0; i < list.size(); ++i) visit(*list[i]);
}

}  // namespace

void EntityManager::Tick() {
    const float delta = AppContext::Time().deltaTime();
    // An entity released later in this frame stays in its list until the next frame begins.
    ClearDestroyedEntity();

    // Destroyed is asked at the moment of the visit, so an entity killed by an earlier one in the
    // same pass no longer acts.
    const auto runLogic = [delta](Entity& entity) {
        if (!entity.Destroyed()) entity.Logic(delta);
    };
    ForEach(allMove, runLogic);
    ForEach(allStatic, runLogic);
    // Agents step once, after all logic has run, so the order of the lists does not decide who
    // moves first.
    avoidance::Simulator::Instance().doStep();

    // Cells are chosen before the bodies take their agents' new positions, so they lag by one step.
    ResetArea();
    ForEach(allStatic, [](Entity& entity) { entity.UpdatePosition(); });
    ForEach(allMove, [](Entity& entity) { entity.UpdatePosition(); });
    ForEach(allMove, [](Entity& entity) { entity.SyncPosition(); });

    CheckHeroContacts();
    CheckMonsterHits();
    // Follows both collision passes, so that contacts found in this frame count in this frame.
    if (player && !player->Destroyed()) player->ApplyDamage();
    TickLabels(delta);
}

// Has to precede the UpdatePosition calls of each frame, or entities would also remain in the
// cells of the frame before.
void EntityManager::ResetArea() {
    Areas.Clear();
    superArea.Clear();
}

void EntityManager::CheckHeroContacts() {
    if (!player) return;
    Areas.ForEachAround(player->areaX, player->areaY, GameConfig::MaxCollision,
                        [this](const Area& cell) { cell.CheckCollisionPlayer(*player); });
    // Big entities are not found through the cells around the hero, so they are tested wherever he
    // stands.
    superArea.CheckCollisionPlayer(*player);
}

// In a.CheckHitEnemy(b), the shots of a meet the targets of b. Ordinary pairs are met once, from
// the target's cell. Big shots on ordinary targets, ordinary shots on big targets, and big on big
// each have their own call.
void EntityManager::CheckMonsterHits() {
    for (int x = 0; x < Areas.Columns(); ++x) {
        for (int y = 0; y < Areas.Rows(); ++y) {
            const Area& cell = Areas.At(x, y);
            if (cell.HasTargets()) {
                Areas.ForEachAround(x, y, GameConfig::MaxCollision, [&cell](const Area& near) {
                    if (near.HasShots()) near.CheckHitEnemy(cell);
                });
                superArea.CheckHitEnemy(cell);
            }
            if (cell.HasShots()) cell.CheckHitEnemy(superArea);
        }
    }
    superArea.CheckHitEnemy(superArea);
}

void EntityManager::TickLabels(float delta) {
    for (size_t i = 0; i < labels.size();) {
        Label* label = labels[i];
        label->Tick(delta);
        // Tick may take the label out of the list. If the second of three goes, the third slides
        // into index 1, so the index must stay there to reach it. Only the pointers are compared,
        // as the label may be gone.
        const bool stays = i < labels.size() && labels[i] == label;
        if (stays) ++i;
    }
}

/// An entity is out of the list before it is recycled. The newest goes first.
template <class Predicate>
void EntityManager::RecycleIf(std::vector<Entity*>& list, const Predicate& leaves) {
    // The list is settled before the first Recycle, which may itself change the lists.
    std::erase_if(list, [&](Entity* entity) {
        if (!leaves(*entity)) return false;
        leaving.push_back(entity);
        return true;
    });
    while (!leaving.empty()) {
        Entity* entity = leaving.back();
        // Taken off before Recycle: `leaving` is shared, so a nested call would otherwise recycle
        // this entity a second time.
        leaving.pop_back();
        // A monster lowers its count at the end of its death, which this one will never reach.
        if (const Enemy* monster = entity->ShouldRelease() ? nullptr : entity->AsEnemy()) {
            ReduceEnemy(monster->enemyId, monster->groupNo);
        }
        entity->Recycle();
    }
}

void EntityManager::ClearDestroyedEntity() {
    const auto released = [](const Entity& entity) { return entity.ShouldRelease(); };
    RecycleIf(allMove, released);
    RecycleIf(allStatic, released);
}

// Entities stay listed while they die, and a monster's count falls only at the end of its death,
// so HasClearAllEnemy can still be false right after this call.
void EntityManager::ClearEnemy(DeathReason reason) {
    const auto end = [reason](Entity& entity) {
        if (entity.AutoKill()) entity.AutoDestroy(reason);
    };
    ForEach(allMove, end);
    ForEach(allStatic, end);
    ClearMarkersAndLabels();
    Debug::Log("清除所有怪物");
}

void EntityManager::ClearAll(bool ignorePlayer, bool ignoreBoss) {
    RecycleIf(allMove, [=](const Entity& entity) {
        return !(ignorePlayer && entity.IsPlayer()) && !(ignoreBoss && entity.IsBoss());
    });
    RecycleIf(allStatic,
              [](const Entity& entity) { return entity.Destroyed() || !dynamic_cast<const Gold*>(&entity); });
    // Reset after the recycling, so that an entity's clean-up can still find the hero.
    if (!ignorePlayer) player = nullptr;
    ClearMarkersAndLabels();
    OnCleared().Raise();
}

Signal<>& EntityManager::OnCleared() {
    // Built on the first call, so a listener added during static initialisation finds it ready
    // whatever the order of the source files.
    static Signal<> signal;
    return signal;
}

// Ternimal must get its marker out of `warns`, as RemoveWarn does, or the loop would not end.
void EntityManager::ClearMarkersAndLabels() {
    while (!warns.empty()) warns.back()->Ternimal();
    ClearLabels();
}

void EntityManager::Exit() {
    // An entity's clean-up may still look for the hero, who therefore stays known until all are gone.
    const auto all = [](const Entity&) { return true; };
    // Repeated until both lists are empty, because a clean-up may create new entities.
    while (!allMove.empty() || !allStatic.empty()) {
        RecycleIf(allMove, all);
        RecycleIf(allStatic, all);
    }
    ClearMarkersAndLabels();
    OnCleared().Raise();
    if (bossFlag) bossFlag->Destroy();

    bossFlag = nullptr;
    goldList.clear();
    // Cleared after the recycling, which still lowers counts and leaves -1 for a boss cut off
    // alive.
    enemyDic.clear();
    nowBoss = nullptr;
    bossEnterEffect = false;
    player = nullptr;
    ResetArea();
    AppContext::Asset().ClearScene("Game");
}

// The hero, the counts, the coins and the grid stay as they are.
void EntityManager::InitEntity() {
    allStatic.clear();
    allMove.clear();
}

}  // namespace horde
