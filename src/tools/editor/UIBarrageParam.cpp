/*
 * Lists a skill's sub-curtains as blocks of editable numbers. The panel and its blocks hold the
 * same skill, so creating or deleting changes its list directly, and the blocks are then rebuilt
 * from it.
 */
#include "tools/editor/UIBarrageParam.h"

#include "engine/scene/Register.h"
#include "tools/editor/BuiltInGroups.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {

using namespace EditorPanels;

HORDE_COMPONENT(ItemBarrageParam);
HORDE_COMPONENT(UIBarrageParam);

void ItemBarrageParam::OnCreate() {
    btnDelete->onClick.Add([this] { OnClickDelete(); });
}

void ItemBarrageParam::UpdateView(int index, std::shared_ptr<SkillData> skill) {
    skillData = std::move(skill);
    // Keeps the map itself rather than the index, so that deletion finds the right entry by its
    // pointer.
    paramDic = skillData->SubBarrages().at(index);
    labName->text = fmt::format("子弹幕{}", index + 1);
    // True because sub-curtains use the skill keys, and so their names. This has to come before
    // the height is set, which depends on the rows.
    ShowParams(true, paramDic);
    SetHeight(*this, BlockHeight());
}

void ItemBarrageParam::OnClickDelete() {
    std::erase(*skillData->subBarrageList, paramDic);
    // Keep this last: the rebuild drops the final block, which may be this one.
    UIMonsterEditor::Instance().UpdateBarrageParamView(skillData);
}

void UIBarrageParam::OnCreate() {
    btnCreateBarrage->onClick.Add([this] { OnClickCreate(); });
    btnClose->onClick.Add([this] { SetShown(*this, false); });
}

void UIBarrageParam::UpdateView(std::shared_ptr<SkillData> skill) {
    skillData = std::move(skill);
    SetShown(*this, true);
    InitList();
}

void UIBarrageParam::InitList() {
    // Rebuilt even when no skill is selected any more: old blocks would show, and take edits for, sets that are gone.
    ShowItems(*paramContent, *mItemBarrageParam, skillData->SubBarrages().size(),
              [this](ItemBarrageParam& block, int index) { block.UpdateView(index, skillData); });
}

void UIBarrageParam::OnClickCreate() {
    if (!skillData) return;
    // The list may be null in a skill that has had no sub-curtain, so it is made before the first
    // is added.
    EnsureMade(skillData->subBarrageList).push_back(MakeSubBarrage());
    InitList();
}

}  // namespace horde
