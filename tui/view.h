// TView: the base of everything drawn on the screen.
//
// A view has bounds relative to its owner (a TGroup), draws itself into the
// active screen (TScreen::current()) through writeLine/writeBuf/writeChar/
// writeStr, which clip to the owners and leave out cells covered by views in
// front, and handles events passed to it by its owner. A handled event is
// cleared (clearEvent); an unhandled one stays as it is for the owner to act
// on after its subviews had their turn.
//
// Colours are palette indexes: writeChar/writeStr take an index into the
// view's own palette, getColor maps a pair of indexes (low byte normal, high
// byte highlight) to a pair of attributes, mapColor one index. getPalette
// returns a reference to a palette the view keeps (usually a function-local
// static), so an application can extend its palette by overriding it.
//
// Drawing happens only for views that can be seen: visible up to a root that
// is exposed. The application is; a test that draws a lone view (a dialog
// not inserted anywhere) sets sfExposed on it first.
//
// Data records: a control's getData/setData read and write its bytes at the
// address given, which need not be aligned (records are laid end to end);
// use std::memcpy for numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tui/commands.h"
#include "tui/drawBuffer.h"
#include "tui/event.h"
#include "tui/geometry.h"
#include "tui/palette.h"

class TGroup;

// state
enum : unsigned short {
    sfVisible = 0x001,
    sfCursorVis = 0x002,
    sfCursorIns = 0x004,
    sfShadow = 0x008,
    sfActive = 0x010,
    sfSelected = 0x020,
    sfFocused = 0x040,
    sfDragging = 0x080,
    sfDisabled = 0x100,
    sfModal = 0x200,
    sfDefault = 0x400,
    sfExposed = 0x800,
};

// options
enum : unsigned short {
    ofSelectable = 0x001,
    ofTopSelect = 0x002,
    ofFirstClick = 0x004,
    ofFramed = 0x008,
    ofPreProcess = 0x010,
    ofPostProcess = 0x020,
    ofBuffered = 0x040,
    ofTileable = 0x080,
    ofCenterX = 0x100,
    ofCenterY = 0x200,
    ofCentered = 0x300,
    ofValidate = 0x400,
};

// growMode: which edges follow the owner's bottom-right corner when the owner
// changes size.
enum : unsigned char {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,
    gfFixed = 0x20,
};

// dragMode
enum : unsigned char {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitLoX = 0x10,
    dmLimitLoY = 0x20,
    dmLimitHiX = 0x40,
    dmLimitHiY = 0x80,
    dmLimitAll = 0xF0,
};

// help contexts
enum : unsigned short {
    hcNoContext = 0,
    hcDragging = 1,
};

enum phaseType { phFocused, phPreProcess, phPostProcess };
enum selectMode { normalSelect, enterSelect, leaveSelect };

class TView {
public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // --- geometry -------------------------------------------------------
    TRect getBounds() const;
    TRect getExtent() const { return TRect(0, 0, size.x, size.y); }
    // Part of the view (own coordinates) not cut off by its owners.
    TRect getClipRect() const;
    virtual void sizeLimits(TPoint& min, TPoint& max);
    // Moves and resizes within limits and redraws what changed.
    void locate(TRect bounds);
    virtual void changeBounds(const TRect& bounds);
    void setBounds(const TRect& bounds);
    virtual void calcBounds(TRect& bounds, TPoint delta);
    void growTo(int x, int y);
    void moveTo(int x, int y);
    TPoint makeGlobal(TPoint source) const;
    TPoint makeLocal(TPoint source) const;
    bool mouseInView(TPoint mouse) const;
    bool containsMouse(const TEvent& event) const;
    // Moves (dmDragMove) or resizes (dmDragGrow) the view: with the mouse
    // while the button that started it is held, otherwise with the keyboard
    // (arrows move, Shift+arrows resize, Enter ends, Esc puts it back).
    void dragView(TEvent& event, unsigned char mode, TRect limits, TPoint minSize, TPoint maxSize);

