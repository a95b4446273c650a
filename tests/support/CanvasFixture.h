/// A test on an interface: a screen of 1000 by 1000 pixels, one to a unit, and gestures to work it with.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace horde {

class CanvasFixture : public EngineFixture {
protected:
    static inline const Vector2 middle{500, 500};

    /// Builds a template, given as text, on the canvas, and runs its first frame.
    Node& Show(std::string_view json, std::string_view name = "widget") {
        Node& node = InstantiateText(name, json, &canvas);
        Step();
        return node;
    }

    template <class T>
    T& ShowWith(std::string_view json) {
        return Require(Show(json).FindInChildren<T>(), "component");
    }

    static RectTransform& RectOf(const Node& node) { return node.GetComponent<RectTransform>(); }

    /// Moves the mouse on from where it is, evenly over that many frames.
    void MoveBy(Vector2 way, int frames = 5) {
        const Vector2 start = engine.GetInput().mousePosition;
        for (int i = 1; i <= frames; ++i) MoveMouse(start + way * static_cast<float>(i) / static_cast<float>(frames));
    }

    void Release() { SetKey(Key::MouseButton, false); }

    /// Lets go while moving.
    void Fling(Vector2 from, Vector2 way) {
        PressAt(from);
        MoveBy(way);
        Release();
    }

    /// Comes to a halt before letting go.
    void Drag(Vector2 from, Vector2 way) {
        PressAt(from);
        MoveBy(way);
        RunFor(0.4f);
        Release();
    }

    /// One frame with that input.
    void Play(std::function<void(Input&)> change) {
        ports.input.pending.push_back(std::move(change));
        Step();
    }

    void TurnWheel(float notches) {
        Play([notches](Input& input) { input.wheel = notches; });
    }

    void TouchWith(std::vector<Touch> fingers) {
        Play([fingers](Input& input) {
            input.desktop = false;
            input.touches = fingers;
        });
    }

    Node& canvas = MakeCanvas();

private:
    Node& MakeCanvas() {
        engine.GetInput().screenSize = {1000, 1000};
        return InstantiateText("canvas", R"({"components": {"RectTransform": {}, "Canvas": {"referenceSize": 1000}}})");
    }
};

}  // namespace horde
