// TInputLine: a one-line text field.
//
// It holds at most maxLen - 1 characters (code points) of UTF-8 text in
// `data`. Keys: Left, Right, Home, End, Ctrl-Left/Ctrl-Right (by word),
// Shift with those keys to select, Backspace, Del, Ins (insert / overwrite),
// Ctrl-Y (clear the line). Typing replaces a selected text. When the text is
// wider than the field it scrolls sideways; arrows at the ends show that
// more text lies beyond. Taking the focus selects the whole text, so typing
// replaces it. A click places the cursor, a drag selects, a double click
// selects everything.
//
// Its data record is the NUL-terminated UTF-8 text in inputLineDataSize(maxLen)
// bytes (room for maxLen - 1 characters of up to 4 bytes each).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tui/view.h"

inline constexpr std::size_t inputLineDataSize(int maxLen) {
    return maxLen > 1 ? 4 * static_cast<std::size_t>(maxLen - 1) + 1 : 1;
}

class TInputLine : public TView {
public:
    TInputLine(const TRect& bounds, int aMaxLen);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // Entries: 1 text when passive, 2 text when focused, 3 selected text,
    // 4 arrows.
    const TPalette& getPalette() const override;
    void setState(unsigned short aState, bool enable) override;

    std::size_t dataSize() override;
    void getData(void* rec) override;
    // Reads the NUL-terminated text of the record (text that is not valid
    // UTF-8 is read as code page 437), cut to the limit.
    void setData(const void* rec) override;

    // Puts the text in (cut to the limit). The whole text ends up selected
    // when the line has the focus; otherwise the start of the text shows.
    virtual void setText(std::string_view text);
    // Selects the whole text with the cursor at its end (enable), or
    // nothing with the cursor at the start.
    void selectAll(bool enable);
    // The most characters the line holds: maxLen - 1.
    int maxChars() const { return maxLen > 1 ? maxLen - 1 : 0; }
    // Number of characters (code points) now in the line.
    int length() const;

    std::string data;
    int maxLen;
    // Positions in characters: cursor, first shown, selection [selStart, selEnd).
    int curPos = 0;
    int firstPos = 0;
    int selStart = 0;
    int selEnd = 0;

protected:
    // Whether a typed character may go into the line; a derived line may
    // narrow it (the default takes every printable character).
    virtual bool acceptChar(char32_t c) const;
    // Removes the selected text; false when nothing was selected.
    bool deleteSelect();
    // Inserts (or, in overwrite mode, replaces with) c at the cursor, as far
    // as the limit allows; false when it did not fit.
    bool insertChar(char32_t c);
    // Keeps the cursor inside the shown part and uses free room on the right.
    void adjustFirst();
    // The character position under a mouse event.
    int mousePos(const TEvent& event) const;

private:
    // The steps of handleEvent: a press (and the drag that follows), a key
    // that moves the cursor, a key that edits; the keys answer whether they
    // were theirs.
    void mouseDown(TEvent& event);
    void dragTo(const TEvent& event);
    bool cursorKey(unsigned short keyCode);
    bool editKey(const TEvent& event);
    // Moves the cursor; with extend the selection runs from the anchor.
    void moveCursor(int p, bool extend);

    int anchor_ = 0;  // fixed end of a selection made with Shift or the mouse
};
