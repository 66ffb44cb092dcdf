/*
 * Keeps a game's events in a text log beside the game file: a header line naming the game, then
 * one line per event, with rising event numbers. Opening a log parses it and checks its header
 * against the game, which fills the events and line numbers in memory. Appending and rewriting go
 * to disk first and change those lists only once the disk step has succeeded. The file stamp taken
 * at each successful step ties them together: an append is refused when the file no longer carries
 * it, and a rewrite passes it on as the expected one. So a log has to be opened before it is
 * appended to or rewritten.
 */
#include "core/live/eventLog.h"

#include <utility>

#include "base/safeRewrite.h"
#include "base/text.h"
#include "core/live/liveBox.h"

namespace {

std::string withLineEnd(std::string line) {
    line += "\r\n";
    return line;
}

}  // namespace

// The header doubles as the identity check in open(), which compares it whole. It holds the date
// with a two-digit year, the place and the opponent but not the category, so changing only a
// game's category leaves its log valid.
std::string eventLogHeader(const scheduleItem& game) {
    return std::string(eventLogMagic) + ' ' + std::to_string(eventLogVersion) + ' ' + game.getDateStr() +
           (game.home ? " HOME " : " AWAY ") + game.opponent;
}

// Swaps the last character of the file name for an L in the case of a lower-case letter there,
// otherwise a capital: "a.gam" gives "a.gal", "A.GAM" gives "A.GAL". The folder stays the same,
// and an empty name is left empty.
std::filesystem::path eventLogPath(const std::filesystem::path& gameFile) {
    std::string name = gameFile.filename().string();
    if (!name.empty()) {
        char& last = name.back();
        last = (last >= 'a' && last <= 'z') ? 'l' : 'L';
    }
    return gameFile.parent_path() / name;
}

std::string tornLineNote(const std::string& logName) {
    return "The last line of " + logName + " was not complete and is left out.";
}

// Checks only the magic word of the header; version and game are left to open(). The first bad
// line fails the whole parse, though `out` then still holds the events before it.
opResult parseEventLog(std::string_view text, const std::string& logName, eventLogText& out) {
    out = eventLogText();
    const std::size_t lastEnd = text.rfind('\n');
    // The offset just past the last line end; what follows is a torn line. For "A\r\nB" the last
    // line end is at 2, so whole is 3 of 4 bytes and the B is torn.
    out.whole = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    out.torn = out.whole < text.size();
    std::string_view complete = text.substr(0, out.whole);
    int lineNo = 0;
    int lastOrder = 0;
    std::size_t pos = 0;
    while (pos < complete.size()) {
        // Always found, because `complete` is either empty or ends with a line end.
        std::size_t end = complete.find('\n', pos);
        std::string_view line = complete.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNo == 1) {
            out.header = std::string(line);
            const std::string magic = std::string(eventLogMagic) + ' ';
            if (line.substr(0, magic.size()) != magic)
                return opResult::failed(logLineMessage(logName, 1, "it is no event log"));
            continue;
        }
        // Blank lines are skipped but counted, so the numbers in messages and in `lines` match the
        // file.
        if (line.empty()) continue;
        std::string why;
        std::optional<liveEvent> event = parseEventLine(line, why);
        // Numbers must rise but may leave gaps: 1, 2, 5 is accepted, 1, 2, 2 is not. As lastOrder
        // starts at 0, the first number must be at least 1.
        if (event && event->order <= lastOrder)
            why = "the event's number does not follow " + std::to_string(lastOrder);
        if (!why.empty() || !event) return opResult::failed(logLineMessage(logName, lineNo, why));
        lastOrder = event->order;
        out.events.push_back(std::move(*event));
        out.lines.push_back(lineNo);
    }
    if (lineNo == 0) {
        // Not even the header is whole: a log is made with its header in one
        // step, so this is no log of ours.
        return opResult::failed(logLineMessage(logName, 1, "it is no event log"));
    }
    return opResult::done();
}

eventLog::eventLog(std::filesystem::path path) : path_(std::move(path)) {}

eventLog::~eventLog() {
    if (appendFile_) fileOps().close(*appendFile_);
}

// Goes by the last number, not the count of events, since a log may have gaps: after 1, 2, 5 comes
// 6.
int eventLog::nextOrder() const { return events_.empty() ? 1 : events_.back().order + 1; }

std::string eventLog::content(const std::vector<liveEvent>& events) const {
    std::string text = withLineEnd(header_);
    for (const liveEvent& e : events) text += withLineEnd(formatEventLine(e));
    return text;
}

opResult eventLog::writeFailed() const {
    return opResult::failed("The event was not recorded: unable to write " + name() + ".  Check the disk.",
                            path_);
}

