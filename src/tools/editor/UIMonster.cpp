/*
 * Draws the monster list and passes choices to the editor, which alone holds the current monster.
 * A click on a row and an id typed into the field both end in SetCurMonsterId, and the rows take
 * their colour from the editor's current id when they are redrawn.
 */
#include "tools/editor/UIMonster.h"

#include "engine/scene/Register.h"
#include "tools/editor/EditorPanels.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {

using namespace EditorPanels;

HORDE_COMPONENT(ItemMonster);
HORDE_COMPONENT(UIMonster);

void ItemMonster::OnCreate() {
    // Reads the id at the moment of the click, since the list recycles its rows and UpdateView may
    // have given this one another monster.
    btn->onClick.Add([this] { UIMonsterEditor::Instance().SetCurMonsterId(monsterId); });
}

void ItemMonster::UpdateView(const MonsterConfigData& config) {
    monsterId = config.monsterID;
    labId->text = std::to_string(monsterId);
    labName->text = config.monsterName;
    imgBg->color = RowColor(monsterId == UIMonsterEditor::Instance().CurMonsterId());
}

void UIMonster::OnCreate() {
    inputMonsterId->onEndEdit.Add([this](const std::string& text) { OnInputMonsterId(text); });
}

void UIMonster::UpdateView() {
    const auto& editor = UIMonsterEditor::Instance();
    ShowRows<ItemMonster>(*list, editor.GetMonsterCfgs());
    // Without a current monster in the table, the field keeps the text it has.
    if (editor.GetCurMonsterConfig()) inputMonsterId->SetText(std::to_string(editor.CurMonsterId()));
}

void UIMonster::OnInputMonsterId(const std::string& text) {
    if (text.empty()) {
        Report("请输入怪物id");
    } else if (const std::optional<int> monsterId = ReadWhole(text)) {
        UIMonsterEditor::Instance().SetCurMonsterId(*monsterId);
    }
    // Runs after bad input too: typing "abc" while monster 12 is current puts 12 back into the
    // field.
    UpdateView();
}

}  // namespace horde
