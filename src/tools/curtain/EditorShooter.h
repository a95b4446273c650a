/// The emitter of the curtain preview. It makes and ticks its own bullets, and needs neither a battle nor a manager.
#pragma once

#include "engine/scene/Node.h"
#include "monsters/barrage/Shooter.h"

namespace horde {

class EditorShooter final : public Shooter {
public:
    EditorShooter();

    /// The names of the two templates, and the node that the bullets go under.
    void Set(std::string bulletTemplate, std::string rayTemplate, Node& parent);

    /// Ignores the master and the skill.
    void Start(int stage, const Barrage& record, Vector2 shootPos, float angle, Entity* master,
               const SkillData* para) override;
    /// Once the emitter has ended, its bullets stand still.
    void Tick(float dt) override;
    void OnEnd() override { isEnd = true; }
    void OnChangeLineNum(float moveAngle) override;
    EnemyBullet* CreateBullet(BulletType type, Vector3 position) override;

private:
    std::string bullet;
    std::string ray;
    Handle<Node> root;
    std::vector<Handle<EnemyBullet>> allBullet;
};

}  // namespace horde
