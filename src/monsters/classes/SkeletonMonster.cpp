/*
 * Turns the calls a boss receives into skeleton clips, effect nodes and sounds. Simple hooks go
 * through Pose, which first asks Enter whether the state may change and leaves the picture alone
 * if it may not. The area blast, the jump and the growth add delayed steps, so their later parts
 * run after the hook has returned. Effect nodes start hidden and are switched on by the step that
 * needs them.
 */
#include "monsters/classes/SkeletonMonster.h"

#include "framework/managers/MainAudioManager.h"

namespace horde {

void SkeletonMonster::InitProp(const SetupArgs& o) {
    WarningMonster::InitProp(o);
    // Any of these may be null, since a boss has only the nodes it uses. HideEffect skips a null,
    // whereas StartEffect demands the node.
    for (Animator* effect : {areaHurtAni, smokeAni, laserAni, hpAni}) HideEffect(effect);
    Figure().GetNode().SetActive(true);
}

void SkeletonMonster::CleanUp() {
    loopSound.End();
    WarningMonster::CleanUp();
}

void SkeletonMonster::PlayBarrage(int type, float duration) {
    WarningMonster::PlayBarrage(type, duration);
    Pose(EnemyAniState::Barrage, poses.barrage);
}

void SkeletonMonster::ShowRush(bool bShow) {
    if (bShow) Pose(EnemyAniState::Rush, poses.dash);
}

void SkeletonMonster::ShowRest(bool bShow) {
    // The dash clip decides here, so a boss without one keeps its present clip instead of looping
    // "idle".
    if (bShow && !poses.dash.name.empty()) Pose(EnemyAniState::Idle, {"idle"});
}

void SkeletonMonster::ShowAreaHurtSkill(float, float skillTime) {
    // AreaHurt calls this in every frame of its warning, so the early return matters: a refused
    // call must not queue another explosion.
    if (!Pose(EnemyAniState::AreaHurt, {poses.blast, BossClip::once})) return;
    Delay(skillTime, [this] { StartEffect(areaHurtAni, "duye_baozha"); });
}

void SkeletonMonster::PlayJump(bool isShow, float, float) {
    if (!isShow || !Pose(EnemyAniState::Jump, {poses.jump, BossClip::once})) return;
    HideEffect(smokeAni);
    // With a clip of 1.2 seconds and a lead of 0.3, the smoke and the thud come after 0.9 seconds,
    // while the clip is still playing.
    Delay(ClipLength(poses.jump) - poses.landingLead, [this] { Land(); });
}

void SkeletonMonster::Land() {
    RaiseSmoke();
    PlaySound(ESoundConfig::BossZhenDi);
}

void SkeletonMonster::Grow(bool isShow, float time, const Growth& clips) {
    if (!Enter(EnemyAniState::Bigger)) return;
    if (!isShow) {
        // The state is cleared first, so that Bigger no longer counts as the present state when
        // PlayWalk asks to enter Walk.
        aniState = EnemyAniState::None;
        return PlayWalk(1.0f);
    }
    const float rise = PlayOnce(clips.rise);
    // This has to come before the new delays are queued, or it would drop them too.
    CancelDelays();
    // With a time of 5, a rise of 1 and a lead clip of 0.5 seconds, the hold loop starts at 1 and
    // `left` is 4, so the end clip starts 3.5 seconds later, at 4.5.
    Delay(rise, [this, clips, left = time - rise] {
        PlayLooped(clips.hold);
        Delay(left - ClipLength(clips.lead), [this, clips] {
            aniState = EnemyAniState::None;
            PlayOnce(clips.end);
        });
    });
}

bool SkeletonMonster::Pose(EnemyAniState state, const BossClip& clip) {
    // The name is tested first, so a hook without a clip does not change the state.
    if (clip.name.empty() || !Enter(state)) return false;
    HideEffect(laserAni);
    Figure().GetNode().SetActive(true);
    PlaySkAnimation(sk, clip.name, clip.loop, clip.speed);
    if (clip.sound != ESoundConfig::None) PlaySound(clip.sound);
    return true;
}

float SkeletonMonster::PlayOnce(std::string_view clip) {
    PlaySkAnimation(sk, clip, BossClip::once);
    return ClipLength(clip);
}

float SkeletonMonster::PlayLooped(std::string_view clip) {
    PlaySkAnimation(sk, clip, BossClip::looped);
    return ClipLength(clip);
}

void SkeletonMonster::StartEffect(Animator* effect, std::string_view state) {
    Require(effect, "effect node of a boss").GetNode().SetActive(true);
    PlayAnimation(effect, state);
}

void SkeletonMonster::HideEffect(Animator* effect) {
    if (effect) effect->GetNode().SetActive(false);
}

void SkeletonMonster::PlaySound(ESoundConfig sound) {
    MainAudioManager::Instance().PlaySound(sound);
}

void SkeletonMonster::StartLoopSound(ESoundConfig sound) {
    MainAudioManager::Instance().PlayLoop(sound, loopSound);
}

}  // namespace horde
