/*
 * Displays help topics as scrollable text with selectable links. Keys, wheel steps and clicks
 * reach the viewer's handleEvent, which scrolls, moves the selection or changes the topic. A
 * change of topic goes through show, which loads the topic, lays it out and then restores
 * selection and scroll position. Following a link first stacks the place being left, and going
 * back pops it. The laid-out lines and the selected index refer to the current topic, so they must
 * change together with it.
 */
#include "tui/helpWindow.h"

#include <algorithm>

#include "tui/commands.h"
#include "tui/drawBuffer.h"
#include "tui/keys.h"

namespace {

// Lines a wheel step scrolls.
constexpr int wheelLines = 3;

}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* aVScrollBar, THelpFile* file,
                         unsigned short context)
    : TScroller(bounds, nullptr, aVScrollBar), file_(file) {
    options |= ofSelectable;
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evMouseWheel;
    // Calls show rather than switchToTopic, so the first topic leaves no entry in the history.
    show(context, -1, 0);
}

// Leaves one blank column on each side of the text: a viewer 74 columns wide lays out to 72. The
// lower bound of 1 keeps the layout width positive in a very narrow view.
int THelpViewer::textWidth() const { return std::max(size.x - 2, 1); }

// Must run whenever the topic or the width changes. The new text may have fewer lines than before,
// so callers clamp the scroll position afterwards.
void THelpViewer::relayout() {
    layoutWidth_ = textWidth();
    lines_ = topic_.layout(layoutWidth_);
    setLimit(size.x, static_cast<int>(lines_.size()));
}

void THelpViewer::show(unsigned short context, int selected, int top) {
    context_ = context;
    topic_ = file_ != nullptr ? file_->getTopic(context) : noHelpTopic(0);
    relayout();
    // An index that does not fit this topic's links becomes -1, no selection.
    selected_ = selected >= 0 && selected < static_cast<int>(topic_.links.size()) ? selected : -1;
    // Needs the limit that relayout has just set. With 50 lines in 19 rows, top is kept within 0
    // to 31.
    scrollTo(0, std::clamp(top, 0, std::max(limit.y - size.y, 0)));
    drawView();
}

void THelpViewer::switchToTopic(unsigned short context) {
    // Drops the oldest visit when the stack is full, so the 65th one pushes out the first.
    if (history_.size() == maxHistory) history_.erase(history_.begin());
    history_.push_back({context_, selected_, delta.y});
    show(context, -1, 0);
}

bool THelpViewer::goBack() {
    if (history_.empty()) return false;
    // Copied because pop_back destroys the entry. Using show here keeps the topic being left off
    // the stack, so repeated calls walk further back.
    const Visit v = history_.back();
    history_.pop_back();
    show(v.context, v.selected, v.top);
    return true;
}

void THelpViewer::changeBounds(const TRect& bounds) {
    TScroller::changeBounds(bounds);
    // Line breaks depend on the width alone, so a change of height keeps the lines. The topic
    // stays the same, which keeps the selected index valid.
    if (textWidth() != layoutWidth_) {
        relayout();
        scrollTo(0, std::clamp(delta.y, 0, std::max(limit.y - size.y, 0)));
    }
}

const TPalette& THelpViewer::getPalette() const {
    // Text, link, selected link: entries 6 to 8 of the help window.
    static const TPalette p{6, 7, 8};
    return p;
}

void THelpViewer::draw() {
    const unsigned char normal = mapColor(1);
    const unsigned char link = mapColor(2);
    const unsigned char chosen = mapColor(3);
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, U' ', normal, size.x);
        const int i = delta.y + y;
        if (i >= 0 && i < static_cast<int>(lines_.size())) {
            const THelpLine& line = lines_[static_cast<std::size_t>(i)];
            b.moveStr(1, line.text, normal, std::max(size.x - 1, 0));
            for (const THelpLinkSpan& span : line.spans) {
                const unsigned char attr = static_cast<int>(span.link) == selected_ ? chosen : link;
                for (int x = 0; x < span.width; ++x) {
                    // Span columns count from the start of the text, which is drawn from column 1.
                    // A span at column 10 with width 4 colours view columns 11 to 14, and cells
                    // past the right edge are dropped.
                    if (1 + span.column + x < size.x) b.putAttribute(1 + span.column + x, attr);
                }
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
}

// A link can have spans on more than one line; the topmost one counts. The result is -1 when no
// span carries the link.
int THelpViewer::firstLineOf(int link) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        for (const THelpLinkSpan& span : lines_[i].spans) {
            if (static_cast<int>(span.link) == link) return static_cast<int>(i);
        }
    }
    return -1;
}

void THelpViewer::makeSelectedVisible() {
    const int line = firstLineOf(selected_);
    if (line < 0) return;
    if (line < delta.y)
        scrollTo(0, line);
    else if (line >= delta.y + size.y)
        scrollTo(0, line - size.y + 1);
}

void THelpViewer::selectLink(int link) {
    selected_ = link >= 0 && link < static_cast<int>(topic_.links.size()) ? link : -1;
    makeSelectedVisible();
    drawView();
}

