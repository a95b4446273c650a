/*
 * Helpers that move, size and colour scene objects, load sprites and compute curve points. A
 * setter for one component reads the current vector, swaps that component through With and writes
 * the vector back. Both Source overloads wrap their object in a small target struct for
 * LoadSprite, which asks the asset manager for the sprite and lets the target's OnSprite finish
 * the work. The curve functions build on one another, each blending two points of a simpler curve
 * through MixInPlane.
 */
#include "framework/Extension.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/RequestPool.h"
#include "framework/managers/MainAssetManager.h"

namespace horde::Extension {
namespace {

constexpr float popupSeconds = 0.3f;
constexpr float popupOvershoot = 1;

enum Axis { X, Y, Z };

// Works on a copy, so the caller's vector keeps its value: {3, 4, 5} with Y and 9 gives {3, 9, 5}.
// The axis is used as a subscript, so Z needs a vector of three components.
template <class Vector>
Vector With(Vector vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

// A linear blend: `from` at t = 0, `to` at t = 1. From (0, 0) to (10, 20) at 0.25 it gives (2.5,
// 5, 0). t is not clamped, so values outside 0 to 1 run past the ends.
Vector3 MixInPlane(Vector3 from, Vector3 to, float t) {
    return {Vector2(to) * t + Vector2(from) * (1 - t), 0};
}

struct ImageTarget {
    Handle<Image> drawable;
    bool setNativeSize = false;
    float fixedWidth = noFixedWidth;

    void OnSprite() const {
        // A load can end without a sprite. There is then no width to divide by, and the size and
        // scale stay as they were.
        if (!drawable->sprite) return;
        const bool hasFixedWidth = fixedWidth != noFixedWidth;
        // A fixed width asks for the native size too, because the factor below is relative to the
        // sprite's own width: 100 for a sprite 200 wide gives a scale of 0.5.
        if (hasFixedWidth || setNativeSize) drawable->SetNativeSize();
        if (hasFixedWidth) drawable->GetNode().SetLocalScale(fixedWidth / drawable->sprite->size.x);
    }
};

struct RendererTarget {
    Handle<SpriteRenderer> drawable;

    // LoadSprite calls this for a null sprite too, so a failed load does not leave the renderer
    // disabled.
    void OnSprite() const { drawable->SetEnabled(true); }
};

/// Gives the target its sprite when that arrives, unless it is gone by then. Pooled bullets change their sprites all
/// through a battle, so this allocates nothing once warm.
template <class Target>
void LoadSprite(const Target& target, std::string_view res) {
    struct Request {
        Target target;
        // A copy, because the caller's view may be gone when the sprite arrives.
        std::string res;
    };
    static RequestPool<Request> requests;

    const size_t slash = res.find('/');
    if (slash == res.npos) Fail("\"{}\" is not of the form atlas/sprite", res);
    const std::string_view rest = res.substr(slash + 1);

    Request& request = requests.Take();
    request.target = target;
    request.res = res;
    // For "ui/icon/big" the atlas is "ui" and the sprite "icon". Without a second slash the sprite
    // is all that follows the first.
    AppContext::Asset().LoadAtlas(res.substr(0, slash), rest.substr(0, rest.find('/')), res,
                                  [&request](const Sprite* sprite) {
                                      if (request.target.drawable) {
                                          request.target.drawable->sprite = sprite;
                                          request.target.OnSprite();
                                          if (!sprite) Debug::Log("Source error {}", request.res);
                                      }
                                      // Must stay last: once given back, the request can be taken
                                      // by another load, which overwrites its target and name. It
                                      // is given back even when the target is gone.
                                      requests.Give(request);
                                  });
}

}  // namespace

void Position(Node& node, float x, float y, float z) {
    node.SetPosition({x, y, z});
}

void Position(Node& node, Vector3 position) {
    node.SetPosition(position);
}

void Position(Node& node, const Node& other) {
    node.SetPosition(other.Position());
}

void PositionY(Node& node, float y) {
    node.SetPosition(With(node.Position(), Y, y));
}

void PositionZ(Node& node, float z) {
    node.SetPosition(With(node.Position(), Z, z));
}

void LocalPosition(Node& node, float x, float y, float z) {
    node.SetLocalPosition({x, y, z});
}

void Scale(Node& node, float x, float y, float z) {
    node.SetLocalScale({x, y, z});
}

void ScaleY(Node& node, float y) {
    node.SetLocalScale(With(node.LocalScale(), Y, y));
}

void LocalScale(RectTransform& rect, float x, float y) {
    Scale(rect.GetNode(), x, y, 0);
}

void LocalRotation(Node& node, float x, float y, float z) {
    node.SetLocalEuler({x, y, z});
}

void LocalRotationX(Node& node, float x) {
    node.SetLocalEuler(With(node.LocalEuler(), X, x));
}

void LocalRotationY(Node& node, float y) {
    node.SetLocalEuler(With(node.LocalEuler(), Y, y));
}

void LocalRotationZ(Node& node, float z) {
    node.SetLocalEuler(With(node.LocalEuler(), Z, z));
}

void RotationZ(Node& node, float z) {
    node.SetEuler(With(node.Euler(), Z, z));
}

void AnchoredPos(RectTransform& rect, float x, float y) {
    rect.SetAnchoredPosition({x, y});
}

void AnchoredPosition(RectTransform& rect, float x, float y, float /*z*/) {
    AnchoredPos(rect, x, y);
}

void AnchoredPosX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition(With(rect.AnchoredPosition(), X, x));
}

void AnchoredPosY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition(With(rect.AnchoredPosition(), Y, y));
}

