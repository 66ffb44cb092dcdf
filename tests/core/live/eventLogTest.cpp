/*
 * Checks the event log, a text file with a header line naming the game and one numbered line for
 * each event. Each test opens a log for a schedule item, appends or rewrites events, and compares
 * the bytes on disk with the events held in memory, since the two must agree even after a failed
 * write. The second argument of open() decides whether the file may be changed: with false it is
 * only read, with true a missing log is made and an incomplete last line is cut off. A log has to
 * be opened before events are appended.
 */
#include "core/live/eventLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/liveFixture.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;
using liveFixture::ev;

namespace {

scheduleItem lincoln() { return scheduleItem("1/5/26", "Lincoln", true, catConference); }

// The header that lincoln() leads to. It must match that item's date, place and opponent, or
// open() takes the log for another game's.
const std::string header = "HOOPTALLY-LIVE 1 1/5/26 HOME Lincoln\r\n";

// Gives the tests a log path in a scratch directory. Nothing is written there beforehand, so each
// test decides whether a log exists when it opens one.
class EventLogTest : public ScratchDirTest {
protected:
    const fs::path path = scratch.path() / "T001G001.HTL";
};

}  // namespace

TEST(EventLogNameTest, TheLogLiesBesideTheGameFile) {
    EXPECT_EQ(eventLogPath("/d/T001G007.HTG"), fs::path("/d/T001G007.HTL"));
    // The new extension follows the case of the old one, so the two names stay alike where file
    // names are case-sensitive.
    EXPECT_EQ(eventLogPath("/d/t001g007.htg"), fs::path("/d/t001g007.htl"));
    EXPECT_EQ(eventLogHeader(scheduleItem("12/19/25", "St. Mary's Prep", false, catTournament)),
              "HOOPTALLY-LIVE 1 12/19/25 AWAY St. Mary's Prep");
}

TEST_F(EventLogTest, AMissingLogIsMadeWithItsHeaderAndEventsGoAtItsEnd) {
    eventLog log(path);
    // Opening for reading must not leave an empty log behind, hence the check that the file still
    // does not exist.
    EXPECT_EQ(log.open(lincoln(), false).reason(), "There is no event log T001G001.HTL.");
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(log.open(lincoln(), true).ok());
    EXPECT_EQ(fileBytes(path), header);
    std::vector<liveEvent> first = {ev(1, 'T', liveKind::subIn, "Adams, Tom")};
    ASSERT_TRUE(log.append(first).ok());
    std::vector<liveEvent> two = {ev(1, 'T', liveKind::subOut, "Adams, Tom"),
                                  ev(1, 'T', liveKind::subIn, "Fox, Ray")};
    // Made after the first append, so the counts below cover the second one alone.
    FaultyFileOps counting;
    ASSERT_TRUE(log.append(two).ok());
    // Both lines reach the disk in one write, forced there before the
    // event counts as recorded.
    EXPECT_EQ(counting.count(FileOp::write), 1);
    EXPECT_EQ(counting.count(FileOp::fsyncFile), 1);
    // append() writes the numbers it gives into the caller's events; the second of the two gets 3
    // because the earlier append used 1.
    EXPECT_EQ(two[1].order, 3);
    EXPECT_EQ(fileBytes(path),
              header + "1 1 T in Adams, Tom\r\n1 2 T out Adams, Tom\r\n1 3 T in Fox, Ray\r\n");
    eventLog again(path);
    ASSERT_TRUE(again.open(lincoln(), false).ok());
    EXPECT_EQ(again.events(), log.events());
    EXPECT_EQ(again.nextOrder(), 4);
}

TEST_F(EventLogTest, AnEventThatCannotBeWrittenIsNotRecordedAndLeavesNoHalfLine) {
    writeBytes(path, header + "1 1 T in Adams, Tom\r\n");
    // Each step of an append fails in turn. A failure at flush or fsync comes after the write, so
    // the file has to be brought back to its old length for the check on its bytes to hold.
    for (FileOp op : {FileOp::openAppend, FileOp::write, FileOp::flush, FileOp::fsyncFile}) {
        SCOPED_TRACE(static_cast<int>(op));
        eventLog log(path);
        ASSERT_TRUE(log.open(lincoln(), true).ok());
        std::vector<liveEvent> added = {ev(1, 'T', liveKind::subIn, "Baker, Al")};
        {
            // Lives in a block of its own so that the fault ends with it and the retry below works
            // on the real file.
            FaultyFileOps faults;
            faults.failNth(op, 1);
            const opResult result = log.append(added);
            EXPECT_TRUE(result.isFailed());
            EXPECT_EQ(result.reason(),
                      "The event was not recorded: unable to write T001G001.HTL.  Check the disk.");
        }
        EXPECT_EQ(log.events().size(), 1u);
        EXPECT_EQ(fileBytes(path), header + "1 1 T in Adams, Tom\r\n");
        // The next one goes on as if nothing had happened.
        ASSERT_TRUE(log.append(added).ok());
        EXPECT_EQ(fileBytes(path), header + "1 1 T in Adams, Tom\r\n1 2 T in Baker, Al\r\n");
        // The retry has added a line, so the file is put back to one event for the next step's
        // round.
        writeBytes(path, header + "1 1 T in Adams, Tom\r\n");
    }
}

