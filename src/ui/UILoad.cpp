/*
 * Fetches a window's prefab and loads it when it arrives, provided that its request is still the
 * current one. Each request carries a number; an arrival with an older number, or after the
 * release, is discarded instead.
 */
#include "ui/UILoad.h"

#include "data/AutoGenerate/ProgressRows.h"
#include "engine/scene/Node.h"
#include "framework/Debug.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {
namespace {

constexpr int keptRequestBits = 15;

}  // namespace

struct UILoad::Request {
    int index;
    // Held by reference until the arrival, so the row must outlive the request.
    const UIConfigData& cfg;
    bool bPopup;
    std::any data;
    Handle<Node> parent;
    UIBase::LoadCallback loadCB;
};

void UILoad::Load(const UIConfigData& row, bool bPopup, std::any data, Node& parent, UIBase::LoadCallback loadCB,
                  Finished finished) {
    bActive = true;
    action = std::move(finished);
    cfg = &row;
    OnLoad({++idx, row, bPopup, std::move(data), &parent, std::move(loadCB)});
}

void UILoad::OnLoad(const Request& request) {
    AppContext::Asset().LoadUI(request.cfg.uiName, [this, request](Entry* arrived) { OnArrival(request, arrived); });
}

void UILoad::OnArrival(const Request& request, Entry* arrived) {
    // A null arrival and one that is not a UIBase both give null here.
    auto* window = dynamic_cast<UIBase*>(arrived);
    if (!window) {
        Debug::LogError("Prefab {} == NULL", request.cfg.uiName);
    } else if (IsCurrent(request) && request.parent) {
        window->Load(request.cfg, request.bPopup, request.data, *request.parent, request.loadCB);
    } else {
        window->Discard(request.cfg);
    }
    // Asked again: the window's Load may have released this loader.
    if (IsCurrent(request)) ReleaseToPool();
}

bool UILoad::IsCurrent(const Request& request) const {
    return bActive && request.index == idx;
}

void UILoad::ReleaseToPool() {
    bActive = false;
    // Keeps the low four bits: 15 stays 15, while 16 becomes 0 and the next request gets 1.
    idx &= keptRequestBits;
    // A copy: the owner may start the next request from inside it.
    if (const Finished finished = action) finished(*this);
}

}  // namespace horde
