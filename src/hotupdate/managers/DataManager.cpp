#include "hotupdate/managers/DataManager.h"

#include <fmt/ranges.h>

#include "data/records/ChallengeData.h"
#include "data/records/ChapterData.h"
#include "data/records/DialogData.h"
#include "data/records/EquipData.h"
#include "data/records/EvolutionData.h"
#include "data/records/FundData.h"
#include "data/records/GameChallengeData.h"
#include "data/records/ItemData.h"
#include "data/records/LevelData.h"
#include "data/records/MonthCardData.h"
#include "data/records/OfflineData.h"
#include "data/records/PayLocalData.h"
#include "data/records/PlayerData.h"
#include "data/records/ShopData.h"
#include "data/records/SignInData.h"
#include "data/records/TutorialData.h"
#include "data/skills/SkillGroupData.h"
#include "engine/Engine.h"
#include "engine/io/Json.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/managers/MainEventManager.h"

namespace horde {
namespace {

Path UnusedNameBeside(const Path& file) {
    for (int number = 1;; ++number) {
        Path candidate = fmt::format("{}.unreadable-{}", file.string(), number);
        std::error_code unknown;
        if (!std::filesystem::exists(candidate, unknown)) return candidate;
    }
}

size_t SkipBlanks(std::string_view text, size_t at) {
    return std::min(text.find_first_not_of(" \t\r\n", at), text.size());
}

/// The text stored under `key`, found in a save whose whole cannot be read, so that damage elsewhere costs only the
/// member that it hits. Inside a stored text every quote follows a backslash, so a quoted key followed by a colon,
/// whose first quote follows none, is where that member begins.
std::optional<std::string> FindStoredText(std::string_view save, std::string_view key) {
    const std::string quoted = fmt::format("\"{}\"", key);
    for (size_t at = save.find(quoted); at != std::string_view::npos; at = save.find(quoted, at + 1)) {
        if (at > 0 && save[at - 1] == '\\') continue;
        size_t start = SkipBlanks(save, at + quoted.size());
        if (start == save.size() || save[start] != ':') continue;
        start = SkipBlanks(save, start + 1);
        if (start == save.size() || save[start] != '"') Fail("expected a text");
        size_t end = start + 1;
        while (end < save.size() && save[end] != '"') end += save[end] == '\\' ? 2 : 1;
        if (end >= save.size()) Fail("the text does not end");
        return Json::Parse(save.substr(start, end + 1 - start)).AsString();
    }
    return std::nullopt;
}

}  // namespace

Path DataManager::SaveFile() {
    return Engine::Current().folders.persistent / "save.json";
}

/// A record's key in the file is the name of its class.
template <class... Record>
void DataManager::AddRecords() {
    (datas.Set(TypeName(typeid(Record)), std::make_shared<Record>()), ...);
}

void DataManager::Init() {
    AddRecords<PlayerData, ItemData, EquipData, EvolutionData, ChapterData, ChallengeData, GameChallengeData, ShopData,
               PayLocalData, MonthCardData, FundData, SignInData, OfflineData, DialogData, TutorialData, LevelData>();
    LoadRecords();
    LoadSkillGroups();

    Engine::Current().afterSuspend.Add([this](bool) { Flush(); }, listening.Token());
    Engine::Current().afterQuit.Add([this] { Flush(); }, listening.Token());
}

/// A record that cannot be read starts afresh; the others are kept.
void DataManager::LoadRecords() {
    std::optional<std::string> problems;  // each one said, in the order found
    const auto report = [&](std::string_view problem) {
        problems = problems ? fmt::format("{}; {}", *problems, problem) : std::string(problem);
    };
    std::optional<std::string> text;
    try {
        text = ReadTextIfExists(SaveFile());
        // Texts are UTF-8. A byte that belongs to no character reads as U+FFFD, as the writer writes it, so that a
        // disk fault in a name costs one letter.
        if (const std::optional<size_t> damage = text ? FindInvalidUtf8(*text) : std::nullopt) {
            report(fmt::format("byte {} is not UTF-8 and reads as U+FFFD", *damage));
            text = ReplaceInvalidUtf8(*text);
        }
        if (text) {
            const Json save = Json::Parse(*text);
            if (!save.IsObject()) Fail("expected an object");
            // Member by member, so that a value of the wrong kind costs only its own record.
            for (const Json::Member& member : save.Members()) {
                if (member.value.IsString()) {
                    saveDatas.Set(member.name, member.value.AsString());
                } else {
                    report(fmt::format("{}: expected a text", member.name));
                }
                // Kept and written back, but the record whose name the disk has damaged starts afresh.
                if (!datas.Contains(member.name)) {
                    report(fmt::format("{}: this version knows no record of that name", member.name));
                }
            }
        }
    } catch (const std::exception& failure) {
        report(failure.what());
        for (const auto& [key, record] : datas) {
            try {
                const std::optional<std::string> stored = text ? FindStoredText(*text, key) : std::nullopt;
                if (stored) saveDatas.Set(key, *stored);
            } catch (const std::exception& damage) {
                report(fmt::format("{}: {}", key, damage.what()));
            }
        }
    }
    for (const auto& [key, record] : datas) {
        try {
            record->Load(saveDatas.Get(key));
            // Their record is written without them, so the file that holds them is set aside first, as a damaged one.
            if (const std::vector<std::string>& unknown = record->UnknownMembers(); !unknown.empty()) {
                report(fmt::format("{}: this version knows no member {}", key, fmt::join(unknown, ", ")));
            }
        } catch (const std::exception& failure) {
            report(fmt::format("{}: {}", key, failure.what()));
            record->Load({});
        }
        saveDatas.Set(key, record->GetJsonStr());
    }
    if (problems) SetSaveAside(fmt::format("cannot be read ({})", *problems));
}

void DataManager::SetSaveAside(std::string_view problem) {
    std::error_code failure;
    if (setAside && !std::filesystem::exists(SaveFile(), failure)) {
        Debug::LogDiskError(fmt::format("The save {}. It is kept as {}", problem, setAside->string()));
        return;
    }
    const Path aside = UnusedNameBeside(SaveFile());
    std::filesystem::rename(SaveFile(), aside, failure);
    mayWrite = !failure;
    unwritten = true;
    if (mayWrite) setAside = aside;
    Debug::LogDiskError(mayWrite
                            ? fmt::format("The save {}. It is kept as {}", problem, aside.string())
                            : fmt::format("The save {}, and cannot be moved ({}). Nothing will be saved in this run",
                                          problem, failure.message()));
}

void DataManager::LoadSkillGroups() {
    const Path file = Engine::Current().folders.content / "Resources/MonsterSkill/monsterSkill.json";
    UnderJsonPlace(file.string(), [&] {
        if (const auto monsters = ParseMonsterSkills(ReadTextIfExists(file).value_or(""))) skillGroups = *monsters;
    });
}

void DataManager::Tick() {
    if (HasForce || Clock::PreciseRealTime() >= nextFlush) Flush();
}

void DataManager::Flush() {
    HasForce = false;
    nextFlush = Clock::PreciseRealTime() + saveInterval;
    for (const auto& [key, record] : datas) {
        if (!record->IsDirty()) continue;
        saveDatas.Set(key, record->GetJsonStr());
        unwritten = true;
    }
    if (!unwritten || !mayWrite) return;

    try {
        ReplaceFile(SaveFile(), ToJson(saveDatas), FileAccess::OwnerOnly);
        unwritten = failing = false;
    } catch (const std::exception& failure) {
        if (!std::exchange(failing, true)) {
            Debug::LogDiskError(fmt::format("Cannot save, and will try again: {}", failure.what()));
        }
    }
}

const std::vector<std::shared_ptr<SkillGroupData>>* DataManager::GetMonsterSkillGroups(int monsterId) {
    return SkillGroupsOf(skillGroups, monsterId);
}

void DataManager::AddGoodsItem(int id, int count, EGoodsAddType, bool isUpdateNow) {
    Saved<ItemData>().Add(id, count);
    if (isUpdateNow) AppContext::Event().Dispatch(GameEvent::RefreshMoney);
}

}  // namespace horde
