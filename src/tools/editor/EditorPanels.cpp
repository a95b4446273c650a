/*
 * Small stateless helpers through which the panels report problems, read typed numbers and adjust
 * widgets.
 */
#include "tools/editor/EditorPanels.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "framework/Debug.h"

namespace horde::EditorPanels {
namespace {

// Hands the number on unchanged, so a caller still sees that there is none and decides what to do,
// but need not report it again.
template <class Number>
std::optional<Number> ReportIfNone(std::optional<Number> number) {
    if (!number) Report(badInput);
    return number;
}

}  // namespace

Color RowColor(bool selected) {
    return selected ? Color{1, 1, 0, 1} : Color{0.9f, 0.7f, 0.7f, 1};
}

void Report(std::string_view message) {
    Log(LogKind::Error, message);  // first, since a full disk fails the log file too
    Debug::LogError(message);
}

std::optional<float> ReadDecimal(std::string_view text) {
    return ReportIfNone(ParseFloat(text));
}

std::optional<int> ReadWhole(std::string_view text) {
    return ReportIfNone(ParseInt(text));
}

void SetShown(const Component& widget, bool shown) {
    widget.GetNode().SetActive(shown);
}

void SetLit(const Button& button, bool lit) {
    button.GetNode().GetComponent<Image>().color = lit ? green : white;
}

void SetHeight(const Component& widget, float height) {
    auto& rect = widget.GetNode().GetComponent<RectTransform>();
    rect.SetSize({rect.Size().x, height});
}

// Removes from the end, so the first clones survive: going from 5 to 3 destroys the last two. The
// destruction has to be immediate, because the loop counts the children again each time. The
// container must hold nothing but these clones, as every child is counted.
void SetItemCount(GridLayout& container, const Node& item, size_t count) {
    Node& parent = container.GetNode();
    while (parent.Children().size() > count) parent.Children().back()->DestroyNow();
    while (parent.Children().size() < count) Clone(item, &parent);
}

}  // namespace horde::EditorPanels
