/// What the editor's panels share: their colours, their messages, and the filling of their widgets.
#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/scroll/UIInfiniteTable.h"

namespace horde::EditorPanels {

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color red{1, 0, 0, 1};

inline constexpr std::string_view badInput = "输入格式不正确";

/// The background of a monster or a base group in its list.
Color RowColor(bool selected);

/// Every message, good news too, goes to the error log and to the terminal.
void Report(std::string_view message);

/// These report a text that is no such number.
std::optional<float> ReadDecimal(std::string_view text);
std::optional<int> ReadWhole(std::string_view text);

void SetShown(const Component& widget, bool shown);
/// Green for a view or a mode that is on.
void SetLit(const Button& button, bool lit);
void SetHeight(const Component& widget, float height);

/// A list or map that a file gave as null comes to exist with its first entry.
template <class Container>
Container& EnsureMade(std::shared_ptr<Container>& container) {
    if (!container) container = std::make_shared<Container>();
    return *container;
}

/// Leaves `count` clones of `item` in the container. Those that are there stay, so that the press which ends one edit
/// can still begin the next.
void SetItemCount(GridLayout& container, const Node& item, size_t count);

/// Shows `count` clones of `item`, which `show(clone, index)` fills in.
template <class Item, class Show>
void ShowItems(GridLayout& container, const Item& item, size_t count, const Show& show) {
    SetItemCount(container, item.GetNode(), count);
    const Node& parent = container.GetNode();
    for (int index = 0; index < parent.ChildCount(); ++index) show(parent.Child(index).GetComponent<Item>(), index);
    container.Arrange();
}

/// Binds a recycling list to the records as they are now. Each row has an `Item`, with `UpdateView(record)`.
template <class Item, class Record>
void ShowRows(UIInfiniteTable& list, const std::vector<Record>& records) {
    list.onReposition = [records](Node& row, int dataIndex, int) {
        row.GetComponent<Item>().UpdateView(records.at(dataIndex));
    };
    // A reset deals the rows out anew, which would hand a field that has just been pressed to another record.
    if (list.TableDataCount() == std::ssize(records)) {
        list.RebindRows();
    } else {
        list.SetResetData(static_cast<int>(records.size()));
    }
}

}  // namespace horde::EditorPanels
