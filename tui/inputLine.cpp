/*
 * Stores the text as UTF-8 but edits it as UTF-32, so that cursor, scroll and selection positions
 * count characters, not bytes. A key goes from handleEvent to cursorKey and, if not taken there,
 * to editKey; these change the text, cursor and selection, and handleEvent then lets adjustFirst
 * correct the scrolling and redraws. A mouse press stays in mouseDown, which feeds dragTo until
 * the button is released. Records come in through setData, recordText and setText, and go out
 * through getData.
 */
#include "tui/inputLine.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"

namespace {

constexpr char32_t leftArrow = U'\u25C4';
constexpr char32_t rightArrow = U'\u25BA';

bool isWordChar(char32_t c) { return c != U' ' && c != U'\t'; }

// The start of the word before position p (over blanks first).
int wordLeft(const std::u32string& text, int p) {
    while (p > 0 && !isWordChar(text[static_cast<std::size_t>(p - 1)])) --p;
    while (p > 0 && isWordChar(text[static_cast<std::size_t>(p - 1)])) --p;
    // In "ab cd " from position 6 the first loop stops at 5, after the d, and the second at 3, the
    // start of cd. At position 0 neither loop runs.
    return p;
}

// The start of the word after position p (over the rest of this word and
// the blanks after it).
int wordRight(const std::u32string& text, int p) {
    const int len = static_cast<int>(text.size());
    while (p < len && isWordChar(text[static_cast<std::size_t>(p)])) ++p;
    while (p < len && !isWordChar(text[static_cast<std::size_t>(p)])) ++p;
    // In "ab cd" from position 0 the first loop stops at 2 and the second at 3, the start of cd.
    // In the last word the result is the text length.
    return p;
}

// The text of a data record: UTF-8 when the bytes are valid UTF-8,
// otherwise their code page 437 reading (records filled by older code).
std::string recordText(std::string_view bytes) {
    const std::u32string decoded = utf8ToU32(bytes);
    // Bytes count as UTF-8 only if decoding and encoding them again gives back exactly the same
    // bytes.
    if (u32ToUtf8(decoded) == bytes) return std::string(bytes);
    std::string out;
    for (char c : bytes) appendUtf8(out, cp437ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int aMaxLen) : TView(bounds), maxLen(aMaxLen) {
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick;
}

const TPalette& TInputLine::getPalette() const {
    static const TPalette p{19, 19, 20, 21};
    return p;
}

int TInputLine::length() const { return utf8Length(data); }

void TInputLine::draw() {
    const std::u32string text = utf8ToU32(data);
    const int len = static_cast<int>(text.size());
    // The first and last columns are kept for the arrows, so the text begins in column 1.
    const int shown = std::max(size.x - 2, 0);
    const unsigned char color = mapColor((state & sfFocused) ? 2 : 1);
    const unsigned char arrows = mapColor(4);
    TDrawBuffer b;
    b.moveChar(0, U' ', color, size.x);
    const int first = std::clamp(firstPos, 0, len);
    for (int i = 0; i < shown && first + i < len; ++i)
        b.moveChar(1 + i, text[static_cast<std::size_t>(first + i)], 0, 1);
    if (state & sfSelected) {
        // The selection is turned into columns of the visible part. With first 4, 5 characters
        // shown and a selection from 2 to 9, l is 0 and r is 5, so the whole visible part is
        // coloured.
        const int l = std::clamp(selStart - first, 0, shown);
        const int r = std::clamp(selEnd - first, 0, shown);
        if (l < r) {
            const unsigned char sel = mapColor(3);
            for (int i = l; i < r; ++i) b.putAttribute(1 + i, sel);
        }
    }
    if (size.x >= 2) {
        if (first > 0) b.moveChar(0, leftArrow, arrows, 1);
        if (len - first > shown) b.moveChar(size.x - 1, rightArrow, arrows, 1);
    }
    writeLine(0, 0, size.x, size.y, b);
    setCursor(curPos - first + 1, 0);
}

void TInputLine::adjustFirst() {
    const int len = length();
    const int shown = std::max(size.x - 2, 1);
    curPos = std::clamp(curPos, 0, len);
    if (firstPos > curPos) firstPos = curPos;
    // The cursor may stand on the column just after the text area, so a
    // text that fills the field exactly needs no scrolling.
    if (firstPos < curPos - shown) firstPos = curPos - shown;
    // After a deletion this pulls the text back to the right. With 10 columns shown, firstPos 15
    // and a text cut to 12 characters with the cursor at its end, firstPos ends up at 2.
    if (firstPos > len - shown) firstPos = std::max(len - shown, 0);
    if (firstPos < 0) firstPos = 0;
}

void TInputLine::selectAll(bool enable) {
    selStart = 0;
    curPos = selEnd = enable ? length() : 0;
    // The anchor at 0 lets Shift keys shrink the full selection from its end: in a 5-character
    // text Shift-Left then leaves 0 to 4 selected.
    anchor_ = 0;
    firstPos = 0;
    adjustFirst();
    drawView();
}

void TInputLine::setText(std::string_view text) {
    std::u32string chars = utf8ToU32(text);
    // The cut is made on characters, before encoding, so it cannot split a multi-byte one.
    if (chars.size() > static_cast<std::size_t>(maxChars()))
        chars.resize(static_cast<std::size_t>(maxChars()));
    data = u32ToUtf8(chars);
    selectAll((state & sfSelected) != 0);
}

bool TInputLine::acceptChar(char32_t c) const { return typableChar(c); }

bool TInputLine::deleteSelect() {
    // Equal ends mean that nothing is selected. The false result tells Backspace and Del to remove
    // a single character instead.
    if (selStart >= selEnd) return false;
    std::u32string text = utf8ToU32(data);
    const int len = static_cast<int>(text.size());
    const int l = std::clamp(selStart, 0, len);
    const int r = std::clamp(selEnd, 0, len);
    text.erase(static_cast<std::size_t>(l), static_cast<std::size_t>(r - l));
    data = u32ToUtf8(text);
    curPos = l;
    selStart = selEnd = 0;
    return true;
}

bool TInputLine::insertChar(char32_t c) {
    std::u32string text = utf8ToU32(data);
    const int len = static_cast<int>(text.size());
    curPos = std::clamp(curPos, 0, len);
    // With sfCursorIns set the character under the cursor is replaced, which works even in a full
    // line. At the end of the text there is nothing to replace, so the character is inserted and
    // the limit applies.
    if ((state & sfCursorIns) && curPos < len) {
        text[static_cast<std::size_t>(curPos)] = c;
    } else {
        if (len >= maxChars()) return false;
        text.insert(text.begin() + curPos, c);
    }
    data = u32ToUtf8(text);
    ++curPos;
    return true;
}

int TInputLine::mousePos(const TEvent& event) const {
    const TPoint mouse = makeLocal(event.mouse.where);
    // Column 1 shows the character at firstPos, so with firstPos 4 a click in column 3 gives
    // position 6. Anything left of column 1 counts as column 1, and a click past the text gives
    // its end.
    const int x = std::max(mouse.x, 1);
    return std::clamp(x + firstPos - 1, 0, length());
}

void TInputLine::setState(unsigned short aState, bool enable) {
    // The base call comes first because the selecting and drawing below read the updated state.
    TView::setState(aState, enable);
    if ((aState & sfSelected) || ((aState & sfActive) && (state & sfSelected)))
        selectAll(enable);
    else if (aState & sfFocused)
        drawView();
}

void TInputLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!(state & sfSelected)) return;
    if (event.what == evMouseDown) {
        mouseDown(event);
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown) return;
    // A key that neither method takes stays uncleared for other views; Down is one, and the
    // history icon relies on that.
    if (!cursorKey(event.keyDown.keyCode) && !editKey(event)) return;
    adjustFirst();
    drawView();
    clearEvent(event);
}

