/*
 * Checks what commandSwitches() makes of a few program facts, with no screen or application
 * running. The first test compares the complete set of enabled commands for each listed state. The
 * other two ask only which commands appear among the switches, since a command that is absent
 * keeps whatever state it already had.
 */
#include "app/commandEnabling.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/appCommands.h"
#include "tui/commands.h"

namespace {

// A disabled switch and a missing one look the same in this set, so tests about presence read the
// switches directly instead.
std::set<unsigned short> enabledIn(const std::vector<CommandSwitch>& switches) {
    std::set<unsigned short> on;
    for (const CommandSwitch& s : switches)
        if (s.enabled) on.insert(s.command);
    return on;
}

TEST(CommandEnabling, EnabledCommandsFollowTheProgramState) {
    // These ten need nothing more than a selected team, and each larger state below builds on
    // them.
    const std::set<unsigned short> teamCommands{
        cmEditTeamName, cmSelectGame,     cmAddGame,         cmRemoveGame,       cmAddPlayer,
        cmRemovePlayer, cmEditPlayerName, cmTeamSeasonGmRpt, cmTeamSeasonReport, cmPlayerSeasonReport};
    // Takes the set by value, so every row extends its own copy and teamCommands stays as it is.
    auto with = [](std::set<unsigned short> a, std::initializer_list<unsigned short> more) {
        a.insert(more);
        return a;
    };
    struct Case {
        const char* name;
        // The flags stand for team, game, final score and report window, in that order. {true,
        // true, false, false} is a team and a game still without a final score: the ten team
        // commands plus three.
        ShellFacts facts;
        std::set<unsigned short> enabled;
    };
    const Case cases[] = {
        {"at start nothing is selected", {}, {}},
        {"a score without a game counts for nothing", {false, false, true, false}, {}},
        {"a team is selected", {true, false, false, false}, teamCommands},
        {"a game whose finals are both 0",
         {true, true, false, false},
         with(teamCommands, {cmEditGame, cmEnterGameScore, cmTeamGameReport})},
        {"a game with a final score",
         {true, true, true, false},
         with(teamCommands, {cmEditGame, cmEnterGameScore, cmTeamGameReport, cmEnterOpntStats,
                             cmEnterPlayerStats, cmEnterTeamStats})},
        {"only a report window is open", {false, false, false, true}, {cmCloseReport}},
        {"everything at once",
         {true, true, true, true},
         with(teamCommands, {cmEditGame, cmEnterGameScore, cmTeamGameReport, cmEnterOpntStats,
                             cmEnterPlayerStats, cmEnterTeamStats, cmCloseReport})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole sets are compared, so one command too many fails just as one too few does.
        EXPECT_EQ(enabledIn(commandSwitches(c.facts)), c.enabled);
    }
}

TEST(CommandEnabling, AlwaysAvailableCommandsAreNeverSwitched) {
    // Switching these off in any state would leave the user without a way to
    // pick a team, leave the program or get help.
    const unsigned short untouched[] = {cmQuit,       cmMenu,      cmHelp,      cmSelectTeam, cmAddTeam,
                                        cmRemoveTeam, cmChangeDir, cmHelpIndex, cmHelpOnHelp};
    for (bool team : {false, true})
        for (bool game : {false, true})
            for (bool report : {false, true}) {
                std::vector<CommandSwitch> switches = commandSwitches({team, game, false, report});
                for (unsigned short c : untouched) {
                    SCOPED_TRACE(std::to_string(c));
                    // Being listed at all is the failure here, even as enabled.
                    for (const CommandSwitch& s : switches) EXPECT_NE(s.command, c);
                }
            }
}

TEST(CommandEnabling, EveryGovernedCommandIsSwitchedEitherWay) {
    // A command left out of the switches would keep whatever state it had
    // before, so a released team would leave its commands usable.
    std::set<unsigned short> switched;
    for (const CommandSwitch& s : commandSwitches({})) switched.insert(s.command);
    std::set<unsigned short> expected;
    // Relies on the command numbers running on from cmEditTeamName to cmCloseReport: a new command
    // numbered inside that range is expected among the switches at once.
    for (unsigned short c = cmEditTeamName; c <= cmCloseReport; ++c)
        if (c != cmAddTeam && c != cmRemoveTeam && c != cmChangeDir && c != 209) expected.insert(c);
    EXPECT_EQ(switched, expected);
}

}  // namespace
