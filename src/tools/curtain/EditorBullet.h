/// The bullets of the curtain preview. No entity pass runs there, so they move and destroy their nodes themselves.
#pragma once

#include "monsters/barrage/EnemyRay.h"

namespace horde {

class EditorBullet final : public EnemyBullet {
protected:
    void ApplyMove(Vector3 move, float delta) override;
    void ReachTime() override { GetNode().DestroyNow(); }
};

class EditorRay final : public EnemyRay {
public:
    /// Its emitter calls it directly.
    bool bListen() const override { return false; }

protected:
    void ReachTime() override { GetNode().DestroyNow(); }
};

}  // namespace horde
