// The battle window: it steers the hero, shows how the battle stands, and opens the pause window.

#include "battle/GameContext.h"
#include "battle/IUIGame.h"
#include "battle/MoveManager.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/hero/Role.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/LevelRows.h"
#include "engine/ports/Input.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainChapterManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/UIManager.h"
#include "hotupdate/windows/Bar.h"
#include "hotupdate/windows/Joystick.h"
#include "hotupdate/windows/LocalText.h"
#include "hotupdate/windows/WeaponBar.h"
#include "ui/UIBase.h"
#include "ui/text/ImageText.h"

namespace horde {

// Works on two beats. Tick passes the stick to the move manager and handles Escape, while GameTick
// poses the hero, counts the warning down and redraws the figures from the level manager. Init
// registers the window as the battle's UI and draws once, so the first picture does not wait for a
// battle tick.
class UIGame final : public UIBase, public IUIGame {
public:
    void Tick(float delta) override;
    void GameTick(float dt) override;
    void ShowBoxGuider(IBoxGuider& guide) override { guide.Set(*pointers); }

    HORDE_MORE_FIELDS(UIBase, joystick, pause, clock, kills, coins, wave, progress, marks, bossLife, bossName,
                      heroLevel, experience, weapons, pointers, warning, warningText, waveColor, eliteColor, bossColor)

private:
    /// The values behind the texts that are looked up, so that they are made only on a change.
    struct Shown {
        int wave = 0;
        int heroLevel = 0;
        // The boss's table row rather than the boss itself: another boss of the same row, at the
        // same stage count, needs no new text.
        const MonsterConfigData* boss = nullptr;
        int bossStages = 0;
    };

    void OnCreate() override;
    void Init(const std::any& data) override;
    void OnHide() override;

    void Pause();
    void PlaceMarks();
    void Refresh();
    void RefreshBoss(const Enemy& boss);
    void Warn(WaveTip tip);

    Joystick* joystick = nullptr;
    Button* pause = nullptr;
    ImageText* clock = nullptr;
    Text* kills = nullptr;
    Text* coins = nullptr;
    Text* wave = nullptr;
    Bar* progress = nullptr;
    Node* marks = nullptr;
    Bar* bossLife = nullptr;
    Text* bossName = nullptr;
    Text* heroLevel = nullptr;
    Bar* experience = nullptr;
    WeaponBar* weapons = nullptr;
    Node* pointers = nullptr;
    Image* warning = nullptr;
    Text* warningText = nullptr;
    Color waveColor;
    Color eliteColor;
    Color bossColor;

