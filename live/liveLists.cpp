/*
 * Runs a modal dialog with a list box, OK and Cancel, and turns the way it ended into an index of
 * the caller's names. The items are copies that live on this function's stack, so the list is
 * detached from them before they go.
 */
#include "live/liveLists.h"

#include <algorithm>
#include <memory>

#include "base/collections.h"
#include "tui/button.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/listViewer.h"
#include "tui/program.h"
#include "tui/scrollBar.h"

int chooseFromList(const std::string& title, const std::string& label, const std::vector<std::string>& names,
                   unsigned short helpContext, int focused) {
    if (names.empty() || TProgram::deskTop == nullptr) return -1;
    TNSCollection<std::string> items;
    for (const std::string& n : names) items.insert(std::make_unique<std::string>(n));
    auto d = std::make_unique<TDialog>(TRect(15, 4, 65, 17), title);
    d->helpCtx = helpContext;
    d->options |= ofCentered;
    TButton* ok = d->insert(std::make_unique<TButton>(TRect(36, 4, 46, 6), "~O~K", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(36, 7, 46, 9), "~C~ancel", cmCancel, bfNormal));
    auto* bar = d->insert(std::make_unique<TScrollBar>(TRect(33, 3, 34, 11)));
    auto* list = d->insert(std::make_unique<TListBox>(TRect(3, 3, 33, 11), 1, bar));
    d->insert(std::make_unique<TLabel>(TRect(3, 2, 33, 3), label, list));
    list->newList(&items);
    // Needs the items in place, hence after newList. The clamp brings a start index out of range
    // to the nearest end: 9 among 4 names focuses 3.
    list->focusItem(std::clamp(focused, 0, static_cast<int>(names.size()) - 1));
    (void)ok;
    list->select();
    const unsigned short command = TProgram::deskTop->execView(d.get());
    // Read before the list is emptied, which could move the focus.
    const int chosen = list->focused;
    list->newList(nullptr);
    if (command == cmCancel || chosen < 0 || chosen >= static_cast<int>(names.size())) return -1;
    return chosen;
}
