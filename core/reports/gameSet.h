// The game choice of the season reports: which of the team's games a report
// covers.
#pragma once

// The values of a season report's game choice (its option element gameSet).
enum : unsigned short {
    gamesAll = 0,
    gamesConference = 1,
    gamesNonconference = 2,
    gamesTournament = 3,
    gamesSelected = 4,  // the games the user picks from all of them
};

// Whether a game choice is Select: any value outside gamesAll to
// gamesTournament.
inline bool isSelectGameSet(unsigned short gameSet) { return gameSet > gamesTournament; }
