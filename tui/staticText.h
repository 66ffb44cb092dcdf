// TStaticText: fixed text in a dialog, wrapped at word boundaries.
//
// A line feed starts a new line; a line that starts with the character 3
// (Ctrl-C) is centred. Words longer than the view are broken where the view
// ends. Blanks at a wrap point are dropped, blanks inside a line are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/view.h"

// The lines `text` shows in `width` columns, centred lines already preceded
// by their blanks.
std::vector<std::string> wrapStaticText(std::string_view text, int width);

class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string_view aText);

    void draw() override;
    // Entry 1: the text.
    const TPalette& getPalette() const override;
    // The text drawn; a derived view may build it on the fly.
    virtual std::string getText() const;

    std::string text;
};
