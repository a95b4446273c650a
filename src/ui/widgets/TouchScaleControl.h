/// Lets the player drag a large panel, such as a map, with one finger and zoom it with two. It also answers what the
/// pointer is doing and what lies under it. On a desktop the mouse is the one finger.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace horde {

class RectTransform;

class TouchScaleControl final : public Component {
public:
    // The first finger: came down, was lifted, is down.
    static bool GetClick();
    static bool GetClickUp();
    static bool GetClickAlways();
    // With two fingers: the second came down, either was lifted, both are down.
    static bool GetDoubleClick();
    static bool GetDoubleClickUp();
    static bool GetDoubleClickAlways();
    static bool ClickLeftScreen();
    static bool ClickRightScreen();

    /// In screen pixels. Like the next three, zero on a touch screen that is not touched.
    static Vector3 GetNumPos();
    /// In the units of a 1080 by 1920 screen.
    static Vector3 GetMousePos();
    static Vector3 GetHandPos();
    static Vector3 GetPos();

    /// Whether an element with the target's name is in front at the position (the pointer's unless given), or with
    /// `getAll` anywhere there. Elements named "miss" are seen through.
    static bool GetTouch(Node& target, bool getAll, const std::optional<Vector2>& position = {});
    /// On the target's canvas.
    static bool GetTouchAnything(Node& target, const std::optional<Vector2>& position = {});
    /// The canvas's front-most element there, or null.
    static Node* GetCanvasTouch(const Node& canvas, const std::optional<Vector2>& position = {});

    float scale = 1;
    /// False from the moment a press becomes a drag until the update after its release, which click handlers precede.
    bool canchange = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void LiftFinger();
    void Pinch();
    void Drag();
    void AnchorDrag(Vector2 pointer);
    /// How far the panel can move from the middle before its edge comes into view.
    Vector2 Slack() const;
    void MoveNear();

    RectTransform* rect = nullptr;
    Handle<RectTransform> canvasRect;
    Vector2 lastclickpos;  // of the pointer, when the drag was anchored
    Vector2 lastmappos;    // of the panel, then
    float lastHandDistance = 0;
    bool mapmove = false;
    float minSizeChange = 1;  // pixels of pinching that change the scale by 1
};

}  // namespace horde
