/*
 * Turns the data files of a directory into one JSON document and such a document back into files.
 * On the way out, the team, game and settings objects read the files, and their fields are copied
 * into JSON under fixed keys; a file whose bytes differ from what those objects would write is
 * noted. On the way in, filesOf checks the whole document and renders every file's text in memory
 * before importSeason touches the directory. The import then claims the directory, writes the
 * texts and removes them again if one cannot be written. Faults in the document travel as
 * documentFault exceptions, which carry the place where they were found.
 */
#include "datatool/seasonDocument.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/dirSearch.h"
#include "base/fileOps.h"
#include "base/safeRewrite.h"
#include "base/text.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/games/statRecords.h"
#include "core/season.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"
#include "datatool/imports.h"

using json = nlohmann::ordered_json;

namespace {

// The document's names of the values, in the order of the vectors. They are
// the document's own: its version, not the reports' columns, decides them.
constexpr std::array<const char*, statRecSize> playerKeys = {
    "quarters",  "three_pt_att",  "three_pt_made", "two_pt_att",    "two_pt_made", "ft_att",
    "ft_made",   "off_reb",       "def_reb",       "fouls",         "assists",     "steals",
    "turnovers", "blocked_shots", "charges_taken", "points_against"};
// A key's position is the position of its value in the record. A list shorter than the array still
// compiles and leaves null pointers at its end, so a longer record needs its new keys here too.
constexpr std::array<const char*, opntRecSize> opponentKeys = {
    "three_pt_att", "three_pt_made", "two_pt_att", "two_pt_made",   "ft_att",    "ft_made",   "off_reb",
    "def_reb",      "fouls",         "turnovers",  "blocked_shots", "games_won", "games_lost"};
// A word's position is the number stored in the game file: conference is 0, nonconference 1,
// tournament 2. The export indexes this list and the import takes the position back, so the order
// must not change.
constexpr std::array<const char*, 3> categoryWords = {"conference", "nonconference", "tournament"};

// Characters 1 to 3 are the team's digits: T001G002.HTG goes with TEAM001.HTT.
constexpr const char* gameFilePattern = "T###G###.HTG";

// A game file's text as the game file manager first writes it, when the game
// is added: the score values without a blank after the last one. Every later
// change writes gameFile::content().
std::string asAddedText(const gameFile& game) {
    // The parts must come in the order a game file has them: identity, score, opponent values,
    // player records. Apart from the score line, the same objects write the parts as for any other
    // game text.
    std::ostringstream out;
    game.schedItem.write(out);
    writeLine(out, valuesLine(game.scores));
    game.opntRec.write(out);
    game.playerRecs->write(out);
    return out.str();
}

// Serves both directions: the export compares a file's bytes with this text and the import writes
// it, so a team file exported without a note comes back unchanged.
std::string teamText(const teamFile& team) {
    std::ostringstream out;
    team.write(out);
    return out.str();
}

// The marks go out as the numbers they are, not as true or false, so that a mark other than 0 or 1
// survives the way through playerOf.
json nameOf(const playerName& p) {
    return json{{"last", p.lastName},
                {"first", p.firstName},
                {"on_roster", p.onRoster},
                {"data_entered", p.dataEntered}};
}

// Both arrays share N, so a key list of another length does not compile. The ordered JSON type
// keeps the keys in the order they are added, which is that of the record.
template <std::size_t N>
json valuesOf(const std::array<std::uint16_t, N>& values, const std::array<const char*, N>& keys) {
    json out = json::object();
    for (std::size_t i = 0; i < N; ++i) out[keys[i]] = values[i];
    return out;
}

// The score vector alternates the two sides by period, so period p of a side is at 2 * p + side:
// the opponent's third period (p = 2, side = 1) is element 5. The two finals have places of their
// own, and the side's final goes last, as the sixth number. filesOf undoes the same arithmetic.
json sideOf(const scoreVector& s, int side) {
    json out = json::array();
    for (int p = 0; p < 5; ++p) out.push_back(s[static_cast<std::size_t>(2 * p + side)]);
    out.push_back(s[side == 0 ? scTeamFinal : scOpntFinal]);
    return out;
}

// The bytes of `path` through the file seam; false when it cannot be read.
bool bytesOf(const std::filesystem::path& path, std::string& bytes) {
    return fileOps().readFile(path, bytes, nullptr);
}

// --- reading the document ------------------------------------------------

// A fault of the document, named by where it is ("teams[0].games[2].day").
struct documentFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives a reference into the document, which must outlive it. A key that is present with the value
// null counts as found; filesOf relies on that for a season without settings.
const json& member(const json& object, const std::string& where, const char* key) {
    if (!object.is_object()) throw documentFault(where + " is not an object");
    const auto found = object.find(key);
    if (found == object.end()) throw documentFault(where + " has no \"" + key + "\"");
    return *found;
}

// The range is checked on the wide type, before the callers narrow the result: 65536 cast to 16
// bits unchecked would become 0. A number written with a fraction, even 3.0, is refused.
long long integerOf(const json& value, const std::string& where, long long low, long long high) {
    if (!value.is_number_integer()) throw documentFault(where + " is not a whole number");
    const long long v = value.get<long long>();
    if (v < low || v > high)
        throw documentFault(where + " is " + std::to_string(v) + ", not one of " + std::to_string(low) +
                            " to " + std::to_string(high));
    return v;
}

// A text of at most `limit` characters that fits on one line of a data file.
std::string textOf(const json& value, const std::string& where, std::size_t limit) {
    // The data files are read by line position, so a line end inside a name would shift every line
    // after it. The limit counts characters, not bytes, so accented letters cost one each. An
    // empty text passes; callers that need a name must test for it.
    if (!value.is_string()) throw documentFault(where + " is not a text");
    const std::string text = value.get<std::string>();
    if (text.find_first_of("\r\n") != std::string::npos) throw documentFault(where + " holds a line end");
    if (codePointCount(text) > limit)
        throw documentFault(where + " is longer than " + std::to_string(limit) + " characters");
    return text;
}

// Without a size, a list of any length passes, the empty one included. The result is the same
// reference that came in, so calls can be nested around member().
const json& arrayOf(const json& value, const std::string& where, std::optional<std::size_t> size = {}) {
    if (!value.is_array()) throw documentFault(where + " is not a list");
    if (size && value.size() != *size)
        throw documentFault(where + " holds " + std::to_string(value.size()) + " values, not " +
                            std::to_string(*size));
    return value;
}

// Reads the four keys nameOf writes, for a roster entry and for a game's record alike. An empty
// last name is not refused here; filesOf does that for game records.
playerName playerOf(const json& p, const std::string& where) {
    playerName name(textOf(member(p, where, "last"), where + ".last", playerName::lastNameLimit),
                    textOf(member(p, where, "first"), where + ".first", playerName::firstNameLimit));
    // The bounds are those of the 16-bit field, not 0 and 1, so that whatever mark the export
    // found can be stored again.
    name.onRoster = static_cast<std::int16_t>(
        integerOf(member(p, where, "on_roster"), where + ".on_roster", -32768, 32767));
    name.dataEntered = static_cast<std::int16_t>(
        integerOf(member(p, where, "data_entered"), where + ".data_entered", -32768, 32767));
    return name;
}

// Looks up each key by name, so the keys may come in any order in the document and unknown ones
// are ignored, but a missing one is a fault. The bounds 0 to 65535 make the cast to 16 bits
// lossless.
template <std::size_t N>
std::array<std::uint16_t, N> valuesFrom(const json& object, const std::string& where,
                                        const std::array<const char*, N>& keys) {
    std::array<std::uint16_t, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = static_cast<std::uint16_t>(
            integerOf(member(object, where, keys[i]), where + "." + keys[i], 0, 65535));
    return out;
}

// Unlike the statistics, these values have no keys: their position alone tells them apart, so the
// list must hold exactly N. The caller's bounds must fit Value, because the cast does not check
// again.
template <std::size_t N, class Value>
std::array<Value, N> optionsFrom(const json& value, const std::string& where, long long low, long long high) {
    const json& list = arrayOf(value, where, N);
    std::array<Value, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = static_cast<Value>(integerOf(list[i], where + "[" + std::to_string(i) + "]", low, high));
    return out;
}

// One file the document holds: its name and its bytes.
struct documentFile {
    std::string name;
    // The complete text, rendered before the first write, so that writing depends on nothing in
    // the document any more.
    std::string content;
};

// Case is ignored because team001.htt and TEAM001.HTT are one file on a file system that ignores
// case, and the second would replace the first. The search covers the files of the earlier teams
// too.
bool takenName(const std::vector<documentFile>& files, const std::string& name) {
    return std::any_of(files.begin(), files.end(),
                       [&](const documentFile& f) { return sameNameIgnoringCase(f.name, name); });
}

// Checks and renders in one pass and throws documentFault at the first fault, so a result means
// the whole document was accepted. Files come in the order team, its games, next team, and the
// settings last. The directory is not involved.
std::vector<documentFile> filesOf(const json& doc) {
    if (!doc.is_object()) throw documentFault("the document is not an object");
    const json& version = member(doc, "the document", "schema_version");
    // The type is tested before get, which would throw the JSON library's own type error on a
    // text; importSeason does not catch that one. dump() puts the value in the message whatever
    // its type.
    if (!version.is_number_integer() || version.get<long long>() != seasonSchemaVersion)
        throw documentFault("schema_version is " + version.dump() + "; this program reads version " +
                            std::to_string(seasonSchemaVersion));
    std::vector<documentFile> files;
    const json& teams = arrayOf(member(doc, "the document", "teams"), "teams");
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const std::string where = "teams[" + std::to_string(t) + "]";
        const json& tj = teams[t];
        // Eleven characters are the length of TEAM001.HTT.
        const std::string file = textOf(member(tj, where, "file"), where + ".file", 11);
        if (!matchesPattern(file, teamFileMgr::teamFilePattern))
            throw documentFault(where + ".file \"" + file + "\" is not a team file's name (TEAM001.HTT)");
        if (takenName(files, file)) throw documentFault(where + ".file \"" + file + "\" comes twice");
        teamFile team;
        team.teamName = textOf(member(tj, where, "name"), where + ".name", teamFile::teamNameReadLimit);
        const json& roster = arrayOf(member(tj, where, "players"), where + ".players");
        for (std::size_t p = 0; p < roster.size(); ++p) {
            const std::string pw = where + ".players[" + std::to_string(p) + "]";
            // The collection takes over the player. A negative result means it did not take the
            // entry, which is reported as a second entry for the same player.
            if (team.roster->insert(std::make_unique<playerName>(playerOf(roster[p], pw))) < 0)
                throw documentFault(pw + " is on the roster twice");
        }
        // A player's text form rebuilds the display form from the names.
        team.roster->forEach([](playerName& p) { p.makeName(); });
        // Rendered only now, with the roster complete and the display names rebuilt. The team
        // object ends with this turn of the loop; its text is what remains.
        files.push_back({file, teamText(team)});

        const json& games = arrayOf(member(tj, where, "games"), where + ".games");
        for (std::size_t g = 0; g < games.size(); ++g) {
            const std::string gw = where + ".games[" + std::to_string(g) + "]";
            const json& gj = games[g];
            // Twelve characters are the length of T001G002.HTG. The pattern is tested before the
            // digits are cut out, so a shorter name never reaches substr. The game's characters 1
            // to 3 must equal the team file's characters 4 to 6.
            const std::string gameName = textOf(member(gj, gw, "file"), gw + ".file", 12);
            if (!matchesPattern(gameName, gameFilePattern) ||
                !sameNameIgnoringCase(gameName.substr(1, 3), file.substr(4, 3)))
                throw documentFault(gw + ".file \"" + gameName + "\" is not a game file of " + file);
            if (takenName(files, gameName))
                throw documentFault(gw + ".file \"" + gameName + "\" comes twice");
            // Built from an empty text instead of a file on disk; the fields are filled from the
            // document below.
            gameFile game(gameName, std::string_view(), FileStamp());
            // The date's parts only have to fit their fields. Whether they form a real date is a
            // question for the verification, so an unusual date that was exported can be imported
            // again.
            game.schedItem.month =
                static_cast<std::int16_t>(integerOf(member(gj, gw, "month"), gw + ".month", -32768, 32767));
            game.schedItem.day =
                static_cast<std::int16_t>(integerOf(member(gj, gw, "day"), gw + ".day", -32768, 32767));
            game.schedItem.year =
                static_cast<std::int16_t>(integerOf(member(gj, gw, "year"), gw + ".year", -32768, 32767));
            game.schedItem.opponent =
                textOf(member(gj, gw, "opponent"), gw + ".opponent", scheduleItem::opponentLimit);
            const json& home = member(gj, gw, "home");
            if (!home.is_boolean()) throw documentFault(gw + ".home is neither true nor false");
            game.schedItem.home = home.get<bool>();
            // Anything but a text fails the comparison with each word and so ends in the same
            // message as an unknown word. The position found is the stored number: nonconference
            // gives 1.
            const json& category = member(gj, gw, "category");
            const auto word = std::find_if(categoryWords.begin(), categoryWords.end(), [&](const char* w) {
                return category.is_string() && category.get<std::string>() == w;
            });
            if (word == categoryWords.end())
                throw documentFault(gw + ".category is none of conference, nonconference and tournament");
            game.schedItem.category = static_cast<gameCategory>(word - categoryWords.begin());
            // Six numbers a side: five periods, then the final. They go back to their alternating
            // places: the opponent's fourth period (p = 3, side = 1) is element 7, and p = 5 goes
            // to the side's final. The final is stored as given and not compared with the periods.
            const json& score = member(gj, gw, "score");
            for (int side = 0; side < 2; ++side) {
                const std::string sw = gw + ".score." + (side == 0 ? "team" : "opponent");
                const json& values =
                    arrayOf(member(score, gw + ".score", side == 0 ? "team" : "opponent"), sw, 6);
                for (int p = 0; p < 6; ++p) {
                    const auto v = static_cast<std::uint16_t>(integerOf(
                        values[static_cast<std::size_t>(p)], sw + "[" + std::to_string(p) + "]", 0, 65535));
                    const int element = p < 5 ? 2 * p + side : (side == 0 ? scTeamFinal : scOpntFinal);
                    game.scores[static_cast<std::size_t>(element)] = v;
                }
            }
            game.opntRec.opntRec =
                valuesFrom(member(gj, gw, "opponent_stats"), gw + ".opponent_stats", opponentKeys);
            const json& records = arrayOf(member(gj, gw, "players"), gw + ".players");
            for (std::size_t p = 0; p < records.size(); ++p) {
                const std::string pw = gw + ".players[" + std::to_string(p) + "]";
                const playerName name = playerOf(records[p], pw);
                if (name.lastName.empty()) throw documentFault(pw + " has no last name");
                // The marks are set explicitly after construction, so the record holds the
                // document's marks whatever the constructor does with those of the name it is
                // given.
                auto record = std::make_unique<playerRecord>(name);
                record->name->onRoster = name.onRoster;
                record->name->dataEntered = name.dataEntered;
                record->statRec = valuesFrom(member(records[p], pw, "stats"), pw + ".stats", playerKeys);
                if (game.playerRecs->insert(std::move(record)) < 0)
                    throw documentFault(pw + " is in the game twice");
            }
            // Must come after the records, since either text is rendered from the finished game.
            // The flag picks between the two forms of the score line, which could not be told from
            // the values alone.
            const json& asAdded = member(gj, gw, "as_added");
            if (!asAdded.is_boolean()) throw documentFault(gw + ".as_added is neither true nor false");
            files.push_back({gameName, asAdded.get<bool>() ? asAddedText(game) : game.content()});
        }
    }
    // The key must be there even when there are no settings; null then says so and no settings
    // file is written.
    const json& settings = member(doc, "the document", "settings");
    if (!settings.is_null()) {
        const std::string file = textOf(member(settings, "settings", "file"), "settings.file", 12);
        if (!sameNameIgnoringCase(file, settingsFileName))
            throw documentFault("settings.file \"" + file + "\" is not " + settingsFileName);
        // Used for its fields and content() alone, so it gets an empty path and is not asked to
        // read.
        reportMgr options{std::filesystem::path()};
        options.gmRpt.setGameReport(optionsFrom<gameReport::count, unsigned short>(
            member(settings, "settings", "team_game"), "settings.team_game", 0, 65535));
        options.tsgRpt.setTSGReport(optionsFrom<TSGReport::count, unsigned short>(
            member(settings, "settings", "season_games"), "settings.season_games", 0, 65535));
        options.tsRpt.setTSReport(optionsFrom<TSReport::count, unsigned short>(
            member(settings, "settings", "season_players"), "settings.season_players", 0, 65535));
        options.psRpt.setPSReport(optionsFrom<PSReport::count, unsigned short>(
            member(settings, "settings", "player_season"), "settings.player_season", 0, 65535));
        // The weights are the one list that may hold negative numbers, hence the signed bounds and
        // int instead of unsigned short.
        options.rteRec.setRatingRecord(optionsFrom<ratingRecord::count, int>(
            member(settings, "settings", "rating_weights"), "settings.rating_weights", -32768, 32767));
        files.push_back({file, options.content()});
    }
    return files;
}

