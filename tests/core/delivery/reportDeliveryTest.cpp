/*
 * Exercises the delivery of a report to screen, printer and disk file against real files, FIFOs
 * and child processes. deliverReport gets a body writer and a choice of destinations; the checks
 * then look at its result, the recorded notices, what each destination received and whether both
 * temp directories are empty again. printFile is driven on its own with a report the test has
 * written, first into a recording printer and then into paths and commands named by the
 * environment. Printer opener, screen handler, message box and cancel check are replaceable hooks,
 * so a test that swaps one has to put the previous one back.
 */
#include "core/delivery/reportDelivery.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/signalCleanup.h"
#include "tests/support/childProcess.h"
#include "tests/support/envSetting.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

namespace {

// The exact wording is part of what is checked. The first text is expected when neither directory
// exists, the second when a place exists but the temp file cannot be created, written, flushed or
// closed there.
const std::string noTempName = "Unable to create report.  Check the disk or directory.";
const std::string tempCreate = "Unable to create report.  Check the disk.";
const std::string printRead = "Unable to print report.  Check the disk.";
const std::string printerFailed = "Unable to print report.  Check the printer.";
const std::string fileCopy = "Unable to write report to a disk file.  Check the disk.";

// A printer that keeps what it is sent and refuses the write numbered
// `failAt` (from 1; 0 never).
class recordingPrinter : public printerPort {
public:
    recordingPrinter(std::string& sent, int failAt, bool finishOk)
        : sent_(sent), failAt_(failAt), finishOk_(finishOk) {}
    bool write(std::string_view bytes) override {
        // A refused write adds nothing to the text, and the writes after it are accepted again.
        // Printing that carried on after a refusal would therefore show up in what was sent.
        if (++writes_ == failAt_) return false;
        sent_ += bytes;
        return true;
    }
    bool finish() override { return finishOk_; }

private:
    // Held by reference because the port is owned and destroyed by whoever opened it, while the
    // test reads the text afterwards.
    std::string& sent_;
    int failAt_;
    bool finishOk_;
    int writes_ = 0;
};

// Installs a recording printer (or none: it cannot be opened) for a test.
class printerOverride {
public:
    explicit printerOverride(int failAt = 0, bool finishOk = true, bool opens = true) {
        // The attempt is counted before it may fail, so opened tells "never asked" from "asked and
        // refused". Ports from the same override append to the same text.
        previous_ = setPrinterOpener([this, failAt, finishOk, opens]() -> std::unique_ptr<printerPort> {
            ++opened;
            if (!opens) return nullptr;
            return std::make_unique<recordingPrinter>(sent, failAt, finishOk);
        });
    }
    ~printerOverride() { setPrinterOpener(previous_); }
    // The installed opener holds this object's address, and a copy would put the previous opener
    // back a second time.
    printerOverride(const printerOverride&) = delete;
    printerOverride& operator=(const printerOverride&) = delete;

    std::string sent;
    int opened = 0;

private:
    printerOpener previous_;
};

// Records what the screen destination was handed, reading the file at once
// as the viewer does.
class screenRecorder {
public:
    screenRecorder() {
        previous_ =
            setReportScreenHandler([this](const std::string& title, const std::filesystem::path& file) {
                titles.push_back(title);
                files.push_back(file);
                // The bytes must be taken inside the handler: the temp file is gone once
                // deliverReport has returned, and just its path is left to check.
                contents.push_back(fileBytes(file));
            });
    }
    // A recorder made inside a test covers the fixture's own for its scope and then reinstates it,
    // so the inner one has to be destroyed first.
    ~screenRecorder() { setReportScreenHandler(previous_); }
    screenRecorder(const screenRecorder&) = delete;
    screenRecorder& operator=(const screenRecorder&) = delete;

    std::vector<std::string> titles;
    std::vector<std::filesystem::path> files;
    std::vector<std::string> contents;

private:
    reportScreenHandler previous_;
};

// The last line has no line end on purpose. In the printed form it gets one like the others: each
// line, the blank one too, ends in "\n\r" (in that order), and a form feed closes the job.
const std::string reportText = "  Heading\n\nName      Pts\nAdams, Tom  12\n=============";
const std::string reportPrinted = "  Heading\n\r\n\rName      Pts\n\rAdams, Tom  12\n\r=============\n\r\f";

// The closure keeps its own copy of the text, so a caller may pass a temporary such as reportText
// + name. Streaming a std::string writes its whole length, NUL bytes included.
reportBodyWriter writes(const std::string& text) {
    return [text](std::ostream& out) { out << text; };
}

class ReportDeliveryTest : public ::testing::Test {
protected:
    // The temporary report file may go to the team's directory or to TMPDIR;
    // the user's file goes to a third one.
    ScratchDir scratch;
    // Members are initialised in the order of their declaration. madeDir reads scratch and tmpEnv
    // reads tmpDir, so scratch must stay above these three and tmpDir above tmpEnv.
    std::filesystem::path teamDir = madeDir("team");
    std::filesystem::path userDir = madeDir("user");
    std::filesystem::path tmpDir = madeDir("tmp");
    // With TMPDIR pointing into the scratch directory, a temp file left in the fallback place is
    // found by expectNoTempFile and is not mixed up with files of other programs.
    envSetting tmpEnv{"TMPDIR", tmpDir.string()};
    NoticeRecorder notices;
    screenRecorder screen;

