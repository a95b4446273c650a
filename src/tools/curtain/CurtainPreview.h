/// The controls of `./run curtain ID`. Each replay reads the text "Barrage" again, so a record can be tuned while the
/// preview is open.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class BulletEditor;
class Button;
class Text;

class CurtainPreview final : public Component {
public:
    /// Picks the curtain that the scene will play. Throws, naming the ids that there are, when `id` is none of them.
    static void Choose(std::string_view id);

    HORDE_MORE_FIELDS(Component, editor, status, replayButton, pauseButton, pauseLabel)

private:
    void OnCreate() override;
    void OnStart() override { Replay(); }
    void OnUpdate() override;
    void Replay();

    static std::string chosenId;

    BulletEditor* editor = nullptr;
    Text* status = nullptr;
    Button* replayButton = nullptr;
    Button* pauseButton = nullptr;
    Text* pauseLabel = nullptr;
};

}  // namespace horde
