/*
 * Shows the numbers of a parameter map as rows and writes edits straight back into that map.
 * ParamBlock makes a row for each key, and every ItemParam keeps the shared map with its own key,
 * so an accepted number is in the record at once and reaches the files with the next save.
 */
#include "tools/editor/ItemParam.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {
namespace {

using namespace EditorPanels;

constexpr float titleHeight = 60;
constexpr float lowestBlock = 170;

}  // namespace

HORDE_COMPONENT(ItemParam);

void ItemParam::OnCreate() {
    inputParam->onEndEdit.Add([this](const std::string& text) { OnInputParam(text); });
}

void ItemParam::UpdateView(bool isSkillParam, std::shared_ptr<ParamMap> params, std::string paramKey) {
    paramDic = std::move(params);
    key = std::move(paramKey);
    labName->text = isSkillParam ? SkillParam::GetName(key) : TriggerParam::GetName(key);
    labKey->text = key;
    inputParam->SetText(FloatText(paramDic->At(key)));
}

void ItemParam::OnInputParam(const std::string& str) {
    // A reference into the map, so the assignment below edits the record itself. Text that is no
    // number leaves the old value, and the field is then reset to it.
    float& value = Require(paramDic->Find(key), key);
    value = ReadDecimal(str).value_or(value);
    inputParam->SetText(FloatText(value));
    UIMonsterEditor::Instance().UpdateSlotView();
    UIMonsterEditor::Instance().UpdateParamView();
}

// A null map gives no keys and so no rows, which means that the callback never runs with it.
void ParamBlock::ShowParams(bool isSkillParam, const std::shared_ptr<ParamMap>& params) {
    std::vector<std::string> keys;
    if (params) std::ranges::transform(*params, std::back_inserter(keys), &ParamMap::Entry::first);
    ShowItems(*paramLayout, *mItemTemplate, keys.size(),
              [&](ItemParam& row, int index) { row.UpdateView(isSkillParam, params, keys[index]); });
}

// Counts the rows present now, so call it after ShowParams. Two rows need 60 + 2 * 50 = 160 and
// are raised to 170; three need 210.
float ParamBlock::BlockHeight() const {
    return std::max(lowestBlock, titleHeight + rowHeight * static_cast<float>(paramLayout->GetNode().ChildCount()));
}

}  // namespace horde
