/*
 * Walks the event list once to keep a running score, and derives the play-by-play, lead changes,
 * ties, largest leads and scoring runs from it. Points by period and plus-minus are not recomputed
 * but taken from a box that has already had the same events applied, so the box and the events
 * must match. The remaining functions put a single event or run into words for display.
 */
#include "core/live/gameFlow.h"

std::vector<playLine> playByPlay(const std::vector<liveEvent>& events) {
    std::vector<playLine> lines;
    lines.reserve(events.size());
    int team = 0, opnt = 0;
    for (const liveEvent& e : events) {
        const int points = e.side == liveSide::game ? 0 : kindPoints(e.kind);
        if (e.side == liveSide::team) team += points;
        if (e.side == liveSide::opponent) opnt += points;
        lines.push_back({e, team, opnt, points});
    }
    return lines;
}

std::string eventSentence(const liveEvent& event, const std::string& teamName,
                          const std::string& opponentName) {
    switch (event.kind) {
        case liveKind::periodStart:
            return "start of the " + periodName(event.period);
        case liveKind::periodEnd:
            return "end of the " + periodName(event.period);
        case liveKind::subIn:
            return event.player + " in";
        case liveKind::subOut:
            return event.player + " out";
        case liveKind::against1:
        case liveKind::against2:
        case liveKind::against3:
            // Reads as "2 points against Baker, Al"; the "by" wording below would credit him with
            // the points.
            return std::string(kindWords(event.kind)) + ' ' + event.player;
        default:
            break;
    }
    const std::string& who = event.side == liveSide::opponent  ? opponentName
                             : event.kind == liveKind::timeOut ? teamName
                                                               : event.player;
    return std::string(kindWords(event.kind)) + " by " + who;
}

gameFlow computeFlow(const std::vector<liveEvent>& events, const liveBox& box) {
    gameFlow flow;
    flow.periods = box.periods();
    int team = 0, opnt = 0;
    // Keeps its value through a tie: 4-2, 4-4, 4-6 is one lead change, while 4-2, 4-4, 6-4 is
    // none.
    int leader = 0;  // the side that led last: 1 team, -1 opponent, 0 none yet
    flowRun run;
    auto closeRun = [&] {
        if (run.points >= flowRunPoints) flow.runs.push_back(run);
        run = flowRun();
    };
    for (const liveEvent& e : events) {
        if (e.side == liveSide::game) continue;
        const int points = kindPoints(e.kind);
        if (points == 0) continue;
        if (e.side == liveSide::team)
            team += points;
        else
            opnt += points;
        // Closed before the new points are added, so the answering basket starts the next run
        // instead of joining this one.
        if (run.points > 0 && run.side != e.side) closeRun();
        if (run.points == 0) {
            run.side = e.side;
            run.firstPeriod = e.period;
        }
        run.points += points;
        run.lastPeriod = e.period;
        const int now = team > opnt ? 1 : team < opnt ? -1 : 0;
        if (now == 0) {
            ++flow.timesTied;
        } else {
            if (leader != 0 && now != leader) ++flow.leadChanges;
            leader = now;
        }
        flowLead& lead = now > 0 ? flow.teamLead : flow.opntLead;
        const int margin = team > opnt ? team - opnt : opnt - team;
        // Strictly greater, so the score and period kept are those of the first time the margin
        // was reached.
        if (now != 0 && margin > lead.margin) lead = {margin, team, opnt, e.period};
    }
    // No answering score closes the last run, so it is closed here.
    closeRun();
    for (const livePlayerLine& p : box.players()) {
        bool played = false;
        for (bool q : p.quarters) played = played || q;
        // A player used only in overtime has no quarter marked; `appeared` still brings him in.
        if (played || p.appeared) flow.plusMinus.emplace_back(p.name, p.plusMinus);
    }
    return flow;
}

// The "-0" is fixed because a run ends at the other side's first point.
std::string runText(const flowRun& run) {
    std::string text = std::to_string(run.points) + "-0 run, " + periodName(run.firstPeriod);
    if (run.lastPeriod != run.firstPeriod) text += " to " + periodName(run.lastPeriod);
    return text;
}
