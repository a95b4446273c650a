/*
 * Takes a window from its load to its return to the pool, steered by `phase`. Load shows it at
 * once or through Popup and PopupEnd; Close ends it at once or through a shrink, and both ways
 * meet in HideComplete. One tween serves for popping up and shrinking, so each stops the other
 * before it starts. The popup's input lock is counted by `bLock`, which is cleared as the lock is
 * given back. The Bind functions join a sound and an action into one listener, added with the
 * window's life token.
 */
#include "ui/UIBase.h"

#include "data/AutoGenerate/ProgressRows.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/Debug.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "framework/managers/MainUIManager.h"
#include "ui/ButtonEffect.h"
#include "ui/TouchHandler.h"

namespace horde {
namespace {

constexpr float popupSeconds = 0.3f;
constexpr float popupOvershoot = 1;
constexpr float shrinkSeconds = 0.2f;

/// A listener for any signal: it ignores the signal's arguments.
auto SoundThenAction(void (*sound)(), Callback action) {
    // The sound comes first, so it is heard even if the action closes the window. Either may be
    // null.
    return [sound, action = std::move(action)](auto...) {
        if (sound) sound();
        if (action) action();
    };
}

}  // namespace

HORDE_COMPONENT(UIBase);

void UIBase::Load(const UIConfigData& cfg, bool popup, const std::any& data, Node& parent, const LoadCallback& loadCB) {
    // Must come before `phase` is set: the lock of an unfinished popup is given back only while
    // the phase is still PoppingUp.
    StopAnimation();
    config = &cfg;
    bPopup = popup;
    phase = Phase::Open;
    closeCB = nullptr;
    GetNode().SetParent(&parent);
    DefaultSet();

    // A window may close itself in any of these steps, and is then back in its pool.
    if (loadCB) loadCB(*this);
    if (phase == Phase::Open) Init(data);
    // Popup only starts the animation, so for a popup OnLoad below runs before OnShow.
    if (phase == Phase::Open) bPopup ? Popup() : OnUIShow();
    if (phase != Phase::Closed) OnLoad();
}

void UIBase::DefaultSet() {
    RectTransform& rect = GetNode().GetComponent<RectTransform>();
    // Drops the depth that the node may have kept, since the anchored position sets only x and y.
    GetNode().SetLocalPosition(Vector3(Vector2(GetNode().LocalPosition()), 0));
    rect.SetAnchoredPosition({});
    GetNode().SetLocalScale(1);
    if (!Config().bFull) return;
    rect.SetOffsetMin({});
    rect.SetOffsetMax({});
}

void UIBase::OnUIShow() {
    bActive = true;
    OnShow();
}

bool UIBase::IsTop() const {
    const UIBase* top = AppContext::UI().GetTopUI(false);
    // Compares names, not objects: two windows with the same `uiName` count as one here.
    return top && top->Config().uiName == Config().uiName;
}

void UIBase::Popup() {
    StopAnimation();
    phase = Phase::PoppingUp;
    // A popup that opens beneath another window takes no lock.
    bLock = IsTop();
    if (bLock) AppContext::UI().AddLock(ELockType::Popup);
    GetNode().SetLocalScale(0);
    animation = Tween::Scale(GetNode(), 1, popupSeconds)
                    .SetEase(Ease::OutBack, popupOvershoot)
                    .SetUnscaled()
                    .OnComplete([this] { PopupEnd(); });
}

void UIBase::PopupEnd() {
    // Set before OnShow, which may close the window: StopAnimation then leaves the lock alone, and
    // it is given back once, below.
    phase = Phase::Open;
    OnUIShow();
    // A window that has come to the top meanwhile releases a lock too, though it took none.
    if (std::exchange(bLock, false) || IsTop()) AppContext::UI().ReleaseLock(ELockType::Popup);
}

void UIBase::StopAnimation() {
    animation.Kill();
    if (phase == Phase::PoppingUp && std::exchange(bLock, false)) AppContext::UI().ReleaseLock(ELockType::Popup);
}

void UIBase::Hide(bool bEffect) {
    AppContext::UI().HideUI(*this, bEffect);
}

void UIBase::Close(bool bEffect, Callback callback) {
    if (phase == Phase::Closed) return;
    // A second call during the shrink replaces the callback but does not restart the animation;
    // without `bEffect` it ends the shrink at once.
    closeCB = std::move(callback);
    if (!bEffect || !bPopup || !exists.Alive()) {
        HideComplete();
    } else if (phase != Phase::Shrinking) {
        ClosePopup();
    }
}

void UIBase::Discard(const UIConfigData& cfg) {
    // The row is needed even for a window that was never loaded, because its name is what the pool
    // is given at release.
    config = &cfg;
    // A window from the pool may still be in the Closed phase, in which Close would return without
    // giving it back.
    phase = Phase::Open;
    Close(false);
}

void UIBase::ClosePopup() {
    // Closing in the middle of the popup gives back its lock here, before the phase changes. The
    // shrink then starts from the scale reached so far.
    StopAnimation();
    phase = Phase::Shrinking;
    animation = Tween::Scale(GetNode(), 0, shrinkSeconds).SetEase(Ease::OutSine).SetUnscaled().OnComplete([this] {
        ClosePopupEnd();
    });
}

void UIBase::HideComplete() {
    if (phase == Phase::Closed) return;
    StopAnimation();
    // Set before the callback and OnHide, so that a close from inside either of them returns at
    // once and the window is not released twice.
    phase = Phase::Closed;
    bActive = false;
    if (const Callback callback = std::exchange(closeCB, nullptr)) callback();
    OnHide();
    ReleaseSceneObject();
}

void UIBase::ReleaseSceneObject() {
    if (exists.Alive()) AppContext::Asset().Release(Config().uiName, *this);
}

void UIBase::Release() {
    Entry::Release();
    StopAnimation();
    ClearAllEvents();
}

Canvas& UIBase::InitCanvas() {
    if (!canvas) canvas = GetNode().FindComponent<horde::Canvas>();
    if (!canvas) canvas = &GetNode().Add<horde::Canvas>();
    return *canvas;
}

bool UIBase::CheckRepeatEvent(GameEvent id) const {
    const bool repeated = events.Contains(id);
    if (repeated) Debug::Log("repeat add event");
    return repeated;
}

void UIBase::ClearAllEvents() {
    for (const auto& [id, listener] : events) AppContext::Event().Off(id, listener);
    // Without this, AddEvent would take the next load's handlers for repeats and drop them.
    ClearEvent();
}

void UIBase::PlayClick() {
    MainAudioManager::Instance().PlaySound(AppContext::Scene().IsGame() ? ESoundConfig::Button_Click_Small
                                                                        : ESoundConfig::Button_Click_Big);
}

void UIBase::PlayClose() {
    MainAudioManager::Instance().PlaySound(ESoundConfig::Voice_guanbi);
}

void UIBase::Bind(Button& button, Sound sound, Callback action) {
    button.onClick.Add(SoundThenAction(sound, std::move(action)), exists);
}

void UIBase::Bind(ButtonEffect& button, Sound sound, Callback action) {
    Bind(button.onClick, sound, std::move(action));
}

void UIBase::Bind(PositionEvent& source, Sound sound, Callback action) {
    source.Add(SoundThenAction(sound, std::move(action)), exists);
}

void UIBase::AddToggleListener(Toggle& toggle, std::function<void(bool)> action) {
    const auto listener = [this, action = std::move(action)](bool isOn) {
        // Only switching on is heard; `bTogClick` is read at each change, not when the listener is
        // added.
        if (isOn && bTogClick) PlayClick();
        if (action) action(isOn);
    };
    toggle.onValueChanged.Add(listener, exists);
}

void UIBase::SetTogIsOn(Toggle& toggle, bool isOn) {
    // The flag belongs to the whole window: another of its toggles that a listener switches on
    // meanwhile is silent too.
    bTogClick = false;
    toggle.SetIsOn(isOn);
    bTogClick = true;
}

void UIBase::AddSliderListener(Slider& slider, std::function<void(float)> action) {
    slider.onValueChanged.Add(std::move(action), exists);
}

void UIBase::AddDragBegin(TouchHandler& handler, std::function<void(const PointerEvent&)> action) {
    handler.onDragBegin.Add(std::move(action), exists);
}

void UIBase::AddDragEnd(TouchHandler& handler, std::function<void(const PointerEvent&, bool)> action) {
    handler.onDragEnd.Add(std::move(action), exists);
}

void UIBase::RemoveToggleAllListeners(Toggle& toggle) {
    // Empties the whole signal, including listeners that others have added.
    toggle.onValueChanged.Clear();
}

void UIBase::RemoveClickAllListeners(Button& button) {
    button.onClick.Clear();
}

void UIBase::RemoveClickAllListeners(ButtonEffect& button) {
    button.onClick.Clear();
}

}  // namespace horde