    Shown shown;
    // Counted down in battle time by GameTick, so a warning does not run out while that is not
    // called. Zero or less means none is due.
    float warningSecondsLeft = 0;
};

HORDE_COMPONENT(UIGame);

namespace {

constexpr float warningSeconds = 2.2f;
constexpr float warningUnfoldSeconds = 0.2f;

/// A new main weapon, after a revive or as a super, starts the hero idle even while the stick is held.
void PoseHero() {
    Player& hero = GameContext::Entity().Hero();
    if (hero.Destroyed()) return;
    const bool pushed = GameContext::Move().MoveThisFrame() != Vector3(0);
    const bool slides = pushed && hero.role->Behavior() == RoleBehaviorType::Idle;
    // The animation is restarted only when the push differs from the level's `bDown`, or when the
    // role idles although the stick is pushed. Calling this on every tick would start it over each
    // time.
    if (pushed != GameContext::Level().bDown || slides) hero.PlayGunAni(pushed);
}

/// The share of the way to the last node; on a level without nodes, to the last group.
float Progress(const LevelManager& level) {
    const bool hasNodes = level.NodeCount() > 0;
    const float end = hasNodes ? level.LastNodeTime() : level.MaxTime;
    // With the last node at 240 and `nodeTime` at 60 the share is 0.25. An end of zero gives a
    // full bar instead of a division by zero.
    return end > 0 ? (hasNodes ? level.nodeTime : level.Time()) / end : 1;
}

}  // namespace

void UIGame::OnCreate() {
    AddClick(*pause, [this] { Pause(); });
}

void UIGame::Init(const std::any&) {
    GameContext::SetUI(this, Activity());
    AddEvent<WaveTip>(GameEvent::GameWarn, [this](WaveTip tip) { Warn(tip); });
    // Must come before Refresh, which compares the level's values with these and rewrites a text
    // only where they differ.
    shown = {};
    warningSecondsLeft = 0;
    PlaceMarks();
    Refresh();
}

void UIGame::OnHide() {
    // Tick sets this anew each frame. Once the window is hidden, the last stick direction would
    // otherwise stay in force.
    GameContext::Move().SetMoveThisFrame({});
}

/// Runs before the battle's own tick, so the hero follows the stick in the same frame.
void UIGame::Tick(float) {
    GameContext::Move().SetMoveThisFrame({joystick->Direction(), 0});
    if (Input::Current().Pressed(Key::Escape) && !Module::UI().IsLocked()) Pause();
    // A popup covers the battle, so the warning goes at once. Refresh brings it back on a later
    // battle tick if it has seconds left.
    if (Module::UI().HasPopup()) warning->GetNode().SetActive(false);
}

void UIGame::GameTick(float dt) {
    PoseHero();
    warningSecondsLeft -= dt;
    Refresh();
}

/// A pause that somebody else holds is theirs to end.
void UIGame::Pause() {
    // The button and Escape both end here, so this one check also keeps a second pause window from
    // opening over the first.
    if (GameContext::IsPaused() || Module::UI().HasPopup()) return;
    GameContext::Pause(true);
    Module::UI().Popup(UIConfig::UIPause);
}

/// The last node needs no mark: the bar ends in the boss's.
void UIGame::PlaceMarks() {
    while (marks->ChildCount() > 0) marks->Child(0).DestroyNow();
    const LevelManager& level = GameContext::Level();
    for (const float time : level.nodeTimes) {
        // For nodes at 0, 60, 120 and 240, marks are made at 0.25 and 0.5 of the bar; the first
        // and the last are skipped. A last time of zero skips every node, so the division below is
        // never by zero.
        if (time <= 0 || time >= level.LastNodeTime()) continue;
        auto& mark = Instantiate("ProgressMark", marks).GetComponent<RectTransform>();
        mark.SetAnchorMin({time / level.LastNodeTime(), 0.5f});
        // Equal anchors pin the mark to a share of its parent, so it keeps its place when the bar
        // changes width.
        mark.SetAnchorMax(mark.AnchorMin());
    }
}

void UIGame::Refresh() {
    const LevelManager& level = GameContext::Level();
    clock->text = ClockText(level.Time());
    kills->text = std::to_string(level.KillCount());
    coins->text = std::to_string(level.CurrentGold);
    // `exchange` stores the new wave and returns the old one, so the text is looked up only on a
    // change, and `shown.wave` is already current when it is formatted.
    if (std::exchange(shown.wave, level.ShowWave()) != level.ShowWave()) wave->text = Localized("Wave", shown.wave);
    if (std::exchange(shown.heroLevel, level.ExpLevel()) != level.ExpLevel()) {
        heroLevel->text = Localized("Level", shown.heroLevel);
    }
    progress->Show(Progress(level));
    experience->Show(level.expRatio());
    weapons->Refresh();

    const Enemy* boss = GameContext::Entity().nowBoss.Get();
    // The boss's life bar takes the place of the progress bar while there is a boss, and the
    // warning gives way to it too.
    progress->GetNode().SetActive(!boss);
    bossLife->GetNode().SetActive(boss);
    if (boss) RefreshBoss(*boss);
    warning->GetNode().SetActive(warningSecondsLeft > 0 && !boss);
}

void UIGame::RefreshBoss(const Enemy& boss) {
    const LevelManager& level = GameContext::Level();
    bossLife->Show(level.bossRatio());
    // Outside a challenge the count is fixed at 1, which shows the plain name. In a challenge, a
    // drop from 3 to 2 rewrites the text although the boss's row is the same.
    const int stages = AppContext::Chapter().BattleType() == EEnterGameType::Challenge ? level.bossChallengeRatio() : 1;
    if (shown.boss == boss.config && shown.bossStages == stages) return;
    shown.boss = boss.config;
    shown.bossStages = stages;
    const std::string& name = boss.config->monsterName;
    bossName->text = stages > 1 ? Localized("Boss.Stages", name, stages) : name;
}

void UIGame::Warn(WaveTip tip) {
    const bool isWave = tip == WaveTip::Wave;
    if (tip == WaveTip::None || (isWave && warningSecondsLeft > 0)) return;  // the least urgent replaces no other
    const bool isBoss = tip == WaveTip::Boss;
    warningText->text = Localized(isWave ? "Warn.Wave" : isBoss ? "Warn.Boss" : "Warn.Elite");
    warning->color = isWave ? waveColor : isBoss ? bossColor : eliteColor;
    if (isBoss) GameContext::Entity().CreateBossFlag();  // sounds the alarm itself
    if (tip == WaveTip::Elite) MainAudioManager::Instance().PlaySound(ESoundConfig::Warning);

    // This only sets the time. The next Refresh activates the node, provided no boss is present by
    // then.
    warningSecondsLeft = warningSeconds;
    // A height of zero lets the banner unfold vertically. The tween is unscaled, so it finishes
    // even if the battle's time stops meanwhile.
    warning->GetNode().SetLocalScale({1, 0, 1});
    Tween::Scale(warning->GetNode(), 1, warningUnfoldSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace horde
