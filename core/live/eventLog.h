// The event log of a game recorded live: T001G001.HTL beside the game file
// T001G001.HTG, plain text with CR LF line ends. Line 1 names the game
// ("HOOPTALLY-LIVE 1 1/5/26 HOME Lincoln": the format's version, the short
// date, home or away, the opponent); then one event a line (liveEvent.h).
//
// An event is added at the end of the file and forced to the disk before
// anyone is told it is recorded, so a crash loses at most the event being
// typed; its torn line, the last one without a line end, is left out when
// the log is read again. A change of an earlier event rewrites the whole
// log through the safe rewrite.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fileOps.h"
#include "base/opResult.h"
#include "core/games/scheduleItem.h"
#include "core/live/liveEvent.h"

inline constexpr const char* eventLogMagic = "HOOPTALLY-LIVE";
inline constexpr int eventLogVersion = 1;

// The log's first line for `game`, without its line end.
std::string eventLogHeader(const scheduleItem& game);
// The log beside a game file: its name with the last letter of the
// extension made L (l for a lower-case name).
std::filesystem::path eventLogPath(const std::filesystem::path& gameFile);

// A log's text taken apart.
struct eventLogText {
    std::string header;
    std::vector<liveEvent> events;
    std::vector<int> lines;  // the line of each event, from 1
    // The last line had no line end: it was being written when the program
    // stopped, and is left out. `whole` is the length of the text before it.
    bool torn = false;
    std::size_t whole = 0;
};

// Takes the text apart: failed, naming the line, when a line (other than a
// torn last one) is no event or the events' numbers do not go up; empty
// lines are passed over.
opResult parseEventLog(std::string_view text, const std::string& logName, eventLogText& out);

// The note that a torn last line was left out.
std::string tornLineNote(const std::string& logName);

class eventLog {
public:
    explicit eventLog(std::filesystem::path path);
    ~eventLog();
    eventLog(const eventLog&) = delete;
    eventLog& operator=(const eventLog&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string name() const { return path_.filename().string(); }

    // Reads the log of `game`. A log that is missing is made (with
    // `create`; otherwise refused); one of another game, or one that cannot
    // be read, is failed with its message and nothing is written. A torn
    // last line is left out, and with `create` cut off the file, with a
    // note in the result.
    opResult open(const scheduleItem& game, bool create);

    const std::vector<liveEvent>& events() const { return events_; }
    const std::vector<int>& lines() const { return lines_; }
    // The number the next event gets.
    int nextOrder() const;

    // Adds the events at the end, numbered on from the last, and forces
    // them to the disk; done only once they are there. Failed when they
    // could not be written (the file is put back as it was where it can be),
    // refused when the file was changed by another program since.
    opResult append(std::vector<liveEvent>& added);
    // Replaces the log by the header and `events`, numbered from 1, through
    // the safe rewrite; on failure the log and the events stay as they were.
    opResult rewrite(std::vector<liveEvent> events);

private:
    std::string content(const std::vector<liveEvent>& events) const;
    opResult writeFailed() const;

    std::filesystem::path path_;
    std::string header_;
    std::vector<liveEvent> events_;
    std::vector<int> lines_;
    FileStamp stamp_;
    std::unique_ptr<WriteFile> appendFile_;
};
