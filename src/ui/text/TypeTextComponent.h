/// Types a text into the label beside it, one character after another, each fading in with the colour that the text's
/// markup gives it. It runs on scaled time.
#pragma once

#include "engine/core/FieldRanges.h"
#include "engine/scene/Component.h"

namespace horde {

class Text;

class TypeTextComponent final : public Component {
public:
    using OnComplete = Callback;

    void Init();

    /// `speed` is the seconds between two characters and `alphaSpeed` those of one fade; 0 keeps the last value.
    void SetText(std::string_view text, float speed = 0, float alphaSpeed = 0);
    void SetSpeedRatio(float speedRatio) { _speedRatio = speedRatio > 0 ? speedRatio : 1; }
    /// Called once, when the last character is opaque. It may start the next text.
    void SetOnComplete(OnComplete callback) { _onCompleteCallback = std::move(callback); }

    bool IsSkippable() const { return _typeTextRoutine.IsRunning(); }
    /// Stops the typing. Only with a completion callback does it also show the whole text, complete, and answer true.
    bool SkipTypeText();
    /// Completes now when there is a callback: it runs, and the fade stops. The typing itself is not stopped.
    void FinishText();

    /// The text without its "[speed=...]" markers.
    static std::string ReplaceSpeed(std::string_view text);
    /// The label's colour as "#RRGGBB".
    std::string getMainColor() const;
    static std::string getCharColorStr(std::string_view text, std::string_view colorStr, int alpha);
    static std::string TransformNumberTo16X(int num);

    HORDE_MORE_FIELDS(Component, _defaultSpeed, _speedRatio, _defaultAlphaSpeed, label)

private:
    struct TypedCharacter {
        std::string text;
        std::string color;
        int alpha = 0;
    };

    void OnCreate() override { Init(); }
    void OnUpdate() override;

    Task TypeText(std::u32string text);
    void ShowTyped();

    float _defaultSpeed = 0.05f;
    float _speedRatio = 1;
    float _defaultAlphaSpeed = 1;
    Handle<Text> label;
    std::string _finalText;
    RoutineHandle _typeTextRoutine;
    OnComplete _onCompleteCallback;
    std::vector<TypedCharacter> typed;
    bool isTween = false;
    bool _typeTextComplete = false;  // all is typed, and the last fade is awaited

public:
    // A template sets the ratio past the guard of SetSpeedRatio.
    HORDE_RANGES(HORDE_RANGE(_speedRatio,
                             Bound{0, "a character waits its seconds divided by it, so at none the typing stops",
                                   true}))
};

/// The same on a label, which is given the component when it has none.
namespace TypeTextComponentUtility {

void TypeText(Text& label, std::string_view text, float speed = 0, float alphaSpeed = 0,
              TypeTextComponent::OnComplete onComplete = {});
void SetSpeedRatio(Text& label, float speedRatio);
bool IsSkippable(Text& label);
bool SkipTypeText(Text& label);

}  // namespace TypeTextComponentUtility
}  // namespace horde