TEST_F(EventLogTest, ATornLastLineIsLeftOutWithANoteAndCutOff) {
    const std::string whole = header + "1 1 T in Adams, Tom\r\n1 2 T in Baker, Al\r\n";
    // Completeness is judged by the line end and not by the text: "1 3 T in Carter, Joe" would be
    // a proper event, yet it is left out without its line end, and a lone carriage return is not
    // enough.
    for (const std::string& torn : {std::string("1 3 T in Car"), std::string("1 3 T in Carter, Joe\r"),
                                    std::string("1 3 T in Carter, Joe"), std::string("\0\0\0", 3)}) {
        SCOPED_TRACE(torn);
        writeBytes(path, whole + torn);
        eventLog reading(path);
        const opResult read = reading.open(lincoln(), false);
        EXPECT_TRUE(read.ok());
        ASSERT_EQ(read.notices().size(), 1u);
        EXPECT_EQ(
            read.notices()[0],
            (notice{"The last line of T001G001.HTL was not complete and is left out.", mfInformation, path}));
        EXPECT_EQ(reading.events().size(), 2u);
        // Only reading: the file stays as it is.
        EXPECT_EQ(fileBytes(path), whole + torn);
        eventLog resuming(path);
        EXPECT_TRUE(resuming.open(lincoln(), true).ok());
        EXPECT_EQ(fileBytes(path), whole);
        // Gets number 3, the one the cut-off line had, because that line never counted as an
        // event.
        std::vector<liveEvent> next = {ev(1, 'T', liveKind::subIn, "Carter, Joe")};
        ASSERT_TRUE(resuming.append(next).ok());
        EXPECT_EQ(fileBytes(path), whole + "1 3 T in Carter, Joe\r\n");
    }
}

TEST_F(EventLogTest, ALogThatCannotBeReadNamesTheLineAndNothingIsWritten) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"HOOPTALLY LIVE 1 1/5/26 HOME Lincoln\r\n", "line 1: it is no event log"},
        {"HOOPTALLY-LIVE 2 1/5/26 HOME Lincoln\r\n", "line 1: it is no event log of this version"},
        {header + "1 1 T in Adams, Tom\r\n1 2 T shot Adams, Tom\r\n1 3 G start\r\n",
         "line 3: unknown event \"shot\""},
        {header + "1 2 T in Adams, Tom\n\n1 2 T in Baker, Al\n",
         "line 4: the event's number does not follow 2"},
        {header + "1 1 T in Adams, Tom\r\n1 2 O in\r\n", "line 3: \"in\" is no event of side O"},
        {"", "line 1: it is no event log"},
        {"HOOPTALLY-LIVE 1 1/5/26 HO", "line 1: it is no event log"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(why);
        writeBytes(path, text);
        eventLog log(path);
        const opResult read = log.open(lincoln(), true);
        EXPECT_TRUE(read.isFailed());
        EXPECT_EQ(read.reason(), "The event log T001G001.HTL cannot be read: " + why + ".");
        // The log was opened with leave to change it, so this shows that a log with an error is
        // left as it was.
        EXPECT_EQ(fileBytes(path), text);
    }
    // A log left by a game that was removed, whose number a new game took.
    writeBytes(path, "HOOPTALLY-LIVE 1 12/1/25 AWAY Dunmore\r\n1 1 T in Adams, Tom\r\n");
    eventLog log(path);
    EXPECT_EQ(log.open(lincoln(), true).reason(),
              "The event log T001G001.HTL belongs to another game: 12/1/25 AWAY Dunmore.");
}

TEST_F(EventLogTest, AnEventIsNotRecordedIntoALogChangedByAnotherProgram) {
    eventLog log(path);
    ASSERT_TRUE(log.open(lincoln(), true).ok());
    // An editor saves the log under the program's hands.
    writeBytes(path.string() + ".new", header + "1 1 T in Fox, Ray\r\n");
    // Puts a different file in place of the opened one. The refusal below keeps the other
    // program's text whole, where an append would mix events from two histories.
    fs::rename(path.string() + ".new", path);
    std::vector<liveEvent> added = {ev(1, 'T', liveKind::subIn, "Baker, Al")};
    const opResult result = log.append(added);
    EXPECT_TRUE(result.isRefused());
    EXPECT_EQ(
        result.reason(),
        "The event was not recorded: T001G001.HTL was changed by another program.  Open the game again.");
    EXPECT_EQ(fileBytes(path), header + "1 1 T in Fox, Ray\r\n");
}

TEST_F(EventLogTest, ARewriteNumbersTheEventsAfreshAndLeavesNoTemporaryFile) {
    // The gaps, 3 and 9, make the renumbering visible: the one event kept goes from 9 to 1.
    writeBytes(path, header + "1 3 T in Adams, Tom\r\n1 9 T in Baker, Al\r\n");
    eventLog log(path);
    ASSERT_TRUE(log.open(lincoln(), true).ok());
    std::vector<liveEvent> events = log.events();
    events.erase(events.begin());
    ASSERT_TRUE(log.rewrite(events).ok());
    EXPECT_EQ(fileBytes(path), header + "1 1 T in Baker, Al\r\n");
    EXPECT_EQ(dirEntries(scratch.path()), std::vector<std::string>{"T001G001.HTL"});
    {
        FaultyFileOps faults;
        faults.failNth(FileOp::rename, 0);
        EXPECT_EQ(log.rewrite({}).reason(), "Unable to update the event log T001G001.HTL.  Check the disk.");
    }
    // When the rename fails, both the events in memory and the file keep their former state,
    // although an empty list was to be written.
    EXPECT_EQ(log.events().size(), 1u);
    EXPECT_EQ(fileBytes(path), header + "1 1 T in Baker, Al\r\n");
    EXPECT_EQ(dirEntries(scratch.path()), std::vector<std::string>{"T001G001.HTL"});
    // The count goes on from the rewritten log, so this event gets 2 and not 10.
    std::vector<liveEvent> next = {ev(1, 'T', liveKind::subIn, "Fox, Ray")};
    ASSERT_TRUE(log.append(next).ok());
    EXPECT_EQ(fileBytes(path), header + "1 1 T in Baker, Al\r\n1 2 T in Fox, Ray\r\n");
}
