/*
 * Shows help topics in a modal window and checks scrolling, link selection, following links and
 * going back. The help file is built in memory by helpImage(), read through a string stream and
 * handed to each window by pointer. Tests queue keys and callbacks on the headless screen, then
 * run() executes the window. Most checks sit inside the callbacks, since the viewer's state and
 * the drawn cells have to be seen between two keys, while the window is still up.
 */
#include "tui/helpWindow.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tui/desktop.h"
#include "tui/headless.h"
#include "tui/menus.h"
#include "tui/program.h"
#include "tui/scrollBar.h"
#include "tui/statusLine.h"

namespace {

// An application with the help window's eight palette entries added, as the
// program's own application has them.
class HelpApp : public TApplication {
public:
    // The palette is returned by reference, so it lives in a static that is built on the first
    // call: the standard colours with the help entries after them.
    const TPalette& getPalette() const override {
        static const TPalette p = [] {
            TPalette q = standardAppPalette(apColor);
            q.append({0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E});
            return q;
        }();
        return p;
    }
};

// These repeat the last three entries appended to the palette above, so the two places must change
// together.
constexpr unsigned char textAttr = 0x30;
constexpr unsigned char linkAttr = 0x3E;
constexpr unsigned char selectedAttr = 0x1E;

// Builds a topic whose paragraphs are all of the wrapped kind, which the viewer breaks to its own
// width. The arguments are taken by value and moved into the topic.
THelpTopic topic(std::string title, std::vector<std::string> wrapped, std::vector<THelpLink> links = {}) {
    THelpTopic t;
    t.title = std::move(title);
    for (std::string& p : wrapped) t.paragraphs.push_back({THelpParagraph::wrapped, std::move(p)});
    t.links = std::move(links);
    return t;
}

// Topic 1 explains help; 20 has two links (to 30 and to 40) far apart, with
// enough lines between them to scroll; 30 is short; 40 is absent.
std::string helpImage() {
    std::map<unsigned short, THelpTopic> topics;
    topics[1] = topic("How to Use Help", {"Press Tab to choose a link."});
    std::vector<std::string> paragraphs{"See Scores for the score."};
    for (int i = 1; i <= 40; ++i) paragraphs.push_back("Line " + std::to_string(i));
    paragraphs.push_back("Last: Missing topic here.");
    // A link gives its paragraph, the offset and length of its text there, and the target context.
    // {0, 4, 6, 30} marks "Scores" in "See Scores for the score." The closing paragraph has index
    // 41, after the opening one and the 40 numbered lines, and its offset 6 and length 13 cover
    // "Missing topic".
    topics[20] = topic("Game Topic", paragraphs, {{0, 4, 6, 30}, {41, 6, 13, 40}});
    topics[30] = topic("Scores", {"Quarter scores.", "Back to Game Topic."}, {{1, 8, 10, 20}});
    return writeHelpFile(topics, 57);
}

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() : image_(helpImage()), file_(stream_) {}

    // The window keeps working on the fixture's file_, and the caller owns the window. A new
    // window starts without the position or history of an earlier one.
    std::unique_ptr<THelpWindow> open(unsigned short context) {
        return std::make_unique<THelpWindow>(&file_, context);
    }
    // Runs the window modally on the application over the scripted input.
    // Every scripted step must have been used, Esc last, so that the checks
    // inside the script really ran.
    unsigned short run(THelpWindow* w) {
        const unsigned short command = TProgram::application->execView(w);
        EXPECT_EQ(screen_.pending(), 0u);
        EXPECT_FALSE(screen_.ranDry());
        return command;
    }

    // Screen row of the viewer's line y, and the text there from the
    // viewer's first text column.
    std::string viewerRow(THelpWindow* w, int y) const {
        const TPoint p = w->viewer->makeGlobal(TPoint{1, y});
        std::string row = screen_.text(p.x, p.y, w->viewer->size.x - 1);
        // Trailing blanks are dropped. On a blank row find_last_not_of() gives npos, and npos + 1
        // wraps to 0, so the result is an empty string.
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
    unsigned char viewerAttr(THelpWindow* w, int x, int y) const {
        // x counts from the first text column, which is column 1 of the viewer. An offset within
        // an unindented line can therefore be passed as it stands.
        const TPoint p = w->viewer->makeGlobal(TPoint{1 + x, y});
        return screen_.attrAt(p.x, p.y);
    }

    THeadlessScreen screen_;
    HelpApp app_;
    // Members are initialised in the order they are declared, so the image is ready before the
    // stream that copies it, and the stream before file_ is built on it. Changing this order would
    // make one of them read an object that does not exist yet.
    std::string image_;
    std::istringstream stream_{image_};
    THelpFile file_;
};

}  // namespace

