// The terminal backend on a pseudo-terminal: it must leave the terminal as it
// found it however the program ends.
#include "tui/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/signalCleanup.h"
#include "tui/keys.h"

namespace {

enum class Ending { Normal, Terminated, Interrupted, HungUp, Crashed, Aborted };

struct Outcome {
    bool ran = false;
    std::string output;
    int status = 0;
    termios after{};
};

// `registered`, when given, is a file the child has registered for removal
// should a signal end it; `group`, a process group it has registered to be
// ended then.
Outcome runOnPty(Ending ending, const std::string& registered = "", pid_t group = 0) {
    Outcome o;
    int master = -1;
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
    if (pid == 0) {
        setenv("TERM", "xterm", 1);
        {
            std::unique_ptr<TScreen> screen = createTerminalScreen();
            screen->flush();
            std::unique_ptr<removedOnSignal> keep;
            if (!registered.empty()) keep = std::make_unique<removedOnSignal>(registered);
            std::unique_ptr<groupEndedOnSignal> end;
            if (group > 0) end = std::make_unique<groupEndedOnSignal>(group);
            if (ending == Ending::Terminated) raise(SIGTERM);
            if (ending == Ending::Interrupted) raise(SIGINT);
            if (ending == Ending::HungUp) raise(SIGHUP);
            if (ending == Ending::Crashed) raise(SIGSEGV);
            if (ending == Ending::Aborted) std::abort();  // a failed check, an exception nobody caught
        }
        _exit(0);
    }
    if (pid < 0) return o;
    o.ran = true;
    char buf[4096];
    for (;;) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        o.output.append(buf, static_cast<std::size_t>(n));
    }
    waitpid(pid, &o.status, 0);
    tcgetattr(master, &o.after);
    close(master);
    return o;
}

TEST(TerminalTest, MouseReportingAndTheTerminalModeAreUndoneOnEveryEnding) {
    struct Case {
        const char* name;
        Ending ending;
        int signal;  // 0: a normal exit
    };
    const Case cases[] = {
        {"normal exit", Ending::Normal, 0},
        {"SIGTERM", Ending::Terminated, SIGTERM},
        {"SIGINT", Ending::Interrupted, SIGINT},
        {"SIGHUP", Ending::HungUp, SIGHUP},
#if !defined(__SANITIZE_ADDRESS__)
        {"crash", Ending::Crashed, SIGSEGV},
#endif
        {"abort", Ending::Aborted, SIGABRT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = runOnPty(c.ending);
        if (!o.ran) GTEST_SKIP() << "no pseudo-terminal here";
        std::size_t on = o.output.find("\033[?1002h\033[?1006h");
        ASSERT_NE(on, std::string::npos);
        EXPECT_NE(o.output.find("\033[?1006l\033[?1002l", on), std::string::npos);
        // The keypad's application mode (xterm's sequences) is left too, or
        // the shell would get other codes for the arrow keys.
        std::size_t keypad = o.output.find("\033[?1h\033=");
        ASSERT_NE(keypad, std::string::npos);
        EXPECT_NE(o.output.find("\033[?1l\033>", keypad), std::string::npos);
        if (c.signal == 0) {
            ASSERT_TRUE(WIFEXITED(o.status));
            EXPECT_EQ(WEXITSTATUS(o.status), 0);
        } else {
            ASSERT_TRUE(WIFSIGNALED(o.status));
            EXPECT_EQ(WTERMSIG(o.status), c.signal);  // the signal still ends the program
        }
        EXPECT_TRUE(o.after.c_lflag & ICANON);
        EXPECT_TRUE(o.after.c_lflag & ECHO);
    }
}

TEST(TerminalTest, AnEndingSignalRemovesTheFilesRegisteredForIt) {
    // The temporary report file, while an error box waited for the user and
    // the terminal was closed, once stayed behind.
    char dir[] = "/tmp/hooptally-signal-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const Ending ending : {Ending::HungUp, Ending::Terminated, Ending::Interrupted, Ending::Aborted}) {
        const std::string file = std::string(dir) + "/TMPabcdef";
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        Outcome o = runOnPty(ending, file);
        if (!o.ran) GTEST_SKIP() << "no pseudo-terminal here";
        EXPECT_TRUE(WIFSIGNALED(o.status));
        EXPECT_NE(::access(file.c_str(), F_OK), 0) << static_cast<int>(ending);
        ::unlink(file.c_str());
    }
    ::rmdir(dir);
}

