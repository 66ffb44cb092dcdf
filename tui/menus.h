// Menu bar and menu boxes, built from plain lists:
//
//   auto bar = std::make_unique<TMenuBar>(r, TMenu{
//       TSubMenu("~T~eam", kbAltT, {
//           TMenuItem("~S~elect...", cmSelectTeam, kbNoKey, 11, "  "),
//           newLine(),
//           TMenuItem("E~x~it", cmQuit, kbNoKey, 21, "Alt-X"),
//       }),
//       TSubMenu("~H~elp", kbAltH, {...}),
//   });
//
// Alt plus a submenu's hot letter opens it from anywhere outside a modal
// dialog; cmMenu (F10 in the status line) puts the highlight on the bar.
// In an open menu: arrows move (skipping separators), Enter or an item's hot
// letter chooses, Esc closes one level, Left/Right go to the neighbouring
// submenu; the mouse can click or drag. A menu opens with the item chosen in
// it last highlighted (the first item before any). An item whose command is
// disabled is shown greyed: it can be highlighted (in the "selected
// disabled" colour; F1 then shows its own help, which says when it becomes
// available), but Enter, a click or its letter do not choose it. A chosen
// item's command is posted as an evCommand event.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tui/view.h"

struct TMenuItem {
    TMenuItem() = default;
    TMenuItem(std::string_view aName, unsigned short aCommand, unsigned short aKeyCode,
              unsigned short aHelpCtx = hcNoContext, std::string_view aKeyText = {})
        : name(aName), command(aCommand), keyCode(aKeyCode), helpCtx(aHelpCtx), keyText(aKeyText) {}

    bool isSeparator() const { return name.empty(); }
    bool isSubMenu() const { return subMenu; }

    std::string name;  // with ~hot~ marks; empty for a separator
    unsigned short command = 0;
    unsigned short keyCode = kbNoKey;  // a hot key of its own, answered while no menu is open
    unsigned short helpCtx = hcNoContext;
    std::string keyText;  // shown at the right of the item
    bool subMenu = false;
    std::vector<TMenuItem> items;  // of a submenu
    int lastChosen = -1;           // of a submenu: the item chosen in it last, -1 before any
};

// A submenu entry of a bar or of another menu.
struct TSubMenu : TMenuItem {
    TSubMenu(std::string_view aName, unsigned short aKeyCode, std::vector<TMenuItem> aItems,
             unsigned short aHelpCtx = hcNoContext) {
        name = aName;
        keyCode = aKeyCode;
        helpCtx = aHelpCtx;
        subMenu = true;
        items = std::move(aItems);
    }
};

// A separator line.
inline TMenuItem newLine() { return TMenuItem(); }

struct TMenu {
    TMenu() = default;
    TMenu(std::initializer_list<TMenuItem> aItems) : items(aItems) {}
    explicit TMenu(std::vector<TMenuItem> aItems) : items(std::move(aItems)) {}
    std::vector<TMenuItem> items;
};

class TMenuBox;

// What a menu level's loop ended with.
struct TMenuResult {
    enum Kind { Chosen, Cancelled, Left, Right, CloseAll, Reroute } kind = CloseAll;
    unsigned short command = 0;
    TEvent event;  // Reroute: an event for the level above (a click on the bar, an Alt key)
};

class TMenuView : public TView {
public:
    TMenuView(const TRect& bounds, TMenu aMenu, TMenuView* aParent = nullptr);

    const TPalette& getPalette() const override;
    unsigned short getHelpCtx() override;
    // Whether an item can be chosen now: not a separator, and its command
    // enabled (a submenu is always enabled).
    static bool itemEnabled(const TMenuItem& item);
    // The item whose own hot key is keyCode, searched through submenus.
    const TMenuItem* findHotKey(const std::vector<TMenuItem>& items, unsigned short keyCode) const;

    TMenu menu;
    TMenuView* parentMenu;
    int current = -1;  // highlighted item, -1 for none

    // The menu view running its loop now (for help contexts), or null.
    static TMenuView* active;
};

class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, TMenu aMenu);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // Runs the menu with the highlight on item `start`, opening its submenu
    // when `open`; returns the chosen command (0 for none) without posting it.
    unsigned short executeMenu(int start, bool open, const TEvent* mouseStart = nullptr);
    // Column where item i's title starts.
    int itemX(int i) const;
    int itemAt(TPoint local) const;

private:
    struct Loop;  // the state of one executeMenu
    // The loop's steps: the open submenu's run, then one per kind of event.
    void runSubMenu(Loop& loop);
    bool reroute(Loop& loop, const TEvent& e);
    void dispatch(Loop& loop, TEvent& e);
    void keyDown(Loop& loop, const TEvent& e);
    void letterKey(Loop& loop, const TEvent& e);
    void mouseDown(Loop& loop, const TEvent& e);
    // Opens item i's submenu or ends with its command.
    void enterItem(Loop& loop, int i);
    // Moves the highlight to the neighbouring title, round the ends.
    void stepTitle(int dir);
    // The title whose hot letter is c, -1 for none.
    int titleWithHotKey(char32_t c) const;
};

class TMenuBox : public TMenuView {
public:
    // bounds: where the box may go; it sizes itself to its items. The box
    // shows `source`'s items and keeps there which one was chosen last.
    TMenuBox(const TRect& bounds, TMenuItem& source, TMenuView* aParent);

    void draw() override;
    // The box's own loop; the box must be inserted in a group.
    TMenuResult run(const TEvent* mouseStart);
    int itemAt(TPoint local) const;
    static TRect boxBounds(const TRect& bounds, const TMenu& m);

private:
    // The loop's steps, one per kind of event: each returns true when the
    // loop ends, with result_ filled in.
    bool dispatch(TEvent& e);
    bool mouseEvent(const TEvent& e);
    bool mouseOutside(const TEvent& e);
    bool keyDown(const TEvent& e);
    bool rightKey();
    bool letterKey(const TEvent& e);
    bool commandEvent(TEvent& e);
    // Opens item i's nested menu or ends with its command.
    bool choose(int i);
    bool finish(TMenuResult::Kind kind);
    bool finish(TMenuResult::Kind kind, const TEvent& e);

    // An item that can be chosen now (not greyed, no separator).
    bool selectable(int i) const;
    // An item the highlight may rest on: any but a separator.
    bool highlightable(int i) const;
    // The next highlightable item from `from` in direction dir.
    int nextHighlightable(int from, int dir) const;
    void highlight(int i);
    bool overParent(const TEvent& e) const;
    // A drag outside the box that has reached another title of the bar.
    bool dragReachesOtherTitle(const TEvent& e) const;

    TMenuItem* source_;
    bool tracking_ = false;  // following a press of the mouse button
    TMenuResult result_;
};
