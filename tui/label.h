// TLabel: the caption of another control. Clicking it, or pressing Alt and
// its highlighted letter anywhere in the dialog (or the bare letter while the
// focused control takes no text), focuses the linked control; the label
// shows highlighted while that control has the focus.
#pragma once

#include <string_view>

#include "tui/staticText.h"

class TLabel : public TStaticText {
public:
    TLabel(const TRect& bounds, std::string_view aText, TView* aLink);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // Entries: 1 normal text, 2 highlighted text, 3 normal hot letter,
    // 4 highlighted hot letter.
    const TPalette& getPalette() const override;

    TView* link;
    // Whether the linked control had the focus when last drawn.
    bool light = false;

protected:
    virtual void focusLink();
};
