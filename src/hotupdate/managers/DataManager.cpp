#include "hotupdate/managers/DataManager.h"

#include <algorithm>
#include <ranges>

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
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

Path CopyName(const Path& file, size_t number) {
    return fmt::format("{}.unreadable-{}", file.string(), number);
}

/// The copies set aside beside `file` so far: those up to the first number that none has.
std::vector<Path> CopiesBeside(const Path& file) {
    std::vector<Path> copies;
    for (size_t number = 1;; ++number) {
        Path candidate = CopyName(file, number);
        std::error_code unknown;
        if (!std::filesystem::exists(candidate, unknown)) return copies;
        copies.push_back(std::move(candidate));
    }
}

/// A copy beside `file` that holds each of `records` as it is, the file's own second name among them.
bool KeptAside(const Path& file, const OrderedMap<std::string, std::string>& records) {
    return std::ranges::any_of(CopiesBeside(file), [&](const Path& copy) {
        try {
            const Json kept = Json::Parse(ReadText(copy));
            return kept.IsObject() && std::ranges::all_of(records, [&](const auto& record) {
                       const Json* value = kept.Find(record.first);
                       return value && value->IsString() && value->AsString() == record.second;
                   });
        } catch (const std::exception&) {
            return false;
        }
    });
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

/// One of `copies` that holds the bytes of `file` already, as one that a start killed before its write made. A file
/// that cannot be read has none, and may still take a second name.
std::optional<Path> CopyOfTheSameBytes(const Path& file, const std::vector<Path>& copies) {
    const auto bytesOf = [](const Path& path) -> std::optional<std::string> {
        try {
            return ReadBytes(path);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    const std::optional<std::string> bytes = bytesOf(file);
    if (!bytes) return std::nullopt;
    const auto same = std::ranges::find_if(copies, [&](const Path& copy) { return bytesOf(copy) == bytes; });
    return same != copies.end() ? std::optional(*same) : std::nullopt;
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
    // Kept and written back, for the later version that wrote them; the record whose name the disk has damaged starts
    // afresh.
    OrderedMap<std::string, std::string> unknownRecords;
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
                const bool known = datas.Contains(member.name);
                if (member.value.IsString()) {
                    saveDatas.Set(member.name, member.value.AsString());
                    if (!known) unknownRecords.Set(member.name, member.value.AsString());
                } else {
                    report(fmt::format("{}: expected a text", member.name));
                    if (!known) report(fmt::format("{}: this version knows no record of that name", member.name));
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
    // A copy made at an earlier start holds them already: that start said so, and written back they would be found
    // again at every start.
    if (!unknownRecords.empty() && !problems && KeptAside(SaveFile(), unknownRecords)) {
        Debug::Log(fmt::format("The save holds records that this version does not know, kept as they are: {}",
                               fmt::join(unknownRecords | std::views::keys, ", ")));
    } else {
        for (const auto& [name, stored] : unknownRecords) {
            report(fmt::format("{}: this version knows no record of that name", name));
        }
    }
    if (problems) SetSaveAside(fmt::format("cannot be read ({})", *problems));
}

void DataManager::SetSaveAside(std::string_view problem) {
    if (copyOfSave) {
        Debug::LogDiskError(fmt::format("The save {}. It is kept as {}", problem, copyOfSave->string()));
        return;
    }
    try {
        // The save stays where it is until the write that replaces it is whole, so a game killed before then loses
        // nothing: the next start finds it as this one did, and the copy that this one made.
        const std::vector<Path> copies = CopiesBeside(SaveFile());
        const std::optional<Path> same = CopyOfTheSameBytes(SaveFile(), copies);
        const Path aside = same.value_or(CopyName(SaveFile(), copies.size() + 1));
        if (!same) KeepCopy(SaveFile(), aside);
        copyOfSave = aside;
        unwritten = true;
        Debug::LogDiskError(fmt::format("The save {}. It is kept as {}", problem, aside.string()));
        AppContext::UI().ShowTip(
            fmt::format("Part of the save could not be used. A copy of it is kept as {}, and "
                        "log.txt says why.",
                        aside.filename().string()));
    } catch (const std::exception& failure) {
        mayWrite = false;
        Debug::LogDiskError(fmt::format("The save {}, and cannot be copied ({}). Nothing will be saved in this run",
                                        problem, failure.what()));
    }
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
        copyOfSave.reset();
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