    std::filesystem::path madeDir(const char* name) {
        std::filesystem::create_directory(scratch.path() / name);
        return scratch.path() / name;
    }
    std::string userFile(const std::string& name = "REPORT.TXT") { return (userDir / name).string(); }
    // No temporary report file is left anywhere it could have gone.
    void expectNoTempFile() {
        EXPECT_EQ(dirEntries(teamDir), std::vector<std::string>{});
        EXPECT_EQ(dirEntries(tmpDir), std::vector<std::string>{});
    }
};

TEST_F(ReportDeliveryTest, AllDestinationsGetTheReportInOrderAndTheTempFileGoes) {
    printerOverride printer;
    std::vector<std::string> order;
    // This handler takes the place of the fixture's recorder, so screen stays empty in this test.
    // It is not put back here: screen's destructor, which runs after the test body, installs the
    // handler from before the fixture.
    setReportScreenHandler([&](const std::string& title, const std::filesystem::path& file) {
        order.push_back("screen");
        EXPECT_EQ(title, "Team Season Games Report");
        EXPECT_EQ(file.parent_path(), teamDir);
        EXPECT_EQ(file.filename().string().substr(0, 3), "TMP");
        EXPECT_EQ(fileBytes(file), reportText);
        EXPECT_EQ(printer.sent, reportPrinted);  // printing came first
        // No user file yet while the screen is served, which together with the check above fixes
        // the order: printer, screen, disk file.
        EXPECT_FALSE(std::filesystem::exists(userFile()));
    });
    EXPECT_EQ(notices.take(
                  deliverReport({true, true, true}, teamDir, tsgReportTitle, userFile(), writes(reportText))),
              0);
    EXPECT_EQ(order, std::vector<std::string>{"screen"});
    EXPECT_EQ(printer.sent, reportPrinted);
    EXPECT_EQ(fileBytes(userFile()), reportText);
    EXPECT_TRUE(notices.notices().empty());
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, OnlyTheChosenDestinationsAreServed) {
    struct Case {
        const char* name;
        reportDestinations dest;
        std::string fileName;
        bool printed, shown, copied;
    };
    // Mind the two different orders. The destination flags are screen, printer, file, but the
    // expected results are printed, shown, copied. So the first row's {false, true, false} goes
    // with true, false, false. The last row chooses the file as well as the screen, yet expects
    // neither a copy nor a notice.
    const Case cases[] = {
        {"printer only", {false, true, false}, "OUT.TXT", true, false, false},
        {"screen only", {true, false, false}, "OUT.TXT", false, true, false},
        {"file only", {false, false, true}, "OUT.TXT", false, false, true},
        {"file chosen with an empty name", {true, false, true}, "", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printerOverride printer;
        screenRecorder shown;
        const std::string name = c.fileName.empty() ? "" : userFile(c.fileName);
        EXPECT_EQ(notices.take(deliverReport(c.dest, teamDir, tgReportTitle, name, writes(reportText))), 0);
        EXPECT_EQ(printer.opened, c.printed ? 1 : 0);
        EXPECT_EQ(shown.titles,
                  c.shown ? std::vector<std::string>{"Game Report"} : std::vector<std::string>{});
        EXPECT_EQ(dirEntries(userDir),
                  c.copied ? std::vector<std::string>{"OUT.TXT"} : std::vector<std::string>{});
        if (c.copied) {
            EXPECT_EQ(fileBytes(userFile("OUT.TXT")), reportText);
        }
        // Each case compares the whole directory listing, so a copy must not stay for the next
        // one. Removing a file that does not exist is no error for std::filesystem::remove.
        std::filesystem::remove(userFile("OUT.TXT"));
        expectNoTempFile();
    }
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(ReportDeliveryTest, TheCopyIsByteExactAndReplacesAnOlderFile) {
    // The length must be given because the literal has a NUL inside: 5 bytes up to \xa9, 4 blanks
    // and line-end bytes, the NUL and 3 letters make 13. Without it the string would stop at the
    // NUL and the test would no longer cover that byte.
    const std::string bytes = std::string("caf\xc3\xa9 \t\r\n\0end", 13) + std::string(100000, 'x');
    writeBytes(userFile(), "an older and longer report that must be gone entirely");
    EXPECT_EQ(
        notices.take(deliverReport({false, false, true}, teamDir, psReportTitle, userFile(), writes(bytes))),
        0);
    EXPECT_EQ(fileBytes(userFile()), bytes);
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, WithoutATeamDirectoryTheTempFileGoesToTmpdir) {
    EXPECT_EQ(notices.take(deliverReport({true, false, false}, teamDir / "gone", tsReportTitle, "",
                                         writes(reportText))),
              0);
    // An assertion, not an expectation, because the next lines index element 0.
    ASSERT_EQ(screen.files.size(), 1u);
    EXPECT_EQ(screen.files[0].parent_path(), tmpDir);
    EXPECT_EQ(screen.contents[0], reportText);
    EXPECT_TRUE(notices.notices().empty());
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, NoPlaceForTheTempFileMakesNoReport) {
    // Now both candidate places are directories that do not exist, so the fallback to TMPDIR has
    // nowhere to go either.
    envSetting noTmp("TMPDIR", (tmpDir / "gone").string());
    bool written = false;
    EXPECT_EQ(notices.take(deliverReport({true, true, true}, teamDir / "gone", tgReportTitle, userFile(),
                                         [&](std::ostream&) { written = true; })),
              2);
    // The body writer must not run before there is a file to take its output. The result 2 stands
    // for a report that was not made; a printing or copying that fails later still gives 0.
    EXPECT_FALSE(written);
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{noTempName, mfError | mfOKButton}}));
    EXPECT_TRUE(screen.titles.empty());
    EXPECT_EQ(dirEntries(userDir), std::vector<std::string>{});
}

