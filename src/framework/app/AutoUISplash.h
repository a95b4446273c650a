/// The nodes of the splash window, each found by its path on first use.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace horde {

// Gives typed access to the nodes of the window without searching for them in advance. Each
// accessor hands its slot and path to Cached, which looks the component up below this component's
// node on the first call and returns the stored pointer afterwards.
class AutoUISplash : public UIBase {
public:
    RectTransform& maskRectTransform() { return Cached(mask.rect, mask.path); }
    Image& maskImage() { return Cached(mask.graphic, mask.path); }
    RectMask& maskRectMask() { return Cached(rectMask, mask.path); }
    RectTransform& loadingTextRectTransform() { return Cached(loadingText.rect, loadingText.path); }
    Text& loadingTextText() { return Cached(loadingText.graphic, loadingText.path); }
    RectTransform& txtTipsRectTransform() { return Cached(txtTips.rect, txtTips.path); }
    Text& txtTipsText() { return Cached(txtTips.graphic, txtTips.path); }
    RectTransform& labVersionRectTransform() { return Cached(labVersion.rect, labVersion.path); }
    Text& labVersionText() { return Cached(labVersion.graphic, labVersion.path); }

private:
    // One path with the two components read from its node; Kind is the type of the graphic.
    template <class Kind>
    struct Element {
        std::string_view path;
        RectTransform* rect = nullptr;
        Kind* graphic = nullptr;
    };

    // The slot is a reference to the member pointer, so the result of the lookup is kept there. It
    // is not looked up again, so the node must not be replaced while this object is in use.
    template <class T>
    T& Cached(T*& slot, std::string_view path) {
        if (!slot) slot = &GetNode().Get(path).GetComponent<T>();
        return *slot;
    }

    Element<Image> mask{"Image (4)/mask"};
    // A third component of the mask node, found through mask.path because Element has no slot for
    // it.
    RectMask* rectMask = nullptr;
    Element<Text> loadingText{"loadingText"};
    Element<Text> txtTips{"txtTips"};
    Element<Text> labVersion{"labVersion"};
};

}  // namespace horde