// Events are cleared first and filled only after every check has passed, so a failed open leaves
// none of an earlier log's events behind.
opResult eventLog::open(const scheduleItem& game, bool create) {
    if (appendFile_) {
        fileOps().close(*appendFile_);
        appendFile_.reset();
    }
    events_.clear();
    lines_.clear();
    header_ = eventLogHeader(game);
    std::string bytes;
    if (!fileOps().readFile(path_, bytes, &stamp_)) {
        FileInfo info;
        // Only a file known not to exist may be created; one that exists but can't be read is
        // reported, so its events are not overwritten by a bare header.
        if (fileOps().fileInfo(path_, info) && !info.stamp.exists) {
            if (!create) return opResult::refused("There is no event log " + name() + ".", path_);
            const RewriteResult made =
                safeRewrite(path_, withLineEnd(header_), {.newFile = true, .written = &stamp_});
            if (made != RewriteResult::done)
                return opResult::failed("Unable to create the event log " + name() + ".  Check the disk.",
                                        path_);
            return opResult::done();
        }
        return opResult::failed("Unable to read the event log " + name() + ".  Check the disk.", path_);
    }
    const std::string text = isValidUtf8(bytes) ? bytes : cp437ToUtf8(bytes);
    eventLogText parsed;
    opResult read = parseEventLog(text, name(), parsed);
    if (!read.ok()) return opResult::failed(read.reason(), path_);
    const std::string version = std::string(eventLogMagic) + ' ' + std::to_string(eventLogVersion) + ' ';
    // Tested before the full header so that another version gets its own message, and so that the
    // message below can cut off a prefix known to be there.
    if (parsed.header.compare(0, version.size(), version) != 0)
        return opResult::failed(logLineMessage(name(), 1, "it is no event log of this version"), path_);
    if (parsed.header != header_)
        return opResult::failed("The event log " + name() +
                                    " belongs to another game: " + parsed.header.substr(version.size()) + ".",
                                path_);
    events_ = std::move(parsed.events);
    lines_ = std::move(parsed.lines);
    opResult result = opResult::done();
    if (parsed.torn) {
        // Without `create` the file is left as it is, and the torn line is only reported.
        if (create) {
            // Later events go on a line of their own, not after the torn one.
            const std::size_t whole = isValidUtf8(bytes) ? parsed.whole : bytes.rfind('\n') + 1;
            // The cut is made in the raw bytes. parsed.whole is an offset into the converted text,
            // which may differ in length, so for converted files the last line end is looked up
            // again in `bytes`.
            const FileStamp read = stamp_;
            if (safeRewrite(path_, std::string_view(bytes).substr(0, whole),
                            {.expected = &read, .written = &stamp_}) != RewriteResult::done)
                return opResult::failed("Unable to update the event log " + name() + ".  Check the disk.",
                                        path_);
        }
        result.tell(tornLineNote(name()), path_, mfInformation);
    }
    return result;
}

opResult eventLog::append(std::vector<liveEvent>& added) {
    FileInfo info;
    if (!fileOps().fileInfo(path_, info) || !(info.stamp == stamp_)) {
        return opResult::refused("The event was not recorded: " + name() +
                                     " was changed by another program.  Open the game again.",
                                 path_, mfError);
    }
    // Numbers are written into the caller's events before anything reaches the disk. After a
    // failure events_ is unchanged, so the next append gives out the same numbers again.
    int order = nextOrder();
    std::string text;
    for (liveEvent& e : added) {
        e.order = order++;
        text += withLineEnd(formatEventLine(e));
    }
    if (!appendFile_) appendFile_ = fileOps().openAppend(path_);
    bool ok = appendFile_ != nullptr;
    // The stamp is taken last, after the text is flushed and synced, so that it describes the file
    // with the new lines in it; the next append compares against it.
    ok = ok && fileOps().write(*appendFile_, text) && fileOps().flush(*appendFile_) &&
         fileOps().fsyncFile(*appendFile_) && fileOps().stampOf(*appendFile_, stamp_);
    if (!ok) {
        if (appendFile_) fileOps().close(*appendFile_);
        appendFile_.reset();
        // Part of the text may have reached the file: the log goes back to
        // the events recorded, so that the next one starts a line of its own.
        FileStamp now;
        FileInfo after;
        if (fileOps().fileInfo(path_, after)) now = after.stamp;
        safeRewrite(path_, content(events_), {.expected = &now, .written = &stamp_});
        return writeFailed();
    }
    int line = lines_.empty() ? 1 : lines_.back();
    for (liveEvent& e : added) {
        lines_.push_back(++line);
        events_.push_back(e);
    }
    return opResult::done();
}

opResult eventLog::rewrite(std::vector<liveEvent> events) {
    // Numbers are made 1, 2, 3 and so on without gaps, whatever the events carried before.
    for (std::size_t i = 0; i < events.size(); ++i) events[i].order = static_cast<int>(i) + 1;
    // Taken into a local so that a failed rewrite returns before stamp_, events_ or lines_ is
    // touched.
    FileStamp written;
    if (safeRewrite(path_, content(events), {.expected = &stamp_, .written = &written}) !=
        RewriteResult::done)
        return opResult::failed("Unable to update the event log " + name() + ".  Check the disk.", path_);
    // The handle was opened on the file before the rewrite; the next append opens the path afresh.
    if (appendFile_) {
        fileOps().close(*appendFile_);
        appendFile_.reset();
    }
    stamp_ = written;
    events_ = std::move(events);
    lines_.clear();
    for (std::size_t i = 0; i < events_.size(); ++i) lines_.push_back(static_cast<int>(i) + 2);
    return opResult::done();
}
