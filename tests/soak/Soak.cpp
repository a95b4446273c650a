#include "soak/Soak.h"

#include <climits>
#include <set>

#include <fmt/ranges.h>

#include "data/ConfigManager.h"
#include "data/Reached.h"
#include "framework/AppContext.h"

namespace horde {
namespace {

constexpr std::array endNames{"won", "lost", "left", "stalled", "broken", "outlasted"};
constexpr std::array inputNames{"direct", "keys", "pointer"};
constexpr int usualRounds = 3;
constexpr int shortestRound = 10;     // so that a run of one level also gets to load the windows before it is measured
constexpr float settlingSeconds = 5;  // outlasts the covers, coins and sounds of the way home
constexpr size_t mostReached = 1'000'000;  // a bound on what a battle that looks up rows without end keeps

/// What the battle under way has reached, as "kind key".
std::set<std::string> told;

void Keep(std::string_view kind, std::string_view key) {
    if (told.size() < mostReached) told.insert(fmt::format("{} {}", kind, key));
}

/// A piece that ends in "*" is any of its kind.
bool Reached(const std::string& piece) {
    if (!piece.ends_with('*')) return told.contains(piece);
    const std::string_view kind = std::string_view(piece).substr(0, piece.size() - 1);
    const auto next = told.lower_bound(std::string(kind));
    return next != told.end() && next->starts_with(kind);
}

std::vector<const LevelConfigData*> Levels(std::optional<int> only) {
    std::vector<const LevelConfigData*> levels;
    for (const LevelConfigData& level : AppContext::Config().AllLevel()) {
        if (only.value_or(level.id) == level.id) levels.push_back(&level);
    }
    if (levels.empty()) Fail("no such level");
    return levels;
}

}  // namespace

Soak::Soak(SoakOptions soakOptions) : options(std::move(soakOptions)), random(options.seed) {}

bool Soak::Run() {
    battle.Boot(HeadlessGame::Visitor::New);
    const std::vector<const LevelConfigData*> levels = Levels(options.level);
    const int round = static_cast<int>(levels.size());
    const int battles = options.battles.value_or(usualRounds * round);

    if (!options.reach.empty()) reached::watcher = Keep;
    Census firstRound;
    int played = 0;
    std::optional<std::string> sought;
    for (int number = 1; number <= battles && !sought; ++number) {
        PlayBattle(number, *levels[(number - 1) % round]);
        played = number;
        const auto found = std::ranges::find_if(options.reach, Reached);
        if (found != options.reach.end()) {
            sought = *found;
            fmt::print("reached {} in battle {}\n", *found, number);
        }
        Settle();
        if (number > std::max(round, shortestRound)) {
            CheckGrowth(number);
        } else {
            baseline.Cover(Census::Take());
            firstRound = baseline;
        }
    }

    using enum Outcome::End;
    fmt::print("first round: {}\n", firstRound.Describe());
    fmt::print("at the end:  {}; peak memory {} MB\n", Census::Take().Describe(), PeakMegabytes());
    if (!options.reach.empty() && !sought) fmt::print("reached none of {}\n", fmt::join(options.reach, ", "));
    if (ends[Outlasted] > 0) fmt::print("{} battles went on for longer than a battle is watched\n", ends[Outlasted]);
    fmt::print("{} battles, {} won, {} lost, {} left, {} errors, {} stalls, state {:016x}\n", played, ends[Won],
               ends[Lost], ends[Left], errors, ends[Stalled], hash.Value());
    return errors == 0 && ends[Stalled] == 0;
}

void Soak::PlayBattle(int number, const LevelConfigData& level) {
    const Plan plan = Plan::Draw(level, options, random);
    told.clear();  // what the drawing of the plan looked up is the soak's, not the battle's
    const auto seed = static_cast<uint64_t>(options.seed) << 32 | static_cast<uint64_t>(number) << 8;
    const Outcome outcome = Playthrough(battle, plan, seed, hash).Play();
    hash.Add(outcome.end, outcome.seconds, outcome.kills, Random::Range(0, INT_MAX));
    ++ends[outcome.end];
    errors += outcome.errors.size();
    if (options.each || !outcome.errors.empty() || !outcome.stall.empty() || outcome.end == Outcome::End::Outlasted) {
        Report(number, plan, outcome);
    }
}

void Soak::Report(int number, const Plan& plan, const Outcome& outcome) {
    fmt::print("battle {:4}: level {} {:7} {:4.0f} s, hero level {:2}, life {:3}%, wave {:2}, {:4} kills, {} revives",
               number, plan.level->id, endNames.at(EnumValue(outcome.end)), outcome.seconds, outcome.heroLevel,
               outcome.lifePercent, outcome.wave, outcome.kills, outcome.revives);
    if (!options.plain) {
        fmt::print(" (wearing {} and {}, {:.0f} fps, {})", plan.weaponPiece, plan.skillPiece, 1 / plan.frameSeconds,
                   inputNames.at(EnumValue(plan.input)));
    }
    fmt::print("\n");
    for (const std::string& error : outcome.errors) fmt::print("    error: {}\n", error);
    if (!outcome.stall.empty()) fmt::print("    stall: {}\n", outcome.stall);
    std::fflush(stdout);
}

/// Brings the game to the same state after every battle, and drops what the scripted world has recorded of it.
void Soak::Settle() {
    battle.realWindows = false;
    battle.GoHome();
    battle.RunFor(settlingSeconds);
    battle.ForgetWindows();
    battle.ports.http.answered.clear();
    battle.ports.host.calls.clear();
    battle.ports.analytics.events.clear();
    std::filesystem::remove(battle.dataFolder.path / "log.txt");
}

void Soak::CheckGrowth(int number) {
    const Census now = Census::Take();
    const std::vector<std::string> growth = now.GrowthOver(baseline);
    for (const std::string& figure : growth) fmt::print("after battle {}: error: {}\n", number, figure);
    errors += growth.size();
    if (!growth.empty()) baseline.Cover(now);  // or every later battle would say it again
}

}  // namespace horde
