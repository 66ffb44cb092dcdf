// The data formats written from a document built by hand: quoting, line
// ends and the json value of every kind of cell.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/export/exportWriters.h"

namespace {

// Two columns, a player row with a name that needs quoting, a totals row
// with a blank cell.
reportDocument smallDocument(const std::string& name) {
    // Both labels and headers carry padding on purpose: the expected outputs hold "Team Totals",
    // "Tot Pts" and "Pts/Qtr", so each test using this document also covers trimming.
    reportDocument doc;
    doc.report = "season-players";
    doc.team = "Eagles";
    doc.columns.push_back(tableColumn::printed("points", 5, "  Tot", "  Pts", 0));
    doc.columns.push_back(tableColumn::printed("points_per_quarter", 5, " Pts/", "  Qtr", 0));
    // Fill the row through this reference before the next addRow call, so nothing depends on
    // whether adding a row moves the earlier ones.
    tableRow& player = doc.addRow("player", name);
    // 3.25 is exact in binary, so one decimal is a true tie. The tests expect 3.3, which means
    // ties round away from zero; rounding half to even would give 3.2.
    player.cells = {tableCell::ofCount(12), tableCell::ofReal(3.25f)};
    tableRow& totals = doc.addRow("team-totals", "    Team Totals  ");
    totals.cells = {tableCell::ofCount(40), tableCell::none()};
    return doc;
}

// Runs a writer against a string stream and returns everything it wrote, so a test can compare
// separators and the final line end as well as the fields.
template <class Writer>
std::string written(Writer writer, const reportDocument& doc) {
    std::ostringstream os;
    writer(os, doc);
    return os.str();
}

// A comma, quote, carriage return or line feed makes a field quoted, and inner quotes are doubled;
// a tab alone does not. Records end in CRLF, and the blank cell leaves an empty last field after
// "40,".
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
        EXPECT_EQ(written(writeCsv, smallDocument(c.label)),
                  std::string("Row,Tot Pts,Pts/Qtr\r\n") + c.csvField + ",12,3.3\r\nTeam Totals,40,\r\n");
    }
}

// Tab, CR and LF inside a label each become one space, since an unquoted field holding them would
// split the column or the record. Quotes and commas pass through unchanged, and records end in a
// bare LF.
TEST(ExportWritersTest, TsvHasNoQuotingAndNoStrayRecordBreaks) {
    EXPECT_EQ(written(writeTsv, smallDocument("O\"Neil, Sé")),
              "Row\tTot Pts\tPts/Qtr\nO\"Neil, Sé\t12\t3.3\nTeam Totals\t40\t\n");
    EXPECT_EQ(written(writeTsv, smallDocument("A\tB\rC\nD")),
              "Row\tTot Pts\tPts/Qtr\nA B C D\t12\t3.3\nTeam Totals\t40\t\n");
}

// Each half is trimmed, then joined with one space, unless a slash sits at the join on either side
// ("TO/" + "Game" gives "TO/Game") or a half is blank.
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

// Compares the whole text, so key order, indentation and the closing newline are fixed too.
TEST(ExportWritersTest, JsonCarriesEveryPartOfTheDocument) {
    reportDocument doc = smallDocument("O\"Neil, Sé");
    doc.report = "team-game";
    doc.title = "Eagles 54 -- <b>&\"x\" 48";
    doc.game = gameInfo{"2026-01-05", "January 5, 2026", "<b>&\"x\"", false, "conference"};
    doc.records = {{"total", "Eagles", 7, 3}, {"opponent", "<b>&\"x\"", 2, 8}};
    // Object keys must be unique, so the second team with the same name is written as "Eagles (2)"
    // instead of replacing the first.
    doc.quarters = {{"Eagles", {10, 12, 22, 14, 18, 0, 32, 54}}, {"Eagles", {1, 2, 3, 4, 5, 6, 7, 8}}};
    // A cell mark goes into the row's "marks" under the column key, while a row flag becomes a
    // member set to true. Rows with no marks have no "marks" member.
    doc.rows[0].cells[0].mark = "below_min";
    doc.rows[1].flags = {"below_min"};
    // Rounds to zero at one decimal but keeps its sign, so -0.0 is expected.
    doc.rows[1].cells[1] = tableCell::ofReal(-0.01f);

    // The json delimiter is needed because "Eagles (2)" contains a parenthesis followed by a
    // quote, which would end a plain raw string. Backslashes here are literal JSON escapes.
    EXPECT_EQ(written(writeJson, doc), R"json({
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
      "label": "Tot Pts"
    },
    {
      "key": "points_per_quarter",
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
    doc.player = "Baker, Al";
    doc.columns = {tableColumn::texts("game", "Game"), tableColumn::numbers("n", "N"),
                   tableColumn::numbers("pct", "Pct")};
    // The text "100.0" must come out as a JSON number with its decimal part; written as 100 it
    // would parse as an integer and fail the float check below.
    doc.addRow("finding", "1").cells = {tableCell::ofText("Jan 5 Lincoln HOME"), tableCell::ofCount(-3),
                                        tableCell::ofRealText("100.0")};
    // A short row: the missing cells are blank.
    doc.addRow("finding", "2").cells = {tableCell::ofText("")};
    const nlohmann::json parsed = nlohmann::json::parse(written(writeJson, doc));
    // An unset title is still written, as null, whereas an unset game is left out. The const
    // operator[] requires an existing key, so absence is tested with contains.
    EXPECT_TRUE(parsed["title"].is_null());
    EXPECT_FALSE(parsed.contains("game"));
    EXPECT_EQ(parsed["player"], "Baker, Al");
    EXPECT_EQ(parsed["record"], nlohmann::json::object());
    const nlohmann::json& first = parsed["rows"][0]["values"];
    EXPECT_EQ(first["game"], "Jan 5 Lincoln HOME");
    EXPECT_TRUE(first["n"].is_number_integer());
    EXPECT_EQ(first["n"], -3);
    EXPECT_TRUE(first["pct"].is_number_float());
    EXPECT_EQ(first["pct"], 100.0);
    const nlohmann::json& second = parsed["rows"][1]["values"];
    // Empty text gives null, the same as a cell the row lacks.
    EXPECT_TRUE(second["game"].is_null());
    EXPECT_TRUE(second["n"].is_null());
    EXPECT_TRUE(second["pct"].is_null());
}

// The byte 0xff cannot occur in UTF-8, and the library's default strict dump throws on it. The
// expected bytes EF BF BD are U+FFFD, the replacement character.
TEST(ExportWritersTest, JsonReplacesBytesThatAreNotUtf8) {
    reportDocument doc;
    doc.report = "season-games";
    doc.team = std::string("Bad\xff") + "Name";
    const nlohmann::json parsed = nlohmann::json::parse(written(writeJson, doc));
    EXPECT_EQ(parsed["team"], "Bad\xEF\xBF\xBDName");
}

// Matching is case-sensitive, and an unknown or empty name gives nullopt, not a default format.
TEST(ExportWritersTest, FormatNames) {
    EXPECT_EQ(exportFormatNamed("text"), exportFormat::text);
    EXPECT_EQ(exportFormatNamed("csv"), exportFormat::csv);
    EXPECT_EQ(exportFormatNamed("tsv"), exportFormat::tsv);
    EXPECT_EQ(exportFormatNamed("json"), exportFormat::json);
    EXPECT_EQ(exportFormatNamed("html"), exportFormat::html);
    EXPECT_EQ(exportFormatNamed("CSV"), std::nullopt);
    EXPECT_EQ(exportFormatNamed(""), std::nullopt);
}

}  // namespace
