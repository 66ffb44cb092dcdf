// Shared set-up of the season report command tests: the application of the
// command tests, with ways to describe a running options dialog, to click
// at a point of a dialog, and to build the settings file the options are
// stored in.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "reports/playerSeasonOptions.h"
#include "reports/teamSeasonPlayersOptions.h"
#include "tests/teams/commandHarness.h"
#include "tui/cluster.h"
#include "tui/staticText.h"

using psVector = std::array<unsigned short, psOpt::elementCount>;
using tsVector = std::array<unsigned short, tsOpt::elementCount>;

// The options a fresh settings store holds: every element 1 but the screen
// and file destinations and the choices of games (and players).
inline psVector defaultPSOptions() {
    psVector v;
    v.fill(1);
    v[0] = v[2] = v[psOpt::gameSet] = 0;
    return v;
}
inline tsVector defaultTSOptions() {
    tsVector v;
    v.fill(1);
    v[0] = v[2] = v[tsOpt::gameSet] = v[tsOpt::playerSet] = 0;
    return v;
}

template <class Vector>
std::string valuesLine(const Vector& v) {
    std::string line;
    for (unsigned short value : v) line += (line.empty() ? "" : " ") + std::to_string(value);
    return line;
}

// The settings file holding these two reports' options; the other reports
// and the rating weights at their defaults.
inline std::string settingsWith(const psVector& ps, const tsVector& ts) {
    auto onesAfter = [](std::string head, int count) {
        for (int i = 0; i < count; ++i) head += " 1";
        return head;
    };
    return crlfLines({onesAfter("0 1 0 0", 38), onesAfter("0 1 0 0", 36), valuesLine(ts), valuesLine(ps),
                      "0 -1 0 -1 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1"});
}

inline psVector storedPSOptions() {
    psVector v{};
    rptMgr.psRpt.getPSReport(v.data());
    return v;
}
inline tsVector storedTSOptions() {
    tsVector v{};
    rptMgr.tsRpt.getTSReport(v.data());
    return v;
}

class SeasonReportTest : public CommandTest {
protected:
    static TDialog* openDialog() { return dynamic_cast<TDialog*>(TView::topView()); }

    // The controls of a dialog in insertion order (the frame left out).
    static std::vector<TView*> controlsOf(const TDialog* d) {
        std::vector<TView*> out;
        for (std::size_t i = 0; i < d->count(); ++i)
            if (dynamic_cast<TFrame*>(d->at(i)) == nullptr) out.push_back(d->at(i));
        return out;
    }

    // "dialog a.x a.y b.x b.y "title" help=N", then one line per control:
    // its kind, bounds and texts, labels with the index of their control.
    static std::vector<std::string> describe(const TDialog* d) {
        std::vector<std::string> lines{"dialog " + rectText(d->getBounds()) + " \"" + d->title +
                                       "\" help=" + std::to_string(d->helpCtx)};
        const std::vector<TView*> controls = controlsOf(d);
        auto indexOf = [&](const TView* v) {
            for (std::size_t i = 0; i < controls.size(); ++i)
                if (controls[i] == v) return std::to_string(i);
            return std::string("?");
        };
        for (TView* v : controls) {
            const std::string at = rectText(v->getBounds());
            std::string line;
            if (auto* c = dynamic_cast<TCluster*>(v)) {
                line = (dynamic_cast<TRadioButtons*>(v) != nullptr ? "radio " : "check ") + at;
                for (const std::string& s : c->strings) line += " \"" + s + "\"";
            } else if (auto* b = dynamic_cast<TButton*>(v)) {
                line = "button " + at + " \"" + b->title + "\" command=" + std::to_string(b->command) +
                       ((b->flags & bfDefault) != 0 ? " default" : " normal");
            } else if (auto* l = dynamic_cast<TLabel*>(v)) {
                line = "label " + at + " \"" + l->text + "\" link=" + indexOf(l->link);
            } else if (auto* s = dynamic_cast<TStaticText*>(v)) {
                line = "static " + at + " \"" + s->text + "\"";
            } else {
                line = "other " + at;
            }
            if ((v->options & ofSelectable) == 0) line += " (not selectable)";
            lines.push_back(line);
        }
        return lines;
    }

    // The index of the focused control of the running dialog, -1 for none.
    static int focusedIndex() {
        const TDialog* d = openDialog();
        if (d == nullptr) return -1;
        const std::vector<TView*> controls = controlsOf(d);
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i] == d->current) return static_cast<int>(i);
        return -1;
    }

    // A click at (x, y) of a dialog whose bounds on the desktop are `bounds`.
    void pushClickIn(const TRect& bounds, int x, int y) {
        screen.pushClick(desk()->makeGlobal(TPoint{bounds.a.x + x, bounds.a.y + y}));
    }
};
