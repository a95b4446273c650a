// The 28 classes of common monster.
#include "engine/scene/Register.h"
#include "monsters/classes/AnimatorMonster.h"
#include "monsters/skills/SkillGroup.h"

namespace horde {
namespace {

/// Keeps its skill pose while its speed area is open, however it moves.
class Cheese final : public AnimatorMonster {
public:
    Cheese() : AnimatorMonster("naiyouzhishi_walk", "naiyouzhishi_die") {}

    using Enemy::PlayWalk;
    void PlayWalk(float speedRatio) override {
        // Walk requests are dropped while the area is open, whatever their speed.
        if (aniState != EnemyAniState::AddSpeedArea) AnimatorMonster::PlayWalk(speedRatio);
    }

    // Closing leaves the skill state first. PlayWalk ignores calls made in AddSpeedArea, so
    // without the step through None the monster would stay in its skill pose.
    void PlayAddSpeedArea(bool isShow) override {
        if (isShow) return Pose(EnemyAniState::AddSpeedArea, "naiyouzhishi_skill");
        EnterAniState(EnemyAniState::None);
        PlayWalk(1.0f);
    }
};

/// Sets off its death group when its death clip raises "PlayDieSkill".
class BurstingMonster final : public AnimatorMonster {
public:
    using AnimatorMonster::AnimatorMonster;

private:
    void OnCreate() override {
        AnimatorMonster::OnCreate();
        // Subscribed at creation, after the base has had its turn, because the animator must exist
        // by then. The handler captures `this` and filters by name, so the clip's other events
        // pass without effect.
        Require(animator, "animator").onEvent.Add([this](std::string_view event) {
            if (event == "PlayDieSkill") PlayDieSkill();
        });
    }

    void PlayDieSkill() const {
        // Only the first skill of the group is triggered. A monster with no death group, or with
        // an empty one, just dies.
        if (_dieGroup && !_dieGroup->Skills().empty()) _dieGroup->Skills().front()->OnDieTrigger();
    }
};

// The monster keeps views of these names, not copies, so the text must outlive it. String literals
// do.
struct Row {
    std::string_view name;
    std::string_view walkState;
    std::string_view dieName;
};

// Keep the spelling of each state, capitals included: FireLowSpirit and RemoteJelly use names that
// differ only in their first letter.
constexpr Row plainMonsters[] = {
    {"BigMushRoom", "moguditu_dadagu_walk", "moguditu_dadagu_die"},
    {"Cake", "naiyoudangao_walk", "naiyoudangao_die"},
    {"ColorJelly", "Houxueguai_walk", "Houxueguai_die"},
    {"Dinosaur", "durk_run", "durk_die"},
    {"DollFox", "fox_run", "fox_die"},
    {"DollMonkey", "orangutan_run", "orangutan_die"},
    {"DollSoldier", "action_figure_run", "action_figure_die"},
    {"Doughnut", "taintainquan_walk", "taintainquan_die"},
    {"FireFox", "huohuli_walk", "huohuli_die"},
    {"FireLowSpirit", "yuanchengxiaoguai_walk", "yuanchengxiaoguai_die"},
    {"FireMonkey", "huoxingxing_walk", "huoxingxing_die"},
    {"FireSpider", "huozhizhu_walk", "huozhizhu_die"},
    {"GoldMushRoom", "mushroom_run", "mushroom_die"},
    {"GoldSpider", "spider_run", "spider_die"},
    {"IceFox", "bingxueditu_jinzhanguai_walk", "bingxueditu_jinzhanguai_die"},
    {"IceLowSpirit", "bingxueditu_xiajijingling_walk", "bingxueditu_xiajijingling_die"},
    {"IceSoldier", "bingxueditu_houxueguai_walk", "bingxueditu_houxueguai_die"},
    {"IceSpider", "bingxueditu_bingzhizhu_walk", "bingxueditu_bingzhizhu_die"},
    {"Muffin", "manyuemei_walk", "manyuemei_die"},
    {"NormalJelly", "Lvsexiaoguai_walk", "Lvsexiaoguai_die"},
    {"RemoteJelly", "Yuanchengxiaoguai_walk", "Yuanchengxiaoguai_die"},
    {"RemoteMushRoom", "moguditu_fashigu_walk", "moguditu_fashigu_die"},
    {"SmallMushRoom", "moguditu_xiaoxiaogu_walk", "moguditu_xiaoxiaogu_die"},
    {"SpeedJelly", "minjiexiaoguai_walk", "minjiexiaoguai_die"},
};

// The sandwich does walk with "jiaxin_die".
constexpr Row burstingMonsters[] = {
    {"PoisonMushRoom", "moguditu_dudugu_walk", "moguditu_dudugu_die"},
    {"Sandwich", "jiaxin_die", "jiaxin_walk"},
    {"SlowMushRoom", "moguditu_jiansugu_walk", "moguditu_jiansugu_die"},
};

// `Class` must be constructible from a walk state and a die name. Unlike all_of, the loop goes
// through every row whatever RegisterComponent answers, and the result is true in any case: it
// only lets the call initialise a constant.
template <class Class>
bool RegisterAll(std::span<const Row> rows) {
    for (const Row& row : rows) RegisterComponent<Class>(row.name, row.walkState, row.dieName);
    return true;
}

// The 24 plain rows, the 3 bursting ones and Cheese make up the 28 classes.
const bool registeredPlain = RegisterAll<AnimatorMonster>(plainMonsters);
const bool registeredBursting = RegisterAll<BurstingMonster>(burstingMonsters);
HORDE_COMPONENT(Cheese);

}  // namespace
}  // namespace horde
