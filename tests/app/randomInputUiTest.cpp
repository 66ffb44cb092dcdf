// The whole program driven by random keys and mouse events.
//
// Each run starts the application in a scratch copy of the sample season
// (the team and game files and the help file), with message boxes answered
// by the real boxes and the printer writing into a file, and plays a long
// seeded sequence of keys, characters, clicks, drags, wheel turns and
// screen resizes. After every few steps it checks that the screen draws,
// that every team and game file still reads back to the same bytes, and
// that no temporary file is left behind. Exit ends a run early; the program
// then starts again on the rest of the sequence. A watchdog aborts when no
// step is taken for a long time (a hang).
//
// The fixed seeds below run in every test run. For a longer hunt:
//   HOOPTALLY_MONKEY_EVENTS=200000 HOOPTALLY_MONKEY_SEEDS=1-50 ./test_app_ui
//     --gtest_filter='RandomInput*'   (one command line)
// runs seeds 1 to 50 with that many steps each (HOOPTALLY_MONKEY_SEEDS also
// takes a single seed). HOOPTALLY_MONKEY_TRACE=1 prints every step as it is
// played, in the form that replayed() reads, and the screen at each check, and HOOPTALLY_MONKEY_REPLAY=file
// plays the steps of a file (one a line) instead: that is how a failing
// sequence is cut down to the short ones kept as cases below
// (HOOPTALLY_MONKEY_DAMAGE=seed damages the files as that seed does).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/programObjects.h"
#include "app/statApp.h"
#include "base/notice.h"
#include "core/games/gameFile.h"
#include "core/teams/teamFile.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"
#include "tui/headless.h"
#include "tui/keys.h"
#include "tui/msgBox.h"
#include "tui/program.h"
#include "ui/controls/fileViewer.h"
#include "ui/programSeason.h"

namespace fs = std::filesystem;

