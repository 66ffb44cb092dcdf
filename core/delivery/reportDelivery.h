// Delivery of a finished report: the report text is written once into a
// temporary file, which then goes to the printer, the screen and the user's
// file, in that order, and is removed again whatever happened on the way.
//
// Storage-side code only: the screen is reached through a handler that the
// commands install (the viewer window); what the user is to be told comes
// back in the result, and goes to the caller's presenter as it arises.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/opResult.h"

// Indexes of the destination flags every report option vector starts with.
enum : unsigned short { destScreen = 0, destPrinter = 1, destFile = 2 };

// Window titles of the four reports.
inline constexpr const char* tgReportTitle = "Game Report";
inline constexpr const char* psReportTitle = "Player Season Report";
inline constexpr const char* tsgReportTitle = "Team Season Games Report";
inline constexpr const char* tsReportTitle = "Team Season Player Report";

// Where one report run goes.
struct reportDestinations {
    bool screen = false;
    bool printer = false;
    bool file = false;
};

// A report line cut into pieces of at most `length` code points, never
// splitting a UTF-8 sequence; an empty line is one empty piece. The printer
// and the viewer both break a long line this way.
std::vector<std::string_view> linePieces(std::string_view line, int length);

// Reads the three destination flags at the start of a report option vector.
reportDestinations destinationsOf(std::span<const unsigned short> options);

// Writes the whole report text (heading, table, key) into `out`.
using reportBodyWriter = std::function<void(std::ostream& out)>;

// Shows a finished report on the screen. `reportFile` is removed as soon as
// the handler returns, so the handler must have read all of it by then.
using reportScreenHandler =
    std::function<void(const std::string& title, const std::filesystem::path& reportFile)>;

// Installs the screen handler (the commands install the viewer window) and
// returns the previous one. With none installed the screen destination is
// skipped.
reportScreenHandler setReportScreenHandler(reportScreenHandler handler);

// The report maker sequence shared by all reports:
//  1. lets `writeReport` write the report, and writes it into a new
//     temporary file "TMP......" in `teamDir`, or, when the file cannot be
//     made or written there (a full disk), in $TMPDIR (or /tmp when TMPDIR
//     is unset);
//  2. closes it; until it is removed, a signal that ends the program
//     removes it too (removedOnSignal);
//  3. prints it when dest.printer (printFile);
//  4. hands it to the screen handler with `title` when dest.screen;
//  5. copies it byte for byte to `reportFileName` (relative to the current
//     directory) when dest.file and the name is not empty, through a
//     temporary file beside it that replaces it only when complete (a
//     failure leaves an older file of that name as it was); only an ordinary
//     file is replaced, never a FIFO or a device;
//  6. removes the temporary file, on every path.
// Every failure gives a notice with the delivery messages, handed to
// `present` (when given) the moment it arises, before the next step, and
// kept in the result. Done when the report text was made (a destination
// that failed has its notice), failed when no report could be made.
opResult deliverReport(const reportDestinations& dest, const std::filesystem::path& teamDir,
                       const std::string& title, const std::string& reportFileName,
                       const reportBodyWriter& writeReport, const noticePresenter& present = {});

// Sends a text file to the printer: every line (pieces of at most 81
// characters) followed by a line feed and a carriage return, then one form
// feed. Done, with a notice when the printing failed.
opResult printFile(const std::filesystem::path& fileName, const noticePresenter& present = {});

// Writes `c` `count` times (nothing for 0): runs of blanks and ruling lines.
void writeChar(std::ostream& out, unsigned short count, char c);

// The printer as printFile sees it.
class printerPort {
public:
    virtual ~printerPort() = default;
    // Sends the bytes unchanged; false when the printer refused them.
    virtual bool write(std::string_view bytes) = 0;
    // Ends the print job; false when the printer reports that it failed.
    virtual bool finish() = 0;
};

// Opens the printer; null when it cannot be opened or started.
using printerOpener = std::function<std::unique_ptr<printerPort>()>;

// The printer HOOPTALLY_PRINTER names: a path (device or file, opened for
// appending) or "|command args" (run without a shell, the bytes on its
// standard input). Unset or empty: the `lp` command when it is on PATH.
// A printer has printerTimeout() from its opening to take the whole report
// (and, for a command, to end): a FIFO without a reader, a device or command
// that takes no more, or a command that does not end by then is a printer
// that failed, and the command is ended with what it started.
std::unique_ptr<printerPort> openConfiguredPrinter();

// HOOPTALLY_PRINTER_TIMEOUT: a positive number of seconds (fractions
// allowed, at most a day); 60 seconds when unset or anything else.
std::chrono::milliseconds printerTimeout();

// Asked, while a printer keeps the printing waiting (for room for more
// bytes, or for its command to end) once printCancelAfterMs have passed
// since it started, whether the user has cancelled it, then at least every
// printCancelPollMs. (A printer that takes the report at once is never held
// up by the question.) True ends the printing as a printer that failed, its
// command ended with what it started. The terminal program answers from its
// input (Esc); with none installed a printing is never cancelled.
using printCancelCheck = std::function<bool()>;
inline constexpr int printCancelAfterMs = 200;
inline constexpr int printCancelPollMs = 50;
// Installs the check and returns the previous one.
printCancelCheck setPrintCancelCheck(printCancelCheck check);

// Replaces the printer printFile uses (tests); returns the previous opener.
// The default is openConfiguredPrinter.
printerOpener setPrinterOpener(printerOpener opener);