// The data files `dir` holds, by name.
std::vector<std::string> dataFilesIn(const std::filesystem::path& dir) {
    // Game files are looked for by their own pattern, not through the teams, so a game left behind
    // without its team file also counts as data.
    std::vector<std::string> names = findFiles(dir, teamFileMgr::teamFilePattern);
    for (const std::string& g : findFiles(dir, gameFilePattern)) names.push_back(g);
    for (const std::string& s : findFiles(dir, settingsFileName)) names.push_back(s);
    return names;
}

}  // namespace

// A file that cannot be read does not end the run: the loop goes on so that one run reports the
// others too. The caller's document is assigned only at the very end, when nothing failed.
int exportSeason(const std::filesystem::path& dir, const std::vector<std::string>& wanted,
                 std::string& document, std::ostream& err) {
    json doc;
    doc["schema_version"] = seasonSchemaVersion;
    doc["teams"] = json::array();
    std::vector<std::string> found;
    bool failed = false;
    const auto cannotRead = [&](const std::string& name) {
        err << "hooptally-data: cannot read " << name << '\n';
        failed = true;
    };
    // A difference is worth a note but is no failure. The values are exported all the same; the
    // import writes them in the program's form, so that file does not come back byte for byte.
    const auto noteCanonical = [&](const std::string& name, const std::string& bytes,
                                   const std::string& written) {
        if (bytes != written)
            err << name
                << ": not as the program writes it; its import is written as the program would write it\n";
    };
    for (const std::string& fileName : findFiles(dir, teamFileMgr::teamFilePattern)) {
        teamFile team;
        // An unreadable team file fails the export even when particular teams are wanted, since
        // the team's name is inside the file and it might be one of them.
        if (!team.openTeamFile(dir, fileName).ok()) {
            cannotRead(fileName);
            continue;
        }
        // Names must match exactly. With no names given, this test is skipped and two files with
        // the same team name are both exported.
        if (!wanted.empty()) {
            // A name held by two files is the first one's, as the program selects it.
            if (std::find(wanted.begin(), wanted.end(), team.teamName) == wanted.end() ||
                std::find(found.begin(), found.end(), team.teamName) != found.end())
                continue;
        }
        // Noted before the bytes are read, so that a failure there is not reported a second time
        // as an unknown team.
        found.push_back(team.teamName);
        std::string bytes;
        if (!bytesOf(dir / fileName, bytes)) {
            cannotRead(fileName);
            continue;
        }
        noteCanonical(fileName, bytes, teamText(team));
        json tj;
        tj["file"] = fileName;
        tj["name"] = team.teamName;
        tj["players"] = json::array();
        team.roster->forEach([&](const playerName& p) { tj["players"].push_back(nameOf(p)); });
        tj["games"] = json::array();
        gameFileMgr games(dir, fileName);
        TNSCollection<dateFileEntry>& entries = games.getDFList();
        // File order, so that the document lists the files as the directory does.
        std::vector<const dateFileEntry*> byName;
        // These pointers lead into the manager's collection, so it must stay unchanged while they
        // are used. Sorting them leaves the collection in its own order.
        for (int i = 0; i < entries.getCount(); ++i) byName.push_back(entries.at(i));
        std::sort(byName.begin(), byName.end(), [](const dateFileEntry* a, const dateFileEntry* b) {
            return a->path.filename().string() < b->path.filename().string();
        });
        for (const dateFileEntry* entry : byName) {
            const std::string gameName = entry->path.filename().string();
            gameFile game(entry->path);
            std::string gameBytes;
            // The game is read twice, once into its fields and once as bytes for the comparison;
            // both must succeed for it to be exported.
            if (game.stale || !bytesOf(entry->path, gameBytes)) {
                cannotRead(gameName);
                continue;
            }
            // The form the file has on disk decides the flag. A file equal to the as-added text
            // needs no note, because the import writes that form again; otherwise its bytes are
            // held against the form of a later change.
            const bool asAdded = gameBytes == asAddedText(game);
            if (!asAdded) noteCanonical(gameName, gameBytes, game.content());
            json gj;
            gj["file"] = gameName;
            gj["month"] = game.schedItem.month;
            gj["day"] = game.schedItem.day;
            gj["year"] = game.schedItem.year;
            gj["opponent"] = game.schedItem.opponent;
            gj["home"] = game.schedItem.home;
            // A number above 2 would index past the list, so it is cut to 2: a stored 7 goes out
            // as tournament, with a note, and an import stores 2.
            gj["category"] = categoryWords[std::min<std::size_t>(game.schedItem.category, 2)];
            if (game.schedItem.category > 2)
                err << gameName << ": category " << game.schedItem.category
                    << " is none of the three; exported as tournament\n";
            gj["as_added"] = asAdded;
            gj["score"] = {{"team", sideOf(game.scores, 0)}, {"opponent", sideOf(game.scores, 1)}};
            gj["opponent_stats"] = valuesOf(game.opntRec.opntRec, opponentKeys);
            gj["players"] = json::array();
            game.playerRecs->forEach([&](const playerRecord& r) {
                json pj = nameOf(*r.name);
                pj["stats"] = valuesOf(r.statRec, playerKeys);
                gj["players"].push_back(pj);
            });
            tj["games"].push_back(gj);
        }
        doc["teams"].push_back(tj);
    }
    // Runs after the loop, when found is complete, and reports each missing name by itself.
    for (const std::string& w : wanted) {
        if (std::find(found.begin(), found.end(), w) == found.end()) {
            err << "hooptally-data: unknown team \"" << w << "\"\n";
            failed = true;
        }
    }
    // Set first, so that the key filesOf asks for is there even when the directory has no settings
    // file.
    doc["settings"] = nullptr;
    const std::vector<std::string> settingsFiles = findFiles(dir, settingsFileName);
    if (!settingsFiles.empty()) {
        reportMgr settings(dir / settingsFiles.front());
        std::string bytes;
        if (!settings.read() || !bytesOf(dir / settingsFiles.front(), bytes)) {
            cannotRead(settingsFiles.front());
        } else {
            noteCanonical(settingsFiles.front(), bytes, settings.content());
            // Generic because the weights are int and the report options unsigned short. The
            // elements go out by position, as optionsFrom expects them.
            const auto list = [](auto values) {
                json out = json::array();
                for (int i = 0; i < static_cast<int>(values.size()); ++i)
                    out.push_back(values[static_cast<std::size_t>(i)]);
                return out;
            };
            std::array<unsigned short, gameReport::count> gm{};
            std::array<unsigned short, TSGReport::count> tsg{};
            std::array<unsigned short, TSReport::count> ts{};
            std::array<unsigned short, PSReport::count> ps{};
            std::array<int, ratingRecord::count> rating{};
            settings.gmRpt.getGameReport(gm);
            settings.tsgRpt.getTSGReport(tsg);
            settings.tsRpt.getTSReport(ts);
            settings.psRpt.getPSReport(ps);
            settings.rteRec.getRatingRecord(rating);
            doc["settings"] = {{"file", settingsFiles.front()}, {"team_game", list(gm)},
                               {"season_games", list(tsg)},     {"season_players", list(ts)},
                               {"player_season", list(ps)},     {"rating_weights", list(rating)}};
        }
    }
    // Leaves the caller's document as it was, so a partial season is not handed on.
    if (failed) return dataToolFailed;
    document = doc.dump(2) + "\n";
    return dataToolDone;
}