TEST_F(ReportDeliveryTest, ATempFileThatCannotBeWrittenAnywhereServesNoDestination) {
    const NamedFileOp steps[] = {{FileOp::create, "create"},
                                 {FileOp::write, "write"},
                                 {FileOp::flush, "flush"},
                                 {FileOp::close, "close"}};
    for (const NamedFileOp& step : steps) {
        SCOPED_TRACE(step.name);
        printerOverride printer;
        notices.clear();
        {
            // The faults are confined to this block, so that the checks after it can list
            // directories and read files undisturbed.
            FaultyFileOps faults;
            // With 0 the operation has to fail at both places, as the result 2 and the count of 2
            // below require. This is the reverse of printerOverride, where 0 means that nothing
            // fails.
            faults.failNth(step.kind, 0);
            EXPECT_EQ(notices.take(deliverReport({true, true, true}, teamDir, tgReportTitle, userFile(),
                                                 writes(reportText))),
                      2);
            EXPECT_EQ(faults.count(step.kind), 2) << "the team's directory, then TMPDIR";
        }
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{tempCreate, mfError | mfOKButton}}));
        // The destinations are served from the finished temp file, so without one the printer is
        // not even opened.
        EXPECT_EQ(printer.opened, 0);
        EXPECT_TRUE(screen.titles.empty());
        EXPECT_EQ(dirEntries(userDir), std::vector<std::string>{});
        expectNoTempFile();
    }
}

TEST_F(ReportDeliveryTest, ATempFileThatCannotBeWrittenInTheTeamsDirectoryGoesToTmpdir) {
    // A full disk: the file is made, its writing fails. The report went
    // nowhere although the other place had room.
    const NamedFileOp steps[] = {{FileOp::create, "create"},
                                 {FileOp::write, "write"},
                                 {FileOp::flush, "flush"},
                                 {FileOp::close, "close"}};
    for (const NamedFileOp& step : steps) {
        SCOPED_TRACE(step.name);
        // A fresh recorder for each step keeps the count of shown files at 1; the fixture's own
        // would add them up over the loop.
        screenRecorder shown;
        notices.clear();
        {
            FaultyFileOps faults;
            // Without a number just the first operation of the kind fails. That is the one in the
            // team's directory; the second, in TMPDIR, succeeds. The user hears nothing of the
            // detour, so no notice is expected.
            faults.failNth(step.kind);
            EXPECT_EQ(notices.take(deliverReport({true, false, false}, teamDir, tgReportTitle, "",
                                                 writes(reportText))),
                      0);
        }
        EXPECT_TRUE(notices.notices().empty());
        ASSERT_EQ(shown.files.size(), 1u);
        EXPECT_EQ(shown.files[0].parent_path(), tmpDir);
        EXPECT_EQ(shown.contents[0], reportText);
        expectNoTempFile();
    }
}

TEST_F(ReportDeliveryTest, AReportFileThatIsNoOrdinaryFileIsRefusedWithoutWaiting) {
    // A FIFO without a reader made the copy wait for ever (after "Replace?
    // Yes"); with a reader, or a device, the report went somewhere other
    // than a file.
    ASSERT_EQ(::mkfifo(userFile("FIFO.TXT").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(userFile("READ.TXT").c_str(), 0600), 0);
    // Opening a FIFO for reading with O_NONBLOCK succeeds at once, without a writer. From then on
    // a writer could open READ.TXT without waiting, so its refusal has to come from the kind of
    // file and not from a failed open.
    const int reader = ::open(userFile("READ.TXT").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A device of its own in the scratch directory where one can be made (as
    // root): a fault that wrote through the name or renamed over it must
    // never reach the machine's /dev/null. Without that right the link to
    // /dev/null cannot harm it either.
    if (::mknod(userFile("NULL.TXT").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        std::filesystem::create_symlink("/dev/null", userFile("NULL.TXT"));
    for (const char* name : {"FIFO.TXT", "READ.TXT", "NULL.TXT"}) {
        SCOPED_TRACE(name);
        notices.clear();
        EXPECT_EQ(notices.take(deliverReport({false, false, true}, teamDir, tgReportTitle, userFile(name),
                                             writes(reportText))),
                  0);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{fileCopy, mfError | mfOKButton}}));
    }
    char buffer[64];
    // With no writer left read gives 0, and with one still holding the FIFO open it gives -1
    // because of O_NONBLOCK. Either is fine; a positive count would be report bytes.
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "nothing went into the FIFO";
    ::close(reader);
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, ASignalThatEndsTheProgramWhileABoxWaitsLeavesNoTempFile) {
    // A closed terminal (SIGHUP) while the printer's error box waited once
    // left the TMP file behind; the terminal's handler removes the files
    // registered for it, as here at the moment the box shows.
    printerOverride printer(1);
    std::vector<std::string> leftAtTheBox;
    // The refused first write brings up the error box in the middle of the delivery. The directory
    // is listed right after the signal handler's work, so an empty list shows that the temp file
    // had been registered for removal by then. deliverReport must afterwards cope with its file
    // being gone already.
    const MessageBoxHandler recorder = setMessageBoxHandler([&](const std::string&, unsigned short) {
        removeFilesOnSignal();
        leftAtTheBox = dirEntries(teamDir);
        return cmOK;
    });
    EXPECT_EQ(
        notices.take(deliverReport({false, true, false}, teamDir, tgReportTitle, "", writes(reportText))), 0);
    // The handler refers to locals of this test, and the fixture's recorder has to be back in
    // place before it is destroyed.
    setMessageBoxHandler(recorder);
    EXPECT_EQ(leftAtTheBox, std::vector<std::string>{});
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, AFailedFileCopyIsReportedAndTheOtherDestinationsStillServed) {
    struct Case {
        const char* name;
        FileOp step;
        int failAt;  // the temp file's own create, write, flush and close come first
    };
    // Opening for reading and reading start at 1 because making the temp file needs neither. The
    // other four kinds were each used once for the temp file, so 2 is the user's file. This also
    // relies on the temp file being written in a single write.
    const Case cases[] = {
        {"temp file cannot be opened again", FileOp::openRead, 1},
        {"temp file cannot be read again", FileOp::read, 1},
        {"user's file cannot be created", FileOp::create, 2},
        {"user's file cannot be written", FileOp::write, 2},
        {"user's file cannot be flushed", FileOp::flush, 2},
        {"user's file cannot be closed", FileOp::close, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screenRecorder shown;
        notices.clear();
        {
            FaultyFileOps faults;
            faults.failNth(c.step, c.failAt);
            EXPECT_EQ(notices.take(deliverReport({true, false, true}, teamDir, tgReportTitle, userFile(),
                                                 writes(reportText))),
                      0);
            // Equal counts mean that the failing operation was reached and that no other of its
            // kind followed, so the copy is not tried again.
            EXPECT_EQ(faults.count(c.step), c.failAt);
        }
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{fileCopy, mfError | mfOKButton}}));
        EXPECT_EQ(shown.contents, std::vector<std::string>{reportText});
        // Leaves the next case without an older file, whatever the failed copy left behind.
        std::filesystem::remove(userFile());
        expectNoTempFile();
    }
}

