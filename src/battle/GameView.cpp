#include "battle/GameContext.h"
#include "battle/level/CameraLogic.h"
#include "engine/scene/Register.h"

namespace horde {

/// The component of the battle scene that drives the battle context.
class GameView final : public Component {
public:
    HORDE_MORE_FIELDS(Component, cameraLogic)

private:
    /// The battle waits for this many frames, in which its window loads.
    static constexpr int silentFrames = 4;

    void OnCreate() override { GameContext::Init(Require(cameraLogic, "battle camera")); }
    void OnStart() override { GameContext::Enter(); }

    void OnUpdate() override {
        if (count < silentFrames) {
            ++count;
        } else {
            GameContext::Tick();
        }
    }

    CameraLogic* cameraLogic = nullptr;
    int count = 0;
};

HORDE_COMPONENT(GameView);

}  // namespace horde
