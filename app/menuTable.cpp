/*
 * Holds the menu bar as constant data: titles with the hot key between tildes, command numbers,
 * help contexts and the key text to show. The application turns it into menu objects at startup.
 * The key text binds nothing: the Alt-X of Exit works because initMenuBar pairs that key with
 * cmQuit. A new program command also needs a handler in the application's command table, or
 * choosing it does nothing.
 */
#include "app/menuTable.h"

#include "app/appCommands.h"
#include "tui/commands.h"

namespace {
// Its title is empty, which is what isSeparator tests; the other fields stay zero or empty.
const MenuItemEntry separator{};
}  // namespace

const std::vector<SubMenuEntry>& statMenuTable() {
    // The titles' trailing blanks space the menu bar out; they are part of
    // the titles.
    static const std::vector<SubMenuEntry> table{
        {"~T~eam    ",
         {
             {"~S~elect...", cmSelectTeam, 11, "  "},
             {"~E~dit Name...", cmEditTeamName, 13, "  "},
             separator,
             {"~A~dd...", cmAddTeam, 15, "  "},
             {"~R~emove...", cmRemoveTeam, 17, "  "},
             separator,
             {"~C~hange Dir...", cmChangeDir, 19, "  "},
             separator,
             {"E~x~it", cmQuit, 21, "Alt-X"},
         }},
        {"~G~ame    ",
         {
             {"~S~elect...", cmSelectGame, 22, ""},
             {"~E~dit...", cmEditGame, 24, ""},
             separator,
             {"~A~dd...", cmAddGame, 26, ""},
             {"~R~emove...", cmRemoveGame, 28, ""},
         }},
        {"~P~layer    ",
         {
             {"~A~dd...", cmAddPlayer, 30, ""},
             {"~R~emove...", cmRemovePlayer, 32, ""},
             separator,
             {"~E~dit Name...", cmEditPlayerName, 34, ""},
         }},
        {"~E~nter    ",
         {
             {"~G~ame Score...", cmEnterGameScore, 36, ""},
             {"~O~pponent Stats...", cmEnterOpntStats, 38, ""},
             separator,
             {"By ~P~layer...", cmEnterPlayerStats, 40, ""},
             {"By ~T~eam...", cmEnterTeamStats, 42, ""},
         }},
        {"~R~eport    ",
         {
             {"Team ~G~ame...", cmTeamGameReport, 44, ""},
             {"Team ~S~eason Games...", cmTeamSeasonGmRpt, 46, ""},
             {"Team ~S~eason Players...", cmTeamSeasonReport, 48, ""},
             separator,
             {"~P~layer Season...", cmPlayerSeasonReport, 50, ""},
             separator,
             {"~C~lose Report", cmCloseReport, 52, ""},
         }},
        {"~H~elp",
         {
             {"~I~ndex...", cmHelpIndex, 1, ""},
             {"~H~elp on help", cmHelpOnHelp, 1, ""},
         }},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return table;
}
