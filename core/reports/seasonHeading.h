// Heading pieces the season reports share: the title naming the set of
// games, the won-lost lines and the season's quarter and half scores.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "core/games/statRecords.h"

namespace seasonHeading {

// The name of a game set: "All Games", "Conference Games", "Nonconference
// Games", "Tournament Games"; a game set outside 0 to 3 reads "Selected
// Games".
std::string gameSetName(unsigned short gameSet);

// `prefix`, two blanks and the set's name, e.g. "Team Season Report:  All
// Games".
std::string title(const std::string& prefix, unsigned short gameSet);

// Blanks that centre `text` on 80 columns, then the text (no line end).
void writeCentred(std::ostream& os, const std::string& text);

struct recordChoice {
    bool conference, nonconference, tournament, total;
};
// When any line is chosen: an empty line, the "Record:" title and the chosen
// won-lost lines, each ended.
void writeRecordLines(std::ostream& os, recordChoice choice, const winLossVector& winLoss);

// When either row is chosen: an empty line, the column titles and the chosen
// season rows (team, opponents), each ended.
void writeQuarterLines(std::ostream& os, bool team, bool opponents, const scoreVector& scores);

// Eight quarter and half figures of one side right-aligned under the column
// titles: 1st, 2nd, first half, 3rd, 4th, overtime, second half, final.
// `side` 0 takes the team's values, 1 the opponent's.
void writeQuarterFigures(std::ostream& os, const scoreVector& scores, int side);
// The same eight figures as numbers.
std::array<unsigned short, 8> quarterFigures(const scoreVector& scores, int side);

inline constexpr const char* quarterTitles =
    "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final";

}  // namespace seasonHeading
