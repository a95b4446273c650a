/// The editor's skill-tree view: the monster's groups on a grid, each with its stage and trigger.
#pragma once

#include "data/skills/SkillGroupData.h"
#include "engine/scene/Component.h"

namespace horde {

class Button;
class GridLayout;
class Image;
class Text;

class ItemSkillGrid final : public Component {
public:
    void UpdateView(int index);

    HORDE_MORE_FIELDS(Component, btnClick, btnDelete, btnTrigger, btnGroup, labDesc, labGroupId, labGroupName, labStage,
                      labTriggerName, imgTriggerBg, imgGroupBg, headerHeight)

private:
    void OnCreate() override;
    void ShowGroup();

    Handle<Button> btnClick;
    Handle<Button> btnDelete;
    Handle<Button> btnTrigger;
    Handle<Button> btnGroup;
    Handle<Text> labDesc;
    Handle<Text> labGroupId;
    Handle<Text> labGroupName;
    Handle<Text> labStage;
    Handle<Text> labTriggerName;
    Handle<Image> imgTriggerBg;
    Handle<Image> imgGroupBg;
    float headerHeight = 0;

    int _index = -1;
    std::shared_ptr<SkillGroupData> groupData;  // null on a header and on an empty cell
};

class UIMonsterPreview final : public Component {
public:
    void UpdateView();

    HORDE_MORE_FIELDS(Component, cellTemplate, gridLayout, btnMove)

private:
    void OnCreate() override;

    Handle<ItemSkillGrid> cellTemplate;
    Handle<GridLayout> gridLayout;
    Handle<Button> btnMove;
};

}  // namespace horde
