// Shared set-up of the command tests (Team, Player, Game, Enter and the
// report commands): the application on an 80 x 25 headless screen in a
// scratch directory, every program-wide object in its start state, the
// message boxes recorded, data files written line by line, and a way to look
// at the dialog that runs while the script is played.
//
// Header-only: the support library does not link the commands, and only the
// dialog tests (which do) include this.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/appCommands.h"
#include "app/gameView.h"
#include "app/programObjects.h"
#include "app/statApp.h"
#include "app/teamView.h"
#include "base/helpFile.h"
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
#include "tui/listViewer.h"
#include "tui/scrollBar.h"
#include "tui/staticText.h"
#include "ui/controls/dateInputLine.h"
#include "ui/controls/fileViewer.h"
#include "ui/controls/numInputLine.h"
#include "ui/controls/selListBox.h"
#include "ui/games/gameCommands.h"
#include "ui/games/playerStatCommands.h"
#include "ui/games/scoreCommands.h"
#include "ui/programSeason.h"
#include "ui/reports/playerSeasonCommand.h"
#include "ui/reports/teamGameCommand.h"
#include "ui/reports/teamSeasonGamesCommand.h"
#include "ui/reports/teamSeasonPlayersCommand.h"
#include "ui/teams/rosterCommands.h"
#include "ui/teams/teamCommands.h"

// What a running dialog showed at one moment.
struct DialogShot {
    // "dialog a.x a.y b.x b.y "title" help=N", then one line per control in
    // insertion order (the frame left out).
    std::vector<std::string> layout;
    // Index of the focused control among the controls (0 is the first), -1
    // for none.
    int focused = -1;
    // The texts of the input lines (number and date fields included), in
    // insertion order.
    std::vector<std::string> inputs;
    // The values of the radio buttons, in insertion order.
    std::vector<int> radios;
    // For a list: its focused item.
    int listFocus = -1;
};

