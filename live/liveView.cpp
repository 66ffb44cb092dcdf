/*
 * Turns single keys into events of the game's log and paints the running box score from it.
 * handleEvent routes a key by three pieces of state: step_ (nobody chosen yet, a player, the
 * opponent), fixing_ (moving through the log) and changing_ (the next event replaces the one at
 * fixIndex_). The key handlers build events and hand them to take, which records or changes; undo
 * and deletion go straight to the game. The draw methods keep no figures of their own but read the
 * game again at each redraw. Posting stands apart, in post and leave.
 */
#include "live/liveView.h"

#include <algorithm>
#include <utility>

#include "base/notice.h"
#include "base/text.h"
#include "core/live/gameFlow.h"
#include "live/liveHelp.h"
#include "live/liveLists.h"
#include "tui/drawBuffer.h"
#include "tui/msgBox.h"

namespace {

// The view's colours, entries 72-78 of the application's palette.
enum : unsigned char {
    colText = 1,
    colHeading = 2,
    colOnCourt = 3,
    colRecorded = 4,
    colRefused = 5,
    colKey = 6,
    colChosen = 7,
};

// The number columns start at 3 + 20 = 23. The players' headings take 16 x 3 + 2 x 4 = 56 columns
// more, 79 in all, so on an 80 column screen a wider name field would cut off the last ones.
constexpr int nameWidth = 20;

// The event keys after a player, and after o for the opponent.
struct eventKey {
    char32_t key;
    liveKind kind;
};
constexpr eventKey shotKeys[] = {
    {U'3', liveKind::made3},      {U'e', liveKind::missed3},    {U'2', liveKind::made2},
    {U'w', liveKind::missed2},    {U'1', liveKind::madeFt},     {U'q', liveKind::missedFt},
    {U'o', liveKind::offRebound}, {U'd', liveKind::defRebound}, {U'f', liveKind::foul},
    {U't', liveKind::turnover},   {U'b', liveKind::block},
};
// Refused for the opponent: the box score line of the opponent has no columns for these.
constexpr eventKey playerOnlyKeys[] = {
    {U'a', liveKind::assist},
    {U's', liveKind::steal},
    {U'c', liveKind::charge},
};

// Searches the shared keys first, then, for a player, the keys of his own. Empty means that the
// key records nothing. Capitals match nothing, and i, p and x are not in the tables because the
// callers deal with them first.
std::optional<liveKind> keyKind(char32_t c, bool player) {
    for (const eventKey& k : shotKeys)
        if (k.key == c) return k.kind;
    if (player)
        for (const eventKey& k : playerOnlyKeys)
            if (k.key == c) return k.kind;
    return std::nullopt;
}

std::string num(int n, int width) { return padLeft(std::to_string(n), width); }

// Each heading is as wide as the number printed under it: three columns a statistic, four for PTS
// and +/-. A change here must go with the widths in drawPlayers.
const char* const playerHeads = "  Q 3A 3M 2A 2M FA FM OR DR PF AS ST TO BK CH PA PTS +/-";
// Starts with a blank field where the players have Q. After BK come four blanks and the four
// columns of PTS, as drawOpponent builds its line.
const char* const opntHeads = "    3A 3M 2A 2M FA FM OR DR PF TO BK     PTS";

}  // namespace

// Keeps a reference to the game, which must therefore outlive the view.
TLiveView::TLiveView(const TRect& bounds, liveGame& game) : TView(bounds), game_(game) {
    options |= ofSelectable | ofFirstClick;
    growMode = gfGrowHiX | gfGrowHiY;
    message_ = "Ready: " + game_.teamName() + " against " + game_.opponentName() + ".";
}

// The order ties the colour numbers to the application's entries: colText, 1, is entry 72 and
// colChosen, 7, is entry 78.
const TPalette& TLiveView::getPalette() const {
    static const TPalette palette{72, 73, 74, 75, 76, 77, 78};
    return palette;
}

// The help follows the same state as the keys. While an event is being changed, the choice of a
// player or the opponent brings up the help on their events; before that choice it stays with fix
// mode.
unsigned short TLiveView::getHelpCtx() {
    if (fixing_ && !changing_) return hcLiveFix;
    switch (step_) {
        case step::player:
            return hcLivePlayerEvent;
        case step::opponent:
            return hcLiveOpponentEvent;
        default:
            return changing_ ? hcLiveFix : hcLiveRecording;
    }
}

