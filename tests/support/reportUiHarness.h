// Shared set-up of the report dialog, viewer and report command tests: the
// command tests' application (tests/support/commandHarness.h) with the
// printer replaced by a recorder, a look at the dialog that runs while the
// script is played, the scripted answers the report commands share, and the
// settings file the options are stored in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/appCommands.h"
#include "app/programObjects.h"
#include "app/statApp.h"
#include "base/clock.h"
#include "base/helpFile.h"
#include "core/delivery/reportDelivery.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/teams/teamFile.h"
#include "tests/support/commandHarness.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/frame.h"
#include "tui/headless.h"
#include "tui/helpWindow.h"
#include "tui/inputLine.h"
#include "tui/keys.h"
#include "tui/label.h"
#include "tui/staticText.h"
#include "ui/controls/fileViewer.h"
#include "ui/programSeason.h"

// An option vector as the settings file writes it: the values with one
// blank between them.
template <class Vector>
std::string valuesLine(const Vector& v) {
    std::string line;
    for (unsigned short value : v) {
        if (!line.empty()) line += ' ';
        line += std::to_string(value);
    }
    return line;
}

// The settings file of the built-in options, line by line: the team game,
// team season games, team season players and player season options, then
// the rating weights.
inline std::vector<std::string> defaultSettingsLines() {
    auto onesAfter = [](std::string head, int count) {
        for (int i = 0; i < count; ++i) head += " 1";
        return head;
    };
    return {onesAfter("0 1 0 0", 38), onesAfter("0 1 0 0", 36), onesAfter("0 1 0 0 0", 46),
            onesAfter("0 1 0 0", 32), "0 -1 0 -1 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1"};
}

// The settings file of the built-in options with line `index` (0 the team
// game options, ..., 4 the rating weights) holding `values`.
template <class Vector>
std::string settingsWith(int index, const Vector& values) {
    std::vector<std::string> lines = defaultSettingsLines();
    lines[static_cast<std::size_t>(index)] = valuesLine(values);
    return crlfLines(lines);
}

// Line `index` (0 is the first) of the settings file in the current
// directory, without its line end.
inline std::string settingsLine(int index) {
    const std::string bytes = fileBytes("HTSTAT.RPT");
    std::istringstream in(bytes);
    std::string line;
    for (int i = 0; i <= index && std::getline(in, line); ++i) {
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Keeps every byte sent to the printer.
class printerRecorder : public printerPort {
public:
    explicit printerRecorder(std::string& bytes) : bytes_(bytes) {}
    bool write(std::string_view bytes) override {
        bytes_ += bytes;
        return true;
    }
    bool finish() override { return true; }

private:
    std::string& bytes_;
};

// The command tests' application with the clock in 2026 and the printer
// replaced by a recorder.
class ReportUiTest : public CommandTest {
protected:
    ReportUiTest() {
        setCurrentYear(2026);
        // No test may reach a real printer.
        previousPrinter_ = setPrinterOpener([this] { return std::make_unique<printerRecorder>(printed); });
    }
    ~ReportUiTest() override {
        setPrinterOpener(previousPrinter_);
        setCurrentYear(0);
    }

    // The dialog running now, null when none.
    static TDialog* openDialog() { return dynamic_cast<TDialog*>(TView::topView()); }

    // Index of the focused control among controlsOf(d), -1 for none.
    static int focusedIndex(const TDialog* d) {
        if (d == nullptr) return -1;
        const std::vector<TView*> controls = controlsOf(d);
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i] == d->current) return static_cast<int>(i);
        return -1;
    }
    // The same for the dialog running now.
    static int focusedIndex() { return focusedIndex(openDialog()); }
    // A dialog's data record.
    static std::vector<unsigned short> recordOf(TDialog* d) {
        std::vector<unsigned short> rec(d->dataSize() / sizeof(unsigned short));
        d->getData(rec.data());
        return rec;
    }

    std::filesystem::path settings() const { return scratch.path() / "HTSTAT.RPT"; }
    // The built-in options, no settings file.
    void freshStore() {
        std::filesystem::remove(settings());
        startSession(settings());
    }
    // A case of a table starts from the built-in options with nothing
    // recorded.
    void startCase() {
        freshStore();
        screen.resetDry();
        notices.clear();
        expectedTitles.clear();
        seenTitles.clear();
        printed.clear();
    }

    // Appends the date-opponent strings of the selected team's games at
    // `indexes` of its date order.
    static void gamesAt(const std::vector<int>& indexes, schedList& some) {
        schedList all;
        currentGFM->getDateOpntStrings(all);
        for (int i : indexes) some.insert(*all.at(i));
    }

    // A click at (x, y) of a dialog whose bounds on the desktop are `bounds`.
    void pushClickIn(const TRect& bounds, int x, int y) {
        screen.pushClick(desk()->makeGlobal(TPoint{bounds.a.x + x, bounds.a.y + y}));
    }

    // The viewers on the desktop.
    std::vector<fileViewer*> viewers() const {
        std::vector<fileViewer*> out;
        desk()->forEach([&](TView* v) {
            if (auto* w = dynamic_cast<fileViewer*>(v)) out.push_back(w);
        });
        return out;
    }

    // Notes the title of the dialog running when the script gets here.
    void pushSeeDialog() {
        screen.pushCall([this] {
            const TDialog* d = openDialog();
            seenTitles.push_back(d != nullptr ? d->title : "no dialog");
        });
    }
    // The keys of the file name dialog: to the name field, the name, Enter.
    void pushFileNameKeys(const std::string& name) {
        screen.pushKey(kbTab);
        screen.pushKey(kbTab);
        screen.pushText(name);
        screen.pushKey(kbEnter);
    }
    // The keys of a marking list: marks the items at the ascending indexes
    // and presses the default OK.
    void pushMarkKeys(const std::vector<int>& indexes, bool tabToList) {
        if (tabToList) {
            screen.pushKey(kbTab);
            screen.pushKey(kbTab);
        }
        int at = 0;
        for (int i : indexes) {
            for (; at < i; ++at) screen.pushKey(kbDown);
            screen.pushKey(kbIns);
        }
        screen.pushKey(kbEnter);
    }

public:
    // Scripted answers to the dialogs a report command runs (open to the
    // tables of scripts in the tests). Each first notes the title of the
    // dialog it expects and records the title of the dialog running when the
    // script gets there.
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
    // An options dialog: the keys from the Destination boxes, then a click
    // on OK (at `ok` in the dialog).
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
    std::string printed;
    std::vector<std::string> seenTitles;
    std::vector<std::string> expectedTitles;

private:
    printerOpener previousPrinter_;
};

