// The live screen: the score and the period, both sides' running box
// score, who is on the court, the period's team fouls and time-outs, the
// last events, the keys, and the line that says what was recorded.
//
// Every event takes at most two keys: a player (an on-court slot 1-5, or r
// and the roster list) and the event, or o and the opponent's event. Each
// goes into the event log, forced to the disk, before the line confirms it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/live/liveGame.h"
#include "tui/view.h"

class TLiveView : public TView {
public:
    TLiveView(const TRect& bounds, liveGame& game);

    void draw() override;
    void handleEvent(TEvent& event) override;
    unsigned short getHelpCtx() override;
    const TPalette& getPalette() const override;

    // Alt-P: posts the box score into the game, asking first when the game
    // holds other values.
    void post();
    // Before the program ends: posts what is new; false when the user chose
    // to stay.
    bool leave();

    // The line that says what happened last.
    const std::string& confirmation() const { return message_; }
    // Told of every event once it is in the log (the crash test's driver).
    std::function<void(const std::vector<liveEvent>&)> onRecorded;

private:
    enum class step { idle, player, opponent };

    void keyIdle(char32_t c);
    void keyPlayerEvent(char32_t c);
    void keyOpponentEvent(char32_t c);
    void keyFix(const TEvent& event);
    // The court the keys refer to: now, or at the event being changed.
    liveBox courtBox() const;
    bool choosePlayer(const std::string& title, const std::vector<std::string>& names, unsigned short help,
                      std::string& chosen);
    void substitute();
    // Records the events (or, while an event is being changed, puts the one
    // event in its place) and says what came of it.
    void take(std::vector<liveEvent> events);
    void say(std::string text, bool refused = false);
    std::string sentence(const liveEvent& e) const;
    std::string stepPrompt() const;

    void drawHeading(int y);
    int drawPlayers(int y, int rows);
    void drawOpponent(int y);
    void drawPlays(int y, int rows);
    void drawLegend(int y);

    liveGame& game_;
    step step_ = step::idle;
    std::string player_;
    bool fixing_ = false;
    bool changing_ = false;
    std::size_t fixIndex_ = 0;
    std::string message_;
    bool refused_ = false;
};