// Only stores the line and its colour; the caller has to redraw. Each call replaces the message
// before it, so the last one in a key's handling is the one seen.
void TLiveView::say(std::string text, bool refused) {
    message_ = std::move(text);
    refused_ = refused;
}

std::string TLiveView::sentence(const liveEvent& e) const {
    return eventSentence(e, game_.teamName(), game_.opponentName());
}

// While an event is being changed, the court and the score are those just before that event, not
// those of now. Slot 3 then means the player who stood there at that moment of the game.
liveBox TLiveView::courtBox() const { return changing_ ? game_.boxBefore(fixIndex_) : game_.box(); }

std::string TLiveView::stepPrompt() const {
    switch (step_) {
        case step::player:
            return player_ + ": which event?  (Esc: none)";
        case step::opponent:
            return game_.opponentName() + ": which event?  (Esc: none)";
        default:
            return {};
    }
}

// --- keys -------------------------------------------------------------------

void TLiveView::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what != evKeyDown) return;
    const unsigned short key = event.keyDown.keyCode;
    // Esc drops a half typed event and a pending change in one go, but leaves fixing_ alone: after
    // a cancelled change the user is back among the plays. With neither pending, Esc in fix mode
    // falls to keyFix, which ends it.
    if (key == kbEsc && (step_ != step::idle || changing_)) {
        step_ = step::idle;
        if (changing_) {
            changing_ = false;
            say("The event is kept as it was.");
        } else {
            say("Nothing recorded.");
        }
        clearEvent(event);
        drawView();
        return;
    }
    // Once Enter has set changing_, keys pass by this branch and are typed as in recording; when
    // the change is done or dropped, they come here again.
    if (fixing_ && !changing_ && step_ == step::idle) {
        keyFix(event);
        drawView();
        return;
    }
    // Keys that are no characters stay uncleared for others to handle; characters are consumed
    // even when they turn out to record nothing.
    if (key != kbCharKey) return;
    const char32_t c = event.keyDown.charCode;
    clearEvent(event);
    switch (step_) {
        case step::idle:
            keyIdle(c);
            break;
        case step::player:
            keyPlayerEvent(c);
            break;
        case step::opponent:
            keyOpponentEvent(c);
            break;
    }
    drawView();
}

void TLiveView::keyIdle(char32_t c) {
    if (c >= U'1' && c <= U'5') {
        const liveBox box = courtBox();
        // The slots count from 0, so key 3 reads court()[2]. A negative entry is an empty slot.
        const int p = box.court()[static_cast<std::size_t>(c - U'1')];
        if (p < 0) {
            say("Slot " + std::string(1, static_cast<char>(c)) +
                    " is empty: r chooses a player from the roster.",
                true);
            return;
        }
        // Keeps the name, not the index, since events carry the player by name.
        player_ = box.players()[static_cast<std::size_t>(p)].name;
        step_ = step::player;
        say(stepPrompt());
        return;
    }
    switch (c) {
        case U'r': {
            std::string chosen;
            if (!choosePlayer("Choose Player", rosterNames(game_.team()), hcLiveChoosePlayer, chosen)) return;
            player_ = chosen;
            step_ = step::player;
            say(stepPrompt());
            return;
        }
        case U'o':
            step_ = step::opponent;
            say(stepPrompt());
            return;
        case U'x':
            take({game_.event(liveSide::team, liveKind::timeOut)});
            return;
        default:
            break;
    }
    // The keys above can name a replacement; p, u and l below cannot, so they are refused while an
    // event is being changed. changing_ stays set, and the user can type again.
    if (changing_) {
        say("Type the event that takes its place: a player and the event, or o and the event.", true);
        return;
    }
    switch (c) {
        case U'p': {
            // One key serves both: with the period running it ends it, otherwise it starts one.
            const liveKind kind = game_.box().running() ? liveKind::periodEnd : liveKind::periodStart;
            take({game_.event(liveSide::game, kind)});
            return;
        }
        case U'u': {
            if (game_.events().empty()) {
                say("There is no event to undo.", true);
                return;
            }
            // Copied before the undo takes it out of the log, as the message still needs it.
            const liveEvent last = game_.events().back();
            const opResult undone = game_.undo();
            if (undone.ok())
                say("Undone: " + sentence(last) + ".");
            else
                say(undone.reason(), true);
            return;
        }
        case U'l':
            if (game_.events().empty()) {
                say("There is no event to fix yet.", true);
                return;
            }
            fixing_ = true;
            fixIndex_ = game_.events().size() - 1;
            say("Fix: Up and Down choose an event, Del deletes it, Enter changes it, Esc ends.");
            return;
        default:
            say("That key records nothing here: F1 lists the keys.", true);
            return;
    }
}

