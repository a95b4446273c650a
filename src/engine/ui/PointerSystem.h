/// Turns the mouse, or the first finger, into pointer events. Owned by the engine, which runs it before the updates.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class Input;

struct PointerState {
    Vector2 position;
    bool pressed = false;   // in this frame
    bool released = false;  // in this frame
    bool held = false;
};

class PointerSystem {
public:
    static PointerSystem& Current();

    void Update(const Input& input);
    const PointerState& Pointer() const { return pointer; }

    /// The graphics that catch the pointer at that point, from front to back.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

    /// The nearest node from `node` upward that handles the phase, or null.
    static Node* FindHandler(Node* node, PointerPhase phase);
    /// Sends the event to that node's own handlers.
    static void Deliver(Node* node, PointerPhase phase, const PointerEvent& event);

private:
    Node* FrontMost(Vector2 screenPoint);
    void Hover(Node* node);
    void Press();
    void Move();
    void Release();

    PointerState pointer;
    PointerEvent event;
    bool down = false;
    bool dragging = false;
    Handle<Node> pressed;
    Handle<Node> clicked;
    Handle<Node> dragged;
    std::vector<Handle<Node>> hovered;  // the hit node and its ancestors
    std::vector<CanvasItem> items;
};

}  // namespace horde