TEST(TerminalTest, AnEndingSignalEndsTheProcessGroupsRegisteredForIt) {
    // A printer command, a process group of its own that the closed
    // terminal's SIGHUP never reaches, went on running after the program.
    for (const Ending ending : {Ending::HungUp, Ending::Terminated, Ending::Interrupted, Ending::Aborted}) {
        SCOPED_TRACE(static_cast<int>(ending));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t command = ::fork();
        ASSERT_GE(command, 0);
        if (command == 0) {
            ::setpgid(0, 0);
            // One more process in the group, as a spooler client starts.
            const pid_t started = ::fork();
            if (started == 0) {
                for (;;) ::pause();
            }
            [[maybe_unused]] const ssize_t said = ::write(ready[1], &started, sizeof started);
            for (;;) ::pause();
        }
        ::setpgid(command, command);
        ::close(ready[1]);
        pid_t started = 0;
        ASSERT_EQ(::read(ready[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
        ::close(ready[0]);
        Outcome o = runOnPty(ending, "", command);
        if (!o.ran) {
            ::kill(-command, SIGKILL);
            ::waitpid(command, nullptr, 0);
            GTEST_SKIP() << "no pseudo-terminal here";
        }
        EXPECT_TRUE(WIFSIGNALED(o.status));
        int status = 0;
        ASSERT_EQ(::waitpid(command, &status, 0), command);
        EXPECT_TRUE(WIFSIGNALED(status));
        // What the command started is ended too (at most a zombie that
        // whoever inherited it has yet to reap).
        bool gone = false;
        for (int i = 0; i < 100 && !gone; ++i) {
            std::FILE* stat = std::fopen(("/proc/" + std::to_string(started) + "/stat").c_str(), "r");
            char text[512] = {};
            if (stat != nullptr) {
                [[maybe_unused]] const std::size_t got = std::fread(text, 1, sizeof text - 1, stat);
                std::fclose(stat);
            }
            const char* paren = std::strrchr(text, ')');
            gone = stat == nullptr || (paren != nullptr && std::strncmp(paren, ") Z ", 4) == 0);
            if (!gone) ::usleep(20000);
        }
        EXPECT_TRUE(gone);
        if (!gone) ::kill(-command, SIGKILL);
    }
}

// A child on a pseudo-terminal of its own, with a pipe on which it reports
// what it saw, line by line. The test reads the terminal output and the
// reports as they come, types, and changes the terminal's size.
class PtyChild {
public:
    using Body = std::function<int(int report)>;

    ~PtyChild() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        if (report_ >= 0) close(report_);
    }

    // Runs body in the child (its result is the exit status) with the
    // environment variables given (a null value unsets one).
    bool start(int cols, int rows, std::vector<std::pair<const char*, const char*>> env, Body body) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return false;
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        pid_ = forkpty(&master_, nullptr, nullptr, &ws);
        if (pid_ == 0) {
            close(pipeFds[0]);
            setenv("TERM", "xterm", 1);
            for (const auto& [name, value] : env) {
                if (value == nullptr)
                    unsetenv(name);
                else
                    setenv(name, value, 1);
            }
            int status = 4;
            try {
                status = body(pipeFds[1]);
            } catch (...) {
            }
            _exit(status);
        }
        close(pipeFds[1]);
        report_ = pipeFds[0];
        return pid_ > 0;
    }

    // Reads until `line` is reported (after what was read before).
    bool waitReport(const std::string& line, int ms = 5000) {
        return pump(ms, [&] {
            std::size_t at = reports_.find(line + "\n", reportPos_);
            if (at == std::string::npos) return false;
            reportPos_ = at + line.size() + 1;
            return true;
        });
    }
    // Reads until the terminal output shows `text` (after what was seen).
    bool waitOutput(const std::string& text, int ms = 5000) {
        return pump(ms, [&] {
            std::size_t at = output_.find(text, outputPos_);
            if (at == std::string::npos) return false;
            outputPos_ = at + text.size();
            return true;
        });
    }
    // Lets time pass, reading what comes meanwhile.
    void pause(int ms) {
        pump(ms, [] { return false; });
    }
    // The output since the last mark, and a new mark at its end.
    std::string outputSinceMark() {
        std::string s = output_.substr(mark_);
        mark_ = output_.size();
        return s;
    }
    void mark() { mark_ = outputPos_ = output_.size(); }

    void type(const std::string& bytes) {
        [[maybe_unused]] ssize_t w = write(master_, bytes.data(), bytes.size());
    }
    // Waits until the child has read everything typed so far.
    bool waitInputTaken(int ms = 5000) {
        const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY);
        if (slave < 0) return false;
        auto pending = [&] {
            int n = 0;
            return ioctl(slave, FIONREAD, &n) == 0 ? n : -1;
        };
        // The bytes reach the child's side a moment after they are written;
        // a quick child has taken them by then.
        pump(200, [&] { return pending() > 0; });
        const bool taken = pump(ms, [&] { return pending() == 0; });
        // An open slave would keep the end of the child from showing.
        close(slave);
        return taken;
    }
    // Closes the terminal's other side, as a terminal window that goes away.
    void hangUp() {
        close(master_);
        master_ = -1;
        masterClosed_ = true;
    }
    void setSize(int cols, int rows) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(rows);
        ws.ws_col = static_cast<unsigned short>(cols);
        ioctl(master_, TIOCSWINSZ, &ws);
    }
    // Waits for the child to end; its wait status.
    int finish(int ms = 5000) {
        pump(ms, [] { return false; });
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    termios modes() const {
        termios t{};
        tcgetattr(master_, &t);
        return t;
    }
    const std::string& output() const { return output_; }

private:
    // Reads both channels until done() or the time is up or both are closed.
    bool pump(int ms, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            if (done()) return true;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0 || (masterClosed_ && reportClosed_)) return false;
            pollfd fds[2] = {{masterClosed_ ? -1 : master_, POLLIN, 0},
                             {reportClosed_ ? -1 : report_, POLLIN, 0}};
            // In slices: some conditions change without anything to read.
            if (poll(fds, 2, static_cast<int>(std::min<long long>(left, 20))) <= 0) continue;
            char buf[4096];
            if (fds[0].revents) {
                ssize_t n = read(master_, buf, sizeof buf);
                if (n > 0)
                    output_.append(buf, static_cast<std::size_t>(n));
                else
                    masterClosed_ = true;
            }
            if (fds[1].revents) {
                ssize_t n = read(report_, buf, sizeof buf);
                if (n > 0)
                    reports_.append(buf, static_cast<std::size_t>(n));
                else
                    reportClosed_ = true;
            }
        }
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int report_ = -1;
    bool masterClosed_ = false;
    bool reportClosed_ = false;
    std::string output_;
    std::string reports_;
    std::size_t outputPos_ = 0;
    std::size_t reportPos_ = 0;
    std::size_t mark_ = 0;
};

