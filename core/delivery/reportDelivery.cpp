#include "core/delivery/reportDelivery.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "base/decimal.h"
#include "base/fileOps.h"
#include "base/safeRewrite.h"
#include "base/signalCleanup.h"

namespace {

const char* const noTempNameMessage = "Unable to create report.  Check the disk or directory.";
const char* const tempCreateMessage = "Unable to create report.  Check the disk.";
const char* const printReadMessage = "Unable to print report.  Check the disk.";
const char* const printerMessage = "Unable to print report.  Check the printer.";
const char* const fileCopyMessage = "Unable to write report to a disk file.  Check the disk.";

// The longest piece of a line the printer gets at once, in characters.
constexpr int printPieceLength = 81;

// Tells the caller's presenter of a notice the moment it arises, so that it
// can show it before the next destination is served, and keeps it for the
// result.
class noticeList {
public:
    explicit noticeList(const noticePresenter& present) : present_(present) {}
    void tell(const char* text, const std::filesystem::path& file) {
        const notice n{text, mfError, file};
        if (present_) present_(n);
        result_.tell(n.text, n.file, n.box);
    }
    opResult result(opResult::outcome kind) const { return result_.as(kind); }

private:
    const noticePresenter& present_;
    opResult result_;
};

reportScreenHandler& screenHandlerSlot() {
    static reportScreenHandler handler;
    return handler;
}

printerOpener& printerOpenerSlot() {
    static printerOpener opener = openConfiguredPrinter;
    return opener;
}

printCancelCheck& cancelCheckSlot() {
    static printCancelCheck check;
    return check;
}

// The printing under way: when it started, and whether the user has
// cancelled it (so that every later wait of it gives up at once).
struct printingState {
    std::chrono::steady_clock::time_point started;
    bool cancelled = false;
};

printingState& printing() {
    static printingState state;
    return state;
}

bool cancelledByUser() {
    printingState& state = printing();
    if (!state.cancelled && cancelCheckSlot() &&
        std::chrono::steady_clock::now() - state.started >= std::chrono::milliseconds(printCancelAfterMs))
        state.cancelled = cancelCheckSlot()();
    return state.cancelled;
}

// Creates a new, empty file "TMP" + six unique characters in `dir`.
std::optional<std::filesystem::path> makeTempIn(const std::filesystem::path& dir) {
    std::string pattern = (dir / "TMPXXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::nullopt;
    ::close(fd);
    return std::filesystem::path(name.data());
}

// Where the temporary report file may go, in the order tried: the team's
// directory, then $TMPDIR (or /tmp when it is unset).
std::vector<std::filesystem::path> tempReportDirs(const std::filesystem::path& teamDir) {
    std::vector<std::filesystem::path> dirs;
    if (!teamDir.empty()) dirs.push_back(teamDir);
    const char* tmpDir = std::getenv("TMPDIR");
    dirs.emplace_back(tmpDir != nullptr && *tmpDir != '\0' ? tmpDir : "/tmp");
    return dirs;
}

// Removes the temporary report file however the run ends, a signal that
// ends the program included (an error box may be waiting for the user
// when the terminal is closed).
class tempFileRemover {
public:
    explicit tempFileRemover(std::filesystem::path path) : path_(std::move(path)), onSignal_(path_) {}
    ~tempFileRemover() { fileOps().remove(path_); }
    tempFileRemover(const tempFileRemover&) = delete;
    tempFileRemover& operator=(const tempFileRemover&) = delete;

private:
    std::filesystem::path path_;
    removedOnSignal onSignal_;
};

// Writes `bytes` into a new (or truncated) file, checking every step. A
// report cut short by a full disk would otherwise go out as if whole.
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    FileOps& ops = fileOps();
    std::unique_ptr<WriteFile> file = ops.create(path);
    if (!file) return false;
    const bool written = ops.write(*file, bytes) && ops.flush(*file);
    const bool closed = ops.close(*file);
    return written && closed;
}

// Byte-exact copy of the report into the user's file. A copy that could not
// be written completely is reported too: the user would otherwise take a cut
// report for a whole one.
void copyReport(const std::filesystem::path& from, const std::string& to, noticeList& notices) {
    std::string bytes;
    if (!fileOps().readFile(from, bytes) || !replaceWholeFile(to, bytes)) notices.tell(fileCopyMessage, to);
}

using printerClock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, 0 when it has passed.
int msLeft(printerClock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - printerClock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1000 * 1000));
}

