/// Opens the windows into the layers of the template "WindowLayers", each into the one that its row names as `root`.
///
/// One popup shows at a time, and the others wait their turn. Each of the battle's popups resumes the battle when it is
/// done, as does a boss's entrance, so the manager pauses it again while any is unanswered: it goes on after the last.
#pragma once

#include <deque>
#include <list>
#include <map>

#include "framework/managers/MainUIManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {

class Image;
class Node;
class Text;
class UILoad;
struct UIConfigData;

class UIManager : public Passive<MainUIManager> {
public:
    /// The row of a window, as each opening looks it up; an Error that names the window when there is none.
    static const UIConfigData& RowOf(UIConfig ui);

    /// Real seconds for which a tip stays.
    static constexpr float tipSeconds = 10;

    void MaskAndTipInit() override;
    /// Ticks the windows that are shown, in unscaled time.
    void Tick() override;

    /// One line over every window, for `tipSeconds`; a later tip takes its place. One asked for before the layers are
    /// made waits for them.
    void ShowTip(std::string_view str) override;

    /// A window without a row or a template is logged and skipped. One that is open stays as it is, unless `multi`.
    void Show(UIConfig ui, std::any data = {}) override;
    void Popup(UIConfig ui, std::any data = {}) override;
    void HideUI(UIBase& baseUI, bool bEffect) override { Hide(baseUI, bEffect, {}); }
    /// Lets a popup shrink away, and then runs `action`; not if its scene is left first.
    void HideThen(UIBase& popup, Callback action) { Hide(popup, true, std::move(action)); }
    /// Also drops the waiting popups and every lock.
    void CloseAll(const std::vector<std::string>& ignoreUI) override;

    /// These two find windows that have arrived and are not closing; null when there is none.
    UIBase* GetTopUI(bool bPopup) override;
    UIBase* GetUI(UIConfig uiName) override;
    /// Whether a popup is waiting, loading, open or closing.
    bool HasPopup() const { return !waiting.empty() || CurrentPopup(); }

    void AddLock(ELockType lockType) override;
    void ReleaseLock(ELockType lockType) override;
    /// A lock stops the pointer by itself; a window that reads keys has to ask.
    bool IsLocked() const;

private:
    struct Window {
        UIConfig id;
        const UIConfigData* row;
        bool popup;
        UILoad* loader = nullptr;  // while it is loading
        Handle<UIBase> object;
        bool closing = false;

        UIBase* IfOpen() const;
    };

    void Open(OpenUIData request);
    void OnLoadFinished(UILoad& loader);
    void Hide(UIBase& baseUI, bool bEffect, Callback action);
    void Forget(const UIBase& object);
    void Queue() override;
    const Window* CurrentPopup() const;
    void CloseFromBackdrop();
    void RefreshBackdrop();
    void RefreshLock();

    std::list<Window> windows;  // in the order of opening
    std::deque<OpenUIData> waiting;
    std::map<ELockType, int> locks;
    std::vector<Handle<UIBase>> ticking;  // kept for its capacity

    Handle<Node> layers;
    Handle<Image> backdrop;
    Handle<Node> inputLock;
    Handle<Text> tip;
    std::string waitingTip;
    float tipLeft = 0;  // real seconds
};

}  // namespace horde
