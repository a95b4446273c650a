/// Opens, stacks and closes the windows.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"
#include "framework/managers/UIConfig.h"

namespace horde {

class Camera;
class Canvas;
class UIBase;

/// The reasons for which input is blocked.
enum class ELockType : int {
    Popup,
    Evolution,
    Dialog,
    Boss,
    Game,
    Merge,
    Tutorial,
    ChapterGift,
};

enum class UIContainer : int {
    Background = 1,
    Foreground,
    Popup,
    Top,
    Tutorial,
    Upper,
    Max,
    Effect,
};

namespace SortingLayer {
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Background = "Background";
inline constexpr std::string_view Foreground = "Foreground";
inline constexpr std::string_view Popup = "Popup";
}  // namespace SortingLayer

/// A queued request to open a window.
struct OpenUIData {
    UIConfig uiKey{};
    bool bPopup = false;
    std::any data;
};

class MainUIManager : public ITick {
public:
    virtual void MaskAndTipInit() = 0;
    /// Input is blocked while any lock is held.
    virtual void AddLock(ELockType lockType) = 0;
    virtual void ReleaseLock(ELockType lockType) = 0;
    virtual void Show(UIConfig ui, std::any data = {}) = 0;
    virtual void Popup(UIConfig ui, std::any data = {}) = 0;
    virtual void HideUI(UIBase& baseUI, bool bEffect) = 0;
    virtual UIBase* GetTopUI(bool bPopup) = 0;

    // For the module's own use.
    virtual void SetMaskAlpha(float /*maskAlpha*/) { NotImplemented(); }
    virtual void ShowTip(std::string_view /*str*/) { NotImplemented(); }
    virtual bool BPopupLock() { NotImplemented(); }
    virtual UIBase* GetUI(UIConfig /*uiName*/) { NotImplemented(); }
    virtual int GetSortOrder(std::string_view /*name*/, int /*cnt*/) { NotImplemented(); }
    virtual void CloseAll(const std::vector<std::string>& /*ignoreUI*/) { NotImplemented(); }
    virtual void Close() { NotImplemented(); }
    virtual void Queue() { NotImplemented(); }
    virtual bool IsShow() { NotImplemented(); }

    Handle<Camera> mainCam;
    Handle<Canvas> canvas;
    float height = 0;
};

}  // namespace horde
