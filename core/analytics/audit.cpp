#include "core/analytics/audit.h"

#include "core/analytics/playByPlay.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/text.h"
#include "core/analytics/analyticsText.h"

namespace {

struct shotKind {
    const char* name;
    // Indexes, not counts: into a player's stats for playerShots, into the game's opponent figures
    // for opponentShots.
    int made, attempts;
};

const shotKind playerShots[] = {
    {"3-point", pl3ptMade, pl3ptAtt}, {"2-point", pl2ptMade, pl2ptAtt}, {"free throw", plFtMade, plFtAtt}};
const shotKind opponentShots[] = {
    {"3-point", op3ptMade, op3ptAtt}, {"2-point", op2ptMade, op2ptAtt}, {"free throw", opFtMade, opFtAtt}};

// A finding's text from its pieces, made in one string: a season has
// hundreds of findings.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

std::string addsUp(std::string_view what, std::uint64_t sum, unsigned final) {
    return joined({what, " add up to ", std::to_string(sum), ", final is ", std::to_string(final)});
}

std::string madeOverAttempts(std::string_view who, const shotKind& kind, unsigned made, unsigned attempts) {
    return joined({who, ": ", kind.name, " made ", std::to_string(made), " is more than attempts ",
                   std::to_string(attempts)});
}

void auditGame(const seasonGame& g, std::vector<auditFinding>& out) {
    const auto find = [&](std::string text) { out.push_back(auditFinding{g.label, std::move(text)}); };
    // Its label is only what could be read, so the file is named.
    if (g.damaged) find(damagedGameFinding(g.fileName));
    const bool score = g.hasScore();
    const bool statistics = g.hasStatistics();
    const bool opponentStatistics = g.hasOpponentStatistics();
    const auto& s = g.scores;
    if (score) {
        const std::uint64_t team =
            std::uint64_t{s[scTeamQ1]} + s[scTeamQ2] + s[scTeamQ3] + s[scTeamQ4] + s[scTeamOT];
        if (team != s[scTeamFinal]) find(addsUp("team quarters", team, s[scTeamFinal]));
        const std::uint64_t opnt =
            std::uint64_t{s[scOpntQ1]} + s[scOpntQ2] + s[scOpntQ3] + s[scOpntQ4] + s[scOpntOT];
        if (opnt != s[scOpntFinal]) find(addsUp("opponent quarters", opnt, s[scOpntFinal]));
    }
    if (statistics && score) {
        std::uint64_t points = 0;
        for (const playerLine& p : g.players)
            points += 3ull * p.stats[pl3ptMade] + 2ull * p.stats[pl2ptMade] + p.stats[plFtMade];
        if (points != s[scTeamFinal]) find(addsUp("player points", points, s[scTeamFinal]));
    }
    if (opponentStatistics && score) {
        const std::uint64_t points = 3ull * g.opnt[op3ptMade] + 2ull * g.opnt[op2ptMade] + g.opnt[opFtMade];
        if (points != s[scOpntFinal])
            find(joined({"opponent shots add up to ", std::to_string(points), " points, final is ",
                         std::to_string(s[scOpntFinal])}));
    }
    if (score && !statistics) find("has a score but no player statistics");
    if (statistics && !score) find("has player statistics but no score");
    if (statistics && !opponentStatistics) find("has player statistics but no opponent statistics");
    int withQuarters = 0;
    for (const playerLine& p : g.players) {
        for (const shotKind& kind : playerShots)
            if (p.stats[kind.made] > p.stats[kind.attempts])
                find(madeOverAttempts(p.name, kind, p.stats[kind.made], p.stats[kind.attempts]));
        const bool entered =
            std::any_of(p.stats.begin(), p.stats.end(), [](std::uint16_t v) { return v != 0; });
        if (entered && p.stats[plQuarters] == 0) find(p.name + ": statistics with 0 quarters");
        if (p.stats[plQuarters] > 4) find(p.name + ": " + std::to_string(p.stats[plQuarters]) + " quarters");
        if (p.stats[plQuarters] > 0) ++withQuarters;
    }
    for (const shotKind& kind : opponentShots)
        if (g.opnt[kind.made] > g.opnt[kind.attempts])
            find(madeOverAttempts("opponent", kind, g.opnt[kind.made], g.opnt[kind.attempts]));
    if (statistics && withQuarters < 5) find("only " + std::to_string(withQuarters) + " players played");
    // A damaged game has no identity its log could be checked against.
    if (const std::string log = g.damaged ? std::string() : liveLogFinding(g); !log.empty()) find(log);
}

// The display columns of the character at `pos`, moving `pos` past it, as
// displayWidth counts them.
int columnsAt(std::string_view text, std::size_t& pos) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
        ++pos;
        return 1;
    }
    return displayWidth(decodeUtf8(text, pos));
}

