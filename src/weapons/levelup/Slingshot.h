/// The slingshot and its super: pellets that spring back from monsters and edges. The super's split at their first hit.
#pragma once

#include "weapons/Bullet.h"

namespace horde {

class SlingshotSkill final : public PlayerSkill {
public:
    void Shoot() override;
};

class SuperSlingshotSkill final : public PlayerSkill {
public:
    void Shoot() override;
};

/// Hits and wall contacts both use it up.
class SlingshotBullet : public BouncingBullet {
public:
    void Logic(float delta) override;
    /// Aims at a monster whose id is not in `myList`, and adds it there.
    void InitData(std::vector<int>& myList);

protected:
    /// It may hit the same monster again as early as the next frame.
    virtual void Rebound();
    void TouchWall() override;

private:
    void OnTriggerComplete(Entity& /*other*/) override { Rebound(); }
    void PlayTwang(bool bInterval) const;

    float curAngle = 0;  // of its spin
};

class SuperSlingshotBullet final : public SlingshotBullet {
public:
    void InitData(std::vector<int>& myList, bool bSplitting);

private:
    void Rebound() override;
    void TouchWall() override;
    void Split();
    void SetLookAt();

    int splittingCnt = 0;         // splits left
    std::vector<int> ignoreList;  // the monsters that the pellets of its split do not aim at, though they may hit them
};

}  // namespace horde