namespace {

// One step of a sequence, in a line of text:
//   key <code>            a key (code in hex)
//   char <code point>     a typed character
//   click <x> <y> [d]     left press and release; d: a double click
//   rclick <x> <y>        right press and release
//   drag <x> <y> <x> <y>  left press, moves, release
//   wheel <x> <y> <dir>   a wheel turn (1 up, 2 down)
//   resize <w> <h>        the screen takes a new size
using Step = std::string;

// A fixed generator with its own arithmetic, so that a seed gives the same
// sequence with every standard library.
class Random {
public:
    // The seed is mixed first: started at the seed itself, the sequences of
    // neighbouring seeds would be the same one shifted by a step.
    explicit Random(std::uint64_t seed) : state_(mix(seed ^ 0x6A09E667F3BCC909ull)) {}
    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return mix(state_);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

const std::vector<unsigned short> kKeys = {
    kbEnter,    kbEnter,    kbEnter,    kbEnter,     kbEsc,     kbTab,      kbTab,     kbShiftTab, kbUp,
    kbDown,     kbDown,     kbLeft,     kbRight,     kbPgUp,    kbPgDn,     kbHome,    kbEnd,      kbIns,
    kbDel,      kbBack,     kbF2,       kbF10,       kbF10,     kbF5,       kbCtrlF5,  kbAltF3,    kbF6,
    kbCtrlPgUp, kbCtrlPgDn, kbCtrlLeft, kbCtrlRight, kbShiftF1, kbCtrlBack, kbAltSpace};
// Alt with the menu bar's letters and a few others (X is drawn rarely).
const std::string kAltLetters = "TGPERHTGPERHTGPERHAOSCDNLMY";
const std::string kChars = "0123456789012345abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ /.-,'*?";

std::vector<Step> generated(std::uint64_t seed, int count) {
    Random rng(seed);
    std::vector<Step> steps;
    int w = 80;
    int h = 25;
    auto at = [&](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    auto anyPoint = [&] {
        // Often the menu bar, the status line and the middle where the
        // dialogs are; anywhere otherwise.
        const int pick = rng.below(10);
        int y = pick < 2 ? 0 : pick < 3 ? h - 1 : pick < 7 ? 3 + rng.below(std::max(1, h - 6)) : rng.below(h);
        return at(rng.below(w), y);
    };
    // Mostly plain characters; now and then one beyond ASCII: accented,
    // wide, outside the basic plane, combining.
    auto anyChar = [&] {
        static const char32_t kOthers[] = {0xE9, 0xDF, 0xD6, 0x20AC, 0x4E2D, 0xFF21, 0x1F600, 0x301, 0x2591};
        const int n = static_cast<int>(sizeof kOthers / sizeof kOthers[0]);
        const unsigned long c =
            rng.below(12) == 0
                ? static_cast<unsigned long>(kOthers[rng.below(n)])
                : static_cast<unsigned long>(static_cast<unsigned char>(
                      kChars[static_cast<std::size_t>(rng.below(static_cast<int>(kChars.size())))]));
        return "char " + std::to_string(c);
    };
    // Seeds take turns: mixed input, mostly mouse, keyboard only, long
    // typing into the fields.
    const std::uint64_t flavour = seed % 4;
    while (static_cast<int>(steps.size()) < count) {
        int kind = rng.below(1000);
        if (flavour == 1 && kind >= 60 && kind < 740 && rng.below(2) == 0) kind = 740 + rng.below(255);
        if (flavour == 2 && kind >= 740 && kind < 995) kind = 60 + rng.below(680);
        if (kind < 12) {
            // Team > Select on the first team: most commands need a team.
            steps.push_back("key " + std::to_string(getAltCode(U'T')));
            steps.push_back("key " + std::to_string(kbEnter));
            steps.push_back("key " + std::to_string(kbEnter));
        } else if (kind < 60) {
            // A menu command on purpose: a menu, a few steps down, Enter;
            // then a field or two filled in.
            steps.push_back("key " +
                            std::to_string(getAltCode(static_cast<char32_t>("TGPER"[rng.below(5)]))));
            for (int i = rng.below(5); i > 0; --i) steps.push_back("key " + std::to_string(kbDown));
            steps.push_back("key " + std::to_string(kbEnter));
            for (int i = rng.below(4); i > 0; --i) {
                for (int j = rng.below(flavour == 3 ? 40 : 4); j > 0; --j) steps.push_back(anyChar());
                steps.push_back("key " + std::to_string(rng.below(3) == 0 ? kbEnter : kbTab));
            }
            // Sometimes straight through every dialog that follows (a report's
            // options, its ratings, its lists) with Enter and Alt-O (OK where OK is
            // not the default button).
            if (rng.below(3) == 0)
                for (int i = 3 + rng.below(12); i > 0; --i)
                    steps.push_back("key " + std::to_string(rng.below(2) == 0
                                                                ? static_cast<unsigned short>(kbEnter)
                                                                : getAltCode(U'O')));
        } else if (kind < 420) {
            steps.push_back(
                "key " +
                std::to_string(kKeys[static_cast<std::size_t>(rng.below(static_cast<int>(kKeys.size())))]));
        } else if (kind < 520) {
            steps.push_back(
                "key " + std::to_string(getAltCode(static_cast<char32_t>(kAltLetters[static_cast<std::size_t>(
                             rng.below(static_cast<int>(kAltLetters.size())))]))));
        } else if (kind < 526) {
            // Help and Exit are rare: either takes the program away from
            // the commands for a long while.
            steps.push_back("key " + std::to_string(rng.below(5) == 0 ? kbAltX : kbF1));
        } else if (kind < 740) {
            steps.push_back(anyChar());
        } else if (kind < 900) {
            steps.push_back("click " + anyPoint() + (rng.below(6) == 0 ? " d" : ""));
        } else if (kind < 915) {
            steps.push_back("rclick " + anyPoint());
        } else if (kind < 950) {
            steps.push_back("drag " + anyPoint() + " " + anyPoint());
        } else if (kind < 995) {
            steps.push_back("wheel " + anyPoint() + " " + std::to_string(1 + rng.below(2)));
        } else {
            if (rng.below(3) == 0) {
                w = 80;
                h = 25;
            } else {
                w = 80 + rng.below(60);
                h = 25 + rng.below(30);
            }
            steps.push_back("resize " + at(w, h));
        }
    }
    return steps;
}

std::vector<Step> replayed(const std::string& fileName) {
    std::vector<Step> steps;
    std::ifstream in(fileName);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) steps.push_back(line);
    return steps;
}

void pushStep(THeadlessScreen& screen, const Step& step) {
    std::istringstream in(step);
    std::string kind;
    in >> kind;
    int a = 0, b = 0, c = 0, d = 0;
    if (kind == "key") {
        in >> a;
        screen.pushKey(static_cast<unsigned short>(a));
    } else if (kind == "char") {
        in >> a;
        TEvent e = TEvent::character(static_cast<char32_t>(a));
        screen.pushEvent(e);
    } else if (kind == "click") {
        std::string dbl;
        in >> a >> b >> dbl;
        screen.pushClick({a, b}, dbl == "d");
    } else if (kind == "rclick") {
        in >> a >> b;
        screen.pushMouse(evMouseDown, {a, b}, mbRightButton);
        screen.pushMouse(evMouseUp, {a, b}, mbRightButton);
    } else if (kind == "drag") {
        in >> a >> b >> c >> d;
        screen.pushDrag({a, b}, {c, d});
    } else if (kind == "wheel") {
        in >> a >> b >> c;
        screen.pushWheel({a, b}, static_cast<unsigned char>(c));
    } else if (kind == "resize") {
        in >> a >> b;
        screen.pushResize({a, b});
    } else {
        ADD_FAILURE() << "unknown step: " << step;
    }
}

// Aborts the process when no step has been taken for a long time.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void step(long index) { index_.store(index); }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        long seen = -2;
        while (!done_) {
            const long now = index_.load();
            if (now == seen) {
                std::cerr << "hang: " << what_ << ", no progress after step " << now << std::endl;
                std::abort();
            }
            seen = now;
            wake_.wait_for(lock, std::chrono::seconds(30), [this] { return done_; });
        }
    }
    std::string what_;
    std::atomic<long> index_{-1};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

class EnvSetting {
public:
    EnvSetting(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvSetting() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvSetting(const EnvSetting&) = delete;
    EnvSetting& operator=(const EnvSetting&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The first line where `read` differs from `bytes`, both shown; blanks at
// the end of a line do not count (a new game's file is written without the
// blank that a rewrite puts after the last score).
std::string firstDifference(const std::string& bytes, const std::string& read) {
    std::istringstream a(bytes), b(read);
    std::string la, lb;
    auto trimmed = [](std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
        return s;
    };
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "";
        if (!moreA || !moreB || trimmed(la) != trimmed(lb))
            return "line " + std::to_string(line) + " \"" + lb + "\" for \"" + la + "\"";
    }
}

bool envFlag(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' && std::string(v) != "0";
}

// Damages a few of the data files in `dir` the way a disk or an editor
// might: cut short, bytes changed, a huge number or a very long line put in,
// or emptied.
void damage(const fs::path& dir, std::uint64_t seed) {
    Random rng(seed);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (int n = 0; n < 4 && !files.empty(); ++n) {
        const fs::path& file = files[static_cast<std::size_t>(rng.below(static_cast<int>(files.size())))];
        std::string bytes = fileBytes(file.string());
        const std::size_t at =
            bytes.empty() ? 0 : static_cast<std::size_t>(rng.below(static_cast<int>(bytes.size())));
        switch (rng.below(5)) {
            case 0:
                bytes.resize(at);
                break;
            case 1:
                for (int i = 0; i < 6 && !bytes.empty(); ++i)
                    bytes[static_cast<std::size_t>(rng.below(static_cast<int>(bytes.size())))] =
                        static_cast<char>(rng.below(256));
                break;
            case 2:
                bytes.insert(at, "99999999999 -7 65536 ");
                break;
            case 3:
                bytes.insert(at, std::string(5000, 'W'));
                break;
            default:
                bytes.clear();
                break;
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
}

// Plays `steps` on the program in a fresh copy of the sample season (some of
// its files damaged when damageSeed is not 0) and returns the first fault
// seen ("" when none). Files still as they were copied are not read back:
// a damaged file need not.
std::string play(const std::vector<Step>& steps, const std::string& what, std::uint64_t damageSeed = 0) {
    ScratchDir scratch;
    // The program works a few directories down, so that changing to a parent
    // directory stays inside the scratch directory.
    const fs::path work = scratch.path() / "a" / "b" / "c" / "season";
    fs::create_directories(work);
    for (const auto& entry : fs::directory_iterator(HOOPTALLY_SAMPLE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".HTT" || ext == ".HTG") fs::copy_file(entry.path(), work / entry.path().filename());
    }
    if (damageSeed != 0) damage(work, damageSeed);
    std::map<std::string, std::string> copied;
    for (const auto& entry : fs::directory_iterator(work))
        copied[entry.path().filename().string()] = fileBytes(entry.path().string());
    std::error_code ignored;
    fs::copy_file(HOOPTALLY_HELP_FILE, work / "HELP.HLP", ignored);
    fs::current_path(work);

    const EnvSetting printer("HOOPTALLY_PRINTER", (scratch.path() / "printer.out").string());
    const MessageBoxHandler previous = setMessageBoxHandler(nullptr);
    installMessageBox();
    const int palette = TProgram::appPalette;

    std::string fault;
    auto fail = [&](const std::string& text, std::size_t index) {
        if (fault.empty()) fault = what + ", after step " + std::to_string(index) + ": " + text;
    };

    THeadlessScreen screen;
    std::unique_ptr<StatApp> app;
    auto start = [&] {
        startSession(work / "HTSTAT.RPT");
        reportWindow = nullptr;
        helpDir = work.string();
        app = std::make_unique<StatApp>();
        app->redraw();
    };

    const bool trace = envFlag("HOOPTALLY_MONKEY_TRACE");
    // HOOPTALLY_MONKEY_CHECK_EVERY=1 checks (and with the trace shows the
    // screen) after every step.
    const char* every = std::getenv("HOOPTALLY_MONKEY_CHECK_EVERY");
    const std::size_t checkEvery =
        every != nullptr && std::atoi(every) > 0 ? static_cast<std::size_t>(std::atoi(every)) : 40;
    // The checks run between steps, with message boxes recorded rather
    // than shown: a box opened here would take the script's next steps.
    auto check = [&](std::size_t index) {
        std::vector<std::string> told;
        const MessageBoxHandler shown = setMessageBoxHandler([&](const std::string& text, unsigned short) {
            told.push_back(text);
            return cmCancel;
        });
        // Every cell is drawn again: one still holding the mark was left out.
        // (A control character from a damaged file may be drawn; the terminal
        // shows it as a blank.)
        constexpr char32_t kNotDrawn = 0xE000;
        screen.fill(TCell{kNotDrawn, 0});
        TProgram::application->redraw();
        const TPoint appSize = TProgram::application->size;
        if (appSize.x != screen.width() || appSize.y != screen.height())
            fail("the program covers " + std::to_string(appSize.x) + " x " + std::to_string(appSize.y) +
                     " of the screen's " + std::to_string(screen.width()) + " x " +
                     std::to_string(screen.height()),
                 index);
        if (trace) std::cerr << screen.dump() << '\n';
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.charAt(x, y) == kNotDrawn) {
                    fail("nothing drawn at " + std::to_string(x) + "," + std::to_string(y), index);
                    y = screen.height();
                    break;
                }
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(work, error)) {
            const std::string name = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            if (name == "TEMP.$$$") fail("TEMP.$$$ left behind", index);
            if (name.rfind("TMP", 0) == 0 && TView::topView() == TProgram::application)
                fail(name + " left behind", index);
            const std::string bytes = ext == ".HTT" || ext == ".HTG" ? fileBytes(entry.path().string()) : "";
            if (const auto was = copied.find(name); was != copied.end() && was->second == bytes) continue;
            if (ext == ".HTT") {
                teamFile team;
                std::istringstream in(bytes);
                team.read(in);
                std::ostringstream out;
                team.write(out);
                if (out.str() != bytes)
                    fail(name + " reads back as " + firstDifference(bytes, out.str()), index);
            } else if (ext == ".HTG") {
                gameFile game(entry.path());
                if (game.stale != 0)
                    fail(name + " cannot be read", index);
                else if (const std::string d = firstDifference(bytes, game.content()); !d.empty())
                    fail(name + " reads back as " + d, index);
            }
        }
        for (const std::string& t : told) fail("reading the files told: " + t, index);
        setMessageBoxHandler(shown);
    };

    {
        Watchdog watchdog(what);
        start();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            screen.pushCall([&, i] {
                watchdog.step(static_cast<long>(i));
                if (trace) std::cerr << steps[i] << '\n';
                // Changing to a directory outside the scratch directory is
                // undone at once: the program must not write elsewhere.
                std::error_code error;
                const fs::path now = fs::current_path(error);
                const std::string root = scratch.path().string();
                if (now.string().compare(0, root.size(), root) != 0) {
                    fs::current_path(work);
                    markTeamListsStale();
                }
            });
            pushStep(screen, steps[i]);
            if (i % checkEvery == checkEvery - 1 || i + 1 == steps.size())
                screen.pushCall([&, i] { check(i); });
        }
        while (true) {
            app->run();
            if (screen.pending() == 0) break;
            // Exit: start the program again on the rest.
            if (trace) std::cerr << "(exit, start again)\n";
            app.reset();
            screen.resetDry();
            start();
        }
        app.reset();
    }
    if (trace) {
        std::error_code error;
        const auto printed = fs::file_size(scratch.path() / "printer.out", error);
        std::cerr << "(printed " << (error ? 0 : printed) << " bytes)\n";
    }
    endSession();
    reportWindow = nullptr;
    TProgram::appPalette = palette;
    setMessageBoxHandler(previous);
    return fault;
}

struct SeedCase {
    std::uint64_t seed;
    int events;
};

// A few thousand steps for each of a handful of seeds in every run.
const std::vector<SeedCase> kSeeds = {{1, 3000}, {2, 3000}, {3, 3000}, {4, 3000}, {5, 3000}, {6, 3000}};

TEST(RandomInputUiTest, FixedSeedsLeaveTheProgramAndItsFilesSound) {
    std::vector<SeedCase> seeds = kSeeds;
    if (const char* events = std::getenv("HOOPTALLY_MONKEY_EVENTS")) {
        int n = std::atoi(events);
        std::uint64_t first = 1, last = 8;
        if (const char* s = std::getenv("HOOPTALLY_MONKEY_SEEDS")) {
            std::string range(s);
            const auto dash = range.find('-');
            first = std::stoull(range.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoull(range.substr(dash + 1));
        }
        seeds.clear();
        for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back({seed, n});
    }
    if (const char* file = std::getenv("HOOPTALLY_MONKEY_REPLAY")) {
        const char* damageSeed = std::getenv("HOOPTALLY_MONKEY_DAMAGE");
        EXPECT_EQ(play(replayed(file), file, damageSeed != nullptr ? std::stoull(damageSeed) : 0), "");
        return;
    }
    for (const SeedCase& c : seeds) {
        const std::string what = "seed " + std::to_string(c.seed);
        std::cerr << "[ monkey ] " << what << ", " << c.events << " steps" << std::endl;
        // Every third seed also damages some files first.
        EXPECT_EQ(play(generated(c.seed, c.events), what, c.seed % 3 == 0 ? c.seed : 0), "");
    }
}

}  // namespace

namespace {

// Short sequences cut down from long runs that once went wrong.
struct FoundCase {
    const char* what;
    std::uint64_t damageSeed;
    std::vector<Step> steps;
};

const std::vector<FoundCase> kFound = {
    // A team file damaged to hold a NUL byte in the team name, shown in the
    // Select Team list: the cell holds the NUL (the terminal shows a blank)
    // and the rest of the screen is drawn.
    {"team name with a NUL byte in the team list", 3072, {"key 531", "char 83"}},
};

TEST(RandomInputUiTest, SequencesFoundByLongRunsStaySound) {
    for (const FoundCase& c : kFound) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(play(c.steps, c.what, c.damageSeed), "");
    }
}

}  // namespace