// The order matters: check the document, check the directory, claim it, check it again, then
// write. Up to the first write, a refusal leaves no data file behind.
int importSeason(const std::filesystem::path& dir, const std::string& document, const std::string& source,
                 std::ostream& out, std::ostream& err) {
    std::vector<documentFile> files;
    try {
        files = filesOf(json::parse(document));
    } catch (const json::parse_error& e) {
        err << source << ": not a JSON document: " << e.what() << '\n'
            << "hooptally-data: nothing was changed.\n";
        return dataToolRefused;
    } catch (const documentFault& e) {
        err << source << ": " << e.what() << ".\nhooptally-data: nothing was changed.\n";
        return dataToolRefused;
    }
    // Called before the claim, so that a directory with data is refused without claiming it, and
    // once more after it.
    const auto holdsData = [&] {
        const std::vector<std::string> present = dataFilesIn(dir);
        if (present.empty()) return false;
        std::string names;
        for (const std::string& n : present) names += (names.empty() ? "" : ", ") + n;
        err << "hooptally-data: the directory already holds data (" << names
            << "); a season is imported into one that holds none.\n";
        return true;
    };
    if (holdsData()) return dataToolRefused;
    // This object holds the claim, so it must live until the last file is written.
    season target(dir);
    if (target.claim() != claimResult::held) {
        err << "hooptally-data: " << dir.string() << ": " << target.lock().refusal() << '\n';
        return dataToolRefused;
    }
    // Another copy may have written there before the claim held.
    if (holdsData()) return dataToolRefused;
    // Lists what this run made. The directory held no data files under the claim, so removing
    // these paths cannot take a file that was there before.
    std::vector<std::filesystem::path> written;
    for (const documentFile& f : files) {
        const std::filesystem::path path = dir / f.name;
        if (safeRewrite(path, f.content, {.newFile = true}) != RewriteResult::done) {
            err << "hooptally-data: cannot write " << f.name << '\n';
            // All or nothing: what this run made goes again.
            for (const std::filesystem::path& p : written) fileOps().remove(p);
            err << "hooptally-data: nothing was changed.\n";
            return dataToolFailed;
        }
        // Added after the write is reported done, so the list names completed files.
        written.push_back(path);
    }
    // A document with no teams and null settings is accepted and gives "written: 0 files".
    out << "written: " << files.size() << (files.size() == 1 ? " file" : " files") << '\n';
    return dataToolDone;
}
