/*
 * Starts a growth tween and a chain of red blinks together; the end of the growth calls Destroy,
 * which stops both and gives the flag back.
 */
#include "battle/level/BossFlag.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {

HORDE_COMPONENT(BossFlag);

void BossFlag::Init() {
    for (SpriteRenderer* sprite : {sp, sp1}) Require(sprite, "sprite of the boss flag").color.a = 0.5f;
    shown = true;
    UpdateShow(0);
    Tween::Scale(GetNode(), 1, GameConfig::BossFlagSparkleTime).OnComplete([this] { Destroy(); });
    SparkleEffect();
}

void BossFlag::SparkleEffect() {
    // On a flag's first use this gives 0, where the red already is, so visible change begins with
    // the second tween.
    val = 1 - val;
    const auto get = [this] { return col; };
    const auto set = [this](float red) { UpdateShow(red); };
    colorTween = Tween::Value(*this, get, set, static_cast<float>(val), GameConfig::BossFlagFrequency);
    colorTween.OnComplete([this] { SparkleEffect(); });
}

void BossFlag::UpdateShow(float red) {
    col = sp->color.r = sp1->color.r = red;
}

void BossFlag::Destroy() {
    if (!std::exchange(shown, false)) return;
    // SparkleEffect keeps restarting itself, so the chain must be killed before the pool takes the
    // flag.
    colorTween.Kill();
    Tween::KillAll(GetNode());
    AppContext::Asset().Release(RecycleName, *this);
}

}  // namespace horde
