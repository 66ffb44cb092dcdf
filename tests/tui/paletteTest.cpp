#include <gtest/gtest.h>

#include "tests/support/coreHarness.h"
#include "tui/frame.h"
#include "tui/window.h"

namespace {

TEST(PaletteChoiceTest, NoColorOrAColourlessTerminalGiveBlackAndWhite) {
    struct Case {
        bool colors;
        const char* noColor;
        int want;
    };
    const Case cases[] = {
        {true, nullptr, apColor},
        {true, "", apColor},
        {true, "1", apBlackWhite},
        {false, nullptr, apBlackWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noColor == nullptr ? "unset" : c.noColor);
        EXPECT_EQ(chooseAppPalette(c.colors, c.noColor), c.want);
    }
    for (int choice : {apColor, apBlackWhite, apMonochrome}) EXPECT_EQ(standardAppPalette(choice).size(), 63);
}

// A view inside a dialog inside the desktop: entry 10 of the dialog's
// palette (button normal) is application entry 41.
class Inner : public TView {
public:
    using TView::TView;
    const TPalette& getPalette() const override {
        static const TPalette p{10, 6, 40};
        return p;
    }
};

// An application whose palette has the extra entries 64-71.
class ExtendedApp : public TApplication {
public:
    const TPalette& getPalette() const override {
        static const TPalette p = [] {
            TPalette e = standardAppPalette(apColor);
            e.append({0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E});
            return e;
        }();
        return p;
    }
};

TEST(PaletteMappingTest, EntriesGoThroughEveryOwnerToTheApplication) {
    THeadlessScreen screen;
    ExtendedApp app;
    auto d = std::make_unique<TDialog>(TRect(0, 0, 20, 8), "P");
    Inner* v = d->insert(std::make_unique<Inner>(TRect(1, 1, 5, 2)));
    TProgram::deskTop->insert(std::move(d));
    const TPalette& std = standardAppPalette(apColor);
    EXPECT_EQ(v->mapColor(1), std[41]);
    EXPECT_EQ(v->mapColor(2), std[37]);
    EXPECT_EQ(v->mapColor(3), errorAttr);  // dialog entry 40 does not exist
    EXPECT_EQ(v->mapColor(4), errorAttr);  // outside the view's palette
    EXPECT_EQ(v->getColor(0x0201), static_cast<unsigned short>(std[37] << 8 | std[41]));

    // A view of the application itself reaches the extension.
    EXPECT_EQ(app.getPalette()[71], 0x1E);
    TWindow* w = TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(30, 2, 50, 10), "W", wnNoNumber));
    EXPECT_EQ(w->frame->mapColor(3), std[9]);  // active frame of a blue window
    w->palette = wpGrayWindow;
    EXPECT_EQ(w->frame->mapColor(3), std[25]);
}

}  // namespace

namespace {

TEST(LoneViewTest, ExposedDialogDrawsWithTheStandardPaletteWithoutAnApplication) {
    THeadlessScreen screen(40, 10);
    TDialog d(TRect(2, 1, 22, 6), "Lone");
    d.drawView();
    EXPECT_EQ(screen.text(2, 1, 20), std::string(20, ' '));  // not exposed: nothing drawn
    d.setState(sfExposed, true);
    d.drawView();
    EXPECT_EQ(screen.text(2, 1, 20), "┌────── Lone ──────┐");  // not selected, so passive
    EXPECT_EQ(screen.attrAt(2, 1), standardAppPalette(apColor)[32]);
    EXPECT_EQ(screen.text(2, 5, 20), "└──────────────────┘");
}

}  // namespace
