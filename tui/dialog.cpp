/*
 * Turns keys into queued events and closing commands into the end of a modal loop. Esc does not
 * close the dialog directly: its cmCancel comes back through handleEvent as an evCommand and only
 * then reaches endModal.
 */
#include "tui/dialog.h"

TDialog::TDialog(const TRect& bounds, std::string_view aTitle) : TWindow(bounds, aTitle, wnNoNumber) {
    growMode = 0;
    flags = wfMove | wfClose;
}

const TPalette& TDialog::getPalette() const { return palettes::grayDialog(); }

void TDialog::handleEvent(TEvent& event) {
    // The base class goes first; once it has cleared the event, no case below applies.
    TWindow::handleEvent(event);
    switch (event.what) {
        case evKeyDown:
            if (event.keyDown.keyCode == kbEsc) {
                TEvent e = TEvent::command(cmCancel);
                putEvent(e);
                clearEvent(event);
            } else if (event.keyDown.keyCode == kbEnter) {
                TEvent e;
                e.what = evBroadcast;
                e.message.command = cmDefault;
                putEvent(e);
                clearEvent(event);
            }
            break;
        case evCommand:
            switch (event.message.command) {
                case cmOK:
                case cmCancel:
                case cmYes:
                case cmNo:
                    // Outside a modal loop these commands are not cleared, so whoever sees the
                    // event next can still act on them.
                    if (state & sfModal) {
                        endModal(event.message.command);
                        clearEvent(event);
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

bool TDialog::valid(unsigned short command) {
    if (command == cmCancel) return true;
    return TGroup::valid(command);
}
