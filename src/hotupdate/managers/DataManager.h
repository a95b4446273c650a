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

    /// Keeps a copy of the save, as `save.json.unreadable-N`, before the next write replaces it, and says so in one
    /// line with the `problem` ("cannot be read (...)") and, to the player, in the window. The save itself stays until
    /// that write is whole. A copy that holds the same bytes already, or a second call before that write, makes no
    /// further one. When no copy can be made, nothing is written in this run.
    void SetSaveAside(std::string_view problem);

private:
    template <class... Record>
    void AddRecords();
    void LoadRecords();
    void LoadSkillGroups();
    void Flush();

    bool mayWrite = true;            // false when an unreadable save could not be copied
    std::optional<Path> copyOfSave;  // set aside in this run, and the file holds it still
    bool unwritten = false;          // `saveDatas` is ahead of the file
    bool failing = false;            // the last write failed, and that has been said
    double nextFlush = 0;
    Lifetime listening;
};

}  // namespace horde