// Two arguments select the Vector2 overload, so this does not call itself.
void AnchoredPosAdd(RectTransform& rect, float x, float y, float /*z*/) {
    AnchoredPosAdd(rect, {x, y});
}

void AnchoredPosAdd(RectTransform& rect, Vector2 offset) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
}

void Size(RectTransform& rect, float width, float height) {
    const Vector2 old = rect.SizeDelta();
    rect.SetSizeDelta({width < 0 ? old.x : width, height < 0 ? old.y : height});
}

void SizeW(RectTransform& rect, float width) {
    rect.SetSizeDelta(With(rect.SizeDelta(), X, width));
}

// Goes through Size, so a negative height keeps the old one. A current width below 0 survives as
// well, since Size then takes that same old width.
void SizeH(RectTransform& rect, float height) {
    Size(rect, rect.SizeDelta().x, height);
}

void Pivot(RectTransform& rect, float x, float y) {
    rect.SetPivot({x, y});
}

void PivotX(RectTransform& rect, float x) {
    rect.SetPivot(With(rect.Pivot(), X, x));
}

void PivotY(RectTransform& rect, float y) {
    rect.SetPivot(With(rect.Pivot(), Y, y));
}

void AnchorMin(RectTransform& rect, float x, float y) {
    rect.SetAnchorMin({x, y});
}

void AnchorMax(RectTransform& rect, float x, float y) {
    rect.SetAnchorMax({x, y});
}

void OffsetMin(RectTransform& rect, float x, float y) {
    rect.SetOffsetMin({x, y});
}

void OffsetMax(RectTransform& rect, float x, float y) {
    rect.SetOffsetMax({x, y});
}

void Alpha(Drawable& drawable, float alpha) {
    drawable.color.a = alpha;
}

void Color(Drawable& drawable, float r, float g, float b, float a) {
    drawable.color = {r, g, b, a};
}

void Color(Outline& outline, float r, float g, float b, float a) {
    outline.effectColor = {r, g, b, a};
}

void ColorR(Drawable& drawable, float r) {
    drawable.color.r = r;
}

void SetActive(const Component& component, bool active) {
    component.GetNode().SetActive(active);
}

Vector2 WorldToLocalPoint(const RectTransform& rect, const Canvas& canvas, Vector3 world) {
    // Without a camera the only world is the canvas's own, which is measured in screen pixels.
    return rect.ScreenToLocal(canvas.worldCamera ? canvas.worldCamera->WorldToScreen(world) : Vector2(world));
}

// The scale drops to 0 at once, before the tween runs, and ends at 1 whatever it was before the
// call.
Tween Popup(RectTransform& rect, Callback onComplete) {
    Node& node = rect.GetNode();
    node.SetLocalScale(0);
    return Tween::Scale(node, 1, popupSeconds).SetEase(Ease::OutBack, popupOvershoot).OnComplete(std::move(onComplete));
}

void Source(Image& image, std::string_view res, bool setNativeSize, float fixedWidth) {
    LoadSprite(ImageTarget{&image, setNativeSize, fixedWidth}, res);
}

void Source(SpriteRenderer& renderer, std::string_view res) {
    renderer.SetEnabled(false);
    LoadSprite(RendererTarget{&renderer}, res);
}

// A quadratic curve with one control point, `middlePos`, which comes after the end point in the
// arguments. From (0, 0) to (10, 0) with the middle at (5, 10), t = 0.5 blends (2.5, 5) and (7.5,
// 5) into (5, 5).
Vector3 TwoCubicBezier1(float t, Vector3 fromPos, Vector3 toPos, Vector3 middlePos) {
    return MixInPlane(MixInPlane(fromPos, middlePos, t), MixInPlane(middlePos, toPos, t), t);
}

void TwoCubicBezier(Node& node, float t, Vector3 fromPos, Vector3 toPos, Vector3 middlePos) {
    node.SetPosition(TwoCubicBezier1(t, fromPos, toPos, middlePos));
}

// A cubic curve, blended from the quadratics over the first three and the last three points. At t
// = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
Vector3 ThreeCubicBezier(RectTransform& rect, float t, Vector3 fromPos, Vector3 middlePos1, Vector3 middlePos2,
                         Vector3 toPos) {
    const Vector3 point = MixInPlane(TwoCubicBezier1(t, fromPos, middlePos2, middlePos1),
                                     TwoCubicBezier1(t, middlePos1, toPos, middlePos2), t);
    rect.GetNode().SetPosition(point);
    return point;
}

}  // namespace horde::Extension
