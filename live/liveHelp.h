// The commands and help contexts of hooptally-live. The help topics live in
// the one help file of both programs (help/hooptally.help), numbered after
// the terminal program's.
#pragma once

enum : unsigned short {
    cmLivePost = 240,
};

enum : unsigned short {
    hcLiveRecording = 110,      // the screen, waiting for an event
    hcLivePlayerEvent = 111,    // a player chosen: which event
    hcLiveOpponentEvent = 112,  // the opponent's event
    hcLiveSubstitution = 113,   // who comes in or goes out
    hcLiveFix = 114,            // moving through the play-by-play
    hcLivePosting = 115,        // the box score into the game
    hcLiveChoosePlayer = 116,   // a player from the roster
    hcLiveChooseGame = 117,     // the team and the game at the start
    hcLiveEventLog = 118,       // the event log file
};
