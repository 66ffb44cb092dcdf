/*
 * Reads a live game's event log, replays it into a box, and presents the result as tables, a
 * chart, a site page and an audit finding. readGameLog comes first: it fills the gameLog whose
 * events and box the two table builders and the page use. Both tables are made in two forms side
 * by side, document rows for structured output and ready-made lines for plain text, so a change to
 * one form usually needs the other changed too. liveLogFinding reads the log by itself and
 * compares what it would post with the stored game.
 */
#include "core/analytics/playByPlay.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "base/fileOps.h"
#include "base/text.h"
#include "core/analytics/analyticsHtml.h"
#include "core/export/htmlWriter.h"
#include "core/export/seasonSite.h"
#include "core/live/eventLog.h"
#include "core/live/gameFlow.h"
#include "core/live/livePosting.h"

namespace {

// Only a positive number needs a sign added: 7 gives "+7", -3 keeps its own minus and 0 stays
// bare.
std::string signedText(int n) { return n > 0 ? '+' + std::to_string(n) : std::to_string(n); }

std::string sideWord(liveSide side) {
    switch (side) {
        case liveSide::team:
            return "team";
        case liveSide::opponent:
            return "opponent";
        default:
            return "game";
    }
}

std::string gameLine(const std::string& team, const scheduleItem& game) {
    return team + (game.home ? " vs " : " at ") + game.opponent;
}

// The text lines of a table of labels and columns, each column as wide as
// its widest cell, the figures to the right.
std::vector<std::string> textColumns(const std::vector<std::vector<std::string>>& rows) {
    // Rows may differ in length, so the list of widths grows as longer rows turn up; a heading row
    // of one cell can stand above rows of two.
    std::vector<int> widths;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            // Measured in display columns rather than bytes, so that names with multi-byte
            // characters still line up.
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += c == 0 ? padRight(row[c], widths[c]) : "  " + padLeft(row[c], widths[c]);
        // Drops the padding at the end of a line, such as that after a lone first cell. For a line
        // of blanks only, find_last_not_of gives npos, which plus 1 wraps to 0 and leaves an empty
        // line.
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return lines;
}

// The score is written team first for either side's lead, so an opponent's lead of 5 at 20-25
// begins "5 (20-25". A margin of 0 means the side was not ahead at any point, and there is no
// score to show.
std::string leadText(const flowLead& lead) {
    if (lead.margin == 0) return "never led";
    return std::to_string(lead.margin) + " (" + std::to_string(lead.teamScore) + '-' +
           std::to_string(lead.opntScore) + ", " + periodName(lead.period) + ')';
}

}  // namespace

opResult readGameLog(const std::filesystem::path& gameFile, const scheduleItem& game,
                     const std::vector<std::string>& roster, gameLog& out) {
    eventLog log(eventLogPath(gameFile));
    // Set before anything can fail, so the caller has the name of the log even when the read does
    // not succeed.
    out.logName = log.name();
    opResult read = log.open(game, false);
    if (!read.ok()) return read;
    out.events = log.events();
    // A fresh box on the roster, so the replay starts from nothing and a gameLog used before
    // carries no old counts over.
    out.box = liveBox(roster);
    // The log's lines are passed along with the events so that a failed replay can be traced to
    // the line it came from.
    opResult replayed = replayEvents(out.events, out.box, log.name(), &log.lines());
    if (!replayed.ok()) return replayed;
    // The result of the read is returned, not that of the replay, because it may carry the note
    // about a torn last line.
    return read;
}