TEST_F(HelpWindowTest, ShowsTheTopicOfTheContextInTheHelpColours) {
    auto w = open(30);
    screen_.pushCall([&] {
        EXPECT_EQ(viewerRow(w.get(), 0), "Scores");
        EXPECT_EQ(viewerRow(w.get(), 1), "");
        EXPECT_EQ(viewerRow(w.get(), 2), "Quarter scores.");
        EXPECT_EQ(viewerRow(w.get(), 3), "Back to Game Topic.");
        EXPECT_EQ(viewerAttr(w.get(), 0, 2), textAttr);
        EXPECT_EQ(viewerAttr(w.get(), 7, 3), textAttr);   // the blank before the link
        EXPECT_EQ(viewerAttr(w.get(), 8, 3), linkAttr);   // "Game Topic"
        EXPECT_EQ(viewerAttr(w.get(), 17, 3), linkAttr);  // its last letter
        EXPECT_EQ(viewerAttr(w.get(), 18, 3), textAttr);  // "."
        const TPoint corner = w->makeGlobal(TPoint{0, 0});
        EXPECT_EQ(screen_.attrAt(corner.x, corner.y), 0x3F);  // active frame
        EXPECT_NE(screen_.rowText(corner.y).find("Help"), std::string::npos);
    });
    screen_.pushKey(kbEsc);
    EXPECT_EQ(run(w.get()), cmCancel);
    EXPECT_FALSE(screen_.ranDry());
}

TEST_F(HelpWindowTest, OpensCentredOnTheScreen) {
    auto w = open(30);
    screen_.pushCall([&] {
        // The headless screen is 80 by 25. The division rounds down, so an odd spare column or row
        // ends up on the right or at the bottom.
        EXPECT_EQ(w->origin.x, (80 - w->size.x) / 2);
        EXPECT_EQ(w->origin.y, (25 - w->size.y) / 2);
    });
    screen_.pushKey(kbEsc);
    run(w.get());
}

TEST_F(HelpWindowTest, ScrollsByLinePageAndEnds) {
    auto w = open(20);
    THelpViewer* v = w->viewer;
    const int height = v->size.y;
    // The highest line that can stand at the top: from there the text's last line fills the
    // viewer's bottom row.
    const int last = static_cast<int>(v->lines().size()) - height;
    ASSERT_GT(last, height);
    const struct {
        unsigned short key;
        int top;
    } steps[] = {
        {kbUp, 0},   {kbDown, 1},        {kbPgDn, 1 + height}, {kbPgUp, 1},
        {kbPgUp, 0}, {kbEnd, last},      {kbDown, last},       {kbPgDn, last},
        {kbHome, 0}, {kbCtrlPgDn, last}, {kbCtrlPgUp, 0},
    };
    for (const auto& s : steps) {
        screen_.pushKey(s.key);
        // s is captured by copy because the callback runs later, in run(), when the loop has
        // finished. The offset, the scroll bar and the drawn top row must all agree.
        screen_.pushCall([&, s] {
            SCOPED_TRACE(s.key);
            EXPECT_EQ(v->delta.y, s.top);
            EXPECT_EQ(v->vScrollBar->value, s.top);
            EXPECT_EQ(viewerRow(w.get(), 0), v->lines()[static_cast<std::size_t>(s.top)].text);
        });
    }
    screen_.pushKey(kbEsc);
    run(w.get());
}

