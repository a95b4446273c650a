/// What an emitter hands to each of its bullets: the owner of the curtain and the parameters of the skill.
#pragma once

#include "battle/entity/EntityRef.h"

namespace horde {

class Entity;
struct SkillData;

struct BulletParams {
    int stage = 0;                         // 0 for a skill's own curtain, N for its N-th sub-curtain
    EntityRef<Entity> master;              // a monster, or the bullet that started the sub-curtain
    const SkillData* skillData = nullptr;  // null in a preview
    float attack = 1;
    float hitRate = 1;
    int iconId = 1;
    float size = 1;  // the diameter
    bool followMaster = false;
    bool rebound = false;
    float expand = 1;   // growth of the scale per second
    float maxSize = 1;  // the greatest scale; 0 or less for no growth
    float reduceSpeedRatio = 1;
    float reduceSpeedTime = 0;  // for how long a hit slows the hero
    bool chasePlayer = false;
    float chaseTime = 0.5f;  // the flight time at which the chase begins
    float angleSpeed = 360;  // of the chase, in degrees per second
};

}  // namespace horde
