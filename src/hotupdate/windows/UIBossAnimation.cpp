// A boss's introduction: a banner with its portrait and name sweeps across while the battle stands still.

#include "battle/level/WindowPayloads.h"
#include "data/AutoGenerate/LevelRows.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hotupdate/windows/Pictures.h"
#include "ui/UIBase.h"

namespace horde {

class UIBossAnimation final : public UIBase {
public:
    HORDE_MORE_FIELDS(UIBase, banner, portrait, bossName)

private:
    static constexpr float sweepSeconds = 0.3f;
    static constexpr float holdSeconds = 1.4f;

    void Init(const std::any& data) override {
        const auto& intro = std::any_cast<const BossAnimationData&>(data);
        const MonsterConfigData& boss = Require(intro.cfg, "row of the boss");
        portrait->sprite = &PortraitOf(boss);
        bossName->text = boss.monsterName;

        const float y = banner->AnchoredPosition().y;
        const float width = banner->Size().x;
        // The banner starts one width to the right of its place and leaves one width to the left.
        // At a width of 800, x runs 800, 0, -800, with y untouched.
        banner->SetAnchoredPosition({width, y});
        // Two sweeps of 0.3 s around a hold of 1.4 s make 2 s in all. The sequence runs on
        // unscaled time, as it would not advance while the battle's time stands still.
        Tween::Sequence(*this)
            .Append(Tween::AnchoredPosition(*banner, {0, y}, sweepSeconds))
            .AppendInterval(holdSeconds)
            .Append(Tween::AnchoredPosition(*banner, {-width, y}, sweepSeconds).SetEase(Ease::InSine))
            .SetUnscaled()
            .OnComplete([this, done = intro.callback] {
                // A copy of the callback, since `intro` refers to the payload of Init and this
                // runs later. It may be empty.
                if (done) done();
                Hide(false);
            });
    }

    RectTransform* banner = nullptr;
    Image* portrait = nullptr;
    Text* bossName = nullptr;
};

HORDE_COMPONENT(UIBossAnimation);

}  // namespace horde