TEST_F(ReportDeliveryTest, AReportFileThatCannotBeWrittenWholeLeavesTheOlderOneAsItWas) {
    // "Replace? Yes" and then a full disk once left the first 4,096 bytes of
    // the new report in place of the old one.
    const std::string older = "the older report, still wanted\r\n";
    struct Case {
        const char* name;
        FileOp step;
        int failAt;  // the temporary report file's own create, write, flush and close come first
    };
    // The cases break, one at a time, the steps of building a new file beside the old one and
    // renaming it into place. Until the rename the old file is not touched, so whichever step
    // fails, its text must survive.
    const Case cases[] = {
        {"the user's file cannot be looked at", FileOp::stat, 1},
        {"no file can be made beside it", FileOp::create, 2},
        {"its permissions cannot be given", FileOp::setMode, 1},
        {"the disk is full", FileOp::write, 2},
        {"it cannot be flushed", FileOp::flush, 2},
        {"it cannot be forced to the disk", FileOp::fsyncFile, 1},
        {"it cannot be closed", FileOp::close, 2},
        {"it cannot take the old one's place", FileOp::rename, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(userFile(), older);
        notices.clear();
        {
            FaultyFileOps faults;
            // For write, 2 is right even with 100,000 bytes: the temp file takes them in one
            // write. If it needed two, the fault would hit the temp file instead, the report would
            // move to TMPDIR without a notice, and the expected copy message would not appear.
            faults.failNth(c.step, c.failAt);
            EXPECT_EQ(notices.take(deliverReport({false, false, true}, teamDir, tgReportTitle, userFile(),
                                                 writes(std::string(100000, 'x')))),
                      0);
            EXPECT_EQ(faults.count(c.step), c.failAt);
        }
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{fileCopy, mfError | mfOKButton}}));
        EXPECT_EQ(fileBytes(userFile()), older);
        // The half-made file beside the report has to be removed on failure as well, or it would
        // show up in this listing.
        EXPECT_EQ(dirEntries(userDir), std::vector<std::string>{"REPORT.TXT"}) << "no temporary file stays";
        expectNoTempFile();
    }
}

