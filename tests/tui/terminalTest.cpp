// The terminal backend on a pseudo-terminal: it must leave the terminal as it
// found it however the program ends.
#include "tui/terminal.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

enum class Ending { Normal, Terminated, Crashed };

struct Outcome {
    bool ran = false;
    std::string output;
    int status = 0;
    termios after{};
};

Outcome runOnPty(Ending ending) {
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
            if (ending == Ending::Terminated) raise(SIGTERM);
            if (ending == Ending::Crashed) raise(SIGSEGV);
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
#if !defined(__SANITIZE_ADDRESS__)
        {"crash", Ending::Crashed, SIGSEGV},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = runOnPty(c.ending);
        if (!o.ran) GTEST_SKIP() << "no pseudo-terminal here";
        std::size_t on = o.output.find("\033[?1002h\033[?1006h");
        ASSERT_NE(on, std::string::npos);
        EXPECT_NE(o.output.find("\033[?1006l\033[?1002l", on), std::string::npos);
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

}  // namespace
