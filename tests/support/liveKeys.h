// Typing keys named as the live tests name them ("Enter", "Down", a
// character) into a headless screen's script.
#pragma once

#include <string>
#include <vector>

#include "tui/headless.h"

inline void pushLiveKeys(THeadlessScreen& screen, const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
        if (k == "Enter")
            screen.pushKey(kbEnter);
        else if (k == "Down")
            screen.pushKey(kbDown);
        else if (k == "Up")
            screen.pushKey(kbUp);
        else if (k == "Esc")
            screen.pushKey(kbEsc);
        else if (k == "Del")
            screen.pushKey(kbDel);
        else if (k == "F1")
            screen.pushKey(kbF1);
        else
            screen.pushText(k);
    }
}