TEST_F(ReportDeliveryTest, AReplacedReportFileKeepsItsPermissionsAndALinkStaysALink) {
    writeBytes(userFile(), "older");
    // These bits are 0640. A file newly made under the common umask 022 would get 0644, so a
    // replacement that did not take over the old permissions would be noticed.
    std::filesystem::permissions(userFile(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::group_read);
    // The target is relative and is resolved from the link's own directory, so it means userDir's
    // REPORT.TXT wherever the test is run.
    std::filesystem::create_symlink("REPORT.TXT", userFile("LINK.TXT"));
    for (const char* name : {"REPORT.TXT", "LINK.TXT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(notices.take(deliverReport({false, false, true}, teamDir, tgReportTitle, userFile(name),
                                             writes(reportText + name))),
                  0);
        // The content is read through the real name in both passes. The appended name makes the
        // two reports differ, so in the second pass the first report's text cannot pass for a copy
        // made through the link.
        EXPECT_EQ(fileBytes(userFile()), reportText + name);
        EXPECT_EQ(std::filesystem::status(userFile()).permissions(), std::filesystem::perms::owner_read |
                                                                         std::filesystem::perms::owner_write |
                                                                         std::filesystem::perms::group_read);
        // Renaming a new file over LINK.TXT would replace the link itself. The copy therefore has
        // to find the link's target first and replace that.
        EXPECT_TRUE(std::filesystem::is_symlink(userFile("LINK.TXT")));
        EXPECT_EQ(dirEntries(userDir), (std::vector<std::string>{"LINK.TXT", "REPORT.TXT"}));
    }
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(ReportDeliveryTest, AUserFileInAMissingDirectoryGivesTheCopyMessage) {
    // The directory "no" is not created for the user; the copy fails with its message, and the
    // result is still 0.
    EXPECT_EQ(notices.take(deliverReport({false, false, true}, teamDir, tgReportTitle,
                                         (userDir / "no" / "R.TXT").string(), writes(reportText))),
              0);
    EXPECT_EQ(notices.texts(), std::vector<std::string>{fileCopy});
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, APrinterFailureAfterSomeLinesStopsPrintingOnly) {
    // Each line is one write: "  Heading" is the first, the blank line the second, and the third,
    // "Name      Pts", is refused. Screen and disk file are served after that all the same.
    printerOverride printer(3);
    EXPECT_EQ(notices.take(
                  deliverReport({true, true, true}, teamDir, tgReportTitle, userFile(), writes(reportText))),
              0);
    EXPECT_EQ(printer.sent, "  Heading\n\r\n\r");  // no third line, no form feed
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{printerFailed, mfError | mfOKButton}}));
    EXPECT_EQ(screen.contents, std::vector<std::string>{reportText});
    EXPECT_EQ(fileBytes(userFile()), reportText);
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, AWriterThatThrowsLeavesNoTempFile) {
    EXPECT_THROW(notices.take(deliverReport({true, true, true}, teamDir, tgReportTitle, userFile(),
                                            [](std::ostream& out) {
                                                // The temp file is already open and being filled
                                                // when the exception comes, so it must be removed
                                                // while the exception passes through deliverReport
                                                // to the caller.
                                                out << "half";
                                                throw std::runtime_error("writer failed");
                                            })),
                 std::runtime_error);
    EXPECT_TRUE(screen.titles.empty());
    expectNoTempFile();
}

TEST_F(ReportDeliveryTest, TheOptionVectorsLeadingFlagsAreTheDestinations) {
    // The first three entries stand for screen, printer and file, in the order of the struct's
    // members. The fourth takes no part in the result checked here.
    const unsigned short options[] = {1, 0, 1, 1};
    const reportDestinations dest = destinationsOf(options);
    EXPECT_TRUE(dest.screen);
    EXPECT_FALSE(dest.printer);
    EXPECT_TRUE(dest.file);
}

class PrintFileTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    std::filesystem::path dir = scratch.path();
    NoticeRecorder notices;
    // Just a path: the file is written by each test that needs it, and one case below wants it
    // absent.
    std::filesystem::path report = dir / "TMP000001";
};

TEST_F(PrintFileTest, PrinterBytesForEachKindOfLine) {
    const std::string eightyOne(81, 'a');
    std::string manyLines, manyPrinted;
    for (int i = 1; i <= 300; ++i) {
        manyLines += "line " + std::to_string(i) + "\n";
        manyPrinted += "line " + std::to_string(i) + "\n\r";
    }
    const std::string accents81 = [] {
        // 81 characters of two bytes each, 162 bytes in all. A limit counted in bytes would cut
        // this line in two, and at the odd position 81 it would cut through a character.
        std::string s;
        for (int i = 0; i < 81; ++i) s += "\xc3\xa9";
        return s;
    }();
    struct Case {
        const char* name;
        std::string file;
        std::string printed;
    };
    // Lines are cut after 81 characters and each piece gets its own line end: 170 characters give
    // 81, 81 and 8. A line of exactly 81 gives no empty piece after it. The last row has 82
    // characters, so a single one goes to the second piece. The form feed is sent even for an
    // empty report.
    const Case cases[] = {
        {"empty report", "", "\f"},
        {"last line without a line end", "A\nBB", "A\n\rBB\n\r\f"},
        {"last line with a line end", "A\n", "A\n\r\f"},
        {"blank lines kept", "\n\nX\n", "\n\r\n\rX\n\r\f"},
        {"CR LF read as one line end", "A\r\nB\r\n", "A\n\rB\n\r\f"},
        {"exactly 81 characters", eightyOne + "\n", eightyOne + "\n\r\f"},
        {"long line in pieces of 81", std::string(170, 'b') + "\nz\n",
         std::string(81, 'b') + "\n\r" + std::string(81, 'b') + "\n\r" + std::string(8, 'b') + "\n\rz\n\r\f"},
        {"more lines than the viewer keeps", manyLines, manyPrinted + "\f"},
        {"pieces never split a character", accents81 + "\xc3\xa9" + "\n", accents81 + "\n\r\xc3\xa9\n\r\f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printerOverride printer;
        writeBytes(report, c.file);
        notices.take(printFile(report));
        EXPECT_EQ(printer.sent, c.printed);
    }
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(PrintFileTest, EachPrintingFailureGivesItsMessage) {
    struct Case {
        const char* name;
        bool fileExists;
        int failAt;
        bool finishOk;
        bool opens;
        std::string sent;
        std::string message;
    };
    // The report "1\n2\n" takes three writes: two lines and the form feed. Refusing number 3
    // therefore leaves both lines sent but no "\f". In the last row all writes succeed and finish
    // alone fails, which must still be reported.
    const Case cases[] = {
        {"report file missing", false, 0, true, true, "", printRead},
        {"printer cannot be opened", true, 0, true, false, "", printerFailed},
        {"first line refused", true, 1, true, true, "", printerFailed},
        {"form feed refused", true, 3, true, true, "1\n\r2\n\r", printerFailed},
        {"printer job fails at the end", true, 0, false, true, "1\n\r2\n\r\f", printerFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        printerOverride printer(c.failAt, c.finishOk, c.opens);
        // Makes the first row's absent file hold whatever the order of the cases.
        std::filesystem::remove(report);
        if (c.fileExists) writeBytes(report, "1\n2\n");
        notices.take(printFile(report));
        EXPECT_EQ(printer.sent, c.sent);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{c.message, mfError | mfOKButton}}));
    }
}

