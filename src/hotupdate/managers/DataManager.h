/// Owns the saved records and keeps them in one file: a JSON object of each record's text. It writes on a forced save,
/// soon after any other change, on pause and on quit, and tries again for as long as a write fails.
#pragma once

#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/io/Files.h"
#include "framework/managers/MainDataManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {

class DataManager final : public Passive<MainDataManager> {
public:
    /// Real seconds by which a change may wait for its write, and between the tries of a write that fails.
    static constexpr float saveInterval = 1;

    static Path SaveFile();

    DataManager() { SetInstance(this); }

    void Init() override;
    void Tick() override;

    const std::vector<std::shared_ptr<SkillGroupData>>* GetMonsterSkillGroups(int monsterId) override;
    void AddGoodsItem(int id, int count, EGoodsAddType addType, bool isUpdateNow) override;

    /// Moves the save out of the way of the next write, as `save.json.unreadable-N`, and says so in one line with the
    /// `problem` ("cannot be read (...)"). A second call before that write finds it moved already.
    void SetSaveAside(std::string_view problem);

private:
    template <class... Record>
    void AddRecords();
    void LoadRecords();
    void LoadSkillGroups();
    void Flush();

    bool mayWrite = true;          // false while an unreadable save is still in the way
    std::optional<Path> setAside;  // where the save went, in this run
    bool unwritten = false;        // `saveDatas` is ahead of the file
    bool failing = false;          // the last write failed, and that has been said
    double nextFlush = 0;
    Lifetime listening;
};

}  // namespace horde