void TLiveView::keyPlayerEvent(char32_t c) {
    // Reset before anything else, so that every way out, a refused key included, leaves the view
    // waiting for a new player. After a wrong key the player has to be chosen again.
    step_ = step::idle;
    if (c == U'i') {
        // A substitution may need two events, out and in, while a change puts one event in the
        // place of one.
        if (changing_) {
            say("A substitution cannot take another event's place: delete the event and record it anew.",
                true);
            return;
        }
        substitute();
        return;
    }
    if (c == U'p') {
        // The value of the opponent's last score picks the kind of points against; 0 means no
        // score yet. In a change courtBox looks back, so only scores before the changed event
        // count.
        const int points = courtBox().lastOpntScore();
        if (points == 0) {
            say(game_.opponentName() + " has not scored yet: no points against.", true);
            return;
        }
        take({game_.event(liveSide::team, againstKind(points), player_)});
        return;
    }
    const std::optional<liveKind> kind = keyKind(c, true);
    if (!kind) {
        say("That key is no event of a player: F1 lists them.", true);
        return;
    }
    take({game_.event(liveSide::team, *kind, player_)});
}

void TLiveView::keyOpponentEvent(char32_t c) {
    step_ = step::idle;
    if (c == U'x') {
        take({game_.event(liveSide::opponent, liveKind::timeOut)});
        return;
    }
    const std::optional<liveKind> kind = keyKind(c, false);
    if (!kind) {
        say("That key is no event of the opponent: F1 lists them.", true);
        return;
    }
    take({game_.event(liveSide::opponent, *kind)});
}

// Returns false and leaves `chosen` untouched when the list was cancelled or had no names; the
// caller then has only to return.
bool TLiveView::choosePlayer(const std::string& title, const std::vector<std::string>& names,
                             unsigned short help, std::string& chosen) {
    const int index = chooseFromList(title, "~P~layer:", names, help);
    if (index < 0) {
        say("Nothing recorded.");
        return false;
    }
    chosen = names[static_cast<std::size_t>(index)];
    return true;
}

// Works out from the player's place which way the change goes. On the court, he leaves and someone
// from the bench, or nobody, comes in. On the bench, he comes in, and someone must be named to
// leave only when all slots are taken. The events go to take together, out before in, so that the
// slot is free when the newcomer arrives.
void TLiveView::substitute() {
    const liveBox& box = game_.box();
    const std::optional<int> index = box.playerIndex(player_);
    if (!index) return;
    std::vector<std::string> court, bench;
    for (int p : box.court())
        if (p >= 0) court.push_back(box.players()[static_cast<std::size_t>(p)].name);
    for (const livePlayerLine& p : box.players())
        if (std::find(court.begin(), court.end(), p.name) == court.end()) bench.push_back(p.name);
    std::vector<liveEvent> events;
    std::string chosen;
    if (box.onCourt(*index)) {
        // Who comes in for him; nobody leaves his slot empty.
        std::vector<std::string> names = {"(nobody)"};
        names.insert(names.end(), bench.begin(), bench.end());
        if (!choosePlayer("In for " + player_, names, hcLiveSubstitution, chosen)) return;
        events.push_back(game_.event(liveSide::team, liveKind::subOut, player_));
        // With (nobody) chosen only the subOut is recorded, and the slot stays empty until someone
        // comes in.
        if (chosen != names.front()) events.push_back(game_.event(liveSide::team, liveKind::subIn, chosen));
    } else {
        if (box.onCourtCount() == courtSlots) {
            if (!choosePlayer("Out for " + player_, court, hcLiveSubstitution, chosen)) return;
            events.push_back(game_.event(liveSide::team, liveKind::subOut, chosen));
        }
        events.push_back(game_.event(liveSide::team, liveKind::subIn, player_));
    }
    take(std::move(events));
}

