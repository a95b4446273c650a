/// One editable number of a skill, a sub-curtain or a trigger, and the base of whatever shows a list of them.
#pragma once

#include "data/skills/SkillGroupData.h"
#include "engine/scene/Component.h"

namespace horde {

class GridLayout;
class InputField;
class Text;

class ItemParam final : public Component {
public:
    /// A parameter that is not a skill's is a trigger's.
    void UpdateView(bool isSkillParam, std::shared_ptr<ParamMap> params, std::string paramKey);

    HORDE_MORE_FIELDS(Component, labName, labKey, inputParam)

private:
    void OnCreate() override;
    void OnInputParam(const std::string& str);

    Handle<Text> labName;
    Handle<Text> labKey;
    Handle<InputField> inputParam;
    std::shared_ptr<ParamMap> paramDic;
    std::string key;
};

class ParamBlock : public Component {
public:
    HORDE_MORE_FIELDS(Component, paramLayout, mItemTemplate)

protected:
    static constexpr float rowHeight = 50;

    /// One row for each key, in the map's order; none for null.
    void ShowParams(bool isSkillParam, const std::shared_ptr<ParamMap>& params);
    /// Of a title and the rows below it.
    float BlockHeight() const;

private:
    Handle<GridLayout> paramLayout;
    Handle<ItemParam> mItemTemplate;
};

}  // namespace horde