// The configured printer: HOOPTALLY_PRINTER as a path or a command.
TEST_F(PrintFileTest, APrinterPathIsAppendedTo) {
    const std::filesystem::path printerFile = dir / "printer.out";
    writeBytes(printerFile, "earlier job\f");
    // No opener is replaced from here on, so the configured printer is really opened. A setting
    // without a leading "|" is a path, and it is opened for appending: the earlier job must still
    // stand in front of the new one.
    envSetting printer("HOOPTALLY_PRINTER", printerFile.string());
    writeBytes(report, "Line one\nLine two\n");
    notices.take(printFile(report));
    EXPECT_EQ(fileBytes(printerFile), "earlier job\fLine one\n\rLine two\n\r\f");
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(PrintFileTest, APrinterCommandGetsTheBytesOnItsInputWithoutAShell) {
    // Without a shell the blank splits the arguments, and "$HOME" stays as it is.
    envSetting printer("HOOPTALLY_PRINTER", "|/usr/bin/tee " + (dir / "$HOME").string());
    writeBytes(report, "Line one\n\nLine three");
    notices.take(printFile(report));
    // A shell would have put the home directory in place of "$HOME" and tee would have written to
    // another path. Finding the bytes under the literal name rules that out. As the setting is
    // split at blanks, the scratch path must not contain one.
    EXPECT_EQ(fileBytes(dir / "$HOME"), "Line one\n\r\n\rLine three\n\r\f");
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(PrintFileTest, WithoutAPrinterSettingTheLpCommandOnThePathPrints) {
    const std::filesystem::path bin = dir / "bin";
    std::filesystem::create_directory(bin);
    // The script calls /bin/cat by its full path because PATH will hold nothing but this bin
    // directory. It learns its output file from LP_CAPTURE, so the print command has to inherit
    // the program's environment.
    writeBytes(bin / "lp", "#!/bin/sh\nexec /bin/cat > \"$LP_CAPTURE\"\n");
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
    envSetting printer("HOOPTALLY_PRINTER", std::nullopt);
    envSetting path("PATH", bin.string());
    envSetting capture("LP_CAPTURE", (dir / "spooled").string());
    writeBytes(report, "Report\n");
    notices.take(printFile(report));
    EXPECT_EQ(fileBytes(dir / "spooled"), "Report\n\r\f");
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(PrintFileTest, WithoutAPrinterSettingOrLpPrintingFailsWithTheMessage) {
    envSetting printer("HOOPTALLY_PRINTER", "");
    // This directory is not created, so the search for lp on PATH finds nothing, even on a machine
    // that has a print system.
    envSetting path("PATH", (dir / "empty").string());
    writeBytes(report, "Report\n");
    notices.take(printFile(report));
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{printerFailed, mfError | mfOKButton}}));
}

TEST_F(PrintFileTest, AFailingPrinterGivesThePrinterMessage) {
    struct Case {
        const char* name;
        std::string setting;
    };
    // The failures come at different moments: at opening, at writing (/dev/full opens but answers
    // writes with "no space left"), at starting the command, and from its exit status. The user
    // gets the same message for each.
    const Case cases[] = {
        {"path that cannot be opened", (dir / "no" / "printer").string()},
        {"device refusing writes", "/dev/full"},
        {"command that cannot start", "|/nonexistent/lpr -P office"},
        {"bare bar", "|"},
        {"command ending with an error", "|/bin/false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        envSetting printer("HOOPTALLY_PRINTER", c.setting);
        // More than a Linux pipe holds by default (65,536 bytes). /bin/false exits without
        // reading, so the write into its pipe breaks off; that must end in the message and not in
        // a SIGPIPE that kills the program.
        writeBytes(report, std::string(200000, 'r'));
        notices.take(printFile(report));
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{printerFailed, mfError | mfOKButton}}));
    }
}

// A process is gone once it has no /proc entry or is a zombie waiting for
// whoever inherited it.
bool processGone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // A stat entry reads like "123 (sleep) Z 1 ...". The command name in the parentheses may
    // itself hold blanks or parentheses, so the state letter is found after the last ')' and not
    // by counting fields.
    const auto paren = text.rfind(')');
    // An empty text means that the entry could not be read, as when the process no longer exists.
    return text.empty() || (paren != std::string::npos && text.compare(paren, 4, ") Z ") == 0);
}

