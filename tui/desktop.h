// The desktop (the area between menu bar and status line where windows and
// dialogs live) and its background.
#pragma once

#include <functional>
#include <memory>

#include "tui/group.h"

class TBackground : public TView {
public:
    // The light-shade pattern (code page 437 byte 0xB0).
    static constexpr char32_t defaultPattern = U'\u2591';

    TBackground(const TRect& bounds, char32_t pattern = defaultPattern);
    // Fills the view with the pattern in entry 1 of its palette.
    void draw() override;
    const TPalette& getPalette() const override;

    char32_t pattern;
};

class TDeskTop : public TGroup {
public:
    using BackgroundBuilder = std::function<std::unique_ptr<TBackground>(TRect)>;

    explicit TDeskTop(const TRect& bounds, BackgroundBuilder initBackground = &TDeskTop::initBackground);
    // The standard background over the whole desktop.
    static std::unique_ptr<TBackground> initBackground(TRect r);
    // Puts another background in place of the present one (at the back).
    TBackground* setBackground(std::unique_ptr<TBackground> b);

    void handleEvent(TEvent& event) override;
    // Cycles the windows: cmNext brings the rearmost to the front, cmPrev
    // sends the front one to the back.
    void cycleWindows(bool forwards);

    TBackground* background = nullptr;
};
