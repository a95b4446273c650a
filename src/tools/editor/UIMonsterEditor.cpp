// The editor's start, its redrawing and its end. The edits are in UIMonsterEditorEdits.cpp.
#include "tools/editor/UIMonsterEditor.h"

#include "data/AutoGenerate/Databases.h"
#include "data/DatabaseManager.h"
#include "engine/Engine.h"
#include "engine/scene/Register.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "framework/GameScene.h"
#include "framework/PackUtil.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/SkillGrid.h"
#include "tools/editor/UIBarrageParam.h"
#include "tools/editor/UIMonster.h"
#include "tools/editor/UIMonsterCreateDialog.h"
#include "tools/editor/UIMonsterGroup.h"
#include "tools/editor/UIMonsterPreview.h"
#include "tools/editor/UIMonsterSlot.h"
#include "tools/editor/UIMonsterTriggerDialog.h"
#include "tools/editor/UISkillParam.h"

namespace horde {
namespace {

using namespace EditorPanels;

// Unloads the editor's scene, lets a frame pass, and then loads the game's. It is a free function
// that uses no member, because the editor is gone by the time it resumes.
Task EnterGame() {
    Scene::Current().Unload();
    co_await NextFrame();
    Scene::Current().Load(GameScene::Loading);
}

}  // namespace

HORDE_COMPONENT(UIMonsterEditor);

// An owner that has called Open itself has already filled `files`, and opening again would discard
// the records and read them anew.
void UIMonsterEditor::OnStart() {
    if (!files) Open();
}

// The order matters. The monster table comes first, since SkillFiles adds a record for each
// monster that lacks one. The files come before the desk is shown and the panels are drawn,
// because Files() throws while there are none. A failure in either step leaves the desk inactive.
void UIMonsterEditor::Open() {
    if (folder.empty()) folder = Engine::Current().folders.content / "Resources/MonsterSkill";
    InitCfg();
    files.emplace(folder, monsterCfgs);
    desk->SetActive(true);
    UpdateView();
}

// The pack is prepared before the tables are made from it. `tables` ends with this function, so
// the rows are kept in the editor's own vector.
void UIMonsterEditor::InitCfg() {
    PackUtil::prepare(PackUtil::StoredPack());
    const DatabaseManager tables;
    monsterCfgs = Require(tables.GetDatabase<MonsterConfigDatabase>(), "monster table").GetAllDataList();
}

void UIMonsterEditor::AddEventListener() {
    btnSkillPreview->onClick.Add([this] { OnClickSkillPreview(); });
    btnSkillSlot->onClick.Add([this] { OnClickSkillSlot(); });
    btnSave->onClick.Add([this] { OnClickSave(); });
    btnStartCopy->onClick.Add([this] { OnClickStartCopy(); });
    btnEndCopy->onClick.Add([this] { OnClickEndCopy(); });
    btnCopyAll->onClick.Add([this] { OnClickCopyAll(); });
    btnPasteAll->onClick.Add([this] { OnClickPasteAll(); });
    btnEnterGame->onClick.Add([this] { OnClickEnterGame(); });
}

// A failure is reported instead of leaving the click handler. The records in memory are unchanged
// by it, so the designer can go on editing and save again.
void UIMonsterEditor::OnClickSave() {
    try {
        Files().SaveData();
    } catch (const std::exception& failure) {
        Report(fmt::format("Not saved: {}", failure.what()));
    }
}

void UIMonsterEditor::OnClickEnterGame() {
    // Owned by nobody, since it outlives this component's scene.
    Engine::Current().GetRoutines().Start(EnterGame(), LifeToken());
}

// Redraws the five panels that are part of the desk's normal view; the sub-curtain panel and the
// dialogs are opened by their own calls. One of the two copy buttons is shown at a time, according
// to the mode.
void UIMonsterEditor::UpdateView() {
    UpdateMonsterView();
    UpdateSlotView();
    UpdatePreviewView();
    UpdateGroupView();
    UpdateParamView();
    SetShown(*btnStartCopy, !isCopyModel);
    SetShown(*btnEndCopy, isCopyModel);
}

void UIMonsterEditor::UpdateMonsterView() {
    uiMonster->UpdateView();
}

void UIMonsterEditor::UpdateSlotView() {
    uiSlot->UpdateView();
}

// More than a redraw: groups without a cell, or on a shared one, are given cells in the records
// themselves. That comes before the preview is drawn, so that it can find each placed group by its
// cell. Without a monster the list is empty and nothing is assigned.
void UIMonsterEditor::UpdatePreviewView() {
    SetLit(*btnSkillPreview, curSelectView == View::SkillTree);
    SetLit(*btnSkillSlot, curSelectView == View::Slot);
    SkillGrid::CheckSkillGroupGridPos(MonsterGroups());
    uiPreview->UpdateView();
}

void UIMonsterEditor::UpdateGroupView() {
    uiGroup->UpdateView();
}

void UIMonsterEditor::UpdateParamView() {
    uiPram->UpdateView();
}

// Also opens the panel if it was closed, since UIBarrageParam::UpdateView shows itself.
void UIMonsterEditor::UpdateBarrageParamView(Skill skillData) {
    uiBarrage->UpdateView(std::move(skillData));
}

// Opens the dialog with empty fields; no group is made until it is confirmed.
void UIMonsterEditor::ShowCreateGroupDialog() {
    uiCreateGroupDialog->UpdateView();
}

void UIMonsterEditor::ShowCreateTriggerDialog(Group groupData) {
    uiCreateTriggerDialog->UpdateView(std::move(groupData));
}

}  // namespace horde
