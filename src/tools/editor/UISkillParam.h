/// The editor's parameter panel: a block of numbers for each selected skill.
#pragma once

#include "tools/editor/ItemParam.h"

namespace horde {

class Button;

class ItemSkillParam final : public ParamBlock {
public:
    void UpdateView(std::shared_ptr<SkillData> skill);

    HORDE_MORE_FIELDS(ParamBlock, labId, labName, btnSubBarrage)

private:
    void OnCreate() override;

    Handle<Text> labId;
    Handle<Text> labName;
    Handle<Button> btnSubBarrage;
    std::shared_ptr<SkillData> skillData;
};

class UISkillParam final : public Component {
public:
    void UpdateView();

    HORDE_MORE_FIELDS(Component, paramContent, mItemSkillParam)

private:
    Handle<GridLayout> paramContent;
    Handle<ItemSkillParam> mItemSkillParam;
};

}  // namespace horde
