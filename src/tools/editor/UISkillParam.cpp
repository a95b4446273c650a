/*
 * Fills the parameter panel with one block for each skill that UIMonsterEditor has selected. Each
 * block shows the skill's own parameter map and, if the skill has a sub-barrage, a button that
 * opens the parameters of that.
 */
#include "tools/editor/UISkillParam.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {

using namespace EditorPanels;

HORDE_COMPONENT(ItemSkillParam);
HORDE_COMPONENT(UISkillParam);

void ItemSkillParam::OnCreate() {
    btnSubBarrage->onClick.Add([this] { UIMonsterEditor::Instance().UpdateBarrageParamView(skillData); });
}

void ItemSkillParam::UpdateView(std::shared_ptr<SkillData> skill) {
    skillData = std::move(skill);
    labId->text = std::to_string(skillData->id);
    labName->text = skillData->name;
    ShowParams(true, skillData->paramDic);
    const bool hasSubBarrage = skillData->Params().Value(SkillParam::subBarrage) > 0;
    SetShown(*btnSubBarrage, hasSubBarrage);
    // The button takes up one more row, so the block grows by `rowHeight` only when it is shown.
    SetHeight(*this, BlockHeight() + (hasSubBarrage ? rowHeight : 0));
}

void UISkillParam::UpdateView() {
    const auto& editor = UIMonsterEditor::Instance();
    const auto& skills = editor.CurSkillDatas();
    const bool shown = editor.CurSelectView() == UIMonsterEditor::View::Slot && skills && !editor.IsCopyModel();
    // A count of 0 leaves no blocks and also keeps a null selection from being read.
    ShowItems(*paramContent, *mItemSkillParam, shown ? skills->size() : 0,
              [&](ItemSkillParam& block, int index) { block.UpdateView(skills->at(index)); });
}

}  // namespace horde
