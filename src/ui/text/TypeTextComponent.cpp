/*
 * Types a text by building a list of characters, each with its own colour and alpha. SetText
 * starts a routine that reads past the markup and adds one character per wait, while OnUpdate
 * raises the alphas and writes the label anew from the list. Both share `typed`, so one routine at
 * a time may run. Completion is decided in OnUpdate, or forced by a skip, and goes through
 * FinishText.
 */
#include "ui/text/TypeTextComponent.h"

#include "engine/Clock.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

namespace horde {
namespace {

constexpr int opaque = 255;

/// Tags do not nest: whichever closes ends the span. "<size=...>" is not among the opening ones, and so is typed.
constexpr std::u32string_view openTags[] = {U"<b>", U"<i>"};
constexpr std::u32string_view closeTags[] = {U"</b>", U"</i>", U"</size>", U"</color>"};

/// Walks a text, passing over its markup and keeping track of the colour that the markup asks for.
class MarkupReader {
public:
    // Keeps only a view, so the text must outlive the reader; in TypeText it is the routine's own
    // parameter.
    MarkupReader(std::u32string_view text, std::string mainColor) : rest(text), mainColor(std::move(mainColor)) {}

    std::optional<char32_t> NextCharacter() {
        while (!rest.empty()) {
            if (TakeTag()) continue;
            const char32_t character = rest.front();
            rest.remove_prefix(1);
            // Inside an open span a '>' is swallowed: "<b>a>b</b>" types "ab".
            if (character != U'>' || !tagOpen) return character;
        }
        return std::nullopt;
    }

    /// Inside bold or italic it is that of the last colour tag, and empty before the first.
    const std::string& CurrentColor() const { return tagOpen ? subColor : mainColor; }

private:
    bool TakeTag() {
        // Tests and consumes in one step, so any_of stops at the tag it has just taken.
        const auto take = [this](std::u32string_view tag) {
            if (!rest.starts_with(tag)) return false;
            rest.remove_prefix(tag.size());
            return true;
        };
        // Bold and italic are not written out again while typing; only the colour reaches the
        // label.
        if (std::ranges::any_of(openTags, take) || TakeColorTag()) {
            tagOpen = true;
        } else if (std::ranges::any_of(closeTags, take)) {
            tagOpen = false;
        } else {
            return false;
        }
        return true;
    }

    // Takes just the form with eight digits; a tag with six is typed as text. "<color=#FF8000FF>"
    // leaves "#FF8000" in subColor, without its alpha, because the fade supplies that.
    bool TakeColorTag() {
        constexpr std::u32string_view form = U"<color=#RRGGBBAA>";
        constexpr size_t hash = form.find(U'#');
        if (rest.size() < form.size() || !rest.starts_with(form.substr(0, hash + 1))) return false;
        if (rest[form.size() - 1] != U'>') return false;
        subColor = ToUtf8(rest.substr(hash, form.find(U'A') - hash));
        rest.remove_prefix(form.size());
        return true;
    }