// Breaks a line wider than the text width, preferably after the game or
// the player ("GAME: NAME: TEXT"), else at a blank; the lines after the
// first are indented so that they read as one finding.
void wrapLine(std::string line, std::vector<std::string>& out) {
    // No character takes more columns than it has bytes.
    if (line.size() <= static_cast<std::size_t>(textLineWidth)) {
        out.push_back(std::move(line));
        return;
    }
    const std::string_view indent = "    ";
    std::string_view rest = line;
    std::string_view lead;
    // The widths are counted once along the line: a blank ends any
    // character, so the columns before a blank are those of the text up to
    // it, and they only grow from one blank to the next.
    while (static_cast<int>(lead.size()) + displayWidth(rest) > textLineWidth) {
        std::size_t colon = std::string::npos, blank = std::string::npos;
        int width = static_cast<int>(lead.size());  // of the lead and the text before `pos`
        for (std::size_t pos = 0; pos < rest.size();) {
            if (pos > 0 && rest[pos] == ' ') {
                if (width > textLineWidth) break;
                blank = pos;
                if (rest[pos - 1] == ':') colon = pos;
            }
            width += columnsAt(rest, pos);
        }
        const std::size_t cut = colon != std::string::npos ? colon : blank;
        if (cut == std::string::npos) break;
        out.push_back(std::string(lead).append(rest.substr(0, cut)));
        rest = rest.substr(cut + 1);
        lead = indent;
    }
    out.push_back(std::string(lead).append(rest));
}

}  // namespace

std::string damagedGameFinding(const std::string& fileName) {
    return "game file " + fileName + " has no valid date, opponent, and location";
}

std::vector<auditFinding> auditSeason(const std::vector<seasonGame>& games) {
    std::vector<auditFinding> out;
    for (const seasonGame& g : games) auditGame(g, out);
    return out;
}

analyticsTable auditText(const std::string& team, const std::vector<auditFinding>& findings) {
    analyticsTable t;
    t.doc.report = "audit";
    t.doc.rowHeader = "No.";
    t.doc.reportName = "Audit";
    t.doc.team = team;
    t.doc.title = "Audit";
    t.doc.columns = {tableColumn::texts("game", "Game"), tableColumn::texts("finding", "Finding")};
    t.plainText = true;
    t.plainLines.reserve(findings.size());
    for (const auditFinding& f : findings) {
        std::string line;
        line.reserve(f.game.size() + 2 + f.text.size());
        line.append(f.game).append(": ").append(f.text);
        wrapLine(std::move(line), t.plainLines);
    }
    // The text says it instead of the findings; a page says it beside its
    // empty table.
    if (findings.empty()) {
        t.plainLines.push_back(noProblemsFound);
        t.notes.push_back(noProblemsFound);
    }
    return t;
}

analyticsTable auditTable(const std::string& team, std::vector<auditFinding> findings) {
    analyticsTable t = auditText(team, findings);
    t.doc.rows.reserve(findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        // The finding's own texts become its cells: each is used once.
        tableRow& row = t.doc.addRow("finding", std::to_string(i + 1));
        row.cells.reserve(2);
        row.cells.push_back(tableCell::ofText(std::move(findings[i].game)));
        row.cells.push_back(tableCell::ofText(std::move(findings[i].text)));
    }
    return t;
}
