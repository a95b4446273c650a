/// The base of every window: loading, popping up, closing, event subscriptions and the binding of widgets.
///
/// Windows are pooled by the asset manager and driven by the window manager. Bind widgets once, in OnCreate, since
/// those listeners survive pooling; add events at each load, in Init, since those do not. OnHide must work without
/// Init: a window that arrives too late is closed unseen.
#pragma once

#include <any>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "framework/AppContext.h"
#include "framework/Entry.h"
#include "framework/managers/MainEventManager.h"

namespace horde {

class Button;
class ButtonEffect;
class Canvas;
class Slider;
class Toggle;
class TouchHandler;
struct PointerEvent;
struct UIConfigData;

/// Raised with the pointer's position in screen pixels.
using PositionEvent = Signal<Vector2>;

class UIBase : public Entry {
public:
    using LoadCallback = std::function<void(UIBase&)>;

    void Release() override;

    /// In order: `loadCB`, Init, OnShow, OnLoad. For a popup, OnShow waits for the end of its animation.
    virtual void Load(const UIConfigData& cfg, bool popup, const std::any& data, Node& parent,
                      const LoadCallback& loadCB = {});
    /// In order: `callback`, OnHide, back to the pool; once for each Load. With `bEffect`, a popup shrinks first.
    virtual void Close(bool bEffect, Callback callback = {});
    /// Closes a window that was fetched but is no longer wanted, without loading it.
    void Discard(const UIConfigData& cfg);
    virtual void Tick(float /*delta*/) {}

    /// Asks the window manager to close this window.
    void Hide(bool bEffect);
    void HideComplete();
    void OnUIShow();
    void ReleaseSceneObject();
    /// Centres the window in its parent, and stretches a full-screen one over it.
    void DefaultSet();
    /// The window's own canvas, added when it has none. Only for a window that is loaded, and so has its parent.
    virtual horde::Canvas& InitCanvas();

    bool IsActive() const { return bActive; }
    bool IsPopup() const { return bPopup; }
    /// Null before InitCanvas.
    horde::Canvas* Canvas() const { return canvas; }
    bool BLock() const { return bLock; }
    void SetBLock(bool value) { bLock = value; }
    /// Throws before the first load.
    const UIConfigData& Config() const { return Require(config, "row of a window that was never loaded"); }
    void SetConfig(const UIConfigData& cfg) { config = &cfg; }

    // Events

    /// AddEvent<WaveTip>(GameEvent::GameWarn, [this](WaveTip tip) { ... }). A second handler for an id is dropped.
    template <class... Args, class Handler>
    void AddEvent(GameEvent id, Handler handler) {
        if (!CheckRepeatEvent(id)) events.Set(id, AppContext::Event().On<Args...>(id, std::move(handler), exists));
    }
    bool CheckRepeatEvent(GameEvent id) const;
    virtual void ClearAllEvents();

    // Widgets. A click's source is a Button, a ButtonEffect or a PositionEvent. The values after an action are copied
    // now and passed to it at each call.

    static void PlayClick();

    template <class Source, class Action, class... Values>
    void AddClick(Source& source, Action action, Values... values) {
        Bind(source, PlayClick, WithValues(std::move(action), values...));
    }
    template <class Source>
    void AddCloseClick(Source& source, Callback action) {
        Bind(source, PlayClose, std::move(action));
    }
    template <class Source>
    void AddClickNoAudio(Source& source, Callback action) {
        Bind(source, nullptr, std::move(action));
    }
    template <class Action, class... Values>
    void AddDown(PositionEvent& source, Action action, Values... values) {
        Bind(source, nullptr, WithValues(std::move(action), values...));
    }
    template <class Action, class... Values>
    void AddUp(PositionEvent& source, Action action, Values... values) {
        AddDown(source, std::move(action), values...);
    }

    void AddToggleListener(Toggle& toggle, std::function<void(bool)> action);
    template <class Action, class T>
    void AddToggleListener(Toggle& toggle, Action action, T value) {
        AddToggleListener(toggle, [action, value](bool isOn) { action(isOn, value); });
    }
    /// Runs the toggle's listeners, but without the click sound.
    void SetTogIsOn(Toggle& toggle, bool isOn);
    void AddSliderListener(Slider& slider, std::function<void(float)> action);
    void AddDragBegin(TouchHandler& handler, std::function<void(const PointerEvent&)> action);
    void AddDragEnd(TouchHandler& handler, std::function<void(const PointerEvent&, bool)> action);

    static void RemoveToggleAllListeners(Toggle& toggle);
    static void RemoveClickAllListeners(Button& button);
    static void RemoveClickAllListeners(ButtonEffect& button);

protected:
    virtual void Init(const std::any& /*data*/) {}
    virtual void OnLoad() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    virtual void Popup();
    virtual void PopupEnd();
    virtual void ClosePopup();
    virtual void ClosePopupEnd() { HideComplete(); }
    virtual void ClearEvent() { events.clear(); }

    bool bActive = false;
    bool bPopup = false;
    bool bTogClick = true;
    horde::Canvas* canvas = nullptr;

private:
    enum class Phase { Open, PoppingUp, Shrinking, Closed };
    using Sound = void (*)();

    template <class Action, class... Values>
    static Callback WithValues(Action action, Values... values) {
        return [call = std::function<void(Values...)>(std::move(action)), values...] {
            if (call) call(values...);
        };
    }

    static void PlayClose();
    void Bind(Button& button, Sound sound, Callback action);
    void Bind(ButtonEffect& button, Sound sound, Callback action);
    void Bind(PositionEvent& source, Sound sound, Callback action);

    bool IsTop() const;
    /// Stops either animation, and gives back the input lock of an unfinished popup.
    void StopAnimation();

    const LifeToken exists = Existence();  // dead once the node is destroyed
    const UIConfigData* config = nullptr;
    Phase phase = Phase::Open;
    bool bLock = false;  // holds the popup input lock
    Tween animation;
    Callback closeCB;
    OrderedMap<GameEvent, ListenerId> events;
};

}  // namespace horde
