/*
 * Keeps the windows in a list and carries each entry from Open through its load to Hide or
 * CloseAll. Show opens at once, while Popup may put its request into a queue, from which Tick
 * opens the next when no popup is left in the list. An entry has a loader while it loads and an
 * object once it has arrived. The input lock and the backdrop are worked out from the list and the
 * lock counts. MaskAndTipInit has to run before the first opening, as it makes the layers.
 */
#include "hotupdate/managers/UIManager.h"

#include "battle/GameContext.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "engine/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Debug.h"
#include "framework/app/GameApp.h"
#include "framework/managers/MainPoolManager.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "ui/UILoad.h"

namespace horde {

UIBase* UIManager::Window::IfOpen() const {
    // The object is null until the window has arrived, so a window that is still loading does not
    // count as open either.
    return closing ? nullptr : object.Get();
}

void UIManager::MaskAndTipInit() {
    layers = &Instantiate("WindowLayers", &GameApp::Instance().windowCanvas->Get("Windows"));
    inputLock = &layers->Get("InputLock");
    backdrop = &layers->Get("Backdrop").GetComponent<Image>();
    backdrop->GetNode().GetComponent<Button>().onClick.Add([this] { CloseFromBackdrop(); });
    tip = &layers->Get("Tip/Text").GetComponent<Text>();
    // The tip's text node is set by now, so this call shows the words instead of storing them
    // again.
    if (!waitingTip.empty()) ShowTip(std::exchange(waitingTip, {}));
}

void UIManager::ShowTip(std::string_view str) {
    if (!tip) {
        waitingTip = str;
        return;
    }
    tip->text = str;
    tip->GetNode().Parent()->SetActive(true);
    // A later tip starts the count afresh: one that replaces another after 7 seconds still gets
    // its full 10.
    tipLeft = tipSeconds;
}

void UIManager::Tick() {
    if (tip && tipLeft > 0) {
        tipLeft -= Clock::UnscaledDeltaTime();
        if (tipLeft <= 0) tip->GetNode().Parent()->SetActive(false);
    }
    Queue();

    // A window's tick may open and close windows.
    ticking.clear();
    // The loop below runs over copied handles, because a window erased from the list during its
    // tick would invalidate the iterator. Each handle is tested just before its use.
    for (const Window& window : windows) ticking.push_back(window.object);
    for (const Handle<UIBase>& window : ticking) {
        if (!window || !window->IsActive()) continue;
        Guarded([&] { window->Tick(Clock::UnscaledDeltaTime()); }, [&] { return "Tick of " + window->Describe(); });
    }
}

// Opening

const UIConfigData& UIManager::RowOf(UIConfig ui) {
    const std::string_view name = EnumName(ui);
    const UIConfigData* row = AppContext::Config().Table<UIConfigDatabase>().GetDataByKey(name);
    if (!row) Fail("window {} (id {}) has no row, so it cannot open", name, EnumValue(ui));
    return *row;
}

void UIManager::Show(UIConfig ui, std::any data) {
    Open({ui, false, std::move(data)});
}

void UIManager::Popup(UIConfig ui, std::any data) {
    OpenUIData request{ui, true, std::move(data)};
    // Opening directly only when no popup is waiting or listed keeps the requests in order: with A
    // open and B waiting, C goes behind B.
    HasPopup() ? waiting.push_back(std::move(request)) : Open(std::move(request));
}

/// The global managers tick before the battle does, so not a frame of it runs between two popups.
void UIManager::Queue() {
    const Window* current = CurrentPopup();
    // A closing popup with none behind it counts as answered, so the battle may go on while it
    // shrinks.
    const bool unanswered = !waiting.empty() || (current && !current->closing);
    if (unanswered && AppContext::Scene().IsGame() && !GameContext::IsPaused()) GameContext::Pause(true);
    // A closing popup still holds its place, so the next one opens only after Forget has removed
    // it.
    if (current || waiting.empty()) return;

    OpenUIData next = std::move(waiting.front());
    waiting.pop_front();
    Open(std::move(next));
}

void UIManager::Open(OpenUIData request) {
    const UIConfigData* row = nullptr;
    try {
        row = &RowOf(request.uiKey);
    } catch (const Error& error) {
        return Debug::LogError("{}", error.what());
    }
    // A window that is closing does not count, so it can be opened anew while the old one shrinks
    // away. One that is still loading does count.
    const auto isSame = [&](const Window& window) { return window.id == request.uiKey && !window.closing; };
    if (!row->multi && std::ranges::any_of(windows, isSame)) return;

    Node& layer = layers->Get(row->root);
    // The reference may be kept by the arrival callback, because a std::list does not move its
    // entries when others come or go.
    Window& window = windows.emplace_back(Window{request.uiKey, row, request.bPopup});
    const auto onArrival = [this, &window](UIBase& object) {
        window.object = &object;
        RefreshBackdrop();
    };
    // The loader is stored before Load starts, because OnLoadFinished finds the entry by it and
    // may run inside that call.
    window.loader = AppContext::Pool().Alloc<UILoad>();
    window.loader->Load(*row, request.bPopup, std::move(request.data), layer, onArrival,
                        [this](UILoad& loader) { OnLoadFinished(loader); });
}

/// The window may have been closed and forgotten by now, from inside its own Load.
void UIManager::OnLoadFinished(UILoad& loader) {
    const auto window = std::ranges::find(windows, &loader, &Window::loader);
    if (window != windows.end()) {
        window->loader = nullptr;
        // No object has come, so the entry goes. If it stayed, a popup would hold up the queue for
        // good.
        if (!window->object) windows.erase(window);
    }
    AppContext::Pool().Release(&loader);
}

// Closing

void UIManager::Hide(UIBase& baseUI, bool bEffect, Callback action) {
    // IfOpen passes over closing windows, so a second Hide of the same window ends here and its
    // action does not run.
    const auto window = std::ranges::find(windows, &baseUI, &Window::IfOpen);
    if (window == windows.end()) return;
    // Set before Close, so that input is already locked when the window starts to shrink.
    window->closing = true;
    RefreshLock();
    baseUI.Close(bEffect, [this, &baseUI, action = std::move(action)] {
        // The entry goes first, so that the action no longer finds this popup in the list and can
        // open another.
        Forget(baseUI);
        if (action) Guarded(action, [&] { return "the answer to " + baseUI.Describe(); });
    });
}

void UIManager::Forget(const UIBase& object) {
    windows.remove_if([&](const Window& window) { return window.object == &object; });
    RefreshBackdrop();
    RefreshLock();
}

void UIManager::CloseAll(const std::vector<std::string>& ignoreUI) {
    // A window that closes may open or close others, so the search starts afresh each time.
    const auto isDoomed = [&](const Window& window) { return !std::ranges::count(ignoreUI, window.row->uiName); };
    for (auto next = std::ranges::find_if(windows, isDoomed); next != windows.end();
         next = std::ranges::find_if(windows, isDoomed)) {
        // The entry is copied and erased before anything closes, so the search cannot meet it
        // again, even if its closing fails.
        const Window window = *next;
        windows.erase(next);
        if (window.object) {
            Guarded([&] { window.object->Close(false); }, [&] { return "the closing of " + window.row->uiName; });
        } else if (window.loader) {
            window.loader->ReleaseToPool();
        }
    }
    waiting.clear();
    locks.clear();
    RefreshBackdrop();
    RefreshLock();
}

void UIManager::CloseFromBackdrop() {
    UIBase* popup = GetTopUI(true);
    if (popup && popup->Config().closeOnClickSide) HideUI(*popup, true);
}

// Finding

UIBase* UIManager::GetTopUI(bool bPopup) {
    // False does not mean windows other than popups: it lets both kinds through.
    const auto isWanted = [&](const Window& window) { return window.IfOpen() && (window.popup || !bPopup); };
    // Searched from the back, where the window opened last stands.
    const auto top = std::find_if(windows.rbegin(), windows.rend(), isWanted);
    return top == windows.rend() ? nullptr : top->IfOpen();
}

UIBase* UIManager::GetUI(UIConfig uiName) {
    const auto isWanted = [&](const Window& window) { return window.id == uiName && window.IfOpen(); };
    const auto found = std::ranges::find_if(windows, isWanted);
    return found == windows.end() ? nullptr : found->IfOpen();
}

const UIManager::Window* UIManager::CurrentPopup() const {
    // Loading and closing popups are found too, unlike in the two searches above.
    const auto found = std::ranges::find_if(windows, &Window::popup);
    return found == windows.end() ? nullptr : &*found;
}

// Input

void UIManager::AddLock(ELockType lockType) {
    // Locks are counted by type, so two calls for one type need two releases.
    ++locks[lockType];
    RefreshLock();
}

void UIManager::ReleaseLock(ELockType lockType) {
    // The entry must go at zero, because IsLocked asks only whether the map is empty. A release
    // without a lock counts to -1 and is erased as well.
    if (--locks[lockType] <= 0) locks.erase(lockType);
    RefreshLock();
}

/// A popup that is shrinking away must not take a second click.
bool UIManager::IsLocked() const {
    return !locks.empty() || std::ranges::any_of(windows, &Window::closing);
}

void UIManager::RefreshLock() {
    inputLock->SetActive(IsLocked());
}

void UIManager::RefreshBackdrop() {
    const Window* popup = CurrentPopup();
    // The backdrop waits until the popup has arrived, and stays while it closes, until Forget
    // removes the entry.
    backdrop->GetNode().SetActive(popup && popup->object);
    if (popup) backdrop->color.a = popup->row->maskAlpha;
}

}  // namespace horde