// Takes a list that must not be empty. In a change only its first event is used, and onRecorded is
// not called. Otherwise the whole list goes to the game in one call, and onRecorded hears of it
// only after success.
void TLiveView::take(std::vector<liveEvent> events) {
    if (changing_) {
        // Cleared whatever the outcome: after a refusal the user is back in fix mode on the same
        // event and presses Enter to try again.
        changing_ = false;
        const std::size_t number = fixIndex_ + 1;
        const opResult changed = game_.changeAt(fixIndex_, events.front());
        if (changed.ok())
            say("Changed event " + std::to_string(number) + ": " + sentence(game_.events()[fixIndex_]) + ".");
        else
            say(changed.reason(), true);
        // A refusal is only shown on the message line; a failure also stops the user with a box.
        if (changed.isFailed()) messageBox(changed.reason(), mfError | mfOKButton);
        return;
    }
    const opResult recorded = game_.record(events);
    if (!recorded.ok()) {
        say("Not recorded: " + recorded.reason(), true);
        if (recorded.isFailed()) messageBox(recorded.reason(), mfError | mfOKButton);
        return;
    }
    std::string text;
    // Two events that begin with a subOut are one substitution and get one sentence with both
    // names.
    if (events.size() == 2 && events[0].kind == liveKind::subOut)
        text = events[1].player + " in for " + events[0].player;
    else
        text = sentence(events.back());
    // The count is read after the recording, so it includes this foul: a player's second reads "(2
    // fouls)".
    if (events.back().kind == liveKind::foul && events.back().side == liveSide::team) {
        const std::optional<int> p = game_.box().playerIndex(events.back().player);
        const int fouls = p ? game_.box().players()[static_cast<std::size_t>(*p)].stats[plFouls] : 0;
        text += " (" + std::to_string(fouls) + (fouls == 1 ? " foul)" : " fouls)");
    }
    say("Recorded: " + text + ".");
    if (onRecorded) onRecorded(events);
}

void TLiveView::keyFix(const TEvent& event) {
    const std::size_t count = game_.events().size();
    if (count == 0) {
        fixing_ = false;
        return;
    }
    switch (event.keyDown.keyCode) {
        case kbUp:
            if (fixIndex_ > 0) --fixIndex_;
            break;
        case kbDown:
            // Written without count - 1, just as PgUp compares before it subtracts: the index is
            // unsigned and would wrap below 0. From index 3 PgUp goes to 0, from 8 to 3.
            if (fixIndex_ + 1 < count) ++fixIndex_;
            break;
        case kbPgUp:
            fixIndex_ = fixIndex_ > 5 ? fixIndex_ - 5 : 0;
            break;
        case kbPgDn:
            fixIndex_ = std::min(count - 1, fixIndex_ + 5);
            break;
        case kbHome:
            fixIndex_ = 0;
            break;
        case kbEnd:
            fixIndex_ = count - 1;
            break;
        case kbEsc:
            fixing_ = false;
            say("Back to recording.");
            break;
        case kbDel: {
            // Copied first, because after removeAt the index names the next event or none.
            const liveEvent gone = game_.events()[fixIndex_];
            const opResult removed = game_.removeAt(fixIndex_);
            if (removed.ok()) {
                say("Deleted event " + std::to_string(fixIndex_ + 1) + ": " + sentence(gone) + ".");
                if (game_.events().empty()) fixing_ = false;
                // Comes after the message, which needs the old number. The cursor stays on the
                // event that moved up; with the last of 7 deleted, index 6 becomes 5. An empty log
                // gives 0 and has ended fix mode above.
                fixIndex_ = std::min(fixIndex_, game_.events().empty() ? 0 : game_.events().size() - 1);
            } else {
                say(removed.reason(), true);
                if (removed.isFailed()) messageBox(removed.reason(), mfError | mfOKButton);
            }
            break;
        }
        case kbEnter:
            changing_ = true;
            say("Change event " + std::to_string(fixIndex_ + 1) + ": type the event that takes its place.");
            break;
        default:
            // Leaves the event unconsumed, so keys that mean nothing here can still serve
            // elsewhere.
            return;
    }
    // Marks the key as handled. The object is the one handleEvent was given, which is not const,
    // so writing through the cast is allowed.
    const_cast<TEvent&>(event).what = evNothing;
}

// --- posting -----------------------------------------------------------------

