/*
 * Lets an experience gem rest, then sends it into the hero by the flight of its base class and
 * credits its value on arrival. No touch is needed: the rest time alone sets it flying.
 */
#include "battle/pickups/Exp.h"

#include "battle/GameContext.h"
#include "battle/level/LevelManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde {
namespace {

const Vector2 drawnSize(0.272f, 0.24f);

}  // namespace

HORDE_COMPONENT(Exp);

void Exp::InitProp(const SetupArgs& o) {
    GameTool::InitProp(o);
    curTime = 0;
}

void Exp::InitParam(int index, int addExp) {
    _addExp = addExp;
    // The value is already stored, so a gem without a picture still counts.
    if (!img) return;
    if (index >= 0 && index < std::ssize(kinds)) img->sprite = kinds[index];
    img->SetSize(drawnSize);
}

void Exp::Logic(float delta) {
    curTime += delta;
    if (curTime <= GameConfig::ExpStopTime) return;
    isFly = true;
    GameTool::Logic(delta);
}

void Exp::GetGameTool() {
    // The talent is a percentage: 50 gives a factor of 1.5, which turns 4 experience into 6.
    const float factor = AppContext::Player().GetTalentAtt(EEvolutionAtt::AddExp, 1) / 100 + 1;
    GameContext::Level().CollectExp(ToInt(factor * static_cast<float>(_addExp)));
    MainAudioManager::Instance().PlaySound(ESoundConfig::Exp);
}

}  // namespace horde
