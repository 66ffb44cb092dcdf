/*
 * Builds modal dialogs from an option word and a text and runs them on the desktop. The kind bits
 * pick the title, and the button bits pick entries of a table that are laid out below the text. A
 * box can be handed back unrun at its natural height, or fitted to the desktop, centred and run.
 * Without a desktop, the show functions return a fallback command at once.
 */
#include "tui/msgBox.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tui/button.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/program.h"
#include "tui/staticText.h"

namespace {

constexpr int boxWidth = 40;
constexpr int minBoxHeight = 9;
// The text takes columns 3 to 37 of the box: 35 columns, up to the blank
// column inside the right frame.
constexpr int textLeft = 3;
constexpr int textRight = boxWidth - 2;
constexpr int buttonWidth = 10;
constexpr int buttonGap = 2;

const char* titleOf(unsigned short options) {
    switch (options & 0x0003) {
        case mfError:
            return "Error";
        case mfInformation:
            return "Information";
        case mfConfirmation:
            return "Confirm";
        default:
            return "Warning";
    }
}

struct ButtonKind {
    unsigned short flag;
    const char* title;
    unsigned short command;
};

// Table order is also the order on screen, and the first match becomes the default button.
// buildBox reaches the OK entry by index 2, so reordering the table means changing that index.
constexpr std::array<ButtonKind, 4> buttonKinds{{
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "~O~K", cmOK},
    {mfCancelButton, "~C~ancel", cmCancel},
}};

// The text view covers rows 2 up to h - 4, which is h - 6 rows: 3 wrapped lines give height 9, 5
// give 11.
int heightFor(const std::string& text) {
    const int lines = static_cast<int>(wrapStaticText(text, textRight - textLeft).size());
    return std::max(minBoxHeight, lines + 6);
}

std::unique_ptr<TDialog> buildBox(const TRect& bounds, const std::string& text, unsigned short options) {
    auto d = std::make_unique<TDialog>(bounds, titleOf(options));
    const int w = bounds.b.x - bounds.a.x;
    const int h = bounds.b.y - bounds.a.y;
    d->insert(std::make_unique<TStaticText>(TRect(textLeft, 2, w - (boxWidth - textRight), h - 4), text));

    std::vector<const ButtonKind*> chosen;
    for (const ButtonKind& k : buttonKinds)
        if (options & k.flag) chosen.push_back(&k);
    if (chosen.empty()) chosen.push_back(&buttonKinds[2]);
    const int n = static_cast<int>(chosen.size());
    // Centres the row as a whole: two buttons take 2 * 10 + 2 = 22 columns, so in a box 40 wide
    // they start at columns 9 and 21.
    int x = (w - (n * buttonWidth + (n - 1) * buttonGap)) / 2;
    for (int i = 0; i < n; ++i) {
        d->insert(std::make_unique<TButton>(TRect(x, h - 3, x + buttonWidth, h - 1), chosen[i]->title,
                                            chosen[i]->command, i == 0 ? bfDefault : bfNormal));
        x += buttonWidth + buttonGap;
    }
    d->selectNext(false);
    return d;
}

unsigned short fallbackAnswer(unsigned short options) { return (options & mfCancelButton) ? cmCancel : cmOK; }

}  // namespace

std::unique_ptr<TDialog> makeMessageBox(const std::string& text, unsigned short options) {
    return buildBox(TRect(0, 0, boxWidth, heightFor(text)), text, options);
}

unsigned short showMessageBoxRect(const TRect& r, const std::string& text, unsigned short options) {
    if (TProgram::deskTop == nullptr) return fallbackAnswer(options);
    std::unique_ptr<TDialog> d = buildBox(r, text, options);
    return TProgram::deskTop->execView(d.get());
}

unsigned short showMessageBox(const std::string& text, unsigned short options) {
    if (TProgram::deskTop == nullptr) return fallbackAnswer(options);
    const TPoint room = TProgram::deskTop->size;
    // Caps the height at the desktop's, but never below minBoxHeight: a text wanting 36 rows on a
    // 23-row desktop gets 23, 17 of them for text.
    const int h = std::min(heightFor(text), std::max(room.y, minBoxHeight));
    const int w = boxWidth;
    const int x = std::max((room.x - w) / 2, 0);
    const int y = std::max((room.y - h) / 2, 0);
    return showMessageBoxRect(TRect(x, y, x + w, y + h), text, options);
}

void installMessageBox() { setMessageBoxHandler(&showMessageBox); }