void TLiveView::post() {
    std::string why;
    switch (game_.postingCheck(why)) {
        case liveGame::postingState::nothingToPost:
            say("There is nothing to post yet.", true);
            break;
        case liveGame::postingState::stored:
            say("The game holds this box score already.");
            break;
        case liveGame::postingState::refused:
            say("Not posted: " + why, true);
            break;
        case liveGame::postingState::differs:
            if (messageBox(
                    "The game holds statistics that differ from this event log.  Replace them with the "
                    "box score of the log?",
                    mfWarning | mfYesButton | mfNoButton) != cmYes) {
                say("Not posted: the game keeps its statistics.");
                break;
            }
            // After a Yes the posting is the same as for a game that was ready.
            [[fallthrough]];
        case liveGame::postingState::ready: {
            const opResult posted = game_.post();
            for (const notice& n : posted.notices()) messageBox(n.text, n.box | mfOKButton);
            if (posted.ok())
                say("Posted: the game holds the box score of the log.");
            else
                say("Not posted: " + posted.reason(), true);
            break;
        }
    }
    drawView();
}

// Returns false only when the user cancels, which means the program should stay. No leaves without
// posting, and the game keeps its statistics.
bool TLiveView::leave() {
    std::string why;
    switch (game_.postingCheck(why)) {
        case liveGame::postingState::ready: {
            const opResult posted = game_.post();
            for (const notice& n : posted.notices()) messageBox(n.text, n.box | mfOKButton);
            return true;
        }
        case liveGame::postingState::differs: {
            const unsigned short answer = messageBox(
                "The game holds statistics that differ from this event log.  Replace them with the box score "
                "of the log before leaving?",
                mfWarning | mfYesNoCancel);
            if (answer == cmCancel) return false;
            if (answer == cmYes) {
                const opResult posted = game_.post();
                for (const notice& n : posted.notices()) messageBox(n.text, n.box | mfOKButton);
            }
            return true;
        }
        // The reason is matched by its full text, so new wording of it would bring up the box for
        // a game without a score too.
        case liveGame::postingState::refused:
            // A game still without a score leaves its log for the next time.
            if (why != "A zero to zero game score cannot be entered.")
                messageBox("The box score was not posted: " + why, mfInformation | mfOKButton);
            return true;
        default:
            return true;
    }
}

// --- drawing -----------------------------------------------------------------

void TLiveView::drawHeading(int y) {
    const liveBox& box = game_.box();
    TDrawBuffer b;
    const unsigned char heading = mapColor(colHeading);
    b.moveChar(0, U' ', heading, size.x);
    std::string period = box.period() == 0 ? "before the game"
                         : box.running()   ? periodName(box.period())
                                           : "after the " + periodName(box.period());
    const std::string score = ' ' + game_.teamName() + ' ' + std::to_string(box.teamPoints()) + "   " +
                              game_.opponentName() + ' ' + std::to_string(box.opntPoints());
    b.moveStr(0, score, heading, size.x);
    b.moveStr(std::max(0, size.x - displayWidth(period) - 1), period, heading);
    writeLine(0, y, size.x, 1, b);

    TDrawBuffer f;
    const unsigned char text = mapColor(colText);
    f.moveChar(0, U' ', text, size.x);
    livePeriodLine line;
    // Periods count from 1 and the vector from 0. Before the first period there is no entry to
    // read, and `line` keeps its defaults.
    if (box.period() > 0 && box.period() <= static_cast<int>(box.periods().size()))
        line = box.periods()[static_cast<std::size_t>(box.period() - 1)];
    const std::string fouls =
        " Fouls " + std::to_string(line.teamFouls) + '-' + std::to_string(line.opntFouls) + "  Time-outs " +
        std::to_string(line.teamTimeOuts) + '-' + std::to_string(line.opntTimeOuts) + " this period";
    f.moveStr(0, fouls, text, size.x);
    std::string quarters;
    for (std::size_t i = 0; i < box.periods().size(); ++i)
        quarters += "  " + periodShort(static_cast<int>(i) + 1) + ' ' +
                    std::to_string(box.periods()[i].teamPoints) + '-' +
                    std::to_string(box.periods()[i].opntPoints);
    // Sets the period scores flush right, but never over the fouls. At 80 columns, with fouls 37
    // wide, scores of 20 start at 80 - 20 - 1 = 59; scores of 50 would start at 29, so 38 is taken
    // and the end is cut off.
    const int qx = std::max(displayWidth(fouls) + 1, size.x - displayWidth(quarters) - 1);
    f.moveStr(qx, quarters, text, size.x - qx);
    writeLine(0, y + 1, size.x, 1, f);
}

