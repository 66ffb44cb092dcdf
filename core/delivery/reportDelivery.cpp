#include "core/delivery/reportDelivery.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "base/fileOps.h"
#include "base/notice.h"
#include "base/signalCleanup.h"
#include "base/storageResult.h"

namespace {

const char* const noTempNameMessage = "Unable to create report.  Check the disk or directory.";
const char* const tempCreateMessage = "Unable to create report.  Check the disk.";
const char* const printReadMessage = "Unable to print report.  Check the disk.";
const char* const printerMessage = "Unable to print report.  Check the printer.";
const char* const fileCopyMessage = "Unable to write report to a disk file.  Check the disk.";

// The longest piece of a line the printer gets at once, in characters.
constexpr int printPieceLength = 81;

void showError(const char* text) { messageBox(text, mfError | mfOKButton); }

reportScreenHandler& screenHandlerSlot() {
    static reportScreenHandler handler;
    return handler;
}

printerOpener& printerOpenerSlot() {
    static printerOpener opener = openConfiguredPrinter;
    return opener;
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
void copyReport(const std::filesystem::path& from, const std::string& to) {
    std::string bytes;
    if (!fileOps().readFile(from, bytes) || !writeWholeFile(to, bytes)) {
        showError(fileCopyMessage);
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A device or file, opened for appending.
class pathPrinter : public printerPort {
public:
    explicit pathPrinter(int fd) : fd_(fd) {}
    ~pathPrinter() override {
        if (fd_ >= 0) ::close(fd_);
    }
    bool write(std::string_view bytes) override { return writeAll(fd_, bytes); }
    bool finish() override {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) == 0;
    }

private:
    int fd_;
};

// A command started without a shell; the bytes go to its standard input,
// its own output is discarded so it cannot disturb the screen.
class commandPrinter : public printerPort {
public:
    static std::unique_ptr<printerPort> start(const std::vector<std::string>& args);
    ~commandPrinter() override { finish(); }
    bool write(std::string_view bytes) override { return writeAll(input_, bytes); }
    bool finish() override;

private:
    commandPrinter(pid_t child, int input, struct sigaction oldPipeAction)
        : child_(child), input_(input), oldPipeAction_(oldPipeAction) {}

    pid_t child_;
    int input_;
    // A command that ends early must give a failed write, not end the program.
    struct sigaction oldPipeAction_;
};

std::unique_ptr<printerPort> commandPrinter::start(const std::vector<std::string>& args) {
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
    const pid_t child = ::fork();
    if (child < 0) {
        for (int fd : {data[0], data[1], status[0], status[1]}) ::close(fd);
        return nullptr;
    }
    if (child == 0) {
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
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction old {};
    ::sigaction(SIGPIPE, &ignore, &old);
    return std::unique_ptr<printerPort>(new commandPrinter(child, data[1], old));
}

bool commandPrinter::finish() {
    if (child_ < 0) return false;
    ::close(input_);
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(child_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    child_ = -1;
    ::sigaction(SIGPIPE, &oldPipeAction_, nullptr);
    return waited >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

std::unique_ptr<printerPort> openConfiguredPrinter() {
    const char* setting = std::getenv("HOOPTALLY_PRINTER");
    if (setting == nullptr || *setting == '\0') return commandPrinter::start({"lp"});
    const std::string_view printer(setting);
    if (printer.front() == '|') return commandPrinter::start(splitArgs(printer.substr(1)));
    const int fd = ::open(setting, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    return std::make_unique<pathPrinter>(fd);
}

void printFile(const std::filesystem::path& fileName) {
    std::string text;
    if (!fileOps().readFile(fileName, text)) {
        showError(printReadMessage);
        return;
    }
    std::istringstream in(std::move(text));
    const printerOpener opener = printerOpenerSlot();
    std::unique_ptr<printerPort> printer = opener ? opener() : nullptr;
    if (!printer) {
        showError(printerMessage);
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
    if (!sent || !finished) showError(printerMessage);
}

void writeChar(std::ostream& out, unsigned short count, char c) {
    for (unsigned short i = 0; i < count; ++i) out.put(c);
}

int deliverReport(const reportDestinations& dest, const std::filesystem::path& teamDir,
                  const std::string& title, const std::string& reportFileName,
                  const reportBodyWriter& writeReport) {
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
        showError(made ? tempCreateMessage : noTempNameMessage);
        return storageFailed;
    }
    if (dest.printer) printFile(*temp);
    if (dest.screen) {
        const reportScreenHandler handler = screenHandlerSlot();
        if (handler) handler(title, *temp);
    }
    if (dest.file && !reportFileName.empty()) copyReport(*temp, reportFileName);
    return storageDone;
}