void THelpViewer::selectNextLink(bool backwards) {
    const int count = static_cast<int>(topic_.links.size());
    if (count == 0) return;
    int next = 0;
    if (selected_ >= 0) {
        // Adding count before subtracting keeps the remainder from going negative: from link 0 of
        // 3, backwards gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (selected_ + count - 1) % count : (selected_ + 1) % count;
    } else {
        // Nothing chosen yet: start from what is on the screen, so that Tab
        // picks the first link in view and Shift-Tab the last one.
        next = backwards ? count - 1 : 0;
        // If no link qualifies, next keeps its end value: when the links all lie above the view,
        // Tab takes link 0 and selectLink scrolls up to it.
        for (int k = 0; k < count; ++k) {
            const int candidate = backwards ? count - 1 - k : k;
            const int line = firstLineOf(candidate);
            if (backwards ? line < delta.y + size.y : line >= delta.y) {
                next = candidate;
                break;
            }
        }
    }
    selectLink(next);
}

void THelpViewer::followSelected() {
    if (selected_ < 0) return;
    // The target is passed by value, so it survives the replacement of topic_ inside show.
    switchToTopic(topic_.links[static_cast<std::size_t>(selected_)].target);
}

void THelpViewer::handleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        if (keyDown(event))
            clearEvent(event);
        else
            TScroller::handleEvent(event);
        return;
    }
    if (event.what == evCommand && event.message.command == cmHelp) {
        // F1 reaches an open help window as this command when the status
        // line binds it; help is already open, so it does nothing further.
        clearEvent(event);
        return;
    }
    if (event.what == evMouseWheel) {
        wheel(event);
        clearEvent(event);
        return;
    }
    if (event.what == evMouseDown && (event.mouse.buttons & mbLeftButton) != 0 && clickOnLink(event)) {
        clearEvent(event);
        return;
    }
    TScroller::handleEvent(event);
}

bool THelpViewer::keyDown(const TEvent& event) {
    switch (event.keyDown.keyCode) {
        case kbUp:
            scrollToLine(delta.y - 1);
            return true;
        case kbDown:
            scrollToLine(delta.y + 1);
            return true;
        case kbPgUp:
            scrollToLine(delta.y - size.y);
            return true;
        case kbPgDn:
            scrollToLine(delta.y + size.y);
            return true;
        case kbHome:
        case kbCtrlPgUp:
            scrollToLine(0);
            return true;
        case kbEnd:
        case kbCtrlPgDn:
            scrollToLine(std::max(limit.y - size.y, 0));
            return true;
        case kbTab:
            selectNextLink(false);
            return true;
        case kbShiftTab:
            selectNextLink(true);
            return true;
        case kbEnter:
            followSelected();
            return true;
        case kbBack:
        case kbAltF1:
            // The key counts as handled even when there is nothing to go back to.
            goBack();
            return true;
        case kbF1:
            // A help request while help is open does nothing further.
            return true;
        default:
            return false;
    }
}

void THelpViewer::wheel(const TEvent& event) {
    scrollToLine(delta.y + (event.mouse.wheel == mwUp ? -wheelLines : wheelLines));
}

bool THelpViewer::clickOnLink(const TEvent& event) {
    const TPoint p = makeLocal(event.mouse.where);
    const int i = delta.y + p.y;
    // A click below the last line of a short topic hits no link.
    if (i < 0 || i >= static_cast<int>(lines_.size())) return false;
    const int x = p.x - 1;
    for (const THelpLinkSpan& span : lines_[static_cast<std::size_t>(i)].spans) {
        if (x >= span.column && x < span.column + span.width) {
            // Set before following, so that the stored visit remembers this link and goBack shows
            // it selected again.
            selected_ = static_cast<int>(span.link);
            followSelected();
            // Must leave the loop at once: following the link has replaced lines_, and span refers
            // into the old lines.
            return true;
        }
    }
    return false;
}

// The inner max keeps the upper bound from falling below 0 when the text is shorter than the view,
// as std::clamp requires.
void THelpViewer::scrollToLine(int top) { scrollTo(0, std::clamp(top, 0, std::max(limit.y - size.y, 0))); }

THelpWindow::THelpWindow(THelpFile* file, unsigned short context)
    : TWindow(TRect(0, 0, 76, 21), "Help", wnNoNumber) {
    options |= ofCentered;
    // The bar has to exist before the viewer, whose constructor already sets the scroll limit.
    TScrollBar* bar = standardScrollBar(sbVertical);
    TRect r = getExtent();
    r.grow(-1, -1);
    viewer = insert(std::make_unique<THelpViewer>(r, bar, file, context));
}

// The viewer's palette indexes this one: its third colour, the selected link, is entry 8 here and
// so entry 71 of the application.
const TPalette& THelpWindow::getPalette() const {
    static const TPalette p{64, 65, 66, 67, 68, 69, 70, 71};
    return p;
}

void THelpWindow::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
        // Cleared first, because the window may no longer exist once close has run.
        clearEvent(event);
        close();  // may end the modal loop or delete this window afterwards
        return;
    }
    TWindow::handleEvent(event);
}