void report(int fd, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] ssize_t w = write(fd, text.data(), text.size());
}

void showText(TScreen& screen, int x, int y, std::u32string_view text, unsigned char attr = 0x07) {
    for (char32_t c : text) screen.put(x++, y, TCell{c, attr});
}

// A small program on the terminal: shows "READY", then reports each key
// (its code, and the character of a printable one), each mouse press and
// each new size, until 'q' (status 0) or three seconds without input
// (status 3).
int echoProgram(int reportFd) {
    std::unique_ptr<TScreen> screen = createTerminalScreen();
    showText(*screen, 2, 3, U"READY");
    screen->flush();
    report(reportFd, "started");
    for (;;) {
        TEvent e;
        screen->getEvent(e, 3000);
        if (screen->takeResize()) {
            showText(*screen, 2, 3, U"READY");
            screen->flush();
            report(reportFd,
                   "size " + std::to_string(screen->width()) + "x" + std::to_string(screen->height()));
            continue;
        }
        if (e.what == evNothing) return 3;
        if (e.what == evKeyDown) {
            if (e.keyDown.keyCode == kbCharKey && e.keyDown.charCode == U'q') return 0;
            std::string line = "key " + std::to_string(e.keyDown.keyCode);
            if (e.keyDown.keyCode == kbCharKey)
                line += ' ' + std::string(1, static_cast<char>(e.keyDown.charCode));
            report(reportFd, line);
        } else if (e.what == evMouseDown) {
            report(reportFd,
                   "press " + std::to_string(e.mouse.where.x) + "," + std::to_string(e.mouse.where.y));
        }
    }
}