TEST_F(HelpWindowTest, TabSelectsLinksAndEnterFollowsThenBackReturns) {
    auto w = open(20);
    THelpViewer* v = w->viewer;
    screen_.pushKey(kbTab);
    screen_.pushCall([&] {
        EXPECT_EQ(v->selectedLink(), 0);
        EXPECT_EQ(viewerAttr(w.get(), 4, 2), selectedAttr);  // "Scores" in "See Scores for..."
    });
    screen_.pushKey(kbTab);  // the second link lies below the window: it scrolls into view
    screen_.pushCall([&] {
        EXPECT_EQ(v->selectedLink(), 1);
        // The second link is in the last paragraph, so bringing it into view scrolls the text to
        // its end.
        EXPECT_EQ(v->delta.y, static_cast<int>(v->lines().size()) - v->size.y);
    });
    screen_.pushKey(kbTab);  // wraps round to the first
    screen_.pushCall([&] {
        EXPECT_EQ(v->selectedLink(), 0);
        EXPECT_EQ(v->delta.y, 2);
    });
    screen_.pushKey(kbShiftTab);
    screen_.pushCall([&] { EXPECT_EQ(v->selectedLink(), 1); });
    screen_.pushKey(kbShiftTab);
    screen_.pushKey(kbEnter);
    screen_.pushCall([&] {
        EXPECT_EQ(v->context(), 30);
        // A topic reached through a link opens at its top with no link selected.
        EXPECT_EQ(v->selectedLink(), -1);
        EXPECT_EQ(v->delta.y, 0);
        EXPECT_EQ(viewerRow(w.get(), 0), "Scores");
    });
    screen_.pushKey(kbBack);
    screen_.pushCall([&] {
        EXPECT_EQ(v->context(), 20);
        // Going back restores more than the topic: the link that was followed is selected again
        // and the scroll position is the one it was left at.
        EXPECT_EQ(v->selectedLink(), 0);
        EXPECT_EQ(v->delta.y, 2);
    });
    screen_.pushKey(kbBack);  // nothing further back: stays
    screen_.pushCall([&] { EXPECT_EQ(v->context(), 20); });
    screen_.pushKey(kbEsc);
    EXPECT_EQ(run(w.get()), cmCancel);
}

TEST_F(HelpWindowTest, TabStartsFromTheLinksInView) {
    auto w = open(20);
    THelpViewer* v = w->viewer;
    screen_.pushKey(kbEnd);
    screen_.pushKey(kbTab);  // the first link is above the window now
    screen_.pushCall([&] { EXPECT_EQ(v->selectedLink(), 1); });
    screen_.pushKey(kbEsc);
    run(w.get());

    auto w2 = open(20);
    screen_.pushKey(kbShiftTab);  // the last link is below the window
    screen_.pushCall([&] {
        // The search begins with what is visible, so the backward step picks the lowest link in
        // view and not the last link of the topic. Nothing has to scroll.
        EXPECT_EQ(w2->viewer->selectedLink(), 0);
        EXPECT_EQ(w2->viewer->delta.y, 0);
    });
    screen_.pushKey(kbEsc);
    run(w2.get());
}

TEST_F(HelpWindowTest, EnterWithoutASelectedLinkStays) {
    auto w = open(30);
    // Topic 30 does have a link, but Enter needs a selected one and does not pick it by itself.
    screen_.pushKey(kbEnter);
    screen_.pushCall([&] { EXPECT_EQ(w->viewer->context(), 30); });
    screen_.pushKey(kbEsc);
    run(w.get());
}

TEST_F(HelpWindowTest, ClickOnALinkFollowsIt) {
    auto w = open(30);
    THelpViewer* v = w->viewer;
    // The clicks are queued from inside the loop, when the window is in place on the application
    // and makeGlobal() gives its real screen position.
    screen_.pushCall([&] {
        screen_.pushClick(v->makeGlobal(TPoint{1 + 3, 3}));  // "Back" is no link
        screen_.pushCall([&] { EXPECT_EQ(v->context(), 30); });
        // The link covers offsets 8 to 17 of the line. Offset 12 is the blank between its two
        // words, which belongs to the link as well.
        screen_.pushClick(v->makeGlobal(TPoint{1 + 12, 3}));  // inside "Game Topic"
        screen_.pushCall([&] {
            EXPECT_EQ(v->context(), 20);
            EXPECT_EQ(viewerRow(w.get(), 0), "Game Topic");
        });
        // Alt-F1 goes back to the previous topic just as Backspace does.
        screen_.pushKey(kbAltF1);
        screen_.pushCall([&] { EXPECT_EQ(v->context(), 30); });
        screen_.pushKey(kbEsc);
    });
    run(w.get());
    EXPECT_FALSE(screen_.ranDry());
}

TEST_F(HelpWindowTest, F1AndTheHelpCommandInsideHelpDoNothingFurther) {
    auto w = open(30);
    THelpViewer* v = w->viewer;
    screen_.pushKey(kbF1);
    screen_.pushCall([&] { EXPECT_EQ(v->context(), 30); });
    screen_.pushCommand(cmHelp);
    screen_.pushCall([&] { EXPECT_EQ(v->context(), 30); });
    // Nothing was put on the way back either: Backspace stays on the topic.
    screen_.pushKey(kbBack);
    screen_.pushCall([&] { EXPECT_EQ(v->context(), 30); });
    screen_.pushKey(kbEsc);
    EXPECT_EQ(run(w.get()), cmCancel);
}

