/// The helpers that a boss calls: a number of monsters, one at a time, around the boss. Owned by the level manager.
#pragma once

namespace horde {

struct LevelProcessConfigData;

class BossSkillWave {
public:
    BossSkillWave(int id, float interval, int total, float distance, const LevelProcessConfigData& rush)
        : id(id), interval(interval), total(total), distance(distance), _rush(&rush) {}

    /// A spawn that finds no boss is used up all the same.
    void Tick(float dt);

private:
    void Create() const;

    int id;
    float interval;
    int total;
    float distance;  // the farthest from the boss
    const LevelProcessConfigData* _rush;
    float timer = 0;
    int count = 0;
};

}  // namespace horde
