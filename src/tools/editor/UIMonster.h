/// The editor's list of monsters, with a field to choose one by its id.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class Button;
class Image;
class InputField;
class Text;
class UIInfiniteTable;
struct MonsterConfigData;

class ItemMonster final : public Component {
public:
    void UpdateView(const MonsterConfigData& config);

    HORDE_MORE_FIELDS(Component, btn, imgBg, labId, labName)

private:
    void OnCreate() override;

    Handle<Button> btn;
    Handle<Image> imgBg;
    Handle<Text> labId;
    Handle<Text> labName;
    int monsterId = -1;
};

class UIMonster final : public Component {
public:
    void UpdateView();

    HORDE_MORE_FIELDS(Component, inputMonsterId, list)

private:
    void OnCreate() override;
    void OnInputMonsterId(const std::string& text);

    Handle<InputField> inputMonsterId;
    Handle<UIInfiniteTable> list;
};

}  // namespace horde
