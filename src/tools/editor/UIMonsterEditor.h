/// The skill-group editor, on the root of the scene "MonsterEditor": what is selected, and every operation that the
/// panels offer. Each operation redraws what it has changed. Edits stay in memory until they are saved.
#pragma once

#include <optional>

#include "data/AutoGenerate/LevelRows.h"
#include "engine/scene/Component.h"
#include "framework/GlobalInstance.h"
#include "tools/editor/SkillFiles.h"

namespace horde {

class Button;
class UIBarrageParam;
class UIMonster;
class UIMonsterCreateDialog;
class UIMonsterGroup;
class UIMonsterPreview;
class UIMonsterSlot;
class UIMonsterTriggerDialog;
class UISkillParam;

/// Records are taken by value: the redraw that ends an operation rebinds the row that asked for it.
class UIMonsterEditor final : public Component, public GlobalInstance<UIMonsterEditor> {
public:
    using Group = std::shared_ptr<SkillGroupData>;
    using Skill = std::shared_ptr<SkillData>;
    using Skills = std::shared_ptr<SharedList<SkillData>>;

    enum class View { SkillTree = 1, Slot = 2 };

    static constexpr std::string_view sceneName = "MonsterEditor";

    UIMonsterEditor() { SetInstance(this); }

    /// Reads the tables from the stored pack, and the skill files. The first frame does it unless the owner has, to
    /// learn of a failure. After one, the editor takes no input.
    void Open();
    const SkillFiles& Files() const { return files.value(); }

    // The monster

    const std::vector<MonsterConfigData>& GetMonsterCfgs() const { return monsterCfgs; }
    /// Logs an id that the table lacks, and gives null.
    const MonsterConfigData* GetMonsterCfg(int monsterId) const;
    const MonsterConfigData* GetCurMonsterConfig() const;
    int CurMonsterId() const { return curMonsterId; }
    void SetCurMonsterId(int monsterId);
    MonsterSkillData* GetCurMonsterSkillData() const { return Files().FindMonster(curMonsterId); }

    // Its groups, in the skill-tree view

    View CurSelectView() const { return curSelectView; }
    Group GetMonsterSkillGroup(int gridPos) const;
    bool IsMoveModel() const { return isMoveModel; }
    void ToggleMoveModel();
    /// In move mode: picks up the group on that cell, or puts down the one that was picked up.
    void ClickCell(int gridPos);
    void OpenMonsterGroup(Group groupData);
    void CreateNewMonsterGroup(const SkillGroupData& copyGroupData);
    void DeleteMonsterSkillGroupData(Group groupData);

    // One group's time line, in the slot view

    const Group& CurSkillGroupData() const { return curSkillGroupData; }
    /// The skills whose parameters are shown: one from the time line, or a base group's own list.
    const Skills& CurSkillDatas() const { return curSkillDatas; }
    void SetCurSkillDatas(Skills skills);
    bool IsSelected(const Skill& skillData) const;
    void ToggleSelected(Skill skillData);
    void AddSkillDataToEditGroup(const SkillGroupData& groupData);
    void MoveSkillDataFromEditGroup(bool isUp, Skill skillData);
    void DeleteMonsterSkillData(Skill skillData);

    // The base groups

    void SelectBaseGroup(Group groupData);
    void DeleteSkillGroup(Group groupData);
    /// Skills of the time line are being picked for a new base group.
    bool IsCopyModel() const { return isCopyModel; }
    void CreateNewSkillGroup(int id, std::string name);
    void EndCopyModel();

    // The panels

    void UpdateView();
    void UpdateMonsterView();
    void UpdateSlotView();
    void UpdatePreviewView();
    void UpdateGroupView();
    void UpdateParamView();
    void UpdateBarrageParamView(Skill skillData);
    void ShowCreateGroupDialog();
    void ShowCreateTriggerDialog(Group groupData);

    /// Where the skill files are. Unless set before the editor opens, the project's own.
    Path folder;

    HORDE_MORE_FIELDS(Component, desk, uiMonster, uiSlot, uiPreview, uiGroup, uiPram, uiBarrage, uiCreateGroupDialog,
                      uiCreateTriggerDialog, btnSkillPreview, btnSkillSlot, btnClear, btnSave, btnStartCopy, btnEndCopy,
                      btnCopyAll, btnPasteAll, btnEnterGame)

private:
    void OnCreate() override { AddEventListener(); }
    void OnStart() override;

    void AddEventListener();
    void InitCfg();

    void OnClickSkillPreview();
    void OnClickSkillSlot();
    void OnClickSave();
    void OnClickStartCopy();
    void OnClickEndCopy() { ShowCreateGroupDialog(); }
    void OnClickCopyAll();
    void OnClickPasteAll();
    void OnClickEnterGame();

    void ClearSelection();
    /// Empty without a monster.
    const SharedList<SkillGroupData>& MonsterGroups() const;
    /// The monster that copying and pasting apply to. Null, with the reason logged, when they are not possible.
    MonsterSkillData* MonsterToCopyOrPaste() const;

    std::vector<MonsterConfigData> monsterCfgs;
    std::optional<SkillFiles> files;

    int curMonsterId = -1;
    View curSelectView = View::SkillTree;
    bool isMoveModel = false;
    bool isCopyModel = false;
    Group curSkillGroupData;
    Skills curSkillDatas;
    SharedList<SkillData> copyDataList;
    std::shared_ptr<SharedList<SkillGroupData>> copySkillGroups;  // the monster's own list: later edits are pasted too

    Handle<Node> desk;  // all that is shown; inactive until the files are open
    Handle<UIMonster> uiMonster;
    Handle<UIMonsterSlot> uiSlot;
    Handle<UIMonsterPreview> uiPreview;
    Handle<UIMonsterGroup> uiGroup;
    Handle<UISkillParam> uiPram;
    Handle<UIBarrageParam> uiBarrage;
    Handle<UIMonsterCreateDialog> uiCreateGroupDialog;
    Handle<UIMonsterTriggerDialog> uiCreateTriggerDialog;
    Handle<Button> btnSkillPreview;
    Handle<Button> btnSkillSlot;
    Handle<Button> btnClear;  // has no effect
    Handle<Button> btnSave;
    Handle<Button> btnStartCopy;
    Handle<Button> btnEndCopy;
    Handle<Button> btnCopyAll;
    Handle<Button> btnPasteAll;
    Handle<Button> btnEnterGame;
};

}  // namespace horde
