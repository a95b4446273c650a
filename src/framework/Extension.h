/// One-line helpers for nodes, rectangles and colours. A setter changes what it names and keeps the rest.
#pragma once

#include <string_view>

#include "engine/motion/Tween.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace horde {

class Canvas;
class Image;
class Outline;
class RectTransform;
class SpriteRenderer;

namespace Extension {

// World position.
void Position(Node& node, float x, float y, float z);
void Position(Node& node, Vector3 position);
void Position(Node& node, const Node& other);
void PositionY(Node& node, float y);
void PositionZ(Node& node, float z);

void LocalPosition(Node& node, float x, float y, float z);
void Scale(Node& node, float x, float y, float z);
void ScaleY(Node& node, float y);
/// The z of the scale becomes 0.
void LocalScale(RectTransform& rect, float x, float y);

// Euler angles in degrees. RotationZ is in the world.
void LocalRotation(Node& node, float x, float y, float z);
void LocalRotationX(Node& node, float x);
void LocalRotationY(Node& node, float y);
void LocalRotationZ(Node& node, float z);
void RotationZ(Node& node, float z);

// An anchored position has no z.
void AnchoredPos(RectTransform& rect, float x, float y);
void AnchoredPosition(RectTransform& rect, float x, float y, float z);
void AnchoredPosX(RectTransform& rect, float x);
void AnchoredPosY(RectTransform& rect, float y);
void AnchoredPosAdd(RectTransform& rect, float x, float y, float z);
void AnchoredPosAdd(RectTransform& rect, Vector2 offset);

// A negative width or height keeps the old one, except in SizeW.
void Size(RectTransform& rect, float width, float height);
void SizeW(RectTransform& rect, float width);
void SizeH(RectTransform& rect, float height);

void Pivot(RectTransform& rect, float x, float y);
void PivotX(RectTransform& rect, float x);
void PivotY(RectTransform& rect, float y);
void AnchorMin(RectTransform& rect, float x, float y);
void AnchorMax(RectTransform& rect, float x, float y);
void OffsetMin(RectTransform& rect, float x, float y);
void OffsetMax(RectTransform& rect, float x, float y);

void Alpha(Drawable& drawable, float alpha);
void Color(Drawable& drawable, float r, float g, float b, float a);
void Color(Outline& outline, float r, float g, float b, float a);
void ColorR(Drawable& drawable, float r);

/// Of the component's whole node.
void SetActive(const Component& component, bool active);

/// Null when that child has no such component. A missing child throws.
template <class T>
T* CsGetComponent(Node& node, int childIndex) {
    return node.Child(childIndex).FindComponent<T>();
}

/// The path "" is the node itself.
template <class T>
T* CsGetComponent(Node& node, std::string_view path) {
    return node.Get(path).FindComponent<T>();
}

/// The point of `rect` that lies over a place in the scene, as the canvas's world camera sees it.
Vector2 WorldToLocalPoint(const RectTransform& rect, const Canvas& canvas, Vector3 world);

/// Counter-clockwise, in degrees.
inline Vector2 Rotate(Vector2 vector, float angle) {
    return Rotated(vector, angle);
}

/// Grows a panel from nothing, with a slight overshoot.
Tween Popup(RectTransform& rect, Callback onComplete = {});

inline constexpr float noFixedWidth = -1;

/// Loads the sprite "atlas/name", which arrives later. With a `fixedWidth` the image is scaled to that width.
void Source(Image& image, std::string_view res, bool setNativeSize = false, float fixedWidth = noFixedWidth);
/// The renderer is hidden until the sprite has arrived.
void Source(SpriteRenderer& renderer, std::string_view res);

// Points of Bezier curves, in x and y; z is 0. TwoCubicBezier1 only computes; the other two move their object there.
Vector3 TwoCubicBezier1(float t, Vector3 fromPos, Vector3 toPos, Vector3 middlePos);
void TwoCubicBezier(Node& node, float t, Vector3 fromPos, Vector3 toPos, Vector3 middlePos);
Vector3 ThreeCubicBezier(RectTransform& rect, float t, Vector3 fromPos, Vector3 middlePos1, Vector3 middlePos2,
                         Vector3 toPos);

}  // namespace Extension
}  // namespace horde
