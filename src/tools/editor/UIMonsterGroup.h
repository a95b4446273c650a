/// The editor's list of base groups, from which a monster's groups and their skills are copied.
#pragma once

#include "data/skills/SkillGroupData.h"
#include "engine/scene/Component.h"

namespace horde {

class Button;
class Image;
class InputField;
class Text;
class UIInfiniteTable;

// One row of the list. It has to be given a group through UpdateView before its buttons are used,
// because the handlers work on `groupData`.
class ItemSkillGroup final : public Component {
public:
    void UpdateView(std::shared_ptr<SkillGroupData> group);

    HORDE_MORE_FIELDS(Component, btn, btnDelete, btnAdd, btnRename, imgBg, labId, labName, inputName)

private:
    void OnCreate() override;
    void OnClickAdd();
    void OnInputName(const std::string& text);

    Handle<Button> btn;
    Handle<Button> btnDelete;
    // Shown in the slot view and in move mode, the two states in which OnClickAdd has somewhere to
    // add to.
    Handle<Button> btnAdd;
    Handle<Button> btnRename;
    Handle<Image> imgBg;
    Handle<Text> labId;
    Handle<Text> labName;
    Handle<InputField> inputName;
    // The record itself, not a copy, so a rename reaches everything else that holds this group.
    std::shared_ptr<SkillGroupData> groupData;
};

class UIMonsterGroup final : public Component {
public:
    void UpdateView();

    HORDE_MORE_FIELDS(Component, groupList)

private:
    Handle<UIInfiniteTable> groupList;
};

}  // namespace horde