// Draws a heading, `rows` player lines and the totals, and returns the rows used, which draw adds
// to its position. Players beyond `rows` are not shown but still count in the totals.
int TLiveView::drawPlayers(int y, int rows) {
    const liveBox& box = game_.box();
    const unsigned char text = mapColor(colText);
    const unsigned char court = mapColor(colOnCourt);
    TDrawBuffer h;
    h.moveChar(0, U' ', text, size.x);
    h.moveStr(0, "   Player", text);
    h.moveStr(3 + nameWidth, playerHeads, text, size.x - 3 - nameWidth);
    writeLine(0, y, size.x, 1, h);
    // The five on the court by slot, then those who have been in the game,
    // then the rest of the roster, as far as there is room.
    std::vector<int> order;
    for (int p : box.court())
        if (p >= 0) order.push_back(p);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < box.players().size(); ++i) {
            const int p = static_cast<int>(i);
            // The first pass takes only those who have appeared, the second only the others;
            // whoever is on the court is already in the list.
            if (box.onCourt(p) || (pass == 0) != box.players()[i].appeared) continue;
            order.push_back(p);
        }
    statVector totals{};
    for (const livePlayerLine& p : box.players())
        for (int k = 0; k < statRecSize; ++k) totals[k] = static_cast<std::uint16_t>(totals[k] + p.stats[k]);
    int row = 0;
    for (int p : order) {
        if (row >= rows) break;
        const livePlayerLine& line = box.players()[static_cast<std::size_t>(p)];
        TDrawBuffer b;
        const bool on = box.onCourt(p);
        const unsigned char color = on ? court : text;
        b.moveChar(0, U' ', color, size.x);
        if (on) {
            // The search has no bound of its own: it ends because a player for whom onCourt holds
            // stands in one of the slots.
            int slot = 0;
            while (box.court()[static_cast<std::size_t>(slot)] != p) ++slot;
            b.moveStr(0, ' ' + std::to_string(slot + 1), color);
        }
        b.moveStr(3, cutColumns(line.name, nameWidth), color);
        std::string values;
        for (int k = 0; k < statRecSize; ++k) values += num(line.stats[k], 3);
        values += num(playerPoints(line.stats), 4) + num(line.plusMinus, 4);
        b.moveStr(3 + nameWidth, values, color, size.x - 3 - nameWidth);
        writeLine(0, y + 1 + row, size.x, 1, b);
        ++row;
    }
    // Unused rows are written blank, so that nothing drawn there before remains.
    for (; row < rows; ++row) {
        TDrawBuffer b;
        b.moveChar(0, U' ', text, size.x);
        writeLine(0, y + 1 + row, size.x, 1, b);
    }
    TDrawBuffer t;
    t.moveChar(0, U' ', text, size.x);
    t.moveStr(3, cutColumns(game_.teamName(), nameWidth), text);
    std::string values = "   ";
    // Starts at 1: the first column, Q, is left blank in the totals. The points come from the box
    // itself, not from the sums.
    for (int k = 1; k < statRecSize; ++k) values += num(totals[k], 3);
    values += num(box.teamPoints(), 4);
    t.moveStr(3 + nameWidth, values, text, size.x - 3 - nameWidth);
    writeLine(0, y + 1 + rows, size.x, 1, t);
    return rows + 2;
}

void TLiveView::drawOpponent(int y) {
    const liveBox& box = game_.box();
    const unsigned char text = mapColor(colText);
    TDrawBuffer h;
    h.moveChar(0, U' ', text, size.x);
    h.moveStr(3 + nameWidth, opntHeads, text, size.x - 3 - nameWidth);
    writeLine(0, y, size.x, 1, h);
    TDrawBuffer b;
    b.moveChar(0, U' ', text, size.x);
    b.moveStr(3, cutColumns(game_.opponentName(), nameWidth), text);
    std::string values = "   ";
    // Stops before opGamesWon: from there on the entries have no column in the heading.
    for (int k = 0; k < opGamesWon; ++k) values += num(box.opponent()[static_cast<std::size_t>(k)], 3);
    values += "    " + num(box.opntPoints(), 4);
    b.moveStr(3 + nameWidth, values, text, size.x - 3 - nameWidth);
    writeLine(0, y + 1, size.x, 1, b);
}

