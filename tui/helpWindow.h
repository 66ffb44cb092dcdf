// The help window: shows the topics of a help file and follows their links.
//
// Keys: Up/Down scroll a line, PgUp/PgDn a page, Home/Ctrl-PgUp and
// End/Ctrl-PgDn go to the start and the end; Tab/Shift-Tab select the next or
// previous link, Enter (or a click on a link) goes to its topic; Backspace or
// Alt-F1 goes back to the topic shown before; F1 shows the topic on how to
// use help; Esc closes the window.
//
// Colours: the window's palette maps its 8 entries to the application
// palette's entries 64 to 71, which the application adds: frame passive,
// frame active, frame icons, scroll bar page, scroll bar controls, text,
// link, selected link.
#pragma once

#include <vector>

#include "base/helpFile.h"
#include "tui/scroller.h"
#include "tui/window.h"

// The context of the topic on how to use help.
inline constexpr unsigned short hcHelpOnHelp = 1;

class THelpViewer : public TScroller {
public:
    // Shows `context` of `file` (which the caller keeps; null shows the
    // no-help topic).
    THelpViewer(const TRect& bounds, TScrollBar* aVScrollBar, THelpFile* file, unsigned short context);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;
    const TPalette& getPalette() const override;

    // Shows another topic; the one shown now can be gone back to.
    void switchToTopic(unsigned short context);
    // Back to the topic shown before; false when there is none.
    bool goBack();

    unsigned short context() const { return context_; }
    const THelpTopic& topic() const { return topic_; }
    const std::vector<THelpLine>& lines() const { return lines_; }
    // Index of the selected link in topic().links, -1 for none.
    int selectedLink() const { return selected_; }
    void selectLink(int link);

    // Previous topics kept for going back.
    static constexpr std::size_t maxHistory = 64;

private:
    struct Visit {
        unsigned short context;
        int selected;
        int top;
    };
    void show(unsigned short context, int selected, int top);
    void relayout();
    int firstLineOf(int link) const;
    void makeSelectedVisible();
    void selectNextLink(bool backwards);
    void followSelected();
    int textWidth() const;
    // The steps of handleEvent; each answers whether the event was its own.
    bool keyDown(const TEvent& event);
    void wheel(const TEvent& event);
    bool clickOnLink(const TEvent& event);
    // Scrolls to show line `top` first, kept within the text.
    void scrollToLine(int top);

    THelpFile* file_;
    unsigned short context_ = 0;
    THelpTopic topic_;
    std::vector<THelpLine> lines_;
    int selected_ = -1;
    int layoutWidth_ = 0;  // the width lines_ were laid out for
    std::vector<Visit> history_;
};

class THelpWindow : public TWindow {
public:
    THelpWindow(THelpFile* file, unsigned short context);

    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

    THelpViewer* viewer = nullptr;
};
