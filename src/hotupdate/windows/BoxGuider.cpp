// The pointer to a chest that lies off the screen. It keeps to the edge of its parent's rectangle.

#include "battle/IUIGame.h"
#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"
#include "framework/AppContext.h"
#include "framework/Entry.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {

class BoxGuider final : public Entry, public IBoxGuider {
public:
    void Set(Node& parent) override {
        GetNode().SetParent(&parent);
        track = &parent.GetComponent<RectTransform>();
    }

    void Show(Vector2 view) override {
        const Vector2 fromMiddle = view - 0.5f;
        const float furthest = std::max({std::abs(fromMiddle.x), std::abs(fromMiddle.y), 0.5f});
        const Vector2 place = fromMiddle * (0.5f / furthest) * track->Size();
        GetNode().SetActive(true);
        GetNode().SetLocalPosition({place, 0});
        arrow->SetLocalEuler({0, 0, std::atan2(place.y, place.x) * radiansToDegrees});
    }

    void Hide() override { GetNode().SetActive(false); }
    void Recycle() override { AppContext::Asset().Release("BoxGuider", *this); }

    HORDE_MORE_FIELDS(Entry, arrow)

private:
    Node* arrow = nullptr;  // points right at rest
    Handle<RectTransform> track;
};

HORDE_COMPONENT(BoxGuider);

}  // namespace horde