void TLiveView::drawPlays(int y, int rows) {
    const std::vector<playLine> plays = playByPlay(game_.events());
    const unsigned char text = mapColor(colText);
    const unsigned char chosen = mapColor(colChosen);
    // The last events; in fix mode the ones around the event chosen.
    std::size_t first = plays.size() > static_cast<std::size_t>(rows) ? plays.size() - rows : 0;
    if (fixing_) {
        // Puts the chosen event in the middle where it can. With 5 rows and 20 plays, index 10
        // starts at 8; index 19 would start at 17 and is held to 15, so the last rows stay filled.
        const std::size_t half = static_cast<std::size_t>(rows) / 2;
        first = fixIndex_ > half ? fixIndex_ - half : 0;
        first = std::min(first, plays.size() > static_cast<std::size_t>(rows) ? plays.size() - rows : 0);
    }
    for (int row = 0; row < rows; ++row) {
        TDrawBuffer b;
        const std::size_t i = first + static_cast<std::size_t>(row);
        // Compares a place among the plays with one among the events, so playByPlay must give one
        // line an event, in the log's order.
        const bool mark = fixing_ && i == fixIndex_;
        const unsigned char color = mark ? chosen : text;
        b.moveChar(0, U' ', color, size.x);
        if (i < plays.size()) {
            const playLine& p = plays[i];
            const std::string line =
                padLeft(std::to_string(i + 1), 4) + "  " + padRight(periodShort(p.event.period), 4) +
                padLeft(std::to_string(p.teamScore) + '-' + std::to_string(p.opntScore), 7) + "  " +
                sentence(p.event);
            b.moveStr(0, line, color, size.x);
        }
        writeLine(0, y + row, size.x, 1, b);
    }
}

void TLiveView::drawLegend(int y) {
    // Two colours in one value: the low byte for plain text, the high byte for what stands between
    // tildes, which moveCStr switches between.
    const unsigned short keys = static_cast<unsigned short>(mapColor(colText) | (mapColor(colKey) << 8));
    std::string first, second;
    if (fixing_ && !changing_) {
        first = "~Up~ ~Down~ ~PgUp~ ~PgDn~ ~Home~ ~End~ choose an event";
        second = "~Del~ delete it   ~Enter~ change it   ~Esc~ back to recording";
    } else if (step_ == step::player) {
        first =
            "~3~ ~2~ ~1~ made  ~e~ ~w~ ~q~ missed  ~o~ ~d~ off/def rebound  ~f~ foul  ~a~ assist  ~s~ steal";
        second = "~t~ turnover  ~b~ block  ~c~ charge  ~p~ points against  ~i~ in/out  ~Esc~ none";
    } else if (step_ == step::opponent) {
        first = "~3~ ~2~ ~1~ made  ~e~ ~w~ ~q~ missed  ~o~ ~d~ off/def rebound  ~f~ foul";
        second = "~t~ turnover  ~b~ block  ~x~ time-out  ~Esc~ none";
    } else {
        first = "~1~-~5~ or ~r~ a player, then the event   ~o~ the opponent, then the event";
        second = "~x~ time-out  ~p~ period start/end  ~u~ undo  ~l~ fix the play-by-play";
    }
    for (const std::string& line : {first, second}) {
        TDrawBuffer b;
        b.moveChar(0, U' ', mapColor(colText), size.x);
        b.moveCStr(1, line, keys);
        writeLine(0, y++, size.x, 1, b);
    }
}

void TLiveView::draw() {
    // 80 x 25: heading 2, players 1 + 10 + totals, opponent 2, plays 5,
    // the confirmation line, the legend 2; a taller screen gives the rows
    // to the players and the plays.
    const int spare = std::max(0, size.y - 24);
    const int playerRows = 10 + spare / 2;
    const int playRows = std::max(1, size.y - 2 - (playerRows + 2) - 2 - 3);
    int y = 0;
    drawHeading(y);
    y += 2;
    y += drawPlayers(y, playerRows);
    drawOpponent(y);
    y += 2;
    drawPlays(y, playRows);
    y += playRows;
    TDrawBuffer b;
    const unsigned char color = mapColor(refused_ ? colRefused : colRecorded);
    b.moveChar(0, U' ', color, size.x);
    // While an event is half typed, the question takes the place of the last message.
    const std::string prompt = step_ != step::idle ? stepPrompt() : message_;
    b.moveStr(1, prompt, color, size.x - 1);
    writeLine(0, y, size.x, 1, b);
    drawLegend(y + 1);
}
