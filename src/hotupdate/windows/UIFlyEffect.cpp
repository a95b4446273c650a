// Lets the coins of the last battle fly to their counter when the player comes home.

#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "framework/managers/MainAudioManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/PlayerManager.h"
#include "ui/UIBase.h"

namespace horde {

class UIFlyEffect final : public UIBase {
public:
    HORDE_MORE_FIELDS(UIBase, flock, counter)

private:
    static constexpr int mostCoins = 10;
    static constexpr float spread = 90;
    static constexpr float firstDelay = 0.7f;  // for the cover to open
    static constexpr float secondsApart = 0.06f;
    static constexpr float popSeconds = 0.25f;
    static constexpr float flightSeconds = 0.5f;

    // Coins left from an earlier showing are children of `flock`, so emptying that node clears
    // them before new ones start.
    void Init(const std::any&) override {
        while (flock->ChildCount() > 0) flock->Child(0).DestroyNow();
        // The number of coins in the air is capped: 250 earned coins still fly as 10. With none,
        // the loop does not run, so the division by `count` never meets zero.
        const int count = std::min(Module::Player().TakeFreshCoins(), mostCoins);
        for (int i = 0; i < count; ++i) {
            const auto place = static_cast<float>(i);
            // Spreads the coins evenly on a circle: 4 coins start at 0, 90, 180 and 270 degrees.
            // The tenth coin waits 0.7 + 9 * 0.06 = 1.24 s.
            Launch(Rotated(Vector2(0, spread), 360 * place / static_cast<float>(count)),
                   firstDelay + place * secondsApart);
        }
    }

    void Launch(Vector2 from, float delay) {
        Node& coin = Instantiate("FlyingCoin", flock);
        coin.SetLocalPosition({from, 0});
        // Keeps the coin invisible during its delay, until the pop scales it up.
        coin.SetLocalScale(0);
        Tween::Sequence(coin)
            .AppendInterval(delay)
            .Append(Tween::Scale(coin, 1, popSeconds).SetEase(Ease::OutBack))
            .Append(Tween::Move(coin, counter->Position(), flightSeconds).SetEase(Ease::InSine))
            .OnComplete([&coin] {
                // Runs for each coin as it lands, so the sound and the event repeat with every
                // arrival.
                coin.Destroy();
                MainAudioManager::Instance().PlaySound(ESoundConfig::Currency_Gold);
                AppContext::Event().Dispatch(GameEvent::MoneyScaleTween);
            });
    }

    Node* flock = nullptr;
    Node* counter = nullptr;  // lies over the top bar's coin
};

HORDE_COMPONENT(UIFlyEffect);

}  // namespace horde
