// --format and site on a small team whose names need care: a comma, double
// quotes and letters beyond ASCII in the team's name, a player with a double
// quote in his, an opponent named <b>&"x"; with the built-in options every
// column is shown and the totals and averages lines are both on, so blank
// cells appear (percentages of the totals lines, the opponent's missing
// figures).
//
// The stored files in exportGolden/ are the tool's output; after a change
// that is meant to change them, write them again and read the difference:
//   HOOPTALLY_UPDATE_EXPORT_GOLDEN=1 build/tests/test_cli --gtest_filter='ExportFormatsTest.*'
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path goldenDir = HOOPTALLY_EXPORT_GOLDEN_DIR;
const std::string tryHelp = "Try 'hooptally-report --help'.\n";
const std::string team = "Bell \"Eagles\", Sainte-Zoé";
const std::string hostile = "<b>&\"x\"";

// Just the value 1 turns the updating on. An unset variable gives null, which std::string may not
// be built from, and "0" or an empty value leaves the stored files alone.
bool updating() {
    const char* value = std::getenv("HOOPTALLY_UPDATE_EXPORT_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

// Núñez plays in both games, O"Hara in the first, Baker in neither, and just the first game has
// the opponent's statistics. The expected output depends on this: Baker gets no page in the site,
// O"Hara has one game to link, and the Four Factors page exists because of the one opponent
// record.
class ExportFormatsTest : public ::testing::Test {
protected:
    ExportFormatsTest() {
        fs::create_directory(data);
        fs::current_path(data);
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        const playerName nunez("Núñez", "José");
        const playerName ohara("O\"Hara", "Liam");
        addFixtureTeam(team, {{"Núñez", "José"}, {"O\"Hara", "Liam"}, {"Baker", "Al"}});
        addFixtureGame("1/5/26", hostile, true, catConference, 60, 55,
                       {{nunez, playerValues({4, 5, 2, 6, 4, 4, 3, 2, 5, 3, 4, 2, 1, 1, 0, 6})},
                        {ohara, playerValues({3, 1, 0, 8, 5, 2, 2, 1, 1, 2, 0, 1, 2, 0, 1, 4})}});
        opntRecord opponent;
        opponent.setOpntRecord({4, 1, 20, 9, 10, 6, 7, 12, 3, 9, 14, 2, 3});
        currentGameFile->setOpntRec(opponent);
        addFixtureGame("1/12/26", "Lincoln", false, catNonConference, 48, 50,
                       {{nunez, playerValues({4, 3, 1, 7, 3, 2, 2, 0, 4, 1, 2, 0, 3, 0, 0, 8})}});
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        fs::current_path(scratch.path());
    }
    ~ExportFormatsTest() override { endSession(); }

    toolResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", data.string()});
        return runTool(args, scratch.path());
    }

    ScratchDir scratch;
    fs::path data = scratch.path() / "data";
};

TEST_F(ExportFormatsTest, EveryFormatOfEveryReportIsAsStored) {
    const NoticeRecorder notices;
    const struct {
        const char* stem;
        std::vector<std::string> args;
    } reports[] = {
        {"team-game", {"team-game", team, "Jan 5 " + hostile + " HOME"}},
        {"season-games", {"season-games", team}},
        {"season-players", {"season-players", team}},
        {"player-season", {"player-season", team, "Núñez, José"}},
    };
    const struct {
        const char* format;
        const char* extension;
    } formats[] = {{"text", "txt"}, {"csv", "csv"}, {"tsv", "tsv"}, {"json", "json"}, {"html", "html"}};
    for (const auto& report : reports) {
        for (const auto& format : formats) {
            SCOPED_TRACE(std::string(report.stem) + " " + format.format);
            std::vector<std::string> args = report.args;
            args.insert(args.begin(), {"--format", format.format});
            const toolResult r = run(args);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            const fs::path golden = goldenDir / (std::string(report.stem) + "." + format.extension);
            // When updating, the output overwrites the stored file and is compared with nothing,
            // though the status and error checks above still count.
            if (updating())
                writeBytes(golden, r.out);
            else
                EXPECT_EQ(r.out, fileBytes(golden));
        }
    }
    // Reports the test as skipped, so that a run which compared nothing does not pass for a check.
    if (updating()) GTEST_SKIP() << "wrote " << goldenDir;
}

TEST_F(ExportFormatsTest, TheHtmlShowsDataFileTextsAsTheirCharacters) {
    const toolResult r = run({"--format=html", "team-game", team, "Jan 5 " + hostile + " HOME"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find(hostile), std::string::npos);
    // Stricter than the line above: no <b> at all may appear, so the tool's own markup cannot use
    // that tag without changing this test.
    EXPECT_EQ(r.out.find("<b>"), std::string::npos);
    EXPECT_NE(r.out.find("&lt;b&gt;&amp;&quot;x&quot;"), std::string::npos);
    EXPECT_NE(r.out.find("Bell &quot;Eagles&quot;, Sainte-Zoé"), std::string::npos);
    EXPECT_NE(r.out.find("O&quot;Hara, Liam"), std::string::npos);
}

TEST_F(ExportFormatsTest, BadFormatOrOutIsRefusedWithExitTwo) {
    // Serves as the --out of two cases, once as the folder itself and once as the parent of one.
    // Its text is compared after the loop to show that neither case touched it.
    const fs::path file = scratch.path() / "notes.txt";
    writeBytes(file, "mine\n");
    // The messages fall in two kinds. A command line the tool cannot take (an unknown format, a
    // repeated option, an option that does not belong to the command) ends with tryHelp; one that
    // is well formed but meets a wrong path or team does not. Format names are matched with their
    // case, so CSV is refused.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"unknown format",
         {"--format", "xml", "season-games", team},
         "hooptally-report: --format takes text, csv, tsv, json, html or xlsx, not \"xml\"\n" + tryHelp},
        {"format in capitals",
         {"--format=CSV", "season-games", team},
         "hooptally-report: --format takes text, csv, tsv, json, html or xlsx, not \"CSV\"\n" + tryHelp},
        {"format twice",
         {"--format", "csv", "--format", "json", "season-games", team},
         "hooptally-report: option --format given twice\n" + tryHelp},
        {"site without a folder", {"site", team}, "hooptally-report: site needs --out DIR\n" + tryHelp},
        {"empty folder name",
         {"site", team, "--out="},
         "hooptally-report: option --out needs a value\n" + tryHelp},
        {"folder for a report",
         {"--out", "site", "season-games", team},
         "hooptally-report: --out does not apply to season-games\n" + tryHelp},
        {"format for the site",
         {"--format", "html", "site", team, "--out", "site"},
         "hooptally-report: --format does not apply to site\n" + tryHelp},
        {"games for the site",
         {"--games", "conf", "site", team, "--out", "site"},
         "hooptally-report: --games does not apply to site\n" + tryHelp},
        {"players for the site",
         {"--player", "Baker, Al", "site", team, "--out", "site"},
         "hooptally-report: --player does not apply to site\n" + tryHelp},
        {"folder is a file",
         {"site", team, "--out", file.string()},
         "hooptally-report: " + file.string() + " is not a directory\n"},
        {"folder inside a file",
         {"site", team, "--out", (file / "site").string()},
         "hooptally-report: cannot create the directory " + (file / "site").string() + ": Not a directory\n"},
        {"unknown team",
         {"site", "Hawks", "--out", "site"},
         "hooptally-report: unknown team \"Hawks\"\nTo list the teams: hooptally-report --dir " +
             data.string() + " list teams\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const toolResult r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(fileBytes(file), "mine\n");
    // Several cases name the relative folder "site", which would be made where the tool starts. A
    // refusal has to come before the folder is created, the one for an unknown team included.
    EXPECT_FALSE(fs::exists(scratch.path() / "site"));
}

// Every href of the pages under `dir`, with the page that holds it.
std::vector<std::pair<fs::path, std::string>> links(const fs::path& dir) {
    // Scans the text for href=" and takes what follows up to the next double quote, so
    // href="../index.html#games" gives ../index.html#games. This relies on the tool writing
    // attributes in double quotes; a quote inside a value would be written &quot; and not end it
    // early.
    std::vector<std::pair<fs::path, std::string>> out;
    const std::string href = "href=\"";
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".html") continue;
        const std::string html = fileBytes(entry.path());
        for (auto at = html.find(href); at != std::string::npos; at = html.find(href, at + 1)) {
            const auto start = at + href.size();
            out.emplace_back(entry.path(), html.substr(start, html.find('"', start) - start));
        }
    }
    return out;
}

