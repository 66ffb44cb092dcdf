// Shared set-up of the framework core tests: an 80 x 25 headless screen, an
// application with a small menu bar and status line, and a tiny control that
// records what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/headless.h"
#include "tui/menus.h"
#include "tui/program.h"
#include "tui/statusLine.h"

// Program commands of the tests.
enum : unsigned short {
    cmAlpha = 200,
    cmBeta = 201,
    cmGamma = 202,
    cmDelta = 203,
    cmOmega = 204,
};

// A selectable control with a letter of its own (Alt+letter focuses it), a
// 2-byte data record, and an answer for valid() the test sets.
class TProbe : public TView {
public:
    TProbe(const TRect& bounds, char32_t aHot = 0, bool aTakesText = false)
        : TView(bounds), hot(aHot), takesText(aTakesText) {
        options |= ofSelectable | ofPostProcess;
    }

    void draw() override {
        TDrawBuffer b;
        b.moveChar(0, (state & sfFocused) ? U'*' : U'.', mapColor(1), size.x);
        writeLine(0, 0, size.x, size.y, b);
    }
    void handleEvent(TEvent& event) override {
        TView::handleEvent(event);
        if (event.what == evKeyDown) {
            if (owner->phase == phFocused && takesText && event.keyDown.keyCode == kbCharKey) {
                typed.push_back(event.keyDown.charCode);
                clearEvent(event);
            } else if (isHotKey(event, hot)) {
                focus();
                clearEvent(event);
            }
        }
    }
    void setState(unsigned short aState, bool enable) override {
        TView::setState(aState, enable);
        if (aState & sfFocused) drawView();
    }
    std::size_t dataSize() override { return 2; }
    void getData(void* rec) override { std::memcpy(rec, &value, 2); }
    void setData(const void* rec) override { std::memcpy(&value, rec, 2); }
    bool valid(unsigned short command) override {
        askedValid.push_back(command);
        if (command == cmCancel || command == cmValid || refuse == 0) return true;
        --refuse;
        focus();
        return false;
    }

    char32_t hot;
    bool takesText;
    unsigned short value = 0;
    int refuse = 0;  // how many more valid() calls refuse
    std::u32string typed;
    std::vector<unsigned short> askedValid;
};

// A default-button stand-in: Enter in the dialog (cmDefault) posts cmOK.
class TDefaultProbe : public TView {
public:
    explicit TDefaultProbe(const TRect& bounds, unsigned short aCommand = cmOK)
        : TView(bounds), command(aCommand) {
        eventMask |= evBroadcast;
    }
    void handleEvent(TEvent& event) override {
        TView::handleEvent(event);
        if (event.what == evBroadcast && event.message.command == cmDefault) {
            TEvent e = TEvent::command(command);
            putEvent(e);
            clearEvent(event);
        }
    }
    unsigned short command;
};

inline std::unique_ptr<TMenuBar> testMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(r, TMenu{
                                             TSubMenu("~F~irst", kbAltF,
                                                      {TMenuItem("~A~lpha...", cmAlpha, kbNoKey, 11, "  "),
                                                       TMenuItem("~B~eta", cmBeta, kbNoKey, 12), newLine(),
                                                       TMenuItem("~G~amma", cmGamma, kbAltG, 13, "Alt-G")}),
                                             TSubMenu("~S~econd", kbAltS,
                                                      {TMenuItem("~D~elta", cmDelta, kbNoKey, 14),
                                                       TMenuItem("Also ~D~", cmOmega, kbNoKey, 15)}),
                                         });
}

inline std::unique_ptr<TStatusLine> testStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    return std::make_unique<TStatusLine>(
        r, std::vector<TStatusDef>{
               TStatusDef(0, 0xFFFF,
                          {TStatusItem("", kbF10, cmMenu), TStatusItem("~F1~ Help", kbF1, cmHelp),
                           TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit)})});
}

// An application that keeps every command that reaches it unhandled.
class RecordingApp : public TApplication {
public:
    RecordingApp() : TApplication(&testStatusLine, &testMenuBar, &TProgram::initDeskTop) {}
    void handleEvent(TEvent& event) override {
        TApplication::handleEvent(event);
        if (event.what == evCommand) {
            commands.push_back(event.message.command);
            clearEvent(event);
        }
    }
    std::vector<unsigned short> commands;
};

class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        // Colour whatever NO_COLOR says, so that attributes are known.
        TProgram::appPalette = apColor;
        app.drawView();
    }
    ~CoreTest() override {
        TCommandSet all;
        all.enableAll();
        TView::setCommands(all);
    }

    // Runs the application's loop until the script is used up; returns the
    // commands that reached the application.
    std::vector<unsigned short> runApp() {
        app.run();
        return app.commands;
    }
    // A dialog at (x, y) on the desktop, w x h.
    static std::unique_ptr<TDialog> dialogAt(int x, int y, int w, int h, const char* title = "Test") {
        return std::make_unique<TDialog>(TRect(x, y, x + w, y + h), title);
    }
    // The screen position of a view's local point.
    static TPoint at(const TView* v, int x, int y) { return v->makeGlobal(TPoint{x, y}); }

    THeadlessScreen screen;
    RecordingApp app;
};
