#include "core/reports/seasonHeading.h"

#include "core/reports/gameSet.h"
#include "core/reports/reportFormat.h"
#include "core/reports/reportRows.h"

namespace seasonHeading {

using namespace reportFormat;

std::string title(const std::string& prefix, unsigned short gameSet) {
    static const char* const words[] = {"  All", "  Conference", "  Nonconference", "  Tournament"};
    return prefix + (isSelectGameSet(gameSet) ? "  Selected" : words[gameSet]) + " Games";
}

void writeCentred(std::ostream& os, const std::string& text) {
    writeBlanks(os, centringBlanks(text, 80));
    os << text;
}

void writeRecordLines(std::ostream& os, recordChoice choice, const winLossVector& winLoss) {
    if (!choice.conference && !choice.nonconference && !choice.tournament && !choice.total) return;
    os << '\n';
    writeBlanks(os, 35);
    os << "Record:   W  L\n";
    // Every lead-in is 42 columns, so the counts end under the W and the L.
    const auto line = [&](int blanks, const char* label, int won) {
        writeBlanks(os, blanks);
        os << label;
        writeUnsigned(os, winLoss[won], 4);
        writeUnsigned(os, winLoss[won + 1], 3);
        os << '\n';
    };
    if (choice.conference) line(32, "Conference", wlConfWon);
    if (choice.nonconference) line(29, "Nonconference", wlNConfWon);
    if (choice.tournament) line(32, "Tournament", wlTrmtWon);
    if (choice.total) line(29, " Season Total", wlTotalWon);
}

void writeQuarterFigures(std::ostream& os, const scoreVector& scores, int side) {
    const auto v = [&](int teamIndex) { return scores[teamIndex + side]; };
    writeUnsigned(os, v(scTeamQ1), 5);
    writeUnsigned(os, v(scTeamQ2), 5);
    writeUnsigned(os, sum16(v(scTeamQ1), v(scTeamQ2)), 7);
    writeUnsigned(os, v(scTeamQ3), 5);
    writeUnsigned(os, v(scTeamQ4), 5);
    writeUnsigned(os, v(scTeamOT), 5);
    writeUnsigned(os, sum16(sum16(v(scTeamQ3), v(scTeamQ4)), v(scTeamOT)), 7);
    writeUnsigned(os, v(scTeamFinal), 7);
}

void writeQuarterLines(std::ostream& os, bool team, bool opponents, const scoreVector& scores) {
    if (!team && !opponents) return;
    os << '\n' << quarterTitles << '\n';
    if (team) {
        writeBlanks(os, 14);
        os << "Team Season";
        writeQuarterFigures(os, scores, 0);
        os << '\n';
    }
    if (opponents) {
        writeBlanks(os, 9);
        os << "Opponents Season";
        writeQuarterFigures(os, scores, 1);
        os << '\n';
    }
}

}  // namespace seasonHeading