void TInputLine::mouseDown(TEvent& event) {
    if (event.mouse.doubleClick) {
        selectAll(true);
        return;
    }
    // The pressed position becomes the fixed end of a drag; until the mouse moves, the selection
    // is empty.
    anchor_ = curPos = mousePos(event);
    selStart = selEnd = curPos;
    adjustFirst();
    drawView();
    while (mouseEvent(event, evMouseMove | evMouseAuto)) dragTo(event);
}

void TInputLine::dragTo(const TEvent& event) {
    const TPoint mouse = makeLocal(event.mouse.where);
    // Held beyond either end, the text scrolls that way.
    if (event.what == evMouseAuto) {
        // Scrolling comes before mousePos so that the cursor follows the new firstPos. In a
        // 12-column field with firstPos 3 and a 20-character text, holding the mouse at column 11
        // makes firstPos 4 and the cursor position 14.
        if (mouse.x < 1 && firstPos > 0) --firstPos;
        if (mouse.x >= size.x - 1 && firstPos + size.x - 2 < length()) ++firstPos;
    }
    curPos = mousePos(event);
    selStart = std::min(anchor_, curPos);
    selEnd = std::max(anchor_, curPos);
    adjustFirst();
    drawView();
}

bool TInputLine::cursorKey(unsigned short keyCode) {
    // The moves are held between 0 and this length. A key at either end still counts as handled,
    // so it does not travel on to other views.
    const int len = length();
    switch (keyCode) {
        case kbLeft:
            moveCursor(std::max(curPos - 1, 0), false);
            return true;
        case kbRight:
            moveCursor(std::min(curPos + 1, len), false);
            return true;
        case kbHome:
            moveCursor(0, false);
            return true;
        case kbEnd:
            moveCursor(len, false);
            return true;
        case kbCtrlLeft:
            moveCursor(wordLeft(utf8ToU32(data), curPos), false);
            return true;
        case kbCtrlRight:
            moveCursor(wordRight(utf8ToU32(data), curPos), false);
            return true;
        case kbShiftLeft:
            moveCursor(std::max(curPos - 1, 0), true);
            return true;
        case kbShiftRight:
            moveCursor(std::min(curPos + 1, len), true);
            return true;
        case kbShiftHome:
            moveCursor(0, true);
            return true;
        case kbShiftEnd:
            moveCursor(len, true);
            return true;
        default:
            return false;
    }
}

