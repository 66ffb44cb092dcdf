// The framework's own commands and the set of enabled commands.
//
// Commands are 16-bit values. The framework's stay below 100 or at 50000 and
// above, so they never clash with a program's own (which start at 100).
// Commands 0-255 in classic frameworks could not be disabled; here every
// command can be, but the framework never disables its own.
#pragma once

#include <bitset>
#include <initializer_list>

#include "base/notice.h"  // cmOK, cmCancel, cmYes, cmNo

enum : unsigned short {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    // cmOK 10, cmCancel 11, cmYes 12, cmNo 13 come from base/notice.h.
    cmDefault = 14,

    // Broadcasts.
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmCommandSetChanged = 52,
    cmScrollBarChanged = 53,
    cmScrollBarClicked = 54,
    cmSelectWindowNum = 55,
    cmListItemSelected = 56,
    cmGrabDefault = 61,
    cmReleaseDefault = 62,
    // Sent to the application after the screen changed size.
    cmScreenChanged = 63,
};

class TCommandSet {
public:
    TCommandSet() = default;
    TCommandSet(std::initializer_list<unsigned short> cmds) {
        for (unsigned short c : cmds) bits_.set(c);
    }

    bool has(unsigned short cmd) const { return bits_.test(cmd); }
    bool isEmpty() const { return bits_.none(); }
    void enableCmd(unsigned short cmd) { bits_.set(cmd); }
    void disableCmd(unsigned short cmd) { bits_.reset(cmd); }
    void enableCmd(const TCommandSet& s) { bits_ |= s.bits_; }
    void disableCmd(const TCommandSet& s) { bits_ &= ~s.bits_; }
    void enableAll() { bits_.set(); }

    TCommandSet& operator+=(unsigned short cmd) {
        enableCmd(cmd);
        return *this;
    }
    TCommandSet& operator-=(unsigned short cmd) {
        disableCmd(cmd);
        return *this;
    }
    TCommandSet& operator+=(const TCommandSet& s) {
        enableCmd(s);
        return *this;
    }
    TCommandSet& operator-=(const TCommandSet& s) {
        disableCmd(s);
        return *this;
    }
    friend TCommandSet operator&(const TCommandSet& a, const TCommandSet& b) {
        TCommandSet r;
        r.bits_ = a.bits_ & b.bits_;
        return r;
    }
    friend TCommandSet operator|(const TCommandSet& a, const TCommandSet& b) {
        TCommandSet r;
        r.bits_ = a.bits_ | b.bits_;
        return r;
    }
    friend bool operator==(const TCommandSet& a, const TCommandSet& b) { return a.bits_ == b.bits_; }

private:
    std::bitset<65536> bits_;
};
