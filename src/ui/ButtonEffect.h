/// A pressable element that shrinks, or moves, while it is held. The feedback runs in scaled time.
/// Keep it off a window's root: it kills every tween of its node, the popup's too.
#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class RectTransform;

enum class EffectTypeName { Move, Scale };
HORDE_ENUM_NAMES(EffectTypeName, Move, Scale)

class ButtonEffect : public Component, public PointerHandler {
public:
    ButtonEffect() : PointerHandler{PointerPhase::Down, PointerPhase::Up, PointerPhase::Exit, PointerPhase::Click} {}

    /// The node's component, added when it has none.
    static ButtonEffect& get(Node& node);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { OnCancel(event.position); }
    void OnPointerExit(const PointerEvent& event) override { OnCancel(event.position); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event.position); }
    /// Ends the press, if there is one.
    void OnCancel(Vector2 position);

    void EnableTween(bool value) { enableTween = value; }
    void Show();
    void Recover();
    /// A quick squeeze, which ends at scale 1 whatever the rest scale.
    void HitEffect();
    /// Cuts a running feedback short, and puts the element at rest.
    void ResetOriginalState();
    void ClearTween();

    // Raised with the pointer's position; `onMove` never is.
    Signal<Vector2> onDown;
    Signal<Vector2> onMove;
    Signal<Vector2> onUp;
    Signal<Vector2> onClick;
    EffectTypeName effectType = EffectTypeName::Scale;

    HORDE_MORE_FIELDS(Component, effectType, targetVal, enableTween)

private:
    void OnEnable() override;
    void OnDestroy() override { ClearTween(); }

    void RecordRestScale();
    void RecordRestPosition();
    /// Starts the feedback toward the pressed pose or the rest.
    void Animate(bool pressed);
    void KillFeedback();
    void SetScale(float scale);
    void PutAtRest(EffectTypeName kind);

    float targetVal = 0.95f;  // the pressed scale as a factor of the rest scale, or the pressed y offset
    bool enableTween = true;
    Handle<RectTransform> tr;
    bool bRecordScale = false;
    bool bRecordPos = false;
    Vector3 originScale;
    Vector3 originPos;
    float curNodeScale = 1;
    bool isDown = false;
    bool displaced = false;  // a press has taken the element from its rest, and it is not back yet
    Tween scaleTween;
    Tween moveTween;
    Tween hitSeq;
};

}  // namespace horde
