/// The editor's slot view: the time line of one group, with a bar for each skill.
#pragma once

#include "data/skills/SkillGroupData.h"
#include "engine/scene/Component.h"

namespace horde {

class Button;
class Image;
class InputField;
class Text;
class UIInfiniteTable;

class ItemSkillSlot final : public Component {
public:
    void UpdateView(std::shared_ptr<SkillData> skill);

    HORDE_MORE_FIELDS(Component, btnBg, imgBg, imgSelect, labName, btnUp, btnDown, btnDelete, inputSt, inputEt)

private:
    void OnCreate() override;
    void OnInputTime(std::string_view key, const std::string& text);
    void PlaceBar(float start, float end);

    Handle<Button> btnBg;  // as wide as the whole time axis
    Handle<Image> imgBg;   // the bar
    Handle<Image> imgSelect;
    Handle<Text> labName;
    Handle<Button> btnUp;
    Handle<Button> btnDown;
    Handle<Button> btnDelete;
    Handle<InputField> inputSt;
    Handle<InputField> inputEt;
    std::shared_ptr<SkillData> skillData;
};

class UIMonsterSlot final : public Component {
public:
    void UpdateView();

    HORDE_MORE_FIELDS(Component, slotList, inputTimeAxis, labGroupName)

private:
    void OnCreate() override;
    void OnInputTimeAxis(const std::string& text);

    Handle<UIInfiniteTable> slotList;
    Handle<InputField> inputTimeAxis;
    Handle<Text> labGroupName;
};

}  // namespace horde