// Reports each key until the input ends; then reads once more: 5 when the
// end of input came again at once, 6 otherwise. The hang-up reaches it as
// the end of its input only (SIGHUP ignored), as it reaches a program whose
// terminal is not its controlling one; a read that spun instead of ending
// is ended by the alarm.
int hangUpProgram(int reportFd) {
    std::unique_ptr<TScreen> screen = createTerminalScreen();
    signal(SIGHUP, SIG_IGN);
    alarm(10);
    report(reportFd, "started");
    for (;;) {
        TEvent e;
        screen->getEvent(e, -1);
        if (e.what == evKeyDown) report(reportFd, "key");
        if (e.what == evInputEnd) {
            TEvent again;
            screen->getEvent(again, -1);
            return again.what == evInputEnd ? 5 : 6;
        }
    }
}

TEST(TerminalTest, AHangUpIsTheEndOfInputAfterWhatWasTyped) {
    PtyChild child;
    if (!child.start(80, 25, {}, hangUpProgram)) GTEST_SKIP() << "no pseudo-terminal here";
    ASSERT_TRUE(child.waitReport("started"));
    child.type("x");
    ASSERT_TRUE(child.waitReport("key"));
    child.hangUp();
    const int status = child.finish(15000);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 5);
}

const char* const tooSmall = "The screen needs at least 80 columns and 25 lines.";

