/*
 * Shows the editor's current group as a time line and applies edits to it. UIMonsterSlot writes
 * the length of the axis and makes a row for each skill; a row draws its skill's start and end as
 * a bar and sends moves, deletions and selection to UIMonsterEditor. Times typed into a row go
 * straight into the skill's parameters, after which the editor refreshes the views that show them.
 */
#include "tools/editor/UIMonsterSlot.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {

using namespace EditorPanels;

HORDE_COMPONENT(ItemSkillSlot);
HORDE_COMPONENT(UIMonsterSlot);

void ItemSkillSlot::OnCreate() {
    btnBg->onClick.Add([this] { UIMonsterEditor::Instance().ToggleSelected(skillData); });
    btnUp->onClick.Add([this] { UIMonsterEditor::Instance().MoveSkillDataFromEditGroup(true, skillData); });
    btnDown->onClick.Add([this] { UIMonsterEditor::Instance().MoveSkillDataFromEditGroup(false, skillData); });
    btnDelete->onClick.Add([this] { UIMonsterEditor::Instance().DeleteMonsterSkillData(skillData); });
    inputSt->onEndEdit.Add([this](const std::string& text) { OnInputTime(SkillParam::st, text); });
    inputEt->onEndEdit.Add([this](const std::string& text) { OnInputTime(SkillParam::et, text); });
}

void ItemSkillSlot::UpdateView(std::shared_ptr<SkillData> skill) {
    skillData = std::move(skill);
    const float start = skillData->Params().Value(SkillParam::st);
    const float end = skillData->Params().Value(SkillParam::et);
    labName->text = fmt::format("{}   {}", skillData->name, skillData->id);
    SetShown(*imgSelect, UIMonsterEditor::Instance().IsSelected(skillData));
    PlaceBar(start, end);
    inputSt->SetText(FloatText(start));
    inputEt->SetText(FloatText(end));
}

// Scales times to the width of the row. With a row 600 wide and an axis of 3, a skill from 0.5 to
// 2 gets a bar 300 wide at x = 100. An axis of zero or less puts the bar at 0 with no width, and
// an end before the start also gives no width. A current group is required, since the axis length
// comes from it.
void ItemSkillSlot::PlaceBar(float start, float end) {
    const float timeAxis = Require(UIMonsterEditor::Instance().CurSkillGroupData().get(), "current group").timeAxis;
    const float width = btnBg->GetNode().GetComponent<RectTransform>().Size().x;
    // A window that runs past either end of the axis runs past the row too, which shows the designer that it does.
    const auto xAt = [&](float time) { return timeAxis > 0 ? width * time / timeAxis : 0; };
    RectTransform& bar = imgBg->GetRect();
    bar.SetSize({std::max(xAt(end - start), 0.0f), bar.Size().y});
    bar.SetAnchoredPosition({xAt(start), bar.AnchoredPosition().y});
}

void ItemSkillSlot::OnInputTime(std::string_view key, const std::string& text) {
    auto& editor = UIMonsterEditor::Instance();
    // Text that is not a number changes nothing, and the refresh below puts the stored time back
    // in the field. A skill without parameters gets its map only once there is a time to store.
    if (const std::optional<float> time = ReadDecimal(text)) EnsureMade(skillData->paramDic).Set(key, *time);
    editor.UpdateSlotView();
    editor.UpdateParamView();  // which shows both times too
}

void UIMonsterSlot::OnCreate() {
    inputTimeAxis->onEndEdit.Add([this](const std::string& text) { OnInputTimeAxis(text); });
}

void UIMonsterSlot::UpdateView() {
    const auto& editor = UIMonsterEditor::Instance();
    const bool shown = editor.CurSelectView() == UIMonsterEditor::View::Slot;
    SetShown(*this, shown);
    if (!shown) return;

    const auto& group = editor.CurSkillGroupData();
    inputTimeAxis->SetText(group ? FloatText(group->timeAxis) : "");
    labGroupName->text =
        group ? fmt::format("组名：{}     组id：{}", group->name, group->id) : "请先选择或创建技能组再编辑";
    // Without a group the table is given an empty list, which leaves no row that would need an
    // axis.
    ShowRows<ItemSkillSlot>(*slotList, group ? group->Skills() : SharedList<SkillData>());
}

void UIMonsterSlot::OnInputTimeAxis(const std::string& text) {
    const std::optional<float> seconds = ReadDecimal(text);
    const auto& group = UIMonsterEditor::Instance().CurSkillGroupData();
    // The redraw follows in either case: it rescales the bars to a new length, or restores the
    // field after bad input.
    if (seconds && group) group->timeAxis = *seconds;
    UpdateView();
}

}  // namespace horde
