/// The editor's panel for the sub-curtains of one bullet-curtain skill: a block of numbers for each.
#pragma once

#include "tools/editor/ItemParam.h"

namespace horde {

class Button;

class ItemBarrageParam final : public ParamBlock {
public:
    void UpdateView(int index, std::shared_ptr<SkillData> skill);

    HORDE_MORE_FIELDS(ParamBlock, labName, btnDelete)

private:
    void OnCreate() override;
    void OnClickDelete();

    Handle<Text> labName;
    Handle<Button> btnDelete;
    std::shared_ptr<SkillData> skillData;
    std::shared_ptr<ParamMap> paramDic;
};

class UIBarrageParam final : public Component {
public:
    /// Opens the panel.
    void UpdateView(std::shared_ptr<SkillData> skill);

    HORDE_MORE_FIELDS(Component, paramContent, mItemBarrageParam, btnCreateBarrage, btnClose)

private:
    void OnCreate() override;
    void OnClickCreate();
    void InitList();

    Handle<GridLayout> paramContent;
    Handle<ItemBarrageParam> mItemBarrageParam;
    Handle<Button> btnCreateBarrage;
    Handle<Button> btnClose;
    std::shared_ptr<SkillData> skillData;
};

}  // namespace horde
