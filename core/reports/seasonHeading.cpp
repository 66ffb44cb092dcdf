/*
 * Writes the heading parts common to the season reports, and the quarter figures that the team
 * game report prints as well. Positions are fixed: each row's lead-in has a set width, so that the
 * numbers end under the titles above them. A change to a title, a label or a width therefore has
 * to be matched in the others.
 */
#include "core/reports/seasonHeading.h"

#include "core/reports/gameSet.h"
#include "core/reports/reportFormat.h"
#include "core/reports/reportRows.h"

namespace seasonHeading {

using namespace reportFormat;

std::string gameSetName(unsigned short gameSet) {
    static const char* const words[] = {"All", "Conference", "Nonconference", "Tournament"};
    // The Select test guards the array, which has entries for 0 to 3 only; 2 gives "Nonconference
    // Games".
    return std::string(isSelectGameSet(gameSet) ? "Selected" : words[gameSet]) + " Games";
}

std::string title(const std::string& prefix, unsigned short gameSet) {
    return prefix + "  " + gameSetName(gameSet);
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
        // The lost count is read from the element after the won count, so the two must stay
        // neighbours in winLossVector.
        writeUnsigned(os, winLoss[won + 1], 3);
        os << '\n';
    };
    if (choice.conference) line(32, "Conference", wlConfWon);
    if (choice.nonconference) line(29, "Nonconference", wlNConfWon);
    if (choice.tournament) line(32, "Tournament", wlTrmtWon);
    if (choice.total) line(29, " Season Total", wlTotalWon);
}

std::array<unsigned short, 8> quarterFigures(const scoreVector& scores, int side) {
    // Team and opponent values alternate in scoreVector, so adding side 1 to a team index reaches
    // the opponent's value.
    const auto v = [&](int teamIndex) { return scores[teamIndex + side]; };
    return {v(scTeamQ1),
            v(scTeamQ2),
            sum16(v(scTeamQ1), v(scTeamQ2)),
            v(scTeamQ3),
            v(scTeamQ4),
            v(scTeamOT),
            sum16(sum16(v(scTeamQ3), v(scTeamQ4)), v(scTeamOT)),
            v(scTeamFinal)};
}

void writeQuarterFigures(std::ostream& os, const scoreVector& scores, int side) {
    // The widths follow quarterTitles: after a 25-column lead-in the first figure ends in column
    // 30, under "1st", and the last in column 71, under "Final".
    static constexpr int widths[8] = {5, 5, 7, 5, 5, 5, 7, 7};
    const std::array<unsigned short, 8> figures = quarterFigures(scores, side);
    for (std::size_t i = 0; i < figures.size(); ++i) writeUnsigned(os, figures[i], widths[i]);
}

void writeQuarterLines(std::ostream& os, bool team, bool opponents, const scoreVector& scores) {
    if (!team && !opponents) return;
    os << '\n' << quarterTitles << '\n';
    if (team) {
        // 14 blanks and 11 letters make the 25-column lead-in, as do 9 and 16 for the opponents.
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
