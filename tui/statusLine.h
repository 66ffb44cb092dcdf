// The status line: key bindings shown on the bottom row.
//
//   std::make_unique<TStatusLine>(r, std::vector<TStatusDef>{
//       TStatusDef(0, 0xFFFF, {
//           TStatusItem("", kbF10, cmMenu),            // no text: a key only
//           TStatusItem("~F1~ Help", kbF1, cmHelp),
//           TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit),
//       }),
//   });
//
// The items shown and answered are those of the first definition whose
// range holds the current help context. The application gives key events
// to the status line before anyone else (also inside modal loops): a key of
// an item whose command is enabled becomes that command. A click on an item
// posts its command. Items of disabled commands are greyed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/view.h"

struct TStatusItem {
    TStatusItem(std::string_view aText, unsigned short aKeyCode, unsigned short aCommand)
        : text(aText), keyCode(aKeyCode), command(aCommand) {}
    std::string text;  // with ~hot~ marks; empty: not shown
    unsigned short keyCode;
    unsigned short command;
};

struct TStatusDef {
    TStatusDef(unsigned short aMin, unsigned short aMax, std::vector<TStatusItem> aItems)
        : min(aMin), max(aMax), items(std::move(aItems)) {}
    unsigned short min;
    unsigned short max;
    std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;
    // Text shown after the items for a help context (empty by default).
    virtual std::string hint(unsigned short aHelpCtx);
    // Follows the help context of the focused view; redraws on a change.
    void update();
    // The items in force now.
    const std::vector<TStatusItem>& items() const;
    // Turns a key of an enabled item into its command; true if it did.
    bool translateKey(TEvent& event);

    std::vector<TStatusDef> defs;
    unsigned short currentCtx = 0;

private:
    const TStatusItem* itemAt(int x) const;
    const TStatusItem* pressed_ = nullptr;
};
