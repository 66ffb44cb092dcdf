// Shared set-up of the season report command tests: the report commands'
// test application (tests/support/reportUiHarness.h), with ways to describe a running options dialog, to
// click at a point of a dialog, and to build the settings file the options are stored in.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/reports/playerSeasonOptions.h"
#include "core/reports/teamSeasonPlayersOptions.h"
#include "tests/support/commandHarness.h"
#include "tests/support/reportUiHarness.h"
#include "tui/cluster.h"
#include "tui/staticText.h"
#include "ui/controls/fileViewer.h"

// The keys the options dialog scripts are made of.
inline const TEvent tab = TEvent::key(kbTab), down = TEvent::key(kbDown), up = TEvent::key(kbUp),
                    space = TEvent::character(U' ');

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

// The settings file holding these two reports' options; the other reports
// and the rating weights at their defaults.
inline std::string settingsWith(const psVector& ps, const tsVector& ts) {
    std::vector<std::string> lines = defaultSettingsLines();
    lines[2] = valuesLine(ts);
    lines[3] = valuesLine(ps);
    return crlfLines(lines);
}

inline psVector storedPSOptions() {
    psVector v{};
    rptMgr.psRpt.getPSReport(v);
    return v;
}
inline tsVector storedTSOptions() {
    tsVector v{};
    rptMgr.tsRpt.getTSReport(v);
    return v;
}

// The report commands' test application with the scripted answers of the
// season reports.
class SeasonReportTest : public ReportUiTest {
protected:
    // "dialog a.x a.y b.x b.y "title" help=N", then one line per control:
    // its kind, bounds and texts, labels with the index of their control.
    static std::vector<std::string> describe(const TDialog* d) {
        std::vector<std::string> lines{"dialog " + rectText(d->getBounds()) + " \"" + d->title +
                                       "\" help=" + std::to_string(d->helpCtx)};
        const std::vector<TView*> controls = controlsOf(d);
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
                line = "label " + at + " \"" + l->text + "\" link=" + indexIn(controls, l->link);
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

    std::filesystem::path settings() const { return scratch.path() / "HTSTAT.RPT"; }
    // The built-in options, no settings file.
    void freshStore() {
        std::filesystem::remove(settings());
        resetProgramObjects(settings());
    }
    // A case of a table starts from the built-in options with nothing
    // recorded.
    void startCase() {
        freshStore();
        notices.clear();
        expectedTitles.clear();
        seenTitles.clear();
        printed.clear();
    }

    // A click at (x, y) of a dialog whose bounds on the desktop are `bounds`.
    void pushClickIn(const TRect& bounds, int x, int y) {
        screen.pushClick(desk()->makeGlobal(TPoint{bounds.a.x + x, bounds.a.y + y}));
    }

public:
    // Scripted answers to the dialogs a report command runs (open to the
    // tables of scripts in the tests). Each first
    // notes the title of the dialog it expects and records the title of the
    // dialog running when the script gets there.
    void expectDialog(const std::string& title) {
        expectedTitles.push_back(title);
        pushSeeDialog();
    }
    void cancelDialog(const std::string& title) {
        expectDialog(title);
        screen.pushKey(kbEsc);
    }
    // The player choice: the index-th name of the list.
    void choosePlayer(const std::string& title, int index) {
        expectDialog(title);
        screen.pushKey(kbTab);
        screen.pushKey(kbTab);
        for (int i = 0; i < index; ++i) screen.pushKey(kbDown);
        screen.pushKey(kbEnter);
    }
    // An options dialog: the keys from the Destination boxes, then OK.
    void confirmOptions(const std::string& title, const TRect& bounds, TPoint ok,
                        const std::vector<TEvent>& keys) {
        expectDialog(title);
        for (const TEvent& e : keys) screen.pushEvent(e);
        pushClickIn(bounds, ok.x, ok.y);
    }
    void typeFileName(const std::string& name) {
        expectDialog("Report File Name");
        pushFileNameKeys(name);
    }
    // A marking list: marks the items at the ascending indexes and confirms.
    void markItems(const std::string& title, const std::vector<int>& indexes, bool tabToList) {
        expectDialog(title);
        pushMarkKeys(indexes, tabToList);
    }
    void markGames(const std::vector<int>& indexes) { markItems("Select Games for Report", indexes, false); }
    void markPlayers(const std::vector<int>& indexes) {
        markItems("Select Players for Report", indexes, true);
    }
    void confirmRating() {
        expectDialog("Enter Rating Values");
        pushClickIn(TRect(18, 1, 62, 22), 33, 7);
    }

protected:
    // Appends the date-opponent strings of the selected team's games at
    // `indexes` of its date order.
    static void gamesAt(const std::vector<int>& indexes, schedList& some) {
        schedList all;
        currentGFM->getDateOpntStrings(all);
        for (int i : indexes) some.insert(*all.at(i));
    }

    std::vector<std::string> expectedTitles;
};
