/*
 * Keeps a box score in step with an event log while a game is recorded, and compares that box with
 * the stored game before it is posted. New events are tried on a copy of the box, appended to the
 * log and then applied. Undo, delete and change edit a copy of the event list, replay it whole
 * from an empty box and rewrite the log only if every event still follows. On both paths a failed
 * write leaves the box as it was. Call open first, since the constructor replays nothing.
 */
#include "core/live/liveGame.h"

#include <cctype>
#include <utility>

std::vector<std::string> rosterNames(const teamFile& team) {
    std::vector<std::string> names;
    team.roster->forEach([&](const playerName& p) { names.push_back(p.fullName); });
    return names;
}

liveGame::liveGame(teamFile& team, gameFile& game)
    : team_(team), game_(game), log_(eventLogPath(game.fileName)), box_(rosterNames(team)) {}

opResult liveGame::open() {
    box_ = liveBox(rosterNames(team_));
    opResult opened = log_.open(game_.schedItem, true);
    if (!opened.ok()) return opened;
    opResult replayed = replayEvents(log_.events(), box_, log_.name(), &log_.lines());
    if (!replayed.ok()) {
        // The replay may have stopped midway, so the box is emptied again rather than left with
        // part of a game.
        box_ = liveBox(rosterNames(team_));
        return opResult::failed(replayed.reason(), log_.path());
    }
    return opened;
}

liveEvent liveGame::event(liveSide side, liveKind kind, std::string player) const {
    liveEvent e;
    e.side = side;
    e.kind = kind;
    e.player = std::move(player);
    // The period depends on the box as it stands and on the kind, so build an event after those
    // before it are recorded.
    e.period = box_.periodForNow(kind);
    return e;
}

std::string liveGame::check(const std::vector<liveEvent>& events) const {
    // Each event is applied to the copy before the next is checked, so a later event of a batch
    // may rely on an earlier one.
    liveBox trial = box_;
    for (const liveEvent& e : events) {
        std::string why = trial.check(e);
        if (!why.empty()) return why;
        trial.apply(e);
    }
    return {};
}

opResult liveGame::record(std::vector<liveEvent> events) {
    if (const std::string why = check(events); !why.empty()) {
        std::string text = why;
        // The reason is not empty here, so text[0] exists; the cast keeps toupper defined for
        // bytes above 127.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return opResult::refused(text + ".");
    }
    opResult written = log_.append(events);
    if (!written.ok()) return written;
    for (const liveEvent& e : events) box_.apply(e);
    return written;
}

opResult liveGame::replayAll(const std::vector<liveEvent>& events, liveBox& box) const {
    box = liveBox(rosterNames(team_));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string why = box.check(events[i]);
        if (!why.empty())
            return opResult::refused(
                "The change was not made: event " + std::to_string(i + 1) + ": " + why + ".", {}, mfError);
        box.apply(events[i]);
    }
    return opResult::done();
}

opResult liveGame::rewriteAs(std::vector<liveEvent> events) {
    // A scratch box takes the replay; box_ is replaced only after the log is written.
    liveBox box;
    opResult replayed = replayAll(events, box);
    if (!replayed.ok()) return replayed;
    opResult written = log_.rewrite(std::move(events));
    if (!written.ok()) return written;
    box_ = std::move(box);
    return written;
}

opResult liveGame::undo() {
    if (events().empty()) return opResult::refused("There is no event to undo.");
    std::vector<liveEvent> events = log_.events();
    events.pop_back();
    return rewriteAs(std::move(events));
}

opResult liveGame::removeAt(std::size_t index) {
    if (index >= events().size()) return opResult::refused("There is no such event.");
    std::vector<liveEvent> events = log_.events();
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(index));
    return rewriteAs(std::move(events));
}

opResult liveGame::changeAt(std::size_t index, liveEvent replacement) {
    if (index >= events().size()) return opResult::refused("There is no such event.");
    std::vector<liveEvent> events = log_.events();
    // An event of period 2 changed during period 4 stays in period 2, whatever period the caller
    // set.
    replacement.period = events[index].period;
    events[index] = std::move(replacement);
    return rewriteAs(std::move(events));
}

liveBox liveGame::boxBefore(std::size_t index) const {
    liveBox box(rosterNames(team_));
    const std::vector<liveEvent>& all = events();
    // Index 0 gives an empty box, and an index past the end gives the whole log.
    for (std::size_t i = 0; i < index && i < all.size(); ++i) box.apply(all[i]);
    return box;
}

bool liveGame::storedFromThisLog() const {
    liveBox box(rosterNames(team_));
    // The box before the first event counts too, so a log of three events allows four comparisons.
    if (postingStored(postingOf(box, game_), game_)) return true;
    for (const liveEvent& e : events()) {
        box.apply(e);
        if (postingStored(postingOf(box, game_), game_)) return true;
    }
    return false;
}

liveGame::postingState liveGame::postingCheck(std::string& why) {
    why.clear();
    game_.stale = true;
    if (opResult fresh = game_.freshen(); !fresh.ok()) {
        why = fresh.reason();
        return postingState::refused;
    }
    if (events().empty()) return postingState::nothingToPost;
    const livePosting posting = postingOf(box_, game_);
    if (postingStored(posting, game_)) return postingState::stored;
    why = postingRefusal(posting);
    if (!why.empty()) return postingState::refused;
    // The replay in storedFromThisLog runs only when the game already holds some value.
    if (!nothingStored(game_) && !storedFromThisLog()) return postingState::differs;
    return postingState::ready;
}

opResult liveGame::post() { return postToGame(postingOf(box_, game_), game_, team_); }
