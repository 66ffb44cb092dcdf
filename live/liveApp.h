// The application of hooptally-live: the live screen on the desktop, a
// status line (F1 help, Alt-P post, Alt-X exit), the help window on the
// context of the moment, and at the start the lists that choose the team
// and the game when the command line named none.
#pragma once

#include <memory>
#include <string>

#include "core/live/liveGame.h"
#include "core/season.h"
#include "tui/program.h"

class TLiveView;

class TLiveApp : public TApplication {
public:
    // `helpDir`: where the help file is looked for first.
    TLiveApp(season& s, std::string helpDir);
    ~TLiveApp() override;

    static std::unique_ptr<TStatusLine> initStatusLine(TRect r);
    static std::unique_ptr<TDeskTop> initDeskTop(TRect r);

    // Selects the team and the game (by name, or from a list when the name
    // is empty), opens its event log and puts the live screen up. False when
    // there is nothing to record (cancelled, or refused with a message).
    bool start(const std::string& team, const std::string& game);

    const TPalette& getPalette() const override;
    void getEvent(TEvent& event) override;
    void handleEvent(TEvent& event) override;

    TLiveView* view() const { return view_; }
    liveGame* game() const { return game_.get(); }

private:
    void showHelp();
    bool chooseTeam(const std::string& name);
    bool chooseGame(const std::string& name);

    season& season_;
    std::string helpDir_;
    bool helpOpen_ = false;
    std::unique_ptr<liveGame> game_;
    TLiveView* view_ = nullptr;
};
