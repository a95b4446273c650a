/// One request to open a window. The window arrives frames later; if the request was given up or superseded by then,
/// it goes straight back. Pooled by the window manager, which must keep its loaders at stable addresses.
#pragma once

#include "framework/IPool.h"
#include "ui/UIBase.h"

namespace horde {

class UILoad final : public IPool {
public:
    using Finished = std::function<void(UILoad&)>;

    void Alloc() override {}
    void Release() override {}

    /// `finished` hands the loader back: after the window's Load, after a failure, or at ReleaseToPool.
    void Load(const UIConfigData& row, bool bPopup, std::any data, Node& parent, UIBase::LoadCallback loadCB,
              Finished finished);
    /// Gives the pending request up.
    void ReleaseToPool();

    const UIConfigData* cfg = nullptr;  // of the window last asked for

private:
    struct Request;

    void OnLoad(const Request& request);
    void OnArrival(const Request& request, Entry* arrived);
    bool IsCurrent(const Request& request) const;

    Finished action;
    int idx = 0;  // number of the current request
    bool bActive = false;
};

}  // namespace horde