// Directories are listed as well as files, which is why "games" and "players" stand in the
// expected sets. The paths are relative to `dir`, and a set makes the order in which the directory
// is read irrelevant.
std::set<std::string> filesUnder(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        out.insert(fs::relative(entry.path(), dir).string());
    return out;
}

TEST_F(ExportFormatsTest, TheSiteIsAPagePerGameAndPlayerWithStatisticsLinkedFromTheIndex) {
    // Made where the tool starts, not in the data directory; nested folders
    // are made.
    const toolResult r = run({"site", team, "--out", "www/season"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
    // A page's name is made from the player's name or from the game's date and opponent: lower
    // case, accents dropped, and a run of other characters turned into one hyphen, with none at
    // the ends. So Núñez, José gives nunez-jose, and <b>&"x" on 1/5/26 gives 2026-01-05-b-x.
    const fs::path site = scratch.path() / "www" / "season";
    // Baker has no statistics: no page. The analytics pages stand beside
    // the index.
    EXPECT_EQ(filesUnder(site),
              (std::set<std::string>{"audit.html", "factors.html", "games", "games/2026-01-05-b-x.html",
                                     "games/2026-01-12-lincoln.html", "index.html", "players",
                                     "players/nunez-jose.html", "players/o-hara-liam.html",
                                     "playing-time.html", "splits.html"}));
    // Every link is relative and names a page of the site (and an anchor
    // of it); the index links every page.
    std::set<fs::path> linked;
    for (const auto& [page, href] : links(site)) {
        SCOPED_TRACE(page.string() + " -> " + href);
        // A colon would mean a scheme such as http:, and a leading slash a path from the root of a
        // server or disk. Without both, the site can be moved or opened from a folder.
        EXPECT_EQ(href.find(':'), std::string::npos);
        EXPECT_NE(href.front(), '/');
        const auto hash = href.find('#');
        // Without a hash, substr(0, npos) is the whole href. weakly_canonical resolves the "..",
        // so that two spellings of one page give the same path. A link of a bare #id would resolve
        // to the page's folder and fail the next check.
        const fs::path target = fs::weakly_canonical(page.parent_path() / href.substr(0, hash));
        EXPECT_TRUE(fs::is_regular_file(target));
        if (hash != std::string::npos) {
            // The anchor is looked up as an id attribute of the target page. The space in front
            // keeps a longer attribute name ending in id, such as data-id, from matching.
            EXPECT_NE(fileBytes(target).find(" id=\"" + href.substr(hash + 1) + "\""), std::string::npos);
        }
        if (page.filename() == "index.html") linked.insert(target);
    }
    // Nine is the number of html files listed above: five at the top, two games and two players.
    // The index is one of them, so it has to link itself too. A page linked from both a list and a
    // table counts once, as `linked` is a set.
    EXPECT_EQ(linked.size(), 9u);
    // Each page is the report the tool writes as html, with the site's
    // header, its neighbours and links to the pages its rows name.
    const std::string game = fileBytes(site / "games" / "2026-01-05-b-x.html");
    EXPECT_NE(game.find("<h1>Bell &quot;Eagles&quot;, Sainte-Zoé 60 -- &lt;b&gt;&amp;&quot;x&quot; 55</h1>"),
              std::string::npos);
    // The game pages lie one folder down, so the header's links go up with ../ here. Games and
    // Players are anchors in the index, not pages of their own.
    EXPECT_NE(
        game.find("<header class=\"site\">\n<p>Bell &quot;Eagles&quot;, Sainte-Zoé<span class=\"season\">"
                  "2026 season</span></p>\n<nav aria-label=\"Site\"><ul><li><a href=\"../index.html\">Season"
                  "</a></li><li><a href=\"../index.html#games\">Games</a></li><li><a href=\"../index.html#"
                  "players\">Players</a></li><li><a href=\"../audit.html\">Audit</a></li><li><a href=\"../"
                  "factors.html\">Four Factors</a></li><li><a href=\"../splits.html\">Splits</a></li><li><a "
                  "href=\"../playing-time.html\">Quarters Played</a></li></ul></nav>\n</header>\n"),
        std::string::npos);
    EXPECT_NE(
        game.find("<nav class=\"pager\" aria-label=\"Games\"><ul><li><a href=\"2026-01-12-lincoln.html\" "
                  "rel=\"next\">Next game: Jan 12 Lincoln AWAY</a></li></ul></nav>"),
        std::string::npos);
    EXPECT_NE(game.find("<thead><tr><th scope=\"col\">Player</th>"), std::string::npos);
    EXPECT_NE(game.find("<th scope=\"row\"><a href=\"../players/nunez-jose.html\">Núñez, José</a></th>"),
              std::string::npos);
    EXPECT_NE(
        game.find("<th scope=\"row\"><a href=\"../players/o-hara-liam.html\">O&quot;Hara, Liam</a></th>"),
        std::string::npos);
    const std::string index = fileBytes(site / "index.html");
    EXPECT_NE(index.find("<th scope=\"row\"><a href=\"players/nunez-jose.html\">Núñez, José</a></th>"),
              std::string::npos);
    EXPECT_NE(index.find("<li><a href=\"games/2026-01-12-lincoln.html\">Jan 12 Lincoln AWAY</a></li>"),
              std::string::npos);
    EXPECT_NE(index.find(
                  "<th scope=\"row\"><a href=\"games/2026-01-12-lincoln.html\">Jan 12 Lincoln AWAY</a></th>"),
              std::string::npos);
    // The lists come first, before the reports.
    EXPECT_LT(index.find("<section class=\"links\" id=\"games\">"), index.find("<section class=\"report\""));
    const std::string player = fileBytes(site / "players" / "nunez-jose.html");
    EXPECT_NE(
        player.find("<main>\n<h1>Núñez, José</h1>\n<nav class=\"pager\" aria-label=\"Players\"><ul><li>"
                    "<a href=\"o-hara-liam.html\" rel=\"next\">Next player: O&quot;Hara, Liam</a></li></ul>"
                    "</nav>\n"),
        std::string::npos);
    EXPECT_NE(player.find("<h2>Player Season Report</h2>"), std::string::npos);
    EXPECT_NE(player.find("<thead><tr><th scope=\"col\">Game</th>"), std::string::npos);
    EXPECT_NE(
        player.find("<th scope=\"row\"><a href=\"../games/2026-01-05-b-x.html\">Jan 5 &lt;b&gt;&amp;&quot;x"
                    "&quot; HOME</a></th>"),
        std::string::npos);
    EXPECT_NE(
        player.find("<th scope=\"row\"><a href=\"../games/2026-01-12-lincoln.html\">Jan 12 Lincoln AWAY</a>"
                    "</th>"),
        std::string::npos);
    EXPECT_NE(fileBytes(site / "players" / "o-hara-liam.html")
                  .find("<a href=\"nunez-jose.html\" rel=\"prev\">Previous player: Núñez, José</a>"),
              std::string::npos);
}

TEST_F(ExportFormatsTest, TheSiteReplacesOnlyItsOwnFiles) {
    const fs::path site = scratch.path() / "site";
    fs::create_directories(site / "games");
    // Three cases in one folder: a page the tool writes anew, a file whose name it does not use,
    // and an old page that no game of this team makes. The first is replaced; the other two stay
    // as they were, so the folder must not be cleared first.
    writeBytes(site / "index.html", "old index");
    writeBytes(site / "style.css", "mine");
    writeBytes(site / "games" / "1999-01-01-old.html", "an old page");
    const toolResult r = run({"site", team, "--out", site.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fileBytes(site / "index.html").starts_with("<!DOCTYPE html>"));
    EXPECT_EQ(fileBytes(site / "style.css"), "mine");
    EXPECT_EQ(fileBytes(site / "games" / "1999-01-01-old.html"), "an old page");
    // Nothing else is left behind: no temporary file, no lock.
    EXPECT_EQ(
        filesUnder(site),
        (std::set<std::string>{"audit.html", "factors.html", "games", "games/1999-01-01-old.html",
                               "games/2026-01-05-b-x.html", "games/2026-01-12-lincoln.html", "index.html",
                               "players", "players/nunez-jose.html", "players/o-hara-liam.html",
                               "playing-time.html", "splits.html", "style.css"}));
}

TEST(ExportSiteNamesTest, PagesOfTheSameNameAreNumbered) {
    const NoticeRecorder notices;
    const ScratchDir scratch;
    const fs::path data = scratch.path() / "data";
    fs::create_directory(data);
    fs::current_path(data);
    startSession(scratch.path() / "none" / "HTSTAT.RPT");
    const playerName lee("Lee", "Jo");
    // Differs from the other name by its accent alone, so both turn into lee-jo once accents are
    // dropped, and one page would overwrite the other without the number.
    const playerName lée("Lée", "Jo");
    addFixtureTeam("Owls", {{"Lee", "Jo"}, {"Lée", "Jo"}});
    // Two games on one day against one opponent, home and away.
    addFixtureGame("2/3/26", "St. Mary's", true, catConference, 40, 30, {{lee, playerValues({4, 1})}});
    // Date and opponent are what a game's page name is made of, and home or away is no part of it,
    // so the two games collide and one gets -2.
    addFixtureGame("2/3/26", "St. Mary's", false, catConference, 41, 30, {{lée, playerValues({4, 2})}});
    startSession(scratch.path() / "none" / "HTSTAT.RPT");
    fs::current_path(scratch.path());
    const toolResult r = runTool({"--dir", data.string(), "site", "Owls", "--out", "out"}, scratch.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // No game has the opponent's statistics, so there are no factors.
    EXPECT_EQ(filesUnder(scratch.path() / "out"),
              (std::set<std::string>{"audit.html", "games", "games/2026-02-03-st-mary-s.html",
                                     "games/2026-02-03-st-mary-s-2.html", "index.html", "players",
                                     "players/lee-jo.html", "players/lee-jo-2.html", "playing-time.html",
                                     "splits.html"}));
    // The number goes to the second of the two: lee-jo-2 is Lée. The page has to be the right
    // player's, not a second copy of Lee's.
    EXPECT_NE(fileBytes(scratch.path() / "out" / "players" / "lee-jo-2.html").find("Player name:  Lée, Jo"),
              std::string::npos);
    endSession();
}

// Sums wrap at 65536, as the program's 16-bit sums always have; the printed
// figure is then not what the games add up to, and the data formats say so
// in a note on the row. Adams makes 20,000 two-point shots a game (a file
// beyond what the dialogs take): 40,000 in the season, 80,000 points, which
// the printout shows as 14,464.
class WrappedSumsTest : public ::testing::Test {
protected:
    // A single game gives Adams 40,000 points, which still fits in 16 bits; it takes both games to
    // pass 65,535. That is why the rows of single games carry no note and his season's rows do.
    // His 60,000 attempts do not wrap, so points are the sum that does.
    WrappedSumsTest() {
        fs::current_path(scratch.path());
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
        const playerName adams("Adams", "Tom");
        const playerName baker("Baker", "Al");
        addFixtureTeam("Giants", {{"Adams", "Tom"}, {"Baker", "Al"}});
        for (const char* date : {"1/5/26", "1/12/26"})
            addFixtureGame(
                date, "Lincoln", date[3] == '5', catConference, 60, 55,
                {{adams, playerValues({4, 0, 0, 30000, 20000})}, {baker, playerValues({4, 2, 1})}});
        startSession(scratch.path() / "none" / "HTSTAT.RPT");
    }
    ~WrappedSumsTest() override { endSession(); }

    // Needs no --dir, since the files are in the directory the tool starts in.
    toolResult run(std::vector<std::string> args) { return runTool(args, scratch.path()); }

    ScratchDir scratch;
};

// Has no comma or double quote, so it stands in a csv cell without quotes, and the csv checks can
// compare the end of a record with it.
const std::string wrapNote = "a sum of this row passed 65535 and wrapped around (16-bit arithmetic)";

// The records of a csv text, without their line ends.
std::vector<std::string> splitRecords(const std::string& csv) {
    std::vector<std::string> records;
    // Cuts at each line end without looking at quotes, so it suits records with no line end inside
    // a cell. Text after the last line end would be dropped; the last record therefore needs its
    // own. "a\r\nb\r\n" gives a from 0 to 1, then b from 3 to 4, and the search from 6 ends the
    // loop.
    for (std::size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2)
        records.push_back(csv.substr(at, end - at));
    return records;
}

TEST_F(WrappedSumsTest, TheDataFormatsNoteEveryRowWhoseSumWrapped) {
    // kind, label, whether the row has the note
    using rowNotes = std::vector<std::tuple<std::string, std::string, bool>>;
    // The rows are listed in the order of the output, which is compared too. Averages carry the
    // note as well as totals; the opponent's rows do not, as the fixture gives the opponent no
    // figures.
    const struct {
        std::vector<std::string> args;
        rowNotes rows;
    } cases[] = {
        {{"season-players", "Giants"},
         {{"player", "Adams, Tom", true},
          {"player", "Baker, Al", false},
          {"team-totals", "Team Totals", true},
          {"team-averages", "Team Averages", true},
          {"opponent-totals", "Opponent Totals", false},
          {"opponent-averages", "Opponent Averages", false}}},
        {{"season-games", "Giants"},
         {{"game", "Lincoln", false},
          {"game", "Lincoln", false},
          {"team-totals", "Team Totals", true},
          {"team-averages", "Team Averages", true},
          {"opponent-totals", "Opponent Totals", false},
          {"opponent-averages", "Opponent Averages", false}}},
        {{"player-season", "Giants", "Adams, Tom"},
         {{"game", "Lincoln", false},
          {"game", "Lincoln", false},
          {"totals", "Totals:", true},
          {"averages", "Averages:", true}}},
        {{"career", "Adams, Tom", "--season", ".=Giants"},
         {{"season", "2026", true}, {"career", "Career", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> json = c.args;
        json.insert(json.begin(), {"--format", "json"});
        const toolResult r = run(json);
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json doc = nlohmann::json::parse(r.out);
        rowNotes seen;
        for (const auto& row : doc["rows"]) {
            seen.emplace_back(row["kind"], row["label"], row.contains("note"));
            if (row.contains("note")) {
                EXPECT_EQ(row["note"], wrapNote);
            }
        }
        EXPECT_EQ(seen, c.rows);

        // csv: a last column Note, empty where nothing wrapped.
        std::vector<std::string> csv = c.args;
        csv.insert(csv.begin(), {"--format", "csv"});
        const std::string out = run(csv).out;
        const std::vector<std::string> records = splitRecords(out);
        // One more for the heading record. The count has to be exact before the loop, which reads
        // records[i + 1] for each expected row.
        ASSERT_EQ(records.size(), c.rows.size() + 1);
        EXPECT_EQ(records[0].substr(records[0].size() - 5), ",Note");
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            // A row that did not wrap ends in a bare comma, the empty Note cell; one that did ends
            // in a comma and the note.
            const std::string ending = std::get<2>(c.rows[i]) ? "," + wrapNote : ",";
            EXPECT_EQ(records[i + 1].substr(records[i + 1].size() - ending.size()), ending) << records[i + 1];
        }
    }
    // The printed cell shows the wrapped figure, as the printout does.
    const toolResult players = run({"--format", "json", "season-players", "Giants"});
    // 80,000 - 65,536 = 14,464. The data format repeats the wrapped figure instead of correcting
    // it, so it agrees with the printout and the note explains the difference. Adams comes first
    // in the list, hence row 0.
    EXPECT_EQ(nlohmann::json::parse(players.out)["rows"][0]["values"]["points"], 14464);
}

}  // namespace
