// A game being recorded live: its event log, the box score the events make,
// and what the screen does with them — record an event, undo the last one,
// delete or change any, post the box score into the game.
//
// The log is the truth: every change goes to the log first, and the box
// score is the log replayed (after a change of an earlier event, from the
// start).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/opResult.h"
#include "core/games/gameFile.h"
#include "core/live/eventLog.h"
#include "core/live/liveBox.h"
#include "core/live/livePosting.h"
#include "core/teams/teamFile.h"

// The roster's display forms in roster order.
std::vector<std::string> rosterNames(const teamFile& team);

class liveGame {
public:
    // The selected team and game; both outlive this object.
    liveGame(teamFile& team, gameFile& game);

    // Reads the game's log (made when missing) and replays it. Failed, with
    // nothing written, when the log cannot be read or replayed.
    opResult open();

    const liveBox& box() const { return box_; }
    const std::vector<liveEvent>& events() const { return log_.events(); }
    const eventLog& log() const { return log_; }
    const teamFile& team() const { return team_; }
    const std::string& teamName() const { return team_.teamName; }
    const std::string& opponentName() const { return game_.schedItem.opponent; }

    // An event of now: its period as the box gives it.
    liveEvent event(liveSide side, liveKind kind, std::string player = {}) const;
    // Why the events cannot follow those recorded, empty when they can.
    std::string check(const std::vector<liveEvent>& events) const;
    // Checks the events, writes them to the log and only then counts them.
    opResult record(std::vector<liveEvent> events);

    // Takes the last event back.
    opResult undo();
    // Deletes event `index` (from 0), or puts `replacement` in its place (in
    // its period); refused, nothing written, when the events after it could
    // then not follow.
    opResult removeAt(std::size_t index);
    opResult changeAt(std::size_t index, liveEvent replacement);
    // The box as it was just before event `index`.
    liveBox boxBefore(std::size_t index) const;

    enum class postingState {
        nothingToPost,  // no event has been recorded
        stored,         // the game holds the box score already
        refused,        // the dialogs would not take it (the reason in postingText)
        differs,        // the game holds other entered values: ask first
        ready,
    };
    // What posting the box now would do (the game file read again first).
    postingState postingCheck(std::string& why);
    // Posts the box score into the game.
    opResult post();

private:
    // Replays `events` into a new box: failed, naming the event, when one
    // cannot follow.
    opResult replayAll(const std::vector<liveEvent>& events, liveBox& box) const;
    opResult rewriteAs(std::vector<liveEvent> events);
    // The stored values are those of the box at some moment of the log (an
    // earlier posting of it): posting again loses nothing typed elsewhere.
    bool storedFromThisLog() const;

    teamFile& team_;
    gameFile& game_;
    eventLog log_;
    liveBox box_;
};