    // --- drawing --------------------------------------------------------
    virtual void draw();
    // Draws the view if it can be seen and shows the result.
    void drawView();
    // Shows what was drawn and puts the cursor where the focused view wants
    // it (drawView does this after the outermost draw).
    static void updateScreen();
    // True when the view and all its owners are visible up to an exposed
    // root (the application, or a view a test marked sfExposed).
    bool exposed() const;
    // h rows of w cells from the buffer (the same row repeated).
    void writeLine(int x, int y, int w, int h, const TDrawBuffer& b);
    // h rows of w cells taken consecutively from cells (w * h of them).
    void writeBuf(int x, int y, int w, int h, const TCell* cells);
    void writeBuf(int x, int y, int w, int h, const TDrawBuffer& b) { writeLine(x, y, w, h, b); }
    // count copies of c in palette entry color of this view.
    void writeChar(int x, int y, char32_t c, unsigned char color, int count);
    // The UTF-8 text in palette entry color of this view.
    void writeStr(int x, int y, std::string_view utf8, unsigned char color);

    // --- colours --------------------------------------------------------
    virtual const TPalette& getPalette() const;
    unsigned char mapColor(unsigned char index) const;
    unsigned short getColor(unsigned short colorPair) const;

    // --- cursor ---------------------------------------------------------
    void setCursor(int x, int y);
    void showCursor() { setState(sfCursorVis, true); }
    void hideCursor() { setState(sfCursorVis, false); }
    void normalCursor() { setState(sfCursorIns, false); }
    void blockCursor() { setState(sfCursorIns, true); }

    // --- state ----------------------------------------------------------
    virtual void setState(unsigned short aState, bool enable);
    bool getState(unsigned short aState) const { return (state & aState) == aState; }
    void show();
    void hide();
    // Makes this view the current one of its owner (without validation).
    void select();
    // Selects this view and its owners up to the root so that it gets the
    // keyboard; false when the view losing the focus refused (ofValidate).
    bool focus();
    // Moves this view to the front of its owner's z-order.
    void makeFirst();
    void putInFrontOf(TView* target);
    // The views of the owner after / before this one in insertion order
    // (null at the ends).
    TView* nextView() const;
    TView* prevView() const;
    // The innermost view running a modal loop.
    static TView* topView();

    // --- events ---------------------------------------------------------
    virtual void handleEvent(TEvent& event);
    // Fetches the next event: from the owner, and in the end always from the
    // application's getEvent.
    virtual void getEvent(TEvent& event);
    // Queues an event that the next getEvent returns.
    virtual void putEvent(TEvent& event);
    void clearEvent(TEvent& event);
    // Waits for the next mouse event of mask (or a button release) while a
    // button is held; false once the button is up (or no more input comes).
    bool mouseEvent(TEvent& event, unsigned short mask);
    virtual void endModal(unsigned short command);
    virtual unsigned short execute();
    // True for Alt+hot, and for the bare letter while the owner runs its
    // post-process phase (the focused control left the key alone because it
    // takes no text). Letters compare case-insensitively.
    bool isHotKey(const TEvent& event, char32_t hot) const;

    // --- commands -------------------------------------------------------
    static bool commandEnabled(unsigned short command);
    static void enableCommand(unsigned short command);
    static void disableCommand(unsigned short command);
    static void enableCommands(const TCommandSet& commands);
    static void disableCommands(const TCommandSet& commands);
    static void getCommands(TCommandSet& commands);
    static void setCommands(const TCommandSet& commands);
    // Set when the enabled commands changed; the application broadcasts
    // cmCommandSetChanged when it is next idle and clears it.
    static bool commandSetChanged;

    // --- data -----------------------------------------------------------
    virtual std::size_t dataSize();
    virtual void getData(void* rec);
    virtual void setData(const void* rec);
    virtual bool valid(unsigned short command);
    virtual unsigned short getHelpCtx();

    TGroup* owner = nullptr;
    TPoint origin;
    TPoint size;
    TPoint cursor;
    unsigned char growMode = 0;
    unsigned char dragMode = dmLimitLoY;
    unsigned short helpCtx = hcNoContext;
    unsigned short state = sfVisible;
    unsigned short options = 0;
    unsigned short eventMask = evMouseDown | evKeyDown | evCommand;
    // The shadow a view with sfShadow casts to the right and below.
    static TPoint shadowSize;
    static unsigned char shadowAttr;

protected:
    // Redraws the owner's area that this view's old bounds covered.
    void drawUnderRect(const TRect& globalRect);
};

// Sends an event to receiver and returns the infoPtr of the view that
// handled it (null when nobody did, or for a null receiver).
void* message(TView* receiver, unsigned short what, unsigned short command, void* infoPtr);
