// The program's own commands and the help contexts the shell itself uses.
//
// The values sit between the framework's commands (below 100, or from 50000
// up), so a command event is never mistaken for one of the framework's.
#pragma once

enum : unsigned short {
    cmSelectTeam = 200,
    cmEditTeamName = 201,
    cmAddTeam = 202,
    cmRemoveTeam = 203,
    cmChangeDir = 204,
    cmSelectGame = 205,
    cmEditGame = 206,
    cmAddGame = 207,
    cmRemoveGame = 208,
    // 209 is not assigned.
    cmAddPlayer = 210,
    cmRemovePlayer = 211,
    cmEditPlayerName = 212,
    cmEnterGameScore = 213,
    cmEnterOpntStats = 214,
    cmEnterPlayerStats = 215,
    cmEnterTeamStats = 216,
    cmTeamGameReport = 217,
    cmTeamSeasonGmRpt = 218,
    cmTeamSeasonReport = 219,
    cmPlayerSeasonReport = 220,
    cmCloseReport = 221,
    cmHelpIndex = 222,
    cmHelpOnHelp = 223,
};

// The topic on how to use help (hcHelpOnHelp, 1) comes with the help window.
enum : unsigned short {
    hcChangeDirDialog = 20,
    hcHelpIndex = 57,
};
