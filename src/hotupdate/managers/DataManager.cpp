#include "hotupdate/managers/DataManager.h"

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
    try {
        if (const std::optional<std::string> text = ReadTextIfExists(SaveFile())) {
            const Json save = Json::Parse(*text);
            if (!save.IsObject()) Fail("expected an object");
            // Member by member, so that a value of the wrong kind costs only its own record.
            for (const Json::Member& member : save.Members()) {
                if (member.value.IsString()) {
                    saveDatas.Set(member.name, member.value.AsString());
                } else {
                    report(fmt::format("{}: expected a text", member.name));
                }
            }
        }
    } catch (const std::exception& failure) {
        report(failure.what());
    }
    for (const auto& [key, record] : datas) {
        try {
            record->Load(saveDatas.Get(key));
        } catch (const std::exception& failure) {
            report(fmt::format("{}: {}", key, failure.what()));
            record->Load({});
        }
        saveDatas.Set(key, record->GetJsonStr());
    }
    if (problems) SetSaveAside(*problems);
}

void DataManager::SetSaveAside(std::string_view problem) {
    const Path aside = UnusedNameBeside(SaveFile());
    std::error_code failure;
    std::filesystem::rename(SaveFile(), aside, failure);
    mayWrite = !failure;
    unwritten = true;
    Debug::LogDiskError(
        mayWrite ? fmt::format("The save cannot be read ({}). It is kept as {}", problem, aside.string())
                 : fmt::format("The save cannot be read ({}) or moved ({}). Nothing will be saved in this run", problem,
                               failure.message()));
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
    const auto found = std::ranges::find(skillGroups, monsterId, &MonsterSkillData::monsterId);
    return found == skillGroups.end() ? nullptr : (*found)->skillGroups.get();
}

void DataManager::AddGoodsItem(int id, int count, EGoodsAddType, bool isUpdateNow) {
    Saved<ItemData>().Add(id, count);
    if (isUpdateNow) AppContext::Event().Dispatch(GameEvent::RefreshMoney);
}

}  // namespace horde
