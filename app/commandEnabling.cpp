/*
 * Turns the shell's facts into a list of command switches, by walking three fixed groups that each
 * share one condition and adding the close-report command by itself.
 */
#include "app/commandEnabling.h"

#include <algorithm>

#include "app/appCommands.h"

std::vector<CommandSwitch> commandSwitches(const ShellFacts& facts) {
    static constexpr unsigned short needTeam[] = {
        cmEditTeamName, cmSelectGame,     cmAddGame,         cmRemoveGame,       cmAddPlayer,
        cmRemovePlayer, cmEditPlayerName, cmTeamSeasonGmRpt, cmTeamSeasonReport, cmPlayerSeasonReport};
    static constexpr unsigned short needGame[] = {cmEditGame, cmEnterGameScore, cmTeamGameReport};
    static constexpr unsigned short needScore[] = {cmEnterOpntStats, cmEnterPlayerStats, cmEnterTeamStats};

    std::vector<CommandSwitch> result;
    for (unsigned short c : needTeam) result.push_back({c, facts.teamSelected});
    for (unsigned short c : needGame) result.push_back({c, facts.gameSelected});
    for (unsigned short c : needScore) result.push_back({c, facts.gameSelected && facts.gameHasScore});
    result.push_back({cmCloseReport, facts.reportOpen});
    // The groups interleave by number: 205 needs a team, 206 a game, 207 a team again. Only
    // sorting the joined list gives the promised ascending order.
    std::sort(result.begin(), result.end(),
              [](const CommandSwitch& a, const CommandSwitch& b) { return a.command < b.command; });
    return result;
}
