// History lists of input lines: the texts entered before in lines of the
// same history id, most recent first, offered by a small icon beside the
// line.
//
//   [/home/coach/season         ]▐↓▌
//
// Down in the linked input line, or a click on the icon, opens a list of
// the texts below the line; Enter, a click or a double click puts the chosen
// text into the line, Esc leaves it as it was. An empty history opens
// nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/listViewer.h"
#include "tui/view.h"
#include "tui/window.h"

class TInputLine;

// The texts of one history id, most recent first. Adding a text that is
// there already moves it to the front; empty texts are not kept; the
// oldest go beyond historyLimit entries.
inline constexpr int historyLimit = 20;
void historyAdd(unsigned short id, std::string_view text);
int historyCount(unsigned short id);
std::string historyStr(unsigned short id, int index);
// The texts of one history, most recent first, and the same put back: a
// caller that takes back what a dialog did (a directory it moved to and had
// to leave again) restores the history as it was.
std::vector<std::string> historyEntries(unsigned short id);
void setHistoryEntries(unsigned short id, std::vector<std::string> entries);
// Forgets every history (tests).
void historyClear();

class THistory : public TView {
public:
    THistory(const TRect& bounds, TInputLine* aLink, unsigned short aHistoryId);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // Entries: 1 arrow, 2 sides.
    const TPalette& getPalette() const override;

    // Opens the list below the linked line; true when a text was chosen
    // and put into the line.
    bool openList();

    TInputLine* link;
    unsigned short historyId;
};

// The list of a history, shown in a small window of its own.
class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* aVScrollBar, unsigned short aHistoryId);

    const TPalette& getPalette() const override;
    std::string getText(int item) override;
    void handleEvent(TEvent& event) override;

    unsigned short historyId;

protected:
    void mouseReleased(int item) override;
};

class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, unsigned short aHistoryId);

    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // The text of the focused entry.
    std::string selection() const;

    THistoryViewer* viewer = nullptr;
};
