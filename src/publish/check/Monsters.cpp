#include "battle/enemy/Enemy.h"
#include "data/ConfigManager.h"
#include "data/skills/Barrage.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Error.h"
#include "framework/AppContext.h"
#include "monsters/barrage/BarrageManager.h"
#include "monsters/barrage/Shooter.h"
#include "monsters/skills/SkillGroup.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"

namespace horde {
namespace {

/// As the configuration facade reads it at every start.
void CheckCurtains(const Path& file, Problems& problems) {
    const std::optional<std::string> text = ReadTextIfExists(file);
    if (!text) return problems.push_back(fmt::format("{} is missing: the game cannot start without it", file.string()));
    try {
        std::vector<std::string> unplayable;
        ParseBarrages(*text, &unplayable);
        for (const std::string& told : unplayable) problems.push_back(fmt::format("{}: {}", file.string(), told));
    } catch (const Error& error) {
        problems.push_back(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// As the game reads the monsters' groups and the editor its base groups. A missing file holds no records, and so
/// does one that does not read, whose fault is told; so is each parameter that nothing reads or a battle cannot play.
template <class Parse>
auto ReadSkillFile(const Path& file, Parse parse, Problems& problems) -> decltype(parse("")) {
    try {
        auto records = parse(ReadTextIfExists(file).value_or(""));
        if (records) {
            for (const std::string& slip : ParamSlips(*records)) {
                problems.push_back(fmt::format("{}: {}", file.string(), slip));
            }
        }
        return records;
    } catch (const Error& error) {
        problems.push_back(fmt::format("{}: {}", file.string(), error.what()));
        return nullptr;
    }
}

/// The master of the groups that the check makes; making them asks nothing of it.
class StandIn final : public Enemy {
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return false; }
};

/// Each monster's skill groups, made as a monster makes them when it is set up, and each skill as its group makes it.
/// Every skill must be of a kind that makes one, every curtain that it can start must be there, and every monster that
/// it calls. A monster without groups stands, as the game logs; that is no fault.
class SkillCheck {
public:
    SkillCheck(const SharedList<MonsterSkillData>& records, const Path& skillFile, const Path& curtainFile,
               const LoadedTables& tables, Problems& problems)
        : records(records),
          skillFile(skillFile.string()),
          curtainFile(curtainFile.string()),
          monsterFile(tables.FileOf(MonsterConfigDatabase::DATA_PATH)),
          problems(problems) {}

    void Check(const MonsterConfigData& monster) {
        const SharedList<SkillGroupData>* groups = SkillGroupsOf(records, monster.monsterID);
        if (!groups) return;
        for (size_t g = 0; g < groups->size(); ++g) {
            const SkillGroupData& record = *(*groups)[g];
            const SkillGroup group(record, standIn);
            size_t made = 0;  // skills of the group that match the record's so far
            for (size_t s = 0; s < record.Skills().size(); ++s) {
                const SkillData& skill = *record.Skills()[s];
                const std::string path =
                    fmt::format("{}: monster {}, skillGroups.{}.skillList.{}", skillFile, monster.monsterID, g, s);
                // The group leaves out a skill that it cannot make, and keeps the order of the others.
                if (made == group.Skills().size() || group.Skills()[made]->skillId != skill.id) {
                    Tell("{}.id: {} makes no skill, and the monster never does it", path, skill.id);
                    continue;
                }
                const EnemySkill& madeSkill = *group.Skills()[made++];
                if (skill.Type() == ESkillType::Barrage) CheckCurtainsOf(skill, path);
                if (const std::optional<int> called = madeSkill.CalledMonster()) CheckCalled(*called, path);
            }
        }
    }

private:
    template <class... Args>
    void Tell(fmt::format_string<Args...> format, Args&&... args) {
        problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    /// The skill's own curtain, and each sub-curtain that the bullets of the stage before start.
    void CheckCurtainsOf(const SkillData& skill, const std::string& path) {
        for (int stage = 0;; ++stage) {
            const std::string place =
                stage == 0 ? path + ".paramDic" : fmt::format("{}.subBarrageList.{}", path, stage - 1);
            const ParamMap* table = Shooter::StageParams(skill, stage);
            if (!table) return Tell("{} is missing, and the bullets of the stage before start it", place);
            if (!BarrageManager::CurtainOf(skill, stage)) {
                return Tell("{}.barrageId: {} names no curtain of {}, and each shot of it fires nothing", place,
                            table->Int(SkillParam::barrageId), curtainFile);
            }
            if (!(Shooter::SubTimeOf(*table) > 0)) return;
        }
    }

    /// As the boss's helpers are made.
    void CheckCalled(int called, const std::string& path) {
        if (AppContext::Config().GetMonsterCfgById(called)) return;
        Tell("{}.paramDic.callMonsterId: {} names no row of {}", path, called, monsterFile);
    }

    const SharedList<MonsterSkillData>& records;
    std::string skillFile;
    std::string curtainFile;
    std::string monsterFile;
    Problems& problems;
    StandIn standIn;
};

}  // namespace

void CheckMonsters(const Path& content, const Stage& stage, const LoadedTables& tables, Problems& problems) {
    const Path curtains = content / "text/Barrage.txt";
    CheckCurtains(curtains, problems);
    const Path skills = content / "Resources/MonsterSkill";
    const auto records = ReadSkillFile(skills / "monsterSkill.json", ParseMonsterSkills, problems);
    ReadSkillFile(skills / "skillGroup.json", ParseSkillGroups, problems);
    if (!records || !stage.Config()) return;

    SkillCheck check(*records, skills / "monsterSkill.json", curtains, tables, problems);
    for (const MonsterConfigData& monster : stage.Config()->GetMonsterCfgs()) {
        const std::string place =
            fmt::format("{}: monster {}", (skills / "monsterSkill.json").string(), monster.monsterID);
        Make(
            tables, place, [&] { check.Check(monster); }, problems);
    }
}

}  // namespace horde
