// The data formats written from a document built by hand: quoting, line
// ends and the json value of every kind of cell.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/export/exportWriters.h"
#include "core/games/scheduleItem.h"

namespace {

// Two columns, a player row with a name that needs quoting, a totals row
// with a blank cell.
reportDocument smallDocument(const std::string& name) {
    // The reference from each addRow is used up before the next call, so it doesn't matter whether
    // adding a row moves the earlier ones.
    reportDocument doc;
    doc.report = "season-players";
    doc.team = "Eagles";
    doc.columns.push_back(tableColumn::printed("points", 5, "  Tot", "  Pts", 0));
    // The first header line ends in a slash, so the label joins to Pts/Qtr without a blank, while
    // the column above becomes Tot Pts.
    doc.columns.push_back(tableColumn::printed("points_per_quarter", 5, " Pts/", "  Qtr", 0));
    tableRow& player = doc.addRow("player", name);
    // A float holds 3.25 exactly, so this is a true tie at one decimal. The tests expect 3.3,
    // which pins rounding half away from zero; half to even would give 3.2.
    player.cells = {tableCell::ofCount(12), tableCell::ofReal(3.25f)};
    // The data formats trim these blanks: the label they write is Team Totals.
    tableRow& totals = doc.addRow("team-totals", "    Team Totals  ");
    totals.cells = {tableCell::ofCount(40), tableCell::none()};
    return doc;
}

// Takes any callable that accepts a stream and a document, so one helper serves writeCsv,
// writeTsv, writeJson and writeJsonTree and the tests compare whole outputs as strings.
template <class Writer>
std::string written(Writer writer, const reportDocument& doc) {
    std::ostringstream os;
    writer(os, doc);
    return os.str();
}

// A comma, a double quote, a carriage return or a line feed gets the csv field quoted, and a quote
// inside it is doubled. A tab or a blank is no reason to quote.
TEST(ExportWritersTest, CsvQuotesOnlyTheFieldsThatNeedIt) {
    const struct {
        const char* label;
        const char* csvField;
    } table[] = {
        {"Baker Al", "Baker Al"},       {"Baker, Al", "\"Baker, Al\""}, {"O\"Neil, Sé", "\"O\"\"Neil, Sé\""},
        {"Line\rend", "\"Line\rend\""}, {"Line\nend", "\"Line\nend\""}, {"Tab\there", "Tab\there"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.label);
        // Comparing the whole output also pins the header, the CR LF after the last record and the
        // comma left before the blank cell of the totals row.
        EXPECT_EQ(written(writeCsv, smallDocument(c.label)),
                  std::string("Kind,Row,Tot Pts,Pts/Qtr\r\nplayer,") + c.csvField +
                      ",12,3.3\r\nteam-totals,Team Totals,40,\r\n");
    }
}

// With no quoting in tsv, a tab or line end inside a name would start a new field or record. Each
// becomes one blank instead, and a double quote passes as it stands. Records end in a bare line
// feed.
TEST(ExportWritersTest, TsvHasNoQuotingAndNoStrayRecordBreaks) {
    EXPECT_EQ(written(writeTsv, smallDocument("O\"Neil, Sé")),
              "Kind\tRow\tTot Pts\tPts/Qtr\nplayer\tO\"Neil, Sé\t12\t3.3\nteam-totals\tTeam Totals\t40\t\n");
    EXPECT_EQ(written(writeTsv, smallDocument("A\tB\rC\nD")),
              "Kind\tRow\tTot Pts\tPts/Qtr\nplayer\tA B C D\t12\t3.3\nteam-totals\tTeam Totals\t40\t\n");
}

// A name a spreadsheet would run as a formula, or a terminal as an escape:
// the csv and tsv field keeps it from either. Numbers, even negative ones,
// are never touched.
TEST(ExportWritersTest, TextFieldsNeitherRunAsFormulasNorReachATerminalAsControls) {
    // The apostrophe goes in before the csv quoting, so it stands inside the quotes. A leading tab
    // or carriage return gets one in csv; in tsv that character has become a blank and none is
    // added. A hyphen inside a name changes nothing. EF BF BD is U+FFFD, which replaces a control
    // or a bad byte.
    const struct {
        // The C1 literals are split because a hex escape takes all the hex digits after it:
        // written in one piece, the 2 would join the 9B.
        const char* label;
        const char* csvField;
        const char* tsvField;
    } table[] = {
        {"=HYPERLINK(\"//a.b\",\"", "\"'=HYPERLINK(\"\"//a.b\"\",\"\"\"", "'=HYPERLINK(\"//a.b\",\""},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1", "'+1", "'+1"},
        {"-2", "'-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab", " Tab"},
        {"\rReturn", "\"'\rReturn\"", " Return"},
        {"Baker-Smith, Al", "\"Baker-Smith, Al\"", "Baker-Smith, Al"},
        {"Esc\x1b[31mRed", "Esc\xEF\xBF\xBD[31mRed", "Esc\xEF\xBF\xBD[31mRed"},
        {"Bell\a", "Bell\xEF\xBF\xBD", "Bell\xEF\xBF\xBD"},
        {"C1\xC2\x9B"
         "2J",
         "C1\xEF\xBF\xBD"
         "2J",
         "C1\xEF\xBF\xBD"
         "2J"},
        {"Del\x7F", "Del\xEF\xBF\xBD", "Del\xEF\xBF\xBD"},
        {"Byte\xFF", "Byte\xEF\xBF\xBD", "Byte\xEF\xBF\xBD"},
        {"=\x1b]0;x\a", "'=\xEF\xBF\xBD]0;x\xEF\xBF\xBD", "'=\xEF\xBF\xBD]0;x\xEF\xBF\xBD"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.label);
        reportDocument doc = smallDocument(c.label);
        // Both numbers start with a minus, which earns a text field its apostrophe, yet they come
        // out as -3 and -0.0. The second rounds to zero and keeps its sign.
        doc.rows[1].cells = {tableCell::ofCount(-3), tableCell::ofReal(-0.01f)};
        EXPECT_EQ(written(writeCsv, doc), std::string("Kind,Row,Tot Pts,Pts/Qtr\r\nplayer,") + c.csvField +
                                              ",12,3.3\r\nteam-totals,Team Totals,-3,-0.0\r\n");
        EXPECT_EQ(written(writeTsv, doc), std::string("Kind\tRow\tTot Pts\tPts/Qtr\nplayer\t") + c.tsvField +
                                              "\t12\t3.3\nteam-totals\tTeam Totals\t-3\t-0.0\n");
    }
    // A text cell is a text field like the label.
    reportDocument doc = smallDocument("Baker, Al");
    // Only the player row gets a third cell. The totals row stays one short and the missing cell
    // is written as an empty field, hence the two commas after 40.
    doc.columns.push_back(tableColumn::texts("finding", "Finding"));
    doc.rows[0].cells.push_back(tableCell::ofText("=1+1"));
    EXPECT_EQ(written(writeCsv, doc),
              "Kind,Row,Tot Pts,Pts/Qtr,Finding\r\nplayer,\"Baker, Al\",12,3.3,'=1+1\r\n"
              "team-totals,Team Totals,40,,\r\n");
}

// A table of games carries each game's identity after Row (empty on the
// other rows), the whole name where the printout cuts it, and each column
// under its data name.
TEST(ExportWritersTest, ATableOfGamesCarriesTheGamesIdentity) {
    reportDocument doc;
    doc.report = "season-games";
    // With gameRows set, the six fields from Date to PA follow Row. The totals row has no game and
    // leaves all six empty, so its record has as many fields as the others.
    doc.gameRows = true;
    doc.columns.push_back(tableColumn::printed("points", 5, "  Tot", "  Pts", 0));
    // The data name differs from the printed header: csv heads this column 2&3 %, and json carries
    // that name beside the label FG%.
    doc.columns.push_back(tableColumn::numbers("fg_pct", "FG%"));
    // The second argument is the label as cut for the printout, the third the whole name, which
    // csv prefers. Lincoln below has no third, so its label is written.
    tableRow& won = doc.addRow("game", "St. Marylebone Aca", "St. Marylebone Academy");
    won.cells = {tableCell::ofCount(54), tableCell::ofReal(40.0f)};
    // 54 to 48 gives the result W. The home flag becomes the word home in csv but a boolean in
    // json.
    won.game = gameIdentityOf(scheduleItem("1/5/26", "St. Marylebone Academy", true, catConference), 54, 48);
    tableRow& unplayed = doc.addRow("game", "Lincoln");
    unplayed.cells = {tableCell::ofCount(0), tableCell::ofReal(0.0f)};
    // A score of 0 to 0 counts as not played: Result, PF and PA are empty in csv, while the row's
    // own cells still show 0 and 0.0.
    unplayed.game = gameIdentityOf(scheduleItem("2/9/26", "Lincoln", false, catTournament), 0, 0);
    doc.addRow("team-totals", "    Team Totals  ").cells = {tableCell::ofCount(54), tableCell::none()};
    EXPECT_EQ(written(writeCsv, doc),
              "Kind,Row,Date,Home,Category,Result,PF,PA,Tot Pts,2&3 %\r\n"
              "game,St. Marylebone Academy,2026-01-05,home,conference,W,54,48,54,40.0\r\n"
              "game,Lincoln,2026-02-09,away,tournament,,,,0,0.0\r\n"
              "team-totals,Team Totals,,,,,,,54,\r\n");
    const nlohmann::json parsed = nlohmann::json::parse(written(writeJson, doc));
    EXPECT_EQ(parsed["rows"][0]["date"], "2026-01-05");
    EXPECT_EQ(parsed["rows"][0]["home"], true);
    EXPECT_EQ(parsed["rows"][0]["category"], "conference");
    EXPECT_EQ(parsed["rows"][0]["result"], "W");
    EXPECT_EQ(parsed["rows"][0]["points_for"], 54);
    EXPECT_EQ(parsed["rows"][0]["points_against"], 48);
    // A game row keeps its members and sets the unknown ones to null; a row without a game lacks
    // them altogether, so the totals row is checked with contains.
    EXPECT_TRUE(parsed["rows"][1]["result"].is_null());
    EXPECT_TRUE(parsed["rows"][1]["points_for"].is_null());
    EXPECT_FALSE(parsed["rows"][2].contains("date"));
    EXPECT_EQ(parsed["columns"][1], (nlohmann::json{{"key", "fg_pct"}, {"name", "2&3 %"}, {"label", "FG%"}}));
}

// Both lines are trimmed and joined with one blank, unless a slash ends the first or starts the
// second, or one of them is empty.
TEST(ExportWritersTest, ColumnLabelsJoinTheTwoHeaderLines) {
    const struct {
        const char* h1;
        const char* h2;
        const char* label;
    } cases[] = {
        {"  Tot", "  Pts", "Tot Pts"}, {"   3pt", "    % ", "3pt %"}, {" Pts/", "  Qtr", "Pts/Qtr"},
        {"  Pts", " /Qtr", "Pts/Qtr"}, {"     ", "Games", "Games"},   {"      ", "  Rtng", "Rtng"},
        {"  Trn", "  ovr", "Trn ovr"}, {"  TO/", " Game", "TO/Game"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(columnLabel(c.h1, c.h2), c.label);
    }
}

// The output is compared as raw text, so the order of the members, the indent and the final line
// feed are fixed along with the values. Angle brackets and ampersands stay as they are, since only
// json's own escapes apply.
TEST(ExportWritersTest, JsonCarriesEveryPartOfTheDocument) {
    reportDocument doc = smallDocument("O\"Neil, Sé");
    doc.report = "team-game";
    doc.title = "Eagles 54 -- <b>&\"x\" 48";
    doc.game = gameInfo{"2026-01-05", "January 5, 2026", "<b>&\"x\"", false, "conference"};
    // Each record is keyed by its first field. The name in the second is not written; only won and
    // lost are.
    doc.records = {{"total", "Eagles", 7, 3}, {"opponent", "<b>&\"x\"", 2, 8}};
    // Json can't hold the same key twice, so the second line becomes Eagles (2). In the first, 10
    // + 12 = 22 and 14 + 18 + 0 = 32 are the halves and 22 + 32 = 54 the total. The second doesn't
    // add up and is written all the same: the writer recomputes nothing.
    doc.quarters = {{"Eagles", {10, 12, 22, 14, 18, 0, 32, 54}}, {"Eagles", {1, 2, 3, 4, 5, 6, 7, 8}}};
    // A mark lands in a marks object beside values, under the column's key, and a row without
    // marked cells has no such object. A flag becomes a member of the row itself, set to true.
    doc.rows[0].cells[0].mark = "below_min";
    doc.rows[1].flags = {"below_min"};
    doc.rows[1].cells[1] = tableCell::ofReal(-0.01f);

    EXPECT_EQ(written(writeJson, doc), R"json({
  "schema_version": 2,
  "report": "team-game",
  "team": "Eagles",
  "title": "Eagles 54 -- <b>&\"x\" 48",
  "game": {
    "date": "2026-01-05",
    "opponent": "<b>&\"x\"",
    "home": false,
    "category": "conference"
  },
  "record": {
    "total": {
      "won": 7,
      "lost": 3
    },
    "opponent": {
      "won": 2,
      "lost": 8
    }
  },
  "quarters": {
    "Eagles": [
      10,
      12,
      22,
      14,
      18,
      0,
      32,
      54
    ],
    "Eagles (2)": [
      1,
      2,
      3,
      4,
      5,
      6,
      7,
      8
    ]
  },
  "columns": [
    {
      "key": "points",
      "name": "Tot Pts",
      "label": "Tot Pts"
    },
    {
      "key": "points_per_quarter",
      "name": "Pts/Qtr",
      "label": "Pts/Qtr"
    }
  ],
  "rows": [
    {
      "kind": "player",
      "label": "O\"Neil, Sé",
      "values": {
        "points": 12,
        "points_per_quarter": 3.3
      },
      "marks": {
        "points": "below_min"
      }
    },
    {
      "kind": "team-totals",
      "label": "Team Totals",
      "values": {
        "points": 40,
        "points_per_quarter": -0.0
      },
      "below_min": true
    }
  ]
}
)json");
}

TEST(ExportWritersTest, JsonValuesFollowTheCellKinds) {
    reportDocument doc;
    doc.report = "audit";
    doc.team = "Eagles";
    // The player member appears because it is set; the document of the test above leaves it unset
    // and has no such member.
    doc.player = "Baker, Al";
    doc.columns = {tableColumn::texts("game", "Game"), tableColumn::numbers("n", "N"),
                   tableColumn::numbers("pct", "Pct")};
    // A real must arrive as a json float even with nothing but zero after the point. The library
    // compares 100 and 100.0 as equal, so the type is checked apart from the value.
    doc.addRow("finding", "1").cells = {tableCell::ofText("Jan 5 Lincoln HOME"), tableCell::ofCount(-3),
                                        tableCell::ofRealText("100.0")};
    // A short row: the missing cells are blank.
    doc.addRow("finding", "2").cells = {tableCell::ofText("")};
    const nlohmann::json parsed = nlohmann::json::parse(written(writeJson, doc));
    EXPECT_TRUE(parsed["title"].is_null());
    // This asks about the top level only. The column keyed game sits inside each row's values and
    // doesn't clash with it.
    EXPECT_FALSE(parsed.contains("game"));
    EXPECT_EQ(parsed["player"], "Baker, Al");
    // No records gives an empty object, not null and not a missing member.
    EXPECT_EQ(parsed["record"], nlohmann::json::object());
    const nlohmann::json& first = parsed["rows"][0]["values"];
    EXPECT_EQ(first["game"], "Jan 5 Lincoln HOME");
    EXPECT_TRUE(first["n"].is_number_integer());
    EXPECT_EQ(first["n"], -3);
    EXPECT_TRUE(first["pct"].is_number_float());
    EXPECT_EQ(first["pct"], 100.0);
    const nlohmann::json& second = parsed["rows"][1]["values"];
    // An empty text cell reads back as null, just like the two cells this row lacks.
    EXPECT_TRUE(second["game"].is_null());
    EXPECT_TRUE(second["n"].is_null());
    EXPECT_TRUE(second["pct"].is_null());
}

TEST(ExportWritersTest, JsonReplacesBytesThatAreNotUtf8) {
    reportDocument doc;
    doc.report = "season-games";
    doc.team = std::string("Bad\xff") + "Name";
    // The library's parser rejects bytes that are not UTF-8, so a parse that succeeds is already
    // half of the check.
    const nlohmann::json parsed = nlohmann::json::parse(written(writeJson, doc));
    EXPECT_EQ(parsed["team"], "Bad\xEF\xBF\xBDName");
}

// writeJson writes the text straight, the library's tree only for a key
// given twice; both must give the same bytes for any document: every kind
// of text (escapes, controls, bytes that are not UTF-8), numbers in and
// out of the reports' one-decimal form, and keys met twice.
TEST(ExportWritersTest, JsonStraightAndByTheTreeAreTheSameBytes) {
    // Puts one text into values and keys alike, so that both writers escape it in either position.
    // Using it twice as a record name and as a quarters name also makes repeated keys out of every
    // text.
    const auto document = [](const std::string& text) {
        reportDocument doc = smallDocument(text);
        doc.title = text;
        doc.player = text;
        doc.game = gameInfo{"2026-01-05", "January 5, 2026", text, true, "tournament"};
        // The third key is spelled the way a repeated quarters name is renamed, so a made name
        // could meet a given one.
        doc.records = {{text, "a", 1, 2}, {text, "b", 3, 4}, {text + " (2)", "c", 5, 6}};
        doc.quarters = {{text, {1, 2, 3, 4, 5, 6, 7, 8}}, {text, {}}};
        doc.columns.push_back(tableColumn::texts(text, text));
        doc.rows[0].cells.push_back(tableCell::ofText(text));
        doc.rows[0].flags = {text};
        doc.rows[0].note = text;
        // This is the blank cell, so a mark without a value is compared too.
        doc.rows[1].cells[1].mark = text;
        doc.rows[1].game = gameIdentityOf(scheduleItem("2/9/26", "Lincoln", false, catTournament), 3, 3);
        return doc;
    };
    std::vector<reportDocument> docs;
    // Some texts break UTF-8 in different ways: a cut sequence, an overlong form, a surrogate, a
    // code point past U+10FFFF. The writers must agree even on how many replacement characters
    // each takes. F0 9F 8F 80 is a valid four-byte character, and the empty text gives an empty
    // key.
    for (const std::string text :
         {"Baker, Al", "", "O\"Neil", "Back\\slash", "Sé", "Del\x7f", "Tab\tLine\nEnd\r\b\f", "Esc\x1b[31m",
          "C1\xC2\x9B", "Bad\xff\xfeName", "Cut\xC3", "Over\xE0\x80\x80long", "\xED\xA0\x80surrogate",
          "\xF4\x90\x80\x80", "\xF0\x9F\x8F\x80 ball", "=1+1"})
        docs.push_back(document(text));
    // The figures of a real cell, as formatTenths writes them and as a
    // caller may hand them: the one-decimal form is written as it stands.
    reportDocument numbers = smallDocument("Baker, Al");
    numbers.rows.clear();
    // Only agreement is tested, not what each text becomes. 00.5, .5, 5. and +1.0 are no legal
    // json numbers although strtod reads them, as it does inf, -nan and 0x1p3. The longest figure
    // is past 2 to the 53rd, where a double no longer holds every whole number.
    for (const char* real :
         {"0.0",       "-0.0",       "26.3",       "-7.5",           "100.0",
          "9999999.9", "-9999999.9", "10000000.0", "123456789012.5", "300000006012263202816.0",
          "0.05",      "00.5",       "1e5",        "1.25",           ".5",
          "5.",        "+1.0",       "inf",        "-nan",           "0x1p3",
          "1.0 ",      "",           "abc"})
        numbers.addRow("player", real).cells = {tableCell::ofCount(1), tableCell::ofRealText(real)};
    // 9223372036854775807 is the largest signed 64-bit value and the next text is one past it. 007
    // and +5 are no legal json numbers.
    for (const char* integer :
         {"0", "-0", "007", "+5", "-12", "9223372036854775807", "9223372036854775808", "1.5", "", "x"}) {
        tableRow& row = numbers.addRow("player", integer);
        // ofCount is handed a number, so the cell is made as a count first and its text replaced
        // afterwards.
        row.cells = {tableCell::ofCount(0), tableCell::none()};
        row.cells[0].value = integer;
    }
    numbers.rows.back().cells.resize(1);  // a short row: its last cell is blank
    docs.push_back(numbers);
    // Keys met twice: two columns of one key, flags named as row members
    // or as each other.
    reportDocument twice = smallDocument("Baker, Al");
    // The player row now has 12 and 99 under the one key points, and only the second of them is
    // marked.
    twice.columns.push_back(tableColumn::numbers("points", "Again"));
    twice.rows[0].cells.push_back(tableCell::ofCount(99));
    twice.rows[0].cells[2].mark = "second";
    docs.push_back(twice);
    for (const char* flag : {"kind", "values", "marks", "note", "date", "scoring"}) {
        reportDocument flagged = smallDocument("Baker, Al");
        // The last pass repeats scoring. The other names are those of row members, and the note,
        // mark and game set below make sure that the row has something for them to collide with.
        flagged.rows[1].flags = {"scoring", flag};
        flagged.rows[1].note = "a note";
        flagged.rows[1].cells[0].mark = "below_min";
        flagged.rows[1].game = gameIdentityOf(scheduleItem("2/9/26", "Lincoln", false, catTournament), 3, 1);
        docs.push_back(flagged);
    }
    docs.push_back(reportDocument());
    // The trace shows only the index: 0 to 15 are the texts, 16 the numbers, 17 the doubled
    // column, 18 to 23 the flags and 24 the empty document.
    for (std::size_t i = 0; i < docs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(written(writeJson, docs[i]), written(writeJsonTree, docs[i]));
    }
}

// Names match exactly: upper case CSV gives no format, and neither does an empty name.
TEST(ExportWritersTest, FormatNames) {
    EXPECT_EQ(exportFormatNamed("text"), exportFormat::text);
    EXPECT_EQ(exportFormatNamed("csv"), exportFormat::csv);
    EXPECT_EQ(exportFormatNamed("tsv"), exportFormat::tsv);
    EXPECT_EQ(exportFormatNamed("json"), exportFormat::json);
    EXPECT_EQ(exportFormatNamed("html"), exportFormat::html);
    EXPECT_EQ(exportFormatNamed("xlsx"), exportFormat::xlsx);
    EXPECT_EQ(exportFormatNamed("CSV"), std::nullopt);
    EXPECT_EQ(exportFormatNamed(""), std::nullopt);
}

}  // namespace