TEST_F(PrintFileTest, APrinterThatTakesTooLongIsEndedAndFails) {
    const std::filesystem::path fifo = dir / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader that holds the FIFO open and never reads.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // The script starts a sleep of its own, notes that process's id in "started" and waits for it.
    // Ending just the script would leave the sleep running, so this shows whether the whole
    // process group is ended.
    writeBytes(dir / "starter",
               "#!/bin/sh\n/bin/sleep 1000 &\necho $! > \"" + (dir / "started").string() + "\"\nwait\n");
    std::filesystem::permissions(dir / "starter", std::filesystem::perms::owner_all);
    // Too much for a pipe or FIFO that nobody reads, so the writing itself gets stuck. "Report\n"
    // fits into the pipe, and there the wait comes afterwards, for the command to exit. The cases
    // below need both.
    const std::string pipeful(200000, 'r');
    struct Case {
        const char* name;
        std::string setting;
        std::string report;
    };
    const Case cases[] = {
        {"command that never ends", "|/bin/sleep 1000", "Report\n"},
        {"command that never reads a long report", "|/bin/sleep 1000", pipeful},
        {"command whose own process never ends", "|" + (dir / "starter").string(), "Report\n"},
        {"device that takes no more", fifo.string(), pipeful},
    };
    // 0.3 seconds is the lower bound of 300 ms checked below: giving up earlier would be as wrong
    // as not giving up. The upper bound of 20 seconds leaves room for a slow machine and is still
    // far from the 1000 seconds of sleep.
    envSetting timeout("HOOPTALLY_PRINTER_TIMEOUT", "0.3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        // Otherwise a later case would find the process id noted by an earlier one.
        std::filesystem::remove(dir / "started");
        envSetting printer("HOOPTALLY_PRINTER", c.setting);
        writeBytes(report, c.report);
        const auto start = std::chrono::steady_clock::now();
        notices.take(printFile(report));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{printerFailed, mfError | mfOKButton}}));
        EXPECT_GE(took, std::chrono::milliseconds(300));
        EXPECT_LT(took, std::chrono::seconds(20));
        if (std::filesystem::exists(dir / "started")) {
            const pid_t started = std::stoi(fileBytes(dir / "started"));
            // A killed process does not vanish at once, so this looks up to 100 times, 20 ms
            // apart, for about 2 seconds.
            for (int i = 0; i < 100 && !processGone(started); ++i) ::usleep(20000);
            EXPECT_TRUE(processGone(started)) << "what the command started is ended too";
        }
    }
    ::close(reader);
}

TEST_F(PrintFileTest, APrintingTheUserCancelsStopsAtOnceWithThePrinterMessage) {
    // With a day to take the report, a printer that never ends froze the
    // screen for that day.
    const std::filesystem::path fifo = dir / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    writeBytes(dir / "starter",
               "#!/bin/sh\n/bin/sleep 1000 &\necho $! > \"" + (dir / "started").string() + "\"\nwait\n");
    std::filesystem::permissions(dir / "starter", std::filesystem::perms::owner_all);
    const std::string pipeful(200000, 'r');
    struct Case {
        const char* name;
        std::string setting;
        std::string report;
    };
    const Case cases[] = {
        {"command that never ends", "|/bin/sleep 1000", "Report\n"},
        {"command that never reads a long report", "|/bin/sleep 1000", pipeful},
        {"command whose own process never ends", "|" + (dir / "starter").string(), "Report\n"},
        {"device that takes no more", fifo.string(), pipeful},
    };
    // 86400 seconds are a full day, so within this test the time limit cannot be what stops the
    // printing; it has to be the cancelling.
    envSetting timeout("HOOPTALLY_PRINTER_TIMEOUT", "86400");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        std::filesystem::remove(dir / "started");
        envSetting printer("HOOPTALLY_PRINTER", c.setting);
        writeBytes(report, c.report);
        // The user presses Esc while the printing waits.
        int asked = 0;
        // The first two answers are no and the third is yes. The check must therefore be asked
        // again and again during one wait, and the printing must go on after a no.
        const printCancelCheck previous = setPrintCancelCheck([&] { return ++asked == 3; });
        const auto start = std::chrono::steady_clock::now();
        notices.take(printFile(report));
        const auto took = std::chrono::steady_clock::now() - start;
        setPrintCancelCheck(previous);
        // A fourth question would mean that the printing went on waiting after the user had
        // cancelled.
        EXPECT_EQ(asked, 3) << "asked while it waited, and not after the answer";
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{printerFailed, mfError | mfOKButton}}));
        EXPECT_LT(took, std::chrono::seconds(10));
        if (std::filesystem::exists(dir / "started")) {
            const pid_t started = std::stoi(fileBytes(dir / "started"));
            for (int i = 0; i < 100 && !processGone(started); ++i) ::usleep(20000);
            EXPECT_TRUE(processGone(started)) << "what the command started is ended too";
        }
    }
    ::close(reader);
    // Not cancelled, a printer that takes the report prints it.
    notices.clear();
    // An earlier cancelling must not carry over to the next printing. The check is still asked for
    // here, but it lets the job run to its end and create the output file.
    const printCancelCheck previous = setPrintCancelCheck([] { return false; });
    envSetting printer("HOOPTALLY_PRINTER", (dir / "printed").string());
    writeBytes(report, "Report\n");
    notices.take(printFile(report));
    setPrintCancelCheck(previous);
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_EQ(fileBytes(dir / "printed"), "Report\n\r\f");
}

