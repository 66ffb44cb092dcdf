// What the events say about the course of a game: the running score after
// every event, and the game's flow — points by period, lead changes, times
// tied, each side's largest lead, scoring runs, and each player's
// plus-minus from the substitutions.
#pragma once

#include <string>
#include <vector>

#include "core/live/liveBox.h"
#include "core/live/liveEvent.h"

// One event of the play-by-play with the score after it.
struct playLine {
    liveEvent event;
    int teamScore = 0;
    int opntScore = 0;
    // The points the event scored (for its side), 0 for most events.
    int points = 0;
};

std::vector<playLine> playByPlay(const std::vector<liveEvent>& events);

// What the event was, in words: "3-point made by Baker, Al", "defensive
// rebound by Lincoln", "Baker, Al in", "start of the 2nd quarter".
std::string eventSentence(const liveEvent& event, const std::string& teamName,
                          const std::string& opponentName);

struct flowLead {
    int margin = 0;  // 0: the side never led
    int teamScore = 0;
    int opntScore = 0;
    int period = 0;
};

struct flowRun {
    liveSide side = liveSide::team;
    int points = 0;
    int firstPeriod = 0;
    int lastPeriod = 0;
};

// Runs of at least this many points without an answer are the game's runs.
inline constexpr int flowRunPoints = 8;

struct gameFlow {
    std::vector<livePeriodLine> periods;
    int leadChanges = 0;
    int timesTied = 0;
    flowLead teamLead;
    flowLead opntLead;
    std::vector<flowRun> runs;
    // The players who were on the court, in roster order, with their
    // plus-minus.
    std::vector<std::pair<std::string, int>> plusMinus;
};

// `box` is the box of all of `events`.
gameFlow computeFlow(const std::vector<liveEvent>& events, const liveBox& box);

// "12-0 run, 2nd quarter"; "9-0 run, 1st quarter to 2nd quarter".
std::string runText(const flowRun& run);
