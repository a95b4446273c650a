#include <map>
#include <set>

#include "battle/level/LevelManager.h"
#include "battle/level/RushCreator.h"
#include "battle/level/Wave.h"
#include "data/ConfigManager.h"
#include "framework/AppContext.h"
#include "framework/managers/MainChapterManager.h"
#include "hotupdate/managers/ChapterManager.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"

namespace horde {
namespace {

constexpr EEnterGameType battleKinds[] = {EEnterGameType::Common, EEnterGameType::Challenge, EEnterGameType::DailyGold};

std::string_view NameOf(EEnterGameType kind) {
    switch (kind) {
        case EEnterGameType::Common: return "common";
        case EEnterGameType::Challenge: return "challenge";
        default: return "gold";
    }
}

/// Each level in each kind of battle that offers it, made as Enter makes it: its rows, its curve and its waves. What
/// the level flow leaves out for a fault is told, once for each group.
class LevelCheck {
public:
    LevelCheck(const LoadedTables& tables, Problems& problems) : tables(tables), problems(problems) {}

    void Check(const LevelConfigData& level, EEnterGameType kind) {
        const std::string place = Place<LevelConfigDatabase>(level.id);
        const LevelManager::Setting setting = LevelManager::SettingOf(level.id, kind == EEnterGameType::Challenge);
        if (kind == EEnterGameType::Challenge && !setting.challenge) {
            return Tell(
                "{}, column lvType: 1 makes it a challenge, whose battle takes its waves and curve from the row "
                "of its id, and {} names no row of {}",
                place, level.id, File<LevelChallengeDatabase>());
        }
        if (LevelManager::ExpCurve(setting.curve).empty()) {
            Tell("{}, column levelupType: {} names no rows of {}, and its {} battle has no experience curve",
                 setting.challenge ? Place<LevelChallengeDatabase>(setting.challenge->id) : place, setting.curve,
                 File<HeroBattleExpConfigDatabase>(), NameOf(kind));
        }

        const std::vector<LevelManager::LevelGroup> groups = LevelManager::GroupsOf(setting.waveLevel);
        if (groups.empty()) {
            return Tell("{}: its {} battle has no waves: no row of {} has a rushId of a row of {} of level {}", place,
                        NameOf(kind), File<LevelGroupConfigDatabase>(), File<LevelProcessConfigDatabase>(),
                        setting.waveLevel);
        }
        TellWavesOutOfOrder(groups);
        int bosses = 0;
        std::string absent;  // the boss groups that bring none
        for (const auto& [process, group] : groups) {
            const Wave wave(process, group);  // its formation bound, as Enter binds it
            TellFault(group);
            const int brings = LevelManager::BossesOf(group);
            bosses += brings;
            if (!wave.IsBoss() || brings > 0) continue;
            absent += fmt::format("; its boss group {} brings none", Place<LevelGroupConfigDatabase>(group.group));
            if (Wave::IsEmpty(group)) {
                absent += fmt::format(" (groupNum {}, oneNumMax {})", group.groupNum, group.oneNumMax);
            }
        }
        // A boss group whose wave is gone is told as that, by CheckWavesOfGroups; no level brings it.
        if (bosses == 0 && (!absent.empty() || !BossWaveGone())) {
            Tell("{}: no boss comes in its {} battle, which only the death of its bosses wins{}", place, NameOf(kind),
                 absent.empty() ? "; none of its groups has monsterType 1: " + KindsOf(groups) : absent);
        }
    }