analyticsTable playByPlayTable(const std::string& team, const scheduleItem& game, const gameLog& log) {
    analyticsTable t;
    t.doc.report = "pbp";
    t.doc.reportName = "Play-by-Play";
    t.doc.team = team;
    t.doc.title = "Play-by-Play";
    t.doc.headingLines = {gameLine(team, game), game.getLDateStr()};
    t.doc.columns = {tableColumn::texts("period", "Period"),
                     tableColumn::numbers("team_score", team),
                     tableColumn::numbers("opponent_score", game.opponent),
                     tableColumn::texts("side", "Side"),
                     tableColumn::texts("player", "Player"),
                     tableColumn::texts("event", "Event"),
                     tableColumn::texts("play", "Play")};
    t.plainText = true;
    t.plainLines = {centre(gameLine(team, game), 80), centre("Play-by-Play: " + game.getLDateStr(), 80), ""};
    const std::vector<playLine> plays = playByPlay(log.events);
    // A game's log runs to hundreds of plays: the room for them made once.
    t.doc.rows.reserve(plays.size());
    t.plainLines.reserve(t.plainLines.size() + plays.size() + 1);
    // The headings are the first row, so they take part in the column widths measured below.
    std::vector<std::vector<std::string>> rows = {{"#", "Period", "Score", "Play"}};
    rows.reserve(plays.size() + 1);
    for (const playLine& p : plays) {
        const std::string number = std::to_string(p.event.order);
        // The row's label is the event's own number from the log, not its position in this loop.
        tableRow& row = t.doc.addRow("play", number);
        const std::string play = eventSentence(p.event, team, game.opponent);
        row.cells = {tableCell::ofText(periodShort(p.event.period)),
                     tableCell::ofCount(p.teamScore),
                     tableCell::ofCount(p.opntScore),
                     tableCell::ofText(sideWord(p.event.side)),
                     p.event.player.empty() ? tableCell::none() : tableCell::ofText(p.event.player),
                     tableCell::ofText(std::string(kindToken(p.event.kind))),
                     tableCell::ofText(play)};
        // The flag marks plays that changed the score, for whatever displays the rows.
        if (p.points > 0) row.flags.push_back("scoring");
        rows.push_back({number, periodShort(p.event.period),
                        std::to_string(p.teamScore) + '-' + std::to_string(p.opntScore), play});
    }
    // The number and the score read from the right, the play from the left.
    int w0 = 0, w1 = 0, w2 = 0;
    for (const auto& row : rows) {
        w0 = std::max(w0, displayWidth(row[0]));
        w1 = std::max(w1, displayWidth(row[1]));
        w2 = std::max(w2, displayWidth(row[2]));
    }
    for (const std::vector<std::string>& r : rows) {
        std::string line =
            padLeft(r[0], w0) + "  " + padRight(r[1], w1) + "  " + padLeft(r[2], w2) + "  " + r[3];
        t.plainLines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return t;
}

analyticsTable flowTable(const std::string& team, const scheduleItem& game, const gameLog& log) {
    // Needs the box as well as the events, so the log must have been replayed and not just read.
    const gameFlow flow = computeFlow(log.events, log.box);
    analyticsTable t;
    t.doc.report = "flow";
    t.doc.reportName = "Game Flow";
    t.doc.team = team;
    t.doc.title = "Game Flow";
    t.doc.headingLines = {gameLine(team, game), game.getLDateStr()};
    t.doc.columns = {tableColumn::numbers("team", team), tableColumn::numbers("opponent", game.opponent),
                     tableColumn::numbers("count", "Count"), tableColumn::texts("detail", "Detail")};
    const auto add = [&](const std::string& kind, const std::string& label, tableCell a, tableCell b,
                         tableCell c, tableCell d) {
        t.doc.addRow(kind, label).cells = {a, b, c, d};
    };
    const auto none = tableCell::none;
    int teamTotal = 0, opntTotal = 0;
    // The text table lies on its side compared with the document: there a period is a row, here it
    // is a column. Each period therefore appends one cell to all three rows, which keeps them the
    // same length.
    std::vector<std::vector<std::string>> points = {{"Points"}, {team}, {game.opponent}};
    for (std::size_t i = 0; i < flow.periods.size(); ++i) {
        const livePeriodLine& p = flow.periods[i];
        // Periods are numbered from 1 and the vector from 0, so index 0 is period 1.
        const std::string name = periodShort(static_cast<int>(i) + 1);
        add("period", name, tableCell::ofCount(p.teamPoints), tableCell::ofCount(p.opntPoints), none(),
            none());
        points[0].push_back(name);
        points[1].push_back(std::to_string(p.teamPoints));
        points[2].push_back(std::to_string(p.opntPoints));
        teamTotal += p.teamPoints;
        opntTotal += p.opntPoints;
    }
    // The final is the sum of the periods just listed, not the stored score, so it agrees with the
    // rows above it even when the stored game differs.
    add("final", "Final", tableCell::ofCount(teamTotal), tableCell::ofCount(opntTotal), none(), none());
    points[0].push_back("Final");
    points[1].push_back(std::to_string(teamTotal));
    points[2].push_back(std::to_string(opntTotal));
    add("game", "Lead changes", none(), none(), tableCell::ofCount(flow.leadChanges), none());
    add("game", "Times tied", none(), none(), tableCell::ofCount(flow.timesTied), none());
    add("lead", "Largest lead", tableCell::ofCount(flow.teamLead.margin),
        tableCell::ofCount(flow.opntLead.margin), none(),
        tableCell::ofText(team + ": " + leadText(flow.teamLead) + "; " + game.opponent + ": " +
                          leadText(flow.opntLead)));
    for (const flowRun& r : flow.runs) {
        // A run's points go in the column of the side that made it and the other side's cell stays
        // empty, which keeps it from reading as a 0.
        const bool ours = r.side == liveSide::team;
        add("run", runText(r), ours ? tableCell::ofCount(r.points) : none(),
            ours ? none() : tableCell::ofCount(r.points), none(),
            tableCell::ofText(ours ? team : game.opponent));
    }
    for (const auto& [name, pm] : flow.plusMinus)
        add("player", name, none(), none(), tableCell::ofCount(pm), tableCell::ofText("plus-minus"));

    t.plainText = true;
    t.plainLines = {centre(gameLine(team, game), 80), centre("Game Flow: " + game.getLDateStr(), 80), ""};
    for (const std::string& line : textColumns(points)) t.plainLines.push_back(line);
    t.plainLines.push_back("");
    t.plainLines.push_back("Lead changes: " + std::to_string(flow.leadChanges));
    t.plainLines.push_back("Times tied: " + std::to_string(flow.timesTied));
    t.plainLines.push_back("Largest lead, " + team + ": " + leadText(flow.teamLead));
    t.plainLines.push_back("Largest lead, " + game.opponent + ": " + leadText(flow.opntLead));
    // The 8 is only words here. Nothing in this function filters the runs, so the text must agree
    // with what computeFlow selects.
    if (flow.runs.empty()) {
        t.plainLines.push_back("Runs of 8 points or more: none");
    } else {
        t.plainLines.push_back("Runs of 8 points or more:");
        for (const flowRun& r : flow.runs)
            t.plainLines.push_back("  " + (r.side == liveSide::team ? team : game.opponent) + ": " +
                                   runText(r));
    }
    t.plainLines.push_back("");
    // The heading is a row of one cell, and the names below it are indented by two blanks. Values
    // carry a sign in the text, whereas the document's cells hold the plain number.
    std::vector<std::vector<std::string>> pm = {{"Plus-minus"}};
    for (const auto& [name, value] : flow.plusMinus) pm.push_back({"  " + name, signedText(value)});
    for (const std::string& line : textColumns(pm)) t.plainLines.push_back(line);
    return t;
}

std::string flowChartSvg(const std::string& team, const std::string& opponent,
                         const std::vector<liveEvent>& events) {
    // The line starts from a tie at 0-0, so even a log without a score has one point to draw.
    // Margins and labels grow together, and index i means the same moment in both.
    std::vector<int> margins = {0};
    std::vector<std::string> labels = {"start 0-0"};
    for (const playLine& p : playByPlay(events)) {
        // Only scores add a point, so the horizontal axis counts scoring events and not time.
        // Scores of 2-0 and then 2-3 give the margins 0, 2, -1.
        if (p.points == 0) continue;
        margins.push_back(p.teamScore - p.opntScore);
        labels.push_back(periodShort(p.event.period) + ' ' + std::to_string(p.teamScore) + '-' +
                         std::to_string(p.opntScore));
    }
    // The largest margin on either side sets the scale for both, which keeps 0 in the middle. The
    // floor of 5 stops a close game from being stretched to full height, and keeps the divisor of
    // the scale above 0.
    int top = 5;
    for (int m : margins) top = std::max(top, m < 0 ? -m : m);
    const int width = 640, height = 220, left = 40, right = 10, pad = 14;
    // The points divide the 590 units between the side margins evenly. With only the starting
    // point there is no gap to divide by, so the step is 0.
    const double step =
        margins.size() > 1 ? static_cast<double>(width - left - right) / (margins.size() - 1) : 0;
    const double mid = height / 2.0;
    // With a top of 12 each point is worth (110 - 14) / 12 = 8 units: a lead of 12 lies at y 14
    // and a deficit of 12 at y 206, since y grows downwards in SVG.
    const double scale = (mid - pad) / top;
    auto x = [&](std::size_t i) { return left + step * static_cast<double>(i); };
    auto y = [&](int m) { return mid - m * scale; };
    auto num = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.1f", v);
        return std::string(b);
    };
    std::ostringstream svg;
    const std::string title = "Margin after each score (" + team + " less " + opponent + ")";
    // Team names reach the markup through the title, so it is escaped in both places it appears.
    svg << "<figure class=\"chart flow\">\n<figcaption>" << htmlEscape(title) << "</figcaption>\n"
        << "<svg class=\"flow\" role=\"img\" viewBox=\"0 0 " << width << ' ' << height
        << "\" width=\"100%\">\n"
        << "<title>" << htmlEscape(title) << "</title>\n"
        << "<line x1=\"" << left << "\" y1=\"" << num(mid) << "\" x2=\"" << width - right << "\" y2=\""
        << num(mid) << "\" stroke=\"#888\"/>\n"
        << "<text x=\"" << left - 4 << "\" y=\"" << num(y(top) + 4) << "\" text-anchor=\"end\">+" << top
        << "</text>\n<text x=\"" << left - 4 << "\" y=\"" << num(mid + 4)
        << "\" text-anchor=\"end\">0</text>\n"
        << "<text x=\"" << left - 4 << "\" y=\"" << num(y(-top) + 4) << "\" text-anchor=\"end\">-" << top
        << "</text>\n<polyline fill=\"none\" stroke=\"#2a6db3\" stroke-width=\"2\" points=\"";
    for (std::size_t i = 0; i < margins.size(); ++i)
        svg << (i ? " " : "") << num(x(i)) << ',' << num(y(margins[i]));
    svg << "\"/>\n";
    // Drawn after the line so that the dots lie on top of it. The class tells ahead, behind and
    // tied apart, and the nested title gives each dot its period, score and signed margin, such as
    // "+2".
    for (std::size_t i = 0; i < margins.size(); ++i)
        svg << "<circle cx=\"" << num(x(i)) << "\" cy=\"" << num(y(margins[i])) << "\" r=\"2.5\" class=\""
            << (margins[i] > 0   ? "s0"
                : margins[i] < 0 ? "s1"
                                 : "s3")
            << "\"><title>" << htmlEscape(labels[i]) << ": " << signedText(margins[i])
            << "</title></circle>\n";
    svg << "</svg>\n</figure>\n";
    return svg.str();
}