TEST(TerminalTest, ATooSmallTerminalShowsANoticeUntilItIsLargeEnough) {
    PtyChild child;
    if (!child.start(60, 20, {}, echoProgram)) GTEST_SKIP() << "no pseudo-terminal here";
    ASSERT_TRUE(child.waitReport("started"));
    EXPECT_TRUE(child.waitOutput(tooSmall));
    EXPECT_EQ(child.output().find("READY"), std::string::npos);
    // Keys typed meanwhile go nowhere: 'q' does not end the program.
    child.type("q");
    ASSERT_TRUE(child.waitInputTaken());
    child.setSize(80, 25);
    EXPECT_TRUE(child.waitReport("size 80x25"));
    EXPECT_TRUE(child.waitOutput("READY"));

    struct Step {
        int cols, rows;
        const char* shows;  // the notice, or the report of the new size
    };
    const Step steps[] = {
        {79, 25, nullptr},
        {100, 30, "size 100x30"},
        {100, 24, nullptr},
        {120, 40, "size 120x40"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.cols) + "x" + std::to_string(s.rows));
        child.mark();
        child.setSize(s.cols, s.rows);
        if (s.shows == nullptr) {
            EXPECT_TRUE(child.waitOutput(tooSmall));
        } else {
            EXPECT_TRUE(child.waitReport(s.shows));
            EXPECT_TRUE(child.waitOutput("READY"));
        }
    }
    child.type("q");
    const int status = child.finish();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TerminalTest, KeysAndMouseReportsFromTheTerminal) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // sent one after the other, 200 ms apart
        std::vector<std::string> reports;
    };
    const std::string altX = "key " + std::to_string(kbAltX);
    const std::string esc = "key " + std::to_string(kbEsc);
    const std::string x = "key " + std::to_string(kbCharKey) + " x";
    const std::vector<Case> cases = {
        {"ESC and a letter at once is Alt+letter", {"\033x"}, {altX}},
        {"a lone ESC is Esc after the short delay", {"\033"}, {esc}},
        {"ESC, a pause, then a letter are two keys", {"\033", "x"}, {esc, x}},
        {"an xterm mouse report", {"\033[<0;5;3M\033[<0;5;3m"}, {"press 4,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyChild child;
        if (!child.start(80, 25, {}, echoProgram)) GTEST_SKIP() << "no pseudo-terminal here";
        ASSERT_TRUE(child.waitReport("started"));
        for (const std::string& bytes : c.typed) {
            child.type(bytes);
            child.pause(200);
        }
        for (const std::string& r : c.reports) EXPECT_TRUE(child.waitReport(r)) << r;
        child.type("q");
        const int status = child.finish();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

// Ctrl-Z stops the program with the terminal put back, as a shell's job
// control expects; when the shell continues it, the program takes the
// terminal again, at the size it has now, and draws its screen anew.
TEST(TerminalTest, CtrlZSuspendsWithTheTerminalPutBackAndResumes) {
    PtyChild child;
    // The child plays the shell: the program runs in a process group of its
    // own in the foreground (a stop signal is ignored in a group without a
    // shell).
    const bool started = child.start(80, 25, {}, [](int reportFd) {
        int go[2];
        if (pipe(go) != 0) return 5;
        const pid_t program = fork();
        if (program == 0) {
            close(go[1]);
            char c;
            [[maybe_unused]] ssize_t r = read(go[0], &c, 1);
            _exit(echoProgram(reportFd));
        }
        setpgid(program, program);
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(STDIN_FILENO, program);
        close(go[0]);
        close(go[1]);
        int status = 0;
        for (;;) {
            if (waitpid(program, &status, WUNTRACED) < 0) return 6;
            if (!WIFSTOPPED(status)) break;
            // As a shell does: it takes the terminal, which the user makes
            // larger meanwhile (the stopped job gets no word of it), and
            // gives it back with the job continued.
            tcsetpgrp(STDIN_FILENO, getpgrp());
            termios t{};
            tcgetattr(STDIN_FILENO, &t);
            report(reportFd, std::string("stopped") + ((t.c_lflag & ICANON) ? " icanon" : "") +
                                 ((t.c_lflag & ECHO) ? " echo" : ""));
            winsize ws{};
            ws.ws_row = 30;
            ws.ws_col = 100;
            ioctl(STDIN_FILENO, TIOCSWINSZ, &ws);
            tcsetpgrp(STDIN_FILENO, program);
            kill(program, SIGCONT);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 7;
    });
    if (!started) GTEST_SKIP() << "no pseudo-terminal here";
    ASSERT_TRUE(child.waitReport("started"));
    ASSERT_TRUE(child.waitOutput("READY"));
    child.mark();
    child.type("\x1a");
    EXPECT_TRUE(child.waitReport("stopped icanon echo"));
    EXPECT_TRUE(child.waitReport("size 100x30")) << "the size is read again on resuming";
    child.waitOutput("\033[?1002h", 2000);  // mouse reporting on again
    EXPECT_TRUE(child.waitOutput("READY")) << "drawn anew";
    const std::string around = child.outputSinceMark();
    const std::size_t off = around.find("\033[?1006l\033[?1002l");
    EXPECT_NE(off, std::string::npos) << "mouse reporting off while stopped";
    EXPECT_NE(around.find("\033[?1002h\033[?1006h", off == std::string::npos ? 0 : off), std::string::npos);
    const std::size_t keypadOff = around.find("\033[?1l\033>");
    EXPECT_NE(keypadOff, std::string::npos) << "the keypad's application mode left while stopped";
    EXPECT_NE(around.find("\033[?1h\033=", keypadOff == std::string::npos ? 0 : keypadOff),
              std::string::npos);
    // One key without a line end reaches it: the raw mode is back.
    child.type("q");
    const int status = child.finish();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Whether the output sets a colour as xterm takes it: a foreground or
// background of the 8 or 16 colours, or of the 256 (SGR 38;5 and 48;5).
bool setsAColour(const std::string& out) {
    for (std::size_t at = out.find("\033["); at != std::string::npos; at = out.find("\033[", at + 1)) {
        const std::size_t end = out.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || out[end] != 'm') continue;
        std::vector<int> params;
        std::size_t i = at + 2;
        while (i < end) {
            const std::size_t semi = std::min(out.find(';', i), end);
            params.push_back(std::atoi(out.substr(i, semi - i).c_str()));
            i = semi + 1;
        }
        for (std::size_t k = 0; k < params.size(); ++k) {
            const int p = params[k];
            if ((p >= 30 && p <= 37) || (p >= 40 && p <= 47) || (p >= 90 && p <= 97) ||
                (p >= 100 && p <= 107))
                return true;
            if ((p == 38 || p == 48) && k + 1 < params.size() && params[k + 1] == 5) return true;
        }
    }
    return false;
}

// Draws a few drawing characters and reports nothing; ends at once.
int drawAndEnd(int) {
    std::unique_ptr<TScreen> screen = createTerminalScreen();
    showText(*screen, 2, 3, U"[\u2554\u2550\u2557\u2591\u25a0\u25ba\u2022]", 0x1E);
    screen->flush();
    return 0;
}

TEST(TerminalTest, LocaleChoosesTheCharactersAndNoColorTheColours) {
    struct Case {
        const char* name;
        const char* locale;
        const char* noColor;
        std::string shows;
        bool highBytes;  // anything outside ASCII in the output
        bool colours;
    };
    const std::vector<Case> cases = {
        {"UTF-8 in colour", "C.UTF-8", nullptr, "[\u2554\u2550\u2557\u2591\u25a0\u25ba\u2022]", true, true},
        {"plain locale", "C", nullptr, "[+=+.*>*]", false, true},
        {"NO_COLOR set", "C.UTF-8", "1", "[\u2554\u2550\u2557\u2591\u25a0\u25ba\u2022]", true, false},
        {"NO_COLOR empty", "C.UTF-8", "", "[\u2554\u2550\u2557\u2591\u25a0\u25ba\u2022]", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyChild child;
        const bool started = child.start(
            80, 25,
            {{"LC_ALL", c.locale}, {"LANG", c.locale}, {"NO_COLOR", c.noColor}, {"TERM", "xterm-256color"}},
            drawAndEnd);
        if (!started) GTEST_SKIP() << "no pseudo-terminal here";
        const int status = child.finish();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::string& out = child.output();
        EXPECT_NE(out.find(c.shows), std::string::npos);
        bool high = false;
        for (unsigned char b : out) high = high || b >= 0x80;
        EXPECT_EQ(high, c.highBytes);
        EXPECT_EQ(setsAColour(out), c.colours);
    }
}

// The colours and boldness the output has set where `text` first appears, as
// xterm takes the SGR sequences before it; -1 is the terminal's own colour.
struct ShownColour {
    bool found = false;
    int fg = -1;
    int bg = -1;
    bool bold = false;
};

ShownColour colourOf(const std::string& out, const std::string& text) {
    ShownColour c;
    const std::size_t shown = out.find(text);
    if (shown == std::string::npos) return c;
    c.found = true;
    for (std::size_t at = out.find("\033["); at < shown; at = out.find("\033[", at + 1)) {
        const std::size_t end = out.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || out[end] != 'm') continue;
        std::vector<int> params;
        for (std::size_t i = at + 2; i <= end;) {
            const std::size_t semi = std::min(out.find(';', i), end);
            params.push_back(std::atoi(out.substr(i, semi - i).c_str()));
            i = semi + 1;
        }
        for (std::size_t k = 0; k < params.size(); ++k) {
            const int p = params[k];
            if (p == 0) c = ShownColour{true};
            if (p == 1) c.bold = true;
            if (p == 22) c.bold = false;
            if (p >= 30 && p <= 37) c.fg = p - 30;
            if (p >= 90 && p <= 97) c.fg = p - 90 + 8;
            if (p == 39) c.fg = -1;
            if (p >= 40 && p <= 47) c.bg = p - 40;
            if (p >= 100 && p <= 107) c.bg = p - 100 + 8;
            if (p == 49) c.bg = -1;
            if ((p == 38 || p == 48) && k + 2 < params.size() && params[k + 1] == 5) {
                (p == 38 ? c.fg : c.bg) = params[k + 2];
                k += 2;
            }
        }
    }
    return c;
}

// Each sample attribute on a row of its own, named by its hex digits.
const unsigned char colourSamples[] = {0x1E, 0x07, 0x70, 0x7F, 0x08, 0x4F, 0xF1, 0x00};

int drawColourSamples(int) {
    std::unique_ptr<TScreen> screen = createTerminalScreen();
    static const char digits[] = "0123456789ABCDEF";
    int y = 1;
    for (unsigned char attr : colourSamples) {
        const std::u32string name = {U'<', char32_t(digits[attr >> 4]), char32_t(digits[attr & 15]), U'>'};
        showText(*screen, 2, y++, name, attr);
    }
    screen->flush();
    return 0;
}

// xterm's description has 8 colours and 64 pairs, one short of a pair for
// each of the 64 combinations (pair 0 is fixed): the colours still show, the
// bright foregrounds in bold. A terminal with 256 colours shows all 16.
TEST(TerminalTest, ColoursShowOnXtermAsOnTerminalsWithMore) {
    // In the terminal's numbering (ANSI: 1 red, 4 blue); fg, bg, bold.
    struct Shown {
        int fg, bg;
        bool bold;
    };
    struct Case {
        const char* term;
        const char* noColor;       // null: unset
        std::vector<Shown> shown;  // one for each of colourSamples
    };
    const std::vector<Case> cases = {
        {"xterm",
         nullptr,
         {{3, 4, true},
          {7, 0, false},
          {0, 7, false},
          {7, 7, true},
          {0, 0, true},  // a shadow: bold black, the terminal's dark gray
          {7, 1, true},
          {4, 7, false},
          {0, 0, false}}},
        {"xterm-256color",
         nullptr,
         {{11, 4, false},
          {7, 0, false},
          {0, 7, false},
          {15, 7, false},
          {8, 0, false},
          {15, 1, false},
          {4, 7, false},
          {0, 0, false}}},
        // Black and white: the terminal's own colours, bright text in bold.
        {"xterm",
         "1",
         {{-1, -1, true},
          {-1, -1, false},
          {-1, -1, false},
          {-1, -1, true},
          {-1, -1, false},
          {-1, -1, true},
          {-1, -1, false},
          {-1, -1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + (c.noColor != nullptr ? " with NO_COLOR" : ""));
        PtyChild child;
        const bool started = child.start(
            80, 25, {{"LC_ALL", "C.UTF-8"}, {"NO_COLOR", c.noColor}, {"TERM", c.term}}, drawColourSamples);
        if (!started) GTEST_SKIP() << "no pseudo-terminal here";
        const int status = child.finish();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        ASSERT_EQ(c.shown.size(), std::size(colourSamples));
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            static const char digits[] = "0123456789ABCDEF";
            const std::string name = {'<', digits[colourSamples[i] >> 4], digits[colourSamples[i] & 15], '>'};
            SCOPED_TRACE(name);
            const ShownColour got = colourOf(child.output(), name);
            ASSERT_TRUE(got.found);
            EXPECT_EQ(got.fg, c.shown[i].fg);
            EXPECT_EQ(got.bg, c.shown[i].bg);
            EXPECT_EQ(got.bold, c.shown[i].bold);
        }
    }
}

// Pair 0 is black on black in xterm's colours: the notice takes its own pair.
TEST(TerminalTest, TheTooSmallNoticeIsReadableInColour) {
    for (const char* term : {"xterm", "xterm-256color"}) {
        SCOPED_TRACE(term);
        PtyChild child;
        if (!child.start(60, 20, {{"TERM", term}}, echoProgram)) GTEST_SKIP() << "no pseudo-terminal here";
        ASSERT_TRUE(child.waitOutput(tooSmall));
        const ShownColour got = colourOf(child.output(), tooSmall);
        EXPECT_EQ(got.fg, 7);
        EXPECT_EQ(got.bg, 0);
        EXPECT_FALSE(got.bold);
    }
}

}  // namespace