// Writes all of `bytes` to a non-blocking descriptor, waiting for room until
// `deadline`; false on an error or when the deadline passes first.
bool writeAll(int fd, std::string_view bytes, printerClock::time_point deadline) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const int wait = msLeft(deadline);
        if (wait == 0 || cancelledByUser()) return false;
        pollfd room{fd, POLLOUT, 0};
        if (::poll(&room, 1, std::min(wait, printCancelPollMs)) < 0 && errno != EINTR) return false;
    }
    return true;
}

void sleepMs(int ms) {
    timespec pause{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    ::nanosleep(&pause, nullptr);
}

// Waits at most until `deadline` for `child` to end, leaving it unreaped, so
// that its process group stays in place for a signal to it; true when it
// has ended. With `cancellable`, the user's cancelling ends the wait too.
bool endsBy(pid_t child, printerClock::time_point deadline, bool cancellable) {
    int pause = 1;
    while (true) {
        siginfo_t info{};
        const int waited = ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT);
        if (waited == 0 && info.si_pid == child) return true;
        if (waited < 0 && errno != EINTR) return true;  // nothing left to wait for
        const int left = msLeft(deadline);
        if (left == 0 || (cancellable && cancelledByUser())) return false;
        sleepMs(std::min(pause, left));
        pause = std::min(pause * 2, 20);
    }
}

// A device or file, opened for appending.
class pathPrinter : public printerPort {
public:
    pathPrinter(int fd, printerClock::time_point deadline) : fd_(fd), deadline_(deadline) {}
    ~pathPrinter() override {
        if (fd_ >= 0) ::close(fd_);
    }
    bool write(std::string_view bytes) override { return writeAll(fd_, bytes, deadline_); }
    bool finish() override {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) == 0;
    }

private:
    int fd_;
    printerClock::time_point deadline_;
};

// A command started without a shell; the bytes go to its standard input,
// its own output is discarded so it cannot disturb the screen. A command
// that has not taken the report and ended by the deadline is ended, with the
// processes it started: it counts as a printer that failed.
class commandPrinter : public printerPort {
public:
    static std::unique_ptr<printerPort> start(const std::vector<std::string>& args,
                                              printerClock::time_point deadline);
    // Left without finish() (an exception on the way), the command is
    // ended at once rather than waited for.
    ~commandPrinter() override {
        if (child_ >= 0) end(std::exchange(child_, -1));
    }
    bool write(std::string_view bytes) override { return writeAll(input_, bytes, deadline_); }
    bool finish() override;

private:
    commandPrinter(pid_t child, int input, printerClock::time_point deadline, struct sigaction oldPipeAction)
        : child_(child),
          input_(input),
          deadline_(deadline),
          oldPipeAction_(oldPipeAction),
          onSignal_(std::make_unique<groupEndedOnSignal>(child)) {}
    // Ends the command's group, reaps the command and puts SIGPIPE back;
    // true when it could be reaped.
    bool end(pid_t child);
    // Reaps the command once it has ended.
    void reap(pid_t child, int& status, pid_t& waited);

    pid_t child_;
    int input_;
    printerClock::time_point deadline_;
    // A command that ends early must give a failed write, not end the program.
    struct sigaction oldPipeAction_;
    // A signal that ends the program (a closed terminal) ends the command.
    std::unique_ptr<groupEndedOnSignal> onSignal_;
};

