/*
 * Keeps the grid of cells that views draw into, along with the cursor, the held mouse buttons and
 * a resize flag. Screens are chained through previous_: a new one becomes current, and when it is
 * destroyed the one before it takes over again. Backends report changes through resize() and
 * noteMouse(), which takeResize() and mouseButtons() then hand out.
 */
#include "tui/screen.h"

namespace {
TScreen* currentScreen = nullptr;
const TCell blankCell{};
}  // namespace

TScreen::TScreen(int width, int height)
    : size_{width, height}, cells_(static_cast<std::size_t>(width * height)), previous_(currentScreen) {
    currentScreen = this;
}

TScreen::~TScreen() {
    if (currentScreen == this) currentScreen = previous_;
}

TScreen* TScreen::current() { return currentScreen; }

const TCell& TScreen::cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return blankCell;
    // Cells lie row by row: on a screen 80 wide, (5, 2) is at 2 * 80 + 5 = 165.
    return cells_[static_cast<std::size_t>(y * size_.x + x)];
}

void TScreen::put(int x, int y, const TCell& c) {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return;
    cells_[static_cast<std::size_t>(y * size_.x + x)] = c;
}

void TScreen::fill(const TCell& c) {
    for (TCell& cell : cells_) cell = c;
}

void TScreen::setCursor(TPoint where, bool visible, bool insert) {
    cursor_ = where;
    cursorVisible_ = visible;
    cursorInsert_ = insert;
}

void TScreen::resize(TPoint newSize) {
    if (newSize.x < 1) newSize.x = 1;
    if (newSize.y < 1) newSize.y = 1;
    size_ = newSize;
    // The old cells are dropped, since a new width moves the start of every row.
    cells_.assign(static_cast<std::size_t>(newSize.x * newSize.y), TCell{});
    resized_ = true;
}

bool TScreen::takeResize() {
    bool r = resized_;
    resized_ = false;
    return r;
}

void TScreen::noteMouse(const TEvent& event) {
    if (event.what == evMouseDown)
        buttons_ |= event.mouse.buttons;
    else if (event.what == evMouseUp)
        buttons_ = static_cast<unsigned char>(buttons_ & ~event.mouse.buttons);
}
