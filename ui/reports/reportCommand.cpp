#include "ui/reports/reportCommand.h"

#include "ui/showResult.h"

#include <cstring>
#include <memory>

#include "base/notice.h"
#include "core/delivery/reportDelivery.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/keys.h"
#include "tui/program.h"
#include "tui/screen.h"
#include "tui/window.h"
#include "ui/controls/fileNameDialog.h"
#include "ui/reports/msg.h"

unsigned short askReportFileName(TDeskTop* owner, std::span<const unsigned short> options,
                                 std::string& fileName) {
    fileName.clear();
    // A vector too short to hold the File entry counts as File not chosen; the name is then empty
    // and the command goes on.
    if (options.size() <= destFile || options[destFile] != 1) return cmOK;
    return getFileName(owner, fileName);
}

unsigned short runReportOptions(TDeskTop* owner, TDialog& dialog, TView* destinations, void* record) {
    destinations->select();
    unsigned short command = owner->execView(&dialog);
    while (command != cmCancel) {
        dialog.getData(record);
        unsigned short chosen = 0;
        // Copies the leading 16 bits because the record's real type is unknown here.
        std::memcpy(&chosen, record, sizeof chosen);
        if (chosen != 0) break;
        messageBox(noDestinationMessage, mfInformation | mfOKButton);
        destinations->select();
        command = owner->execView(&dialog);
    }
    return command;
}

namespace {

// Takes the notice off the desktop however the maker leaves.
class noticeOnDesk {
public:
    // 29 columns by 4 rows, exactly the box that msg draws.
    explicit noticeOnDesk(TDeskTop* owner)
        : owner_(owner), notice_(owner->insert(std::make_unique<msg>(TRect(25, 10, 54, 14)))) {}
    ~noticeOnDesk() { owner_->destroy(notice_); }
    noticeOnDesk(const noticeOnDesk&) = delete;
    noticeOnDesk& operator=(const noticeOnDesk&) = delete;

private:
    TDeskTop* owner_;
    msg* notice_;
};

// A click on the close icon of the window in front: the printing stops, and
// the window stays.
bool onCloseIcon(TDeskTop* owner, const TEvent& event) {
    if (event.what != evMouseDown || event.mouse.buttons != mbLeftButton) return false;
    TView* front = owner->firstThat([](TView* v) {
        const auto* w = dynamic_cast<const TWindow*>(v);
        return w != nullptr && (w->state & sfVisible) && (w->flags & wfClose);
    });
    if (front == nullptr) return false;
    const TPoint at = front->makeLocal(event.mouse.where);
    return at.y == 0 && at.x >= TFrame::closeIconX && at.x <= TFrame::closeIconX + 2;
}

// Whether the user has asked, since the last look, to stop the printing that
// keeps the report waiting: Esc, or the close icon, as they close a window
// or a dialog anywhere else. Everything else typed or clicked meanwhile
// waits for the event loop, in the order it came.
bool printCancelAsked(TDeskTop* owner) {
    TScreen* screen = TScreen::current();
    if (screen == nullptr) return false;
    while (true) {
        TEvent event;
        screen->getEvent(event, 0);
        // A button held down gives a repeat at every read: that is no input
        // to keep, and the look ends there.
        if (event.what == evNothing || event.what == evInputEnd || event.what == evMouseAuto) return false;
        if ((event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
            (event.what == evCommand &&
             (event.message.command == cmCancel || event.message.command == cmClose)) ||
            onCloseIcon(owner, event))
            return true;
        if (TProgram::application != nullptr) TProgram::application->putEvent(event);
    }
}

// The printing's question for the time the notice is shown.
class printWatch {
public:
    explicit printWatch(TDeskTop* owner)
        : previous_(setPrintCancelCheck([owner] { return printCancelAsked(owner); })) {}
    ~printWatch() { setPrintCancelCheck(previous_); }
    printWatch(const printWatch&) = delete;
    printWatch& operator=(const printWatch&) = delete;

private:
    printCancelCheck previous_;
};

}  // namespace

int makeWithNotice(TDeskTop* owner, const std::function<opResult(const noticePresenter&)>& make) {
    const noticeOnDesk notice(owner);
    const printWatch watch(owner);
    return make(showNotice).status();
}
