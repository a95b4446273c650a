/*
 * Draws the current monster's groups on a fixed grid and passes clicks on the cells to
 * UIMonsterEditor. The preview gives each cell its index, and the cell looks up the group at that
 * position and keeps both for its handlers. Moving a group takes two clicks: the editor holds the
 * picked group between them, and the redraw after each click shows the new state.
 */
#include "tools/editor/UIMonsterPreview.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/SkillGrid.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {
namespace {

using namespace EditorPanels;

/// Green goes on to the next stage, and red back to the first.
Color SymbolColor(int symbol) {
    return symbol == 0 ? green : symbol == 1 ? red : white;
}

}  // namespace

HORDE_COMPONENT(ItemSkillGrid);
HORDE_COMPONENT(UIMonsterPreview);

void ItemSkillGrid::OnCreate() {
    btnClick->onClick.Add([this] { UIMonsterEditor::Instance().ClickCell(_index); });
    btnDelete->onClick.Add([this] { UIMonsterEditor::Instance().DeleteMonsterSkillGroupData(groupData); });
    btnTrigger->onClick.Add([this] {
        if (groupData) UIMonsterEditor::Instance().ShowCreateTriggerDialog(groupData);
    });
    btnGroup->onClick.Add([this] {
        if (groupData) UIMonsterEditor::Instance().OpenMonsterGroup(groupData);
    });
}

void ItemSkillGrid::UpdateView(int index) {
    const auto& editor = UIMonsterEditor::Instance();
    const bool header = SkillGrid::IsHeader(index);
    _index = index;
    groupData = header ? nullptr : editor.GetMonsterSkillGroup(index);

    SetShown(*labDesc, header);
    // Occupied cells can be clicked as well, because a move starts on the group to be picked up.
    SetShown(*btnClick, !header && editor.IsMoveModel());
    SetShown(*btnTrigger, groupData != nullptr);
    SetShown(*btnGroup, groupData != nullptr);
    if (groupData) ShowGroup();
    if (header) {
        labDesc->text = fmt::format("列{}", index);
        SetHeight(*this, headerHeight);
    }
}

void ItemSkillGrid::ShowGroup() {
    const auto& editor = UIMonsterEditor::Instance();
    const ParamMap& trigger = groupData->Trigger();
    labGroupId->text = std::to_string(groupData->id);
    labGroupName->text = groupData->name;
    labStage->text = "阶段" + FloatText(trigger.Value(TriggerParam::stage));
    labTriggerName->text = groupData->triggerName;
    imgTriggerBg->color = SymbolColor(trigger.Int(TriggerParam::symbol));
    // The editor's current group is also the one open in the slot view, so it is marked as picked
    // up in move mode only.
    imgGroupBg->color = editor.IsMoveModel() && groupData == editor.CurSkillGroupData() ? green : white;
}

void UIMonsterPreview::OnCreate() {
    btnMove->onClick.Add([] { UIMonsterEditor::Instance().ToggleMoveModel(); });
}

void UIMonsterPreview::UpdateView() {
    const auto& editor = UIMonsterEditor::Instance();
    const bool shown = editor.CurSelectView() == UIMonsterEditor::View::SkillTree;
    SetShown(*this, shown);
    if (!shown) return;
    // The index of a cell is also the `gridPos` it stands for, so the number of cells has to cover
    // the whole grid, headers included.
    ShowItems(*gridLayout, *cellTemplate, SkillGrid::column * SkillGrid::row,
              [](ItemSkillGrid& cell, int index) { cell.UpdateView(index); });
    SetLit(*btnMove, editor.IsMoveModel());
}

}  // namespace horde