TEST_F(HelpWindowTest, MissingTopicShowsNoHelpAndAnAbsentTargetToo) {
    // The help file has no topic 23, so the viewer puts up its substitute text. Backspace with no
    // earlier topic must leave the window usable for the Esc that follows.
    auto w = open(23);
    screen_.pushCall([&] {
        EXPECT_EQ(viewerRow(w.get(), 0), "No Help Available");
        EXPECT_EQ(viewerRow(w.get(), 2), "There is no help for this item.");
    });
    screen_.pushKey(kbBack);
    screen_.pushEvent(TEvent::key(kbEsc));
    run(w.get());

    auto w2 = open(20);
    // The first Shift-Tab selects link 0, the one in view, and the second wraps round to link 1.
    screen_.pushKey(kbShiftTab);
    screen_.pushKey(kbShiftTab);  // "Missing topic", which leads to context 40
    screen_.pushKey(kbEnter);
    screen_.pushCall([&] {
        // The viewer keeps the context that was asked for, even though the text shown is the
        // substitute.
        EXPECT_EQ(w2->viewer->context(), 40);
        EXPECT_EQ(viewerRow(w2.get(), 0), "No Help Available");
    });
    screen_.pushKey(kbEsc);
    run(w2.get());
}

TEST_F(HelpWindowTest, WithoutAFileEveryTopicIsNoHelp) {
    // With a null file the window still opens. Its substitute topic offers no links, so Tab and
    // Enter change nothing.
    THelpWindow w(nullptr, 11);
    screen_.pushKey(kbTab);
    screen_.pushKey(kbEnter);
    screen_.pushCall([&] { EXPECT_EQ(viewerRow(&w, 0), "No Help Available"); });
    screen_.pushKey(kbEsc);
    EXPECT_EQ(run(&w), cmCancel);
}

TEST_F(HelpWindowTest, NarrowerWindowWrapsTheTextAgain) {
    std::map<unsigned short, THelpTopic> topics;
    topics[5] =
        topic("T", {"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron"});
    const std::string image = writeHelpFile(topics, 0);
    std::istringstream in(image);
    THelpFile file(in);
    THelpWindow w(&file, 5);
    screen_.pushCall([&] {
        // The title, a blank line and the paragraph broken over two lines.
        EXPECT_EQ(w.viewer->lines().size(), 4u);
        w.locate(TRect(w.origin.x, w.origin.y, w.origin.x + 24, w.origin.y + 10));
        // The frame takes one column on each side, 24 - 2 = 22. Text starts at the viewer's column
        // 1, which leaves 21 columns: "alpha beta gamma delta" has 22 characters, so "delta" moves
        // to the next line.
        EXPECT_EQ(w.viewer->size.x, 22);
        std::vector<std::string> texts;
        for (const THelpLine& l : w.viewer->lines()) texts.push_back(l.text);
        EXPECT_EQ(texts, (std::vector<std::string>{"T", "", "alpha beta gamma", "delta epsilon zeta",
                                                   "eta theta iota kappa", "lambda mu nu xi", "omicron"}));
        EXPECT_EQ(viewerRow(&w, 3), "delta epsilon zeta");
    });
    screen_.pushKey(kbEsc);
    run(&w);
}

TEST_F(HelpWindowTest, ScrollBarAndWheelMoveTheText) {
    auto w = open(20);
    THelpViewer* v = w->viewer;
    screen_.pushCall([&] {
        TScrollBar* bar = v->vScrollBar;
        ASSERT_NE(bar, nullptr);
        // The bar's range ends at the highest possible top line, the same limit that the End key
        // reaches.
        EXPECT_EQ(bar->maxVal, static_cast<int>(v->lines().size()) - v->size.y);
        screen_.pushClick(bar->makeGlobal(TPoint{0, bar->size.y - 1}));  // the down arrow
        screen_.pushCall([&] {
            EXPECT_EQ(v->delta.y, 1);
            EXPECT_EQ(viewerRow(w.get(), 0), "");
        });
        screen_.pushWheel(v->makeGlobal(TPoint{5, 5}), mwDown);
        screen_.pushCall([&] {
            EXPECT_EQ(v->delta.y, 4);
            EXPECT_EQ(viewerRow(w.get(), 0), "Line 2");
        });
        screen_.pushWheel(v->makeGlobal(TPoint{5, 5}), mwUp);
        // The first step up goes from 4 to 1, and the second would pass the top and stops at 0.
        screen_.pushWheel(v->makeGlobal(TPoint{5, 5}), mwUp);
        screen_.pushCall([&] { EXPECT_EQ(v->delta.y, 0); });
        screen_.pushKey(kbEsc);
    });
    run(w.get());
}