TEST_F(PrintFileTest, TheProgramEndingTakesThePrinterCommandAlong) {
    // A closed terminal (SIGHUP) ended the program and left the printer
    // command running; the terminal's handler of the ending signals ends the
    // command's process group, as here.
    writeBytes(dir / "starter",
               "#!/bin/sh\n/bin/sleep 1000 &\necho $! > \"" + (dir / "started").string() + "\"\nwait\n");
    std::filesystem::permissions(dir / "starter", std::filesystem::perms::owner_all);
    {
        envSetting printer("HOOPTALLY_PRINTER", "|" + (dir / "starter").string());
        // The port is opened directly because printFile would not return while the command runs,
        // and the signal handler's work has to be done in between.
        std::unique_ptr<printerPort> port = openConfiguredPrinter();
        ASSERT_NE(port, nullptr);
        // The script needs time to start and note the id. This waits up to 250 times 20 ms, about
        // 5 seconds, and the assertion after it stops the test before an absent file is read as a
        // number.
        for (int i = 0; i < 250 && !std::filesystem::exists(dir / "started"); ++i) ::usleep(20000);
        ASSERT_TRUE(std::filesystem::exists(dir / "started"));
        const pid_t started = std::stoi(fileBytes(dir / "started"));
        endGroupsOnSignal();
        for (int i = 0; i < 100 && !processGone(started); ++i) ::usleep(20000);
        EXPECT_TRUE(processGone(started));
        // The command was ended by a signal and did not exit by itself, so the job counts as
        // failed although nothing was refused.
        EXPECT_FALSE(port->finish());
    }
    // Killed outright, with no handler to run, the program still takes the
    // command itself along.
    writeBytes(dir / "execs",
               "#!/bin/sh\necho $$ > \"" + (dir / "command").string() + "\"\nexec /bin/sleep 1000\n");
    // "$$" is the id of the shell, and exec lets sleep take over that same process. The noted id
    // is thus that of the very command the program started, not of a child of it.
    std::filesystem::permissions(dir / "execs", std::filesystem::perms::owner_all);
    envSetting printer("HOOPTALLY_PRINTER", "|" + (dir / "execs").string());
    // A separate process plays the program, because it has to be killed. The port stays in scope
    // across the pause, so its destructor cannot be what ends the command.
    ChildProcess program([](ChildProcess& self) {
        std::unique_ptr<printerPort> port = openConfiguredPrinter();
        self.ready();
        ::pause();
    });
    ASSERT_TRUE(program.waitReady());
    for (int i = 0; i < 250 && !std::filesystem::exists(dir / "command"); ++i) ::usleep(20000);
    ASSERT_TRUE(std::filesystem::exists(dir / "command"));
    const pid_t command = std::stoi(fileBytes(dir / "command"));
    // SIGKILL cannot be caught, and no destructor runs. Whatever ends the command must have been
    // arranged before this point.
    program.kill(SIGKILL);
    program.wait();
    for (int i = 0; i < 100 && !processGone(command); ++i) ::usleep(20000);
    EXPECT_TRUE(processGone(command));
}

TEST_F(PrintFileTest, AFifoWithoutAReaderFailsAtOnce) {
    const std::filesystem::path fifo = dir / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    envSetting printer("HOOPTALLY_PRINTER", fifo.string());
    // Without a setting the limit is 60 seconds, as the table further down shows. Finishing within
    // 20 therefore proves that the FIFO was refused at once and not given up at the time limit. A
    // plain blocking open for writing would wait for a reader.
    envSetting timeout("HOOPTALLY_PRINTER_TIMEOUT", std::nullopt);
    writeBytes(report, "Report\n");
    const auto start = std::chrono::steady_clock::now();
    notices.take(printFile(report));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{printerFailed, mfError | mfOKButton}}));
}

TEST(PrinterTimeoutTest, SecondsFromTheEnvironment) {
    using std::chrono::milliseconds;
    // Seconds are turned into milliseconds and kept between 1 ms and one day: 0.0001 s would be
    // 0.1 ms and is raised to 1, while 90000000 s is cut to 86400 s. Zero, negative, non-finite or
    // only partly numeric settings, even one with a leading blank, are not clamped but give the
    // default of 60 seconds.
    const struct {
        std::optional<std::string> setting;
        milliseconds timeout;
    } cases[] = {
        {std::nullopt, milliseconds(60000)}, {"", milliseconds(60000)},
        {"5", milliseconds(5000)},           {"0.25", milliseconds(250)},
        {"0.0001", milliseconds(1)},         {"90000000", milliseconds(86400000)},
        {"0", milliseconds(60000)},          {"-3", milliseconds(60000)},
        {"ten", milliseconds(60000)},        {"5s", milliseconds(60000)},
        {" 5", milliseconds(60000)},         {"inf", milliseconds(60000)},
        {"nan", milliseconds(60000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.value_or("(unset)"));
        envSetting timeout("HOOPTALLY_PRINTER_TIMEOUT", c.setting);
        EXPECT_EQ(printerTimeout(), c.timeout);
    }
}

TEST(WriteCharTest, WritesTheCharacterCountTimes) {
    struct Case {
        unsigned short count;
        char c;
        std::string out;
    };
    const Case cases[] = {{0, ' ', ""}, {1, '=', "="}, {5, '-', "-----"}, {80, '=', std::string(80, '=')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::ostringstream out;
        // The brackets go into the same stream before and after, so padding, a line end or a
        // character too many would show. A count of 0 has to leave them side by side.
        out << '[';
        writeChar(out, c.count, c.c);
        out << ']';
        EXPECT_EQ(out.str(), "[" + c.out + "]");
    }
}

}  // namespace
