// TButton: a push button that posts its command.
//
// Pressed by a click (released inside it), by Space or Enter while it has
// the focus, by Alt and its highlighted letter anywhere in the dialog (or
// the bare letter while the focused control takes no text), and, when it is
// the default button, by Enter anywhere in the dialog (the dialog broadcasts
// cmDefault). A focused button takes the default role from the bfDefault
// button while it has the focus. A button whose command is disabled is
// drawn greyed and cannot be pressed; it follows cmCommandSetChanged.
#pragma once

#include <string>
#include <string_view>

#include "tui/view.h"

enum : unsigned char {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,
    // Pressing broadcasts the command to the owner instead of posting it.
    bfBroadcast = 0x04,
};

class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string_view aTitle, unsigned short aCommand, unsigned char aFlags);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // Entries: 1 normal text, 2 default text, 3 focused text, 4 disabled
    // text, 5 normal hot letter, 6 default hot letter, 7 focused hot letter,
    // 8 shadow.
    const TPalette& getPalette() const override;
    void setState(unsigned short aState, bool enable) override;

    // Posts (or broadcasts) the command.
    virtual void press();
    // Draws the button raised, or pressed in (shifted right, no shadow).
    virtual void drawState(bool down);
    // A normal button takes (enable) or gives back the default role.
    void makeDefault(bool enable);

    std::string title;
    unsigned short command;
    unsigned char flags;
    // Whether Enter anywhere in the dialog presses this button now.
    bool amDefault;
};