    /// Every group must belong to a wave, or its monsters never come.
    void CheckWavesOfGroups() {
        for (const LevelGroupConfigData& group : AppContext::Config().AllGroup()) {
            if (AppContext::Config().GetLevelProcess(group.rushId)) continue;
            Tell("{}, column rushId: {} names no row of {}, and its monsters never come",
                 Place<LevelGroupConfigDatabase>(group.group), group.rushId, File<LevelProcessConfigDatabase>());
        }
    }

private:
    template <class... Args>
    void Tell(fmt::format_string<Args...> format, Args&&... args) {
        problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    template <class Table>
    std::string File() const {
        return tables.FileOf(Table::DATA_PATH);
    }

    template <class Table>
    std::string Place(int key) const {
        return fmt::format("{} row {}", File<Table>(), key);
    }

    /// The battle shows the wave of the latest group that has started, and a battle left and resumed goes on from
    /// that wave, passing those before it: so a wave starts no sooner than the one before it. One slip is told for
    /// each level, at its group that starts soonest of the wave that comes too soon.
    void TellWavesOutOfOrder(const std::vector<LevelManager::LevelGroup>& groups) {
        std::map<int, const LevelManager::LevelGroup*> firsts;  // by wave, the group of each that starts soonest
        for (const LevelManager::LevelGroup& entry : groups) {
            if (Wave::IsEmpty(entry.group)) continue;
            const LevelManager::LevelGroup*& first = firsts[entry.process.wave];
            if (!first || entry.group.startTime < first->group.startTime) first = &entry;
        }
        const LevelManager::LevelGroup* before = nullptr;
        for (const auto& [wave, first] : firsts) {
            if (before && first->group.startTime < before->group.startTime) {
                return Tell(
                    "{}, column startTime: {} starts wave {} before wave {}, whose group {} starts at {}, and a "
                    "battle that is left and resumed then passes that wave; their waves are {}, column wave: "
                    "{}, and row {}: {}",
                    Place<LevelGroupConfigDatabase>(first->group.group), first->group.startTime, wave,
                    before->process.wave, before->group.group, before->group.startTime,
                    Place<LevelProcessConfigDatabase>(first->process.id), wave, before->process.id,
                    before->process.wave);
            }
            before = first;
        }
    }

    /// "path/LevelGroupConfig.tsv row 201001011, column monsterType: 0; row 201001012, column monsterType: 2".
    std::string KindsOf(const std::vector<LevelManager::LevelGroup>& groups) const {
        std::string kinds;
        for (const auto& [process, group] : groups) {
            kinds += fmt::format("{}{}, column monsterType: {}",
                                 kinds.empty() ? File<LevelGroupConfigDatabase>() + " " : "; ",
                                 fmt::format("row {}", group.group), static_cast<int>(group.monsterType));
        }
        return kinds;
    }

    static bool BossWaveGone() {
        return std::ranges::any_of(AppContext::Config().AllGroup(), [](const LevelGroupConfigData& group) {
            return group.monsterType == MonsterType::Boss && !AppContext::Config().GetLevelProcess(group.rushId);
        });
    }

    /// What the level flow leaves out of a battle, as it logs it. An empty group is meant, and has no fault.
    void TellFault(const LevelGroupConfigData& group) {
        if (Wave::IsEmpty(group) || !told.insert(group.group).second) return;
        const std::string place = Place<LevelGroupConfigDatabase>(group.group);
        const MonsterConfigData* monster = AppContext::Config().GetMonsterCfgById(group.monsterID);
        if (!monster) {
            return Tell("{}, column monsterID: {} names no row of {}", place, group.monsterID,
                        File<MonsterConfigDatabase>());
        }
        // The battle counts the bosses of a boss group, and only a monster of the boss kind comes as one.
        if (group.monsterType == MonsterType::Boss && monster->monsterType != MonsterType::Boss) {
            Tell(
                "{}, column monsterType: {} is no boss, and the boss group {} waits for it to die as its boss, which "
                "it never does",
                Place<MonsterConfigDatabase>(monster->monsterID), static_cast<int>(monster->monsterType), place);
        }
        const std::string_view fault = RushCreator::FindFault(group);
        if (!fault.empty()) Tell("{}: {}, and its battle leaves it out", place, fault);
    }

    const LoadedTables& tables;
    Problems& problems;
    std::set<int> told;  // groups whose fault has been told
};

}  // namespace

void CheckLevels(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (!stage.Config()) return;
    LevelCheck check(tables, problems);
    for (const LevelConfigData& level : stage.Config()->AllLevel()) {
        for (const EEnterGameType kind : battleKinds) {
            if (!ChapterManager::IsFought(kind, level)) continue;
            const std::string place = fmt::format(
                "{} row {}, in its {} battle", tables.FileOf(LevelConfigDatabase::DATA_PATH), level.id, NameOf(kind));
            Make(
                tables, place, [&] { check.Check(level, kind); }, problems);
        }
    }
    check.CheckWavesOfGroups();
}

}  // namespace horde
