// The terminal backend (ncursesw). Only terminal.cpp includes the curses
// header.
#pragma once

#include <memory>

#include "tui/screen.h"

// Opens the terminal (throws std::runtime_error when there is none) and
// returns its screen, which becomes the current screen. The terminal is put
// back as it was when the screen is destroyed, on SIGINT, SIGTERM, SIGHUP
// and on a crash. A terminal that hangs up without SIGHUP reaching the
// program (its input gone) delivers the end of input, evInputEnd, which
// ends the program's loops as any screen's does.
std::unique_ptr<TScreen> createTerminalScreen();