std::unique_ptr<printerPort> commandPrinter::start(const std::vector<std::string>& args,
                                                   printerClock::time_point deadline) {
    if (args.empty()) return nullptr;
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int data[2];
    if (::pipe2(data, O_CLOEXEC) != 0) return nullptr;
    // Tells the parent whether the exec failed: it closes on a successful exec.
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0) {
        ::close(data[0]);
        ::close(data[1]);
        return nullptr;
    }
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        for (int fd : {data[0], data[1], status[0], status[1]}) ::close(fd);
        return nullptr;
    }
    if (child == 0) {
        // A group of its own, so that ending it at the deadline ends what it
        // started too.
        ::setpgid(0, 0);
        // Should the program be killed outright (no handler runs then), the
        // command goes with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(data[0], STDIN_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ::execvp(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t ignored = ::write(status[1], &error, sizeof error);
        ::_exit(127);
    }
    // Set here too: whichever of parent and child runs first, the group
    // exists before the parent may have to end it.
    ::setpgid(child, child);
    ::close(data[0]);
    ::close(status[1]);
    int error = 0;
    ssize_t got;
    do {
        got = ::read(status[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(status[0]);
    if (got != 0) {
        ::close(data[1]);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        return nullptr;
    }
    // The command's end of the pipe stays blocking; only our writes wait
    // with the deadline in view.
    ::fcntl(data[1], F_SETFL, ::fcntl(data[1], F_GETFL) | O_NONBLOCK);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction old {};
    ::sigaction(SIGPIPE, &ignore, &old);
    return std::unique_ptr<printerPort>(new commandPrinter(child, data[1], deadline, old));
}

void commandPrinter::reap(pid_t child, int& status, pid_t& waited) {
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
}

bool commandPrinter::end(pid_t child) {
    if (input_ >= 0) ::close(std::exchange(input_, -1));
    // Asked first, so that a spooler client can withdraw its job, then made
    // to, with everything it started. The command stays unreaped until
    // then, so its group is still the one it made.
    ::kill(-child, SIGTERM);
    endsBy(child, printerClock::now() + std::chrono::seconds(1), false);
    ::kill(-child, SIGKILL);
    // A process that outlives even that is left behind rather than waited
    // for.
    const bool ended = endsBy(child, printerClock::now() + std::chrono::seconds(5), false);
    int status = 0;
    pid_t waited = 0;
    if (ended) reap(child, status, waited);
    onSignal_.reset();
    ::sigaction(SIGPIPE, &oldPipeAction_, nullptr);
    return ended;
}

bool commandPrinter::finish() {
    if (child_ < 0) return false;
    const pid_t child = std::exchange(child_, -1);
    // The command sees the end of the report, and has until the deadline
    // (or the user's cancelling) to end.
    ::close(input_);
    input_ = -1;
    if (!endsBy(child, deadline_, true)) {
        end(child);
        return false;
    }
    int status = 0;
    pid_t waited = 0;
    reap(child, status, waited);
    onSignal_.reset();
    ::sigaction(SIGPIPE, &oldPipeAction_, nullptr);
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> splitArgs(std::string_view text) {
    std::vector<std::string> args;
    while (true) {
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const auto stop = std::min(text.find_first_of(" \t"), text.size());
        args.emplace_back(text.substr(0, stop));
        text.remove_prefix(stop);
    }
    return args;
}

}  // namespace

std::vector<std::string_view> linePieces(std::string_view line, int length) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    int chars = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool leadByte = (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        if (!leadByte) continue;
        if (chars == length) {
            pieces.push_back(line.substr(start, i - start));
            start = i;
            chars = 0;
        }
        ++chars;
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

reportDestinations destinationsOf(std::span<const unsigned short> options) {
    if (options.size() <= destFile) return {};
    return {options[destScreen] != 0, options[destPrinter] != 0, options[destFile] != 0};
}

reportScreenHandler setReportScreenHandler(reportScreenHandler handler) {
    return std::exchange(screenHandlerSlot(), std::move(handler));
}

printerOpener setPrinterOpener(printerOpener opener) {
    return std::exchange(printerOpenerSlot(), std::move(opener));
}

printCancelCheck setPrintCancelCheck(printCancelCheck check) {
    return std::exchange(cancelCheckSlot(), std::move(check));
}

std::chrono::milliseconds printerTimeout() {
    constexpr std::chrono::milliseconds standard(60 * 1000);
    const char* setting = std::getenv("HOOPTALLY_PRINTER_TIMEOUT");
    if (setting == nullptr) return standard;
    const std::string_view text(setting);
    double seconds = 0;
    if (!parseDecimal(text, seconds) || !std::isfinite(seconds) || seconds <= 0) return standard;
    // A day is more than any printer needs and keeps the sum with the clock
    // far from overflowing.
    return std::chrono::milliseconds(static_cast<long long>(roundUp(std::min(seconds, 86400.0) * 1000)));
}

std::unique_ptr<printerPort> openConfiguredPrinter() {
    const printerClock::time_point deadline = printerClock::now() + printerTimeout();
    const char* setting = std::getenv("HOOPTALLY_PRINTER");
    if (setting == nullptr || *setting == '\0') return commandPrinter::start({"lp"}, deadline);
    const std::string_view printer(setting);
    if (printer.front() == '|') return commandPrinter::start(splitArgs(printer.substr(1)), deadline);
    // Non-blocking: a FIFO nobody reads fails at once instead of waiting for
    // ever, and a device that takes no more is waited for only until the
    // deadline.
    const int fd = ::open(setting, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return nullptr;
    return std::make_unique<pathPrinter>(fd, deadline);
}

namespace {

void printInto(const std::filesystem::path& fileName, noticeList& notices) {
    std::string text;
    if (!fileOps().readFile(fileName, text)) {
        notices.tell(printReadMessage, fileName);
        return;
    }
    std::istringstream in(std::move(text));
    printing() = {std::chrono::steady_clock::now(), false};
    const printerOpener opener = printerOpenerSlot();
    std::unique_ptr<printerPort> printer = opener ? opener() : nullptr;
    if (!printer) {
        notices.tell(printerMessage, {});
        return;
    }
    bool sent = true;
    std::string line;
    while (sent && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (std::string_view piece : linePieces(line, printPieceLength)) {
            std::string bytes(piece);
            bytes += "\n\r";
            sent = printer->write(bytes);
            if (!sent) break;
        }
    }
    if (sent) sent = printer->write("\f");
    const bool finished = printer->finish();
    if (!sent || !finished) notices.tell(printerMessage, {});
}

}  // namespace

opResult printFile(const std::filesystem::path& fileName, const noticePresenter& present) {
    noticeList notices(present);
    printInto(fileName, notices);
    return notices.result(opResult::outcome::done);
}

void writeChar(std::ostream& out, unsigned short count, char c) {
    for (unsigned short i = 0; i < count; ++i) out.put(c);
}

opResult deliverReport(const reportDestinations& dest, const std::filesystem::path& teamDir,
                       const std::string& title, const std::string& reportFileName,
                       const reportBodyWriter& writeReport, const noticePresenter& present) {
    noticeList notices(present);
    // A full disk lets the file be made and then fails the writing: the
    // next place is tried then too, not only when no file could be made.
    std::ostringstream text;
    std::optional<std::filesystem::path> temp;
    std::unique_ptr<tempFileRemover> remover;
    bool made = false;
    for (const std::filesystem::path& dir : tempReportDirs(teamDir)) {
        const std::optional<std::filesystem::path> candidate = makeTempIn(dir);
        if (!candidate) continue;
        remover = std::make_unique<tempFileRemover>(*candidate);
        if (!made) writeReport(text);
        made = true;
        if (writeWholeFile(*candidate, text.view())) {
            temp = candidate;
            break;
        }
        remover.reset();
    }
    if (!temp) {
        notices.tell(made ? tempCreateMessage : noTempNameMessage, teamDir);
        return notices.result(opResult::outcome::failed);
    }
    if (dest.printer) printInto(*temp, notices);
    if (dest.screen) {
        const reportScreenHandler handler = screenHandlerSlot();
        if (handler) handler(title, *temp);
    }
    if (dest.file && !reportFileName.empty()) copyReport(*temp, reportFileName, notices);
    return notices.result(opResult::outcome::done);
}