inline std::string padded(std::string_view text, std::size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

// A dialog layout whose first line holds "%s" for the title and "%d" for
// the help context, filled in for one use of the dialog.
inline std::vector<std::string> withTitle(std::vector<std::string> layout, const std::string& title,
                                          int help) {
    std::string& head = layout[0];
    head.replace(head.find("%s"), 2, title);
    head.replace(head.find("%d"), 2, std::to_string(help));
    return layout;
}

// The lines of a game file: the schedule lines, a score line, an opponent
// line, then four lines per player.
inline std::vector<std::string> gameLines(const std::string& date, const std::string& opponent,
                                          const std::string& homeCategory, const std::string& scores,
                                          const std::string& opnt, const std::vector<std::string>& players) {
    std::vector<std::string> lines = {date, opponent, homeCategory, scores, opnt};
    lines.insert(lines.end(), players.begin(), players.end());
    return lines;
}

inline const std::string kZeroScores = "0 0 0 0 0 0 0 0 0 0 0 0";
inline const std::string kZeroOpnt = "0 0 0 0 0 0 0 0 0 0 0 0 0";
inline const std::string kZeroStats = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

class CommandTest : public ::testing::Test {
protected:
    CommandTest() {
        TProgram::appPalette = apColor;
        startSession(scratch.path() / "HTSTAT.RPT");
        // The cases write their team files after this; the lists are read
        // again at their first use.
        teamFileManager->listsStale = 1;
        reportWindow = nullptr;
        helpDir = scratch.path().string();
        app = std::make_unique<StatApp>();
        app->redraw();
    }
    ~CommandTest() override {
        app.reset();
        endSession();
        reportWindow = nullptr;
    }

    TDeskTop* desk() const { return app->deskTop; }

    // A data file of the scratch directory; each line is ended by CR LF.
    static void writeLines(const std::string& fileName, const std::vector<std::string>& lines) {
        writeBytes(fileName, crlfLines(lines));
    }
    static void writeTeam(const std::string& fileName, const std::vector<std::string>& lines) {
        writeLines(fileName, lines);
    }
    static std::string fileText(const std::string& fileName) { return fileBytes(fileName); }

    // Opens a team file as the selected team with its game file manager,
    // as Team > Select leaves them, and shows its name.
    void openTeam(const std::string& fileName) {
        currentTeamFile->closeTeamFile();
        ASSERT_EQ(currentTeamFile->openTeamFile(fileName), 0);
        programSeason().takeTeam();
        teamView->update(currentTeamFile->teamName);
    }
    // Makes a game file the selected game and shows its opponent, as
    // Game > Select leaves them.
    void selectGameFile(const std::string& fileName) {
        currentGameFile = std::make_unique<gameFile>(scratch.path() / fileName);
        ASSERT_EQ(currentGameFile->stale, 0);
        gameView->update(currentGameFile->schedItem.opponent);
    }

    // The two indicators as the bottom row shows them.
    std::string teamIndicator() const { return screen.text(21, 24, 30); }
    std::string gameIndicator() const { return screen.text(51, 24, 29); }

    // Records the running dialog when the script gets here.
    void pushShot() {
        screen.pushCall([this] { shots.push_back(shoot()); });
    }
    void pushAlt(char letter) { screen.pushKey(getAltCode(static_cast<char32_t>(letter))); }
    // Types each text into the focused field and moves on with Tab.
    void pushFields(const std::vector<std::string>& texts) {
        for (const std::string& t : texts) {
            screen.pushText(t);
            screen.pushKey(kbTab);
        }
    }

    static std::string rectText(const TRect& r) {
        return std::to_string(r.a.x) + " " + std::to_string(r.a.y) + " " + std::to_string(r.b.x) + " " +
               std::to_string(r.b.y);
    }

    // The controls of a dialog in insertion order, the frame left out.
    static std::vector<TView*> controlsOf(const TDialog* d) {
        std::vector<TView*> out;
        for (std::size_t i = 0; i < d->count(); ++i)
            if (dynamic_cast<TFrame*>(d->at(i)) == nullptr) out.push_back(d->at(i));
        return out;
    }
    // The index of `v` among `controls` as text, "?" when it is not one.
    static std::string indexIn(const std::vector<TView*>& controls, const TView* v) {
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i] == v) return std::to_string(i);
        return "?";
    }

    // The running dialog (the top view).
    static DialogShot shoot() { return shoot(dynamic_cast<TDialog*>(TView::topView())); }
    // A dialog's lines as DialogShot::layout has them.
    static std::vector<std::string> layoutOf(const TDialog* d) { return shoot(d).layout; }

    static DialogShot shoot(const TDialog* d) {
        DialogShot shot;
        if (d == nullptr) {
            shot.layout.push_back("no dialog");
            return shot;
        }
        shot.layout.push_back("dialog " + rectText(d->getBounds()) + " \"" + d->title +
                              "\" help=" + std::to_string(d->helpCtx));
        const std::vector<TView*> controls = controlsOf(d);
        auto indexOf = [&](const TView* v) { return indexIn(controls, v); };
        for (std::size_t i = 0; i < controls.size(); ++i) {
            TView* v = controls[i];
            std::string line;
            const std::string at = rectText(v->getBounds());
            if (auto* b = dynamic_cast<TButton*>(v)) {
                line = "button " + at + " \"" + b->title + "\" command=" + std::to_string(b->command) +
                       ((b->flags & bfDefault) != 0 ? " default" : " normal");
            } else if (auto* n = dynamic_cast<TNumInputLine*>(v)) {
                line = "number " + at + " maxLen=" + std::to_string(n->maxLen) + " " +
                       std::to_string(n->minValue) + ".." + std::to_string(n->maxValue);
                shot.inputs.push_back(n->data);
            } else if (auto* dl = dynamic_cast<TDateInputLine*>(v)) {
                line = "date " + at + " maxLen=" + std::to_string(dl->maxLen);
                shot.inputs.push_back(dl->data);
            } else if (auto* in = dynamic_cast<TInputLine*>(v)) {
                line = "input " + at + " maxLen=" + std::to_string(in->maxLen);
                shot.inputs.push_back(in->data);
            } else if (auto* l = dynamic_cast<TLabel*>(v)) {
                line = "label " + at + " \"" + l->text + "\" link=" + indexOf(l->link);
            } else if (auto* st = dynamic_cast<TStaticText*>(v)) {
                line = "text " + at + " \"" + st->text + "\"";
            } else if (auto* r = dynamic_cast<TRadioButtons*>(v)) {
                line = "radio " + at;
                for (const std::string& s : r->strings) line += " \"" + s + "\"";
                shot.radios.push_back(r->value);
            } else if (auto* c = dynamic_cast<TCheckBoxes*>(v)) {
                line = "check " + at;
                for (const std::string& s : c->strings) line += " \"" + s + "\"";
            } else if (dynamic_cast<TScrollBar*>(v) != nullptr) {
                line = "scroll bar " + at;
            } else if (auto* s = dynamic_cast<SelListBox*>(v)) {
                line = "marking list " + at + " columns=" + std::to_string(s->numCols) +
                       " bar=" + indexOf(s->vScrollBar) + " items=" + std::to_string(s->nItems);
                shot.listFocus = s->focused;
            } else if (auto* s = dynamic_cast<TSortedListBox*>(v)) {
                line = "sorted list " + at + " columns=" + std::to_string(s->numCols) +
                       " bar=" + indexOf(s->vScrollBar);
                shot.listFocus = s->focused;
            } else if (auto* lb = dynamic_cast<TListBox*>(v)) {
                line = "list " + at + " columns=" + std::to_string(lb->numCols) +
                       " bar=" + indexOf(lb->vScrollBar);
                shot.listFocus = lb->focused;
            } else {
                line = "other " + at;
            }
            if ((v->options & ofSelectable) == 0) line += " (not selectable)";
            shot.layout.push_back(line);
            if (v == d->current) shot.focused = static_cast<int>(i);
        }
        return shot;
    }

    // A help file in the scratch directory with one topic per context; each
    // topic's title names its context.
    void writeHelp(const std::vector<unsigned short>& contexts) {
        std::map<unsigned short, THelpTopic> topics;
        for (unsigned short c : contexts) topics[c].title = "Topic " + std::to_string(c);
        std::ofstream(scratch.path() / "HELP.HLP", std::ios::binary) << writeHelpFile(topics, hcHelpIndex);
    }
    // The context of the open help window, 0 when none is open.
    unsigned short helpContextShown() const {
        unsigned short context = 0;
        app->forEach([&](TView* v) {
            if (auto* w = dynamic_cast<THelpWindow*>(v)) context = w->viewer->context();
        });
        return context;
    }

    ScratchDir scratch;
    NoticeRecorder notices;
    THeadlessScreen screen;
    std::unique_ptr<StatApp> app;
    std::vector<DialogShot> shots;
};