siteMorePage playByPlayPage(const std::string& path, const std::string& team, const scheduleItem& game,
                            const gameLog& log) {
    siteMorePage page;
    page.path = path;
    page.linkText = "Play-by-play: " + compactDateOpnt(game.getDateOpntStr());
    // A page of one game: linked from the index, not from every header.
    page.inHeader = false;
    // The order counts: the chart below is placed after the first of these documents.
    page.documents = {analyticsPageDocument(flowTable(team, game, log)),
                      analyticsPageDocument(playByPlayTable(team, game, log))};
    // The chart goes between the flow and the play-by-play.
    page.afterDocument = {flowChartSvg(team, game.opponent, log.events)};
    return page;
}

std::string liveLogFinding(const seasonGame& game) {
    // A game without a file has no place to look for a log beside it, so there is nothing to
    // check.
    if (game.file.empty()) return {};
    // Most games have no event log: a look at its name says so, where
    // opening it would try to read it and then look at the name anyway.
    if (FileInfo info; fileOps().fileInfo(eventLogPath(game.file), info) && !info.stamp.exists) return {};
    // The replay uses the names stored with the game, so the box is built on the same players the
    // comparison looks up.
    std::vector<std::string> roster;
    for (const playerLine& p : game.players) roster.push_back(p.name);
    gameLog log;
    const opResult read = readGameLog(game.file, game.item, roster, log);
    // Refused means that the game has no log, which is no finding; other failures are reported
    // below.
    if (read.isRefused()) return {};
    if (!read.ok()) {
        // As a finding: "event log T001G001.HTL cannot be read: line 7: ...".
        std::string why = read.reason();
        // The reason is a full sentence, but a finding is a phrase: the leading "The " (4
        // characters) and the final full stop are cut off if present.
        if (why.rfind("The ", 0) == 0) why = why.substr(4);
        if (!why.empty() && why.back() == '.') why.pop_back();
        return why;
    }
    // The box is turned into the form that is stored, so both sides can be compared value for
    // value.
    const livePosting posting = postingOf(log.box, game.opnt);
    bool same = posting.scores == game.scores && posting.opponent == game.opnt;
    for (const auto& [name, values] : posting.players) {
        const playerLine* line = game.findPlayer(name);
        // A player the game has no record for counts as a difference only when the log gives him
        // something other than zeros; one with a record must match in every value.
        if (line == nullptr ? values != statVector{} : line->stats != values) same = false;
    }
    return same ? std::string() : "stored values differ from its event log " + log.logName;
}
