// The lists hooptally-live chooses from: a team, a game, a player.
#pragma once

#include <string>
#include <vector>

// Runs a list dialog over `names` on the desktop; the index chosen, or -1
// when it was cancelled (or `names` is empty).
int chooseFromList(const std::string& title, const std::string& label, const std::vector<std::string>& names,
                   unsigned short helpContext, int focused = 0);