    std::u32string_view rest;
    std::string mainColor;
    std::string subColor;
    bool tagOpen = false;
};

// "#FF8000" with an alpha of 128 opens with "<color=#FF800080>".
void OpenRun(std::string& out, std::string_view color, int alpha) {
    out.append("<color=").append(color).append(TypeTextComponent::TransformNumberTo16X(alpha)).append(">");
}

void CloseRun(std::string& out) {
    out += "</color>";
}

// Adds the component when it is missing, so even a mere query such as IsSkippable can add one.
TypeTextComponent& ComponentOf(Text& label) {
    auto* found = label.GetNode().FindComponent<TypeTextComponent>();
    return found ? *found : label.GetNode().Add<TypeTextComponent>();
}

}  // namespace

HORDE_COMPONENT(TypeTextComponent);

void TypeTextComponent::Init() {
    if (!label) label = GetNode().FindComponent<Text>();
}

void TypeTextComponent::SetText(std::string_view text, float speed, float alphaSpeed) {
    Init();
    if (speed > 0) _defaultSpeed = speed;
    if (alphaSpeed > 0) _defaultAlphaSpeed = alphaSpeed;
    _finalText = ReplaceSpeed(text);
    label->text.clear();
    // Two routines would both add to `typed`. The completion callback is left as it is, so one set
    // for the previous text still stands until it is replaced.
    _typeTextRoutine.Stop();
    _typeTextRoutine = StartRoutine(TypeText(ToCodePoints(_finalText)));
}

// Takes the text by value, because the routine goes on after its caller has returned.
Task TypeTextComponent::TypeText(std::u32string text) {
    typed.clear();
    _typeTextComplete = false;
    // An empty text has nothing to fade, so OnUpdate does not complete it.
    isTween = !text.empty();
    MarkupReader reader(text, getMainColor());
    while (const std::optional<char32_t> character = reader.NextCharacter()) {
        typed.push_back({ToUtf8({&*character, 1}), reader.CurrentColor()});
        // Read again for each character, so a new ratio applies from the next wait: 0.05 s at a
        // ratio of 2 becomes 0.025 s.
        co_await Seconds(_defaultSpeed / _speedRatio);
    }
    _typeTextComplete = true;
}

void TypeTextComponent::OnUpdate() {
    if (!isTween || typed.empty()) return;
    // A frame of 0.2 s with a fade of 1 s adds 51, so a character is opaque after five such
    // frames.
    const int step = Clamp(Saturate<int>(Clock::DeltaTime() / (_defaultAlphaSpeed / _speedRatio) * opaque), 0, opaque);
    for (TypedCharacter& character : typed) character.alpha = std::min(character.alpha + step, opaque);
    // Shown first, so that what the completion callback writes to the label stays there.
    ShowTyped();
    // Earlier characters have had every step that the last one had, so when the last is opaque all
    // are.
    if (_typeTextComplete && typed.back().alpha == opaque) {
        _typeTextComplete = false;
        FinishText();
    }
}

// Neighbours of equal colour and alpha share one pair of tags, which keeps the label's text short.
// It expects at least one character, which OnUpdate makes sure of.
void TypeTextComponent::ShowTyped() {
    std::string& out = label->text;
    out.clear();
    const TypedCharacter* run = nullptr;
    for (const TypedCharacter& character : typed) {
        if (!run || run->color != character.color || run->alpha != character.alpha) {
            if (run) CloseRun(out);
            OpenRun(out, character.color, character.alpha);
            run = &character;
        }
        out += character.text;
    }
    CloseRun(out);
}

bool TypeTextComponent::SkipTypeText() {
    _typeTextRoutine.Stop();
    if (!_onCompleteCallback) return false;
    // Written before the callback runs, so that the callback can still put something else into the
    // label.
    label->text = _finalText;
    FinishText();
    return true;
}

// The typing goes on: only a skip stops it. Without a callback the text thus still types and fades to its end.
void TypeTextComponent::FinishText() {
    // Taken out before it is called, so it runs once and may set a callback for the next text.
    const OnComplete complete = std::exchange(_onCompleteCallback, nullptr);
    if (!complete) return;
    // Must precede the call, or it could stop the fade of a text that the callback has just
    // started.
    isTween = false;
    complete();
}

std::string TypeTextComponent::ReplaceSpeed(std::string_view text) {
    std::string plain;
    for (size_t marker; (marker = text.find("[speed=")) != text.npos;) {
        plain += text.substr(0, marker);
        const size_t end = text.find(']', marker);
        // A marker without a closing bracket drops the rest of the text; "a[speed=2]b" becomes
        // "ab".
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
    }
    return plain.append(text);
}

std::string TypeTextComponent::getMainColor() const {
    const Color color = label ? label->color : Color();
    const auto digits = [](float channel) { return TransformNumberTo16X(Saturate<int>(channel * opaque)); };
    return "#" + digits(color.r) + digits(color.g) + digits(color.b);
}

std::string TypeTextComponent::getCharColorStr(std::string_view text, std::string_view colorStr, int alpha) {
    std::string run;
    OpenRun(run, colorStr, alpha);
    CloseRun(run.append(text));
    return run;
}

std::string TypeTextComponent::TransformNumberTo16X(int num) {
    // Two digits at any input, as the colour tag needs: 10 gives "0A", 300 gives "FF" and -5 gives
    // "00".
    return fmt::format("{:02X}", Clamp(num, 0, opaque));
}

namespace TypeTextComponentUtility {

void TypeText(Text& label, std::string_view text, float speed, float alphaSpeed,
              TypeTextComponent::OnComplete onComplete) {
    TypeTextComponent& typewriter = ComponentOf(label);
    typewriter.SetText(text, speed, alphaSpeed);
    // Set even when empty, which removes the callback of an earlier text.
    typewriter.SetOnComplete(std::move(onComplete));
}

void SetSpeedRatio(Text& label, float speedRatio) {
    ComponentOf(label).SetSpeedRatio(speedRatio);
}

bool IsSkippable(Text& label) {
    return ComponentOf(label).IsSkippable();
}

bool SkipTypeText(Text& label) {
    return ComponentOf(label).SkipTypeText();
}

}  // namespace TypeTextComponentUtility
}  // namespace horde
