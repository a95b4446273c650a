/*
 * Runs a Shooter whose bullets are instantiated from two templates under one node and kept in a
 * list of handles. Set has to come before Start, since CreateBullet uses the templates and the
 * parent. Tick advances the emitter first and then its bullets.
 */
#include "tools/curtain/EditorShooter.h"

#include "engine/scene/Template.h"
#include "monsters/barrage/EnemyRay.h"

namespace horde {
namespace {

constexpr int templateIcon = -1;  // any other is fetched through the asset manager
constexpr float usualBulletSize = 0.5f;

}  // namespace

EditorShooter::EditorShooter() {
    bulletParams.iconId = templateIcon;
    bulletParams.size = usualBulletSize;
}

void EditorShooter::Set(std::string bulletTemplate, std::string rayTemplate, Node& parent) {
    bullet = std::move(bulletTemplate);
    ray = std::move(rayTemplate);
    root = &parent;
}

void EditorShooter::Start(int stage, const Barrage& record, Vector2 shootPos, float angle, Entity* /*master*/,
                          const SkillData* /*para*/) {
    // Drops the handles only; the nodes of earlier bullets stay under the parent until someone
    // destroys them.
    allBullet.clear();
    Shooter::Start(stage, record, shootPos, angle, nullptr, nullptr);
}

void EditorShooter::Tick(float dt) {
    if (isEnd) return;
    Shooter::Tick(dt);
    for (const Handle<EnemyBullet>& kept : allBullet) {
        if (kept) kept->Logic(dt);
    }
    // A bullet may destroy its node during Logic, so empty handles are removed only after the loop
    // has finished with the list.
    std::erase_if(allBullet, [](const Handle<EnemyBullet>& kept) { return !kept; });
}

void EditorShooter::OnChangeLineNum(float moveAngle) {
    for (const Handle<EnemyBullet>& kept : allBullet) {
        if (auto* keptRay = dynamic_cast<EnemyRay*>(kept.Get())) keptRay->onChangeLine(moveAngle, *this);
    }
}

EnemyBullet* EditorShooter::CreateBullet(BulletType type, Vector3 position) {
    if (type != BulletType::Normal && type != BulletType::Ray) return nullptr;
    Node& node = Instantiate(type == BulletType::Ray ? ray : bullet, &*root);
    node.SetPosition(position);
    EnemyBullet& made = node.GetComponent<EnemyBullet>();
    // The bullet keeps a position apart from its node's, so both must start at the same place.
    made.SetPosition(position);
    made.InitParam(bulletParams);
    allBullet.emplace_back(&made);
    return &made;
}

}  // namespace horde