bool TInputLine::editKey(const TEvent& event) {
    switch (event.keyDown.keyCode) {
        case kbBack:
            // A selection is removed as a whole; only without one does the character before the
            // cursor go.
            if (!deleteSelect() && curPos > 0) {
                std::u32string t = utf8ToU32(data);
                t.erase(static_cast<std::size_t>(curPos - 1), 1);
                data = u32ToUtf8(t);
                --curPos;
            }
            return true;
        case kbDel:
            if (!deleteSelect() && curPos < length()) {
                std::u32string t = utf8ToU32(data);
                t.erase(static_cast<std::size_t>(curPos), 1);
                data = u32ToUtf8(t);
            }
            return true;
        case kbIns:
            setState(sfCursorIns, !(state & sfCursorIns));
            return true;
        case kbCtrlY:
            data.clear();
            curPos = 0;
            selStart = selEnd = 0;
            return true;
        case kbCharKey:
            // A refused character leaves the text and the selection untouched, and the event stays
            // uncleared.
            if (!acceptChar(event.keyDown.charCode)) return false;
            // Deleting first makes room in a full line and puts the cursor where the selection
            // began.
            deleteSelect();
            insertChar(event.keyDown.charCode);
            return true;
        default:
            return false;
    }
}

void TInputLine::moveCursor(int p, bool extend) {
    if (extend) {
        // The anchor is set only when a selection starts. From position 3, Shift-Right twice
        // selects 3 to 5; Shift-Left twice then shrinks it to nothing, and the next step anchors
        // at 3 again.
        if (selStart >= selEnd) anchor_ = curPos;
        curPos = p;
        selStart = std::min(anchor_, curPos);
        selEnd = std::max(anchor_, curPos);
    } else {
        curPos = p;
        selStart = selEnd = 0;
    }
}

std::size_t TInputLine::dataSize() { return inputLineDataSize(maxLen); }

void TInputLine::getData(void* rec) {
    // One byte is set aside for the NUL. The caller's buffer must hold dataSize() bytes, which is
    // 41 for maxLen 11; bytes after the NUL are not written.
    const std::size_t room = dataSize() - 1;
    // Never split a character when a derived line put in more than fits
    // (lead bytes start a character, continuation bytes 10xxxxxx do not).
    std::size_t n = std::min(room, data.size());
    while (n > 0 && n < data.size() && (static_cast<unsigned char>(data[n]) & 0xC0) == 0x80) --n;
    char* out = static_cast<char*>(rec);
    std::memcpy(out, data.data(), n);
    out[n] = '\0';
}

void TInputLine::setData(const void* rec) {
    const char* in = static_cast<const char*>(rec);
    const std::size_t size = dataSize();
    // The search stops at the record size, so a record without a NUL is read in full and not
    // beyond its end.
    const void* nul = std::memchr(in, '\0', size);
    const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - in) : size;
    setText(recordText(std::string_view(in, n)));
}