// The keys the options dialog scripts are made of.
inline const TEvent tab = TEvent::key(kbTab), down = TEvent::key(kbDown), up = TEvent::key(kbUp),
                    space = TEvent::character(U' ');

// A small season of the team "Central Tigers" (TEAM001.HTT; Adams and Baker
// played, Cole and Dunn never did) in the scratch directory, the team
// selected:
//   T001G001  Jan 5 94, Lincoln, home, conference: score, opponent values,
//             Adams and Baker, a record of Cole with nothing entered;
//   T001G002  Jan 9 94, Washington Heights, away, nonconference: nothing;
//   T001G003  Feb 2 94, Central, away, tournament: score, Adams;
//   T001G004  Feb 9 94, Eastside, home, nonconference: a score only.
class ReportCommandTest : public ReportUiTest {
protected:
    ReportCommandTest() {
        writeBytes("TEAM001.HTT", crlfLines({"Central Tigers", "Adams", "Tom", "1 1", "Baker", "Al", "1 1",
                                             "Cole", "Ed", "1 0", "Dunn", "Joe", "1 0"}));
        writeBytes("T001G001.HTG", crlfLines({"1 5 94", "Lincoln", "1 0", "12 10 15 14 20 18 10 9 0 0 57 51 ",
                                              "10 3 35 18 10 6 8 20 14 11 2 9 7", "Adams", "Tom", "1 1",
                                              "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8", "Baker", "Al", "1 1",
                                              "2 0 0 2 1 0 0 0 1 1 0 0 0 0 0 0", "Cole", "Ed", "1 0",
                                              "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
        writeBytes("T001G002.HTG", crlfLines({"1 9 94", "Washington Heights", "0 1",
                                              "0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0 0", "Adams",
                                              "Tom", "1 1", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
        writeBytes("T001G003.HTG",
                   crlfLines({"2 2 94", "Central", "0 2", "10 12 10 12 10 12 10 12 2 0 42 48 ",
                              "0 0 0 0 0 0 0 0 0 0 0 0 0", "Adams", "Tom", "1 1",
                              "3 0 0 4 2 2 1 0 0 0 0 0 0 0 0 0"}));
        writeBytes("T001G004.HTG", crlfLines({"2 9 94", "Eastside", "1 1", "10 8 0 0 0 0 0 0 0 0 10 8 ",
                                              "0 0 0 0 0 0 0 0 0 0 0 0 0", "Adams", "Tom", "1 1",
                                              "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "Baker", "Al", "1 1",
                                              "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
        openTeam("TEAM001.HTT");
        seasonFiles = dirEntries();
    }

    // The files of the scratch directory that the season did not start with.
    std::vector<std::string> newFiles() const {
        std::vector<std::string> out;
        for (const std::string& name : dirEntries())
            if (std::find(seasonFiles.begin(), seasonFiles.end(), name) == seasonFiles.end())
                out.push_back(name);
        return out;
    }

    // The lines the open viewer holds, joined with line feeds after each.
    std::string viewerText() const {
        auto* v = dynamic_cast<fileViewer*>(reportWindow);
        if (v == nullptr) return "(no viewer)";
        std::string text;
        for (const std::string& line : v->interior->lines) text += line + "\n";
        return text;
    }

    std::vector<std::string> seasonFiles;
};
