#include "tui/terminal.h"

#include <stdexcept>

std::unique_ptr<TScreen> createTerminalScreen() { throw std::runtime_error("no terminal backend yet"); }
