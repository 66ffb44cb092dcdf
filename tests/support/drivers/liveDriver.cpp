// The live screen in a process of its own, for the test that kills it at
// random moments while a game is typed:
//
//   ht_live_driver DIR
//       opens the game of DIR (the live fixture's season) on a headless
//       screen and types the hand-worked game key by key; after each event
//       the log has taken it prints "recorded N" (N the events in the log),
//       at the end "done", and then waits to be killed.
//
// Every line is written at once with write(2), so a kill loses none that
// was printed.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "base/notice.h"
#include "live/liveApp.h"
#include "live/liveView.h"
#include "tests/support/liveFixture.h"
#include "tests/support/liveKeys.h"
#include "tui/headless.h"

namespace {

void say(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) std::_Exit(4);
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || ::chdir(argv[1]) != 0) return 2;
    setMessageBoxHandler([](const std::string& text, unsigned short) -> unsigned short {
        std::cerr << "box: " << text << '\n';
        return cmOK;
    });
    season s(".");
    if (!s.selectTeam("Eagles").ok() || !s.selectGame("Jan 5 Lincoln HOME").ok()) return 3;
    THeadlessScreen screen;
    TLiveApp app(s, ".");
    if (!app.start("", "")) return 3;
    app.view()->onRecorded = [&](const std::vector<liveEvent>&) {
        say("recorded " + std::to_string(app.game()->events().size()));
    };
    pushLiveKeys(screen, liveFixture::handWorkedKeys());
    app.run();
    say("done");
    for (;;) ::pause();
}
