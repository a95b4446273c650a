// The home scene's top bar, with the player's coins.

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/PlayerManager.h"
#include "ui/UIBase.h"

namespace horde {

// Init writes the coin total and subscribes to MoneyScaleTween; on that event the coin icon jumps
// to 1.4 times its size and shrinks back to 1.
class UITopInfo final : public UIBase {
public:
    HORDE_MORE_FIELDS(UIBase, coinIcon, coins)

private:
    static constexpr float bumpScale = 1.4f;
    static constexpr float bumpSeconds = 0.15f;

    void Init(const std::any&) override {
        coins->text = std::to_string(Module::Player().Coins());
        coinIcon->SetLocalScale(1);
        AddEvent<>(GameEvent::MoneyScaleTween, [this] { Bump(); });
    }

    void Bump() {
        // A tween still running from the last bump would go on pulling the scale, so it has to
        // stop first.
        Tween::KillAll(*coinIcon);
        coinIcon->SetLocalScale(bumpScale);
        Tween::Scale(*coinIcon, 1, bumpSeconds);
    }

    Node* coinIcon = nullptr;
    Text* coins = nullptr;
};

HORDE_COMPONENT(UITopInfo);

}  // namespace horde
