// The terminal backend: the only file that talks to curses.
#include "tui/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Must stand before curses.h: it makes the header declare the wide-character calls used below
// (get_wch, setcchar, mvadd_wch).
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "base/signalCleanup.h"
#include "tui/asciiStandIn.h"
#include "tui/colourPairs.h"
#include "tui/inputDecoder.h"

// readAvailable hands most curses key codes to the decoder unchanged, so both sets of numbers must
// agree. A curses with other values stops the build here instead of mixing up keys at run time.
static_assert(KEY_DOWN == rawkey::down && KEY_UP == rawkey::up && KEY_LEFT == rawkey::left &&
              KEY_RIGHT == rawkey::right && KEY_HOME == rawkey::home && KEY_BACKSPACE == rawkey::backspace);
static_assert(KEY_F0 == rawkey::f0 && KEY_DC == rawkey::dc && KEY_IC == rawkey::ic && KEY_SF == rawkey::sf &&
              KEY_SR == rawkey::sr && KEY_NPAGE == rawkey::npage && KEY_PPAGE == rawkey::ppage);
static_assert(KEY_ENTER == rawkey::enter && KEY_BTAB == rawkey::btab && KEY_END == rawkey::end &&
              KEY_SDC == rawkey::sdc && KEY_SEND == rawkey::send && KEY_SHOME == rawkey::shome &&
              KEY_SIC == rawkey::sic && KEY_SLEFT == rawkey::sleft && KEY_SNEXT == rawkey::snext &&
              KEY_SPREVIOUS == rawkey::sprevious && KEY_SRIGHT == rawkey::sright &&
              KEY_MOUSE == rawkey::mouse && KEY_RESIZE == rawkey::resize);
// Keeps rawkey::ctrlLeft above curses' predefined codes, so none of those can be mistaken for it.
static_assert(KEY_MAX < rawkey::ctrlLeft);

namespace {

// The size the buffer starts with and the smallest one drawn; below either limit takeTerminalSize
// sets tooSmall_.
constexpr int minWidth = 80;
constexpr int minHeight = 25;
// Serves both as curses' own escape delay and as getEvent's wait for the rest of a sequence.
constexpr int escDelayMs = 25;
// A held button gives its first evMouseAuto after 400 ms and further ones every 80 ms, until
// another mouse event starts the long wait again.
constexpr int autoFirstMs = 400;
constexpr int autoRepeatMs = 80;
constexpr int doubleClickMs = 400;
// xterm mouse reporting: presses, releases and moves while a button is held
// (1002), in the SGR form that has no coordinate limit (1006).
constexpr const char* mouseOn = "\033[?1002h\033[?1006h";
constexpr const char* mouseOff = "\033[?1006l\033[?1002l";

// What the signal handlers need; set up once the terminal is open.
struct termios savedTermios;
// The settings after curses has made its changes; stopSignal puts them back on resuming, while
// savedTermios holds those from before.
struct termios programTermios;
bool termiosSaved = false;
// Filled in advance by the constructor, because a handler may not call tigetstr or stdio; it only
// writes these ready bytes.
char leaveSeq[256];
std::size_t leaveLen = 0;
char enterSeq[256];
std::size_t enterLen = 0;
// A signal that lands between getEvent's test of the flags and its poll() would go unnoticed until
// the next input. The byte written here makes that poll return at once.
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t winchFlag = 0;
volatile sig_atomic_t resumedFlag = 0;
volatile sig_atomic_t terminalOpen = 0;

// write() may take only part of the bytes, so the loop goes on with the rest. An error ends it,
// which keeps a handler from spinning on a dead terminal.
void writeAll(const char* s, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(STDOUT_FILENO, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<std::size_t>(w);
    }
}

// The write end is non-blocking: with a full pipe the byte is dropped instead of blocking the
// handler, and the bytes already there wake poll just as well. Hence the ignored result.
void wake() {
    if (wakePipe[1] >= 0) {
        char c = 1;
        [[maybe_unused]] ssize_t r = ::write(wakePipe[1], &c, 1);
    }
}

// Puts the terminal back with async-signal-safe calls only.
void restoreFromSignal() {
    if (!terminalOpen) return;
    writeAll(leaveSeq, leaveLen);
    if (termiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
}

// Ends the program by the same signal, so that its parent sees the true cause. The signal is
// blocked while its handler runs, so the raised one takes effect, with the default action, when
// the handler returns.
void fatalSignal(int sig) {
    restoreFromSignal();
    // A temporary file the program is using would stay behind for good, and
    // a printer command (a process group of its own) would go on running.
    removeFilesOnSignal();
    endGroupsOnSignal();
    terminalOpen = 0;
    signal(sig, SIG_DFL);
    raise(sig);
}

// Lets the process really stop, as job control expects: the default action is put back and the
// signal raised again, and execution stays inside that raise until the shell continues the job.
// errno is kept for the code that was interrupted.
void stopSignal(int) {
    int saved = errno;
    restoreFromSignal();
    signal(SIGTSTP, SIG_DFL);
    // SIGTSTP is blocked during its own handler. Without this the raise would stay pending, and
    // the stop would come only after the program's screen had been put up again.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    // Continued.
    signal(SIGTSTP, stopSignal);
    if (terminalOpen) {
        if (termiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &programTermios);
        writeAll(enterSeq, enterLen);
    }
    // Redrawing through curses is not allowed in a handler, so getEvent does it when it sees the
    // flag.
    resumedFlag = 1;
    wake();
    errno = saved;
}

// Only notes the change; measuring the terminal and rebuilding the buffers allocate memory and use
// curses, so they wait for getEvent.
void winchSignal(int) {
    int saved = errno;
    winchFlag = 1;
    wake();
    errno = saved;
}

// tigetstr gives null or -1 when the terminal lacks a capability; both add nothing. A sequence
// that does not fit is left out whole, since half of one would garble the screen: at len 250, 4
// bytes are added (254) but 5 are not.
void appendCap(char* buf, std::size_t& len, const char* s) {
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
    std::size_t n = std::strlen(s);
    if (len + n < 255) {
        std::memcpy(buf + len, s, n);
        len += n;
    }
}

// Views draw into the inherited buffer; flush passes the cells that differ from shadow_ to curses.
// Input goes from curses to raw_, through decodeInput and finishEvent, to the caller. The state
// shared with the signal handlers is file-wide, so there can be only one such object at a time.
class TTerminalScreen : public TScreen {
public:
    TTerminalScreen() : TScreen(minWidth, minHeight) {
        // Must come before nl_langinfo and newterm, which both go by the locale in force.
        std::setlocale(LC_CTYPE, "");
        const char* cs = nl_langinfo(CODESET);
        utf8_ = cs != nullptr && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
        // A throw from a constructor skips the destructor, so this is tested before any terminal
        // setting is altered.
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) throw std::runtime_error("not a terminal");
        // Has to precede newterm, which changes these settings.
        if (tcgetattr(STDIN_FILENO, &savedTermios) == 0) termiosSaved = true;
        term_ = newterm(nullptr, stdout, stdin);
        if (term_ == nullptr) throw std::runtime_error("cannot open the terminal");
        set_term(term_);
        set_escdelay(escDelayMs);
        // In raw mode Ctrl-C and Ctrl-Z arrive as characters, not signals, which is why
        // finishEvent handles Ctrl-Z itself.
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        // Mouse reports are decoded here, in every form, not by curses.
        keyok(KEY_MOUSE, FALSE);
        intrflush(stdscr, FALSE);
        // get_wch returns ERR at once when nothing is there, so readAvailable can empty the input;
        // the waiting is left to poll.
        nodelay(stdscr, TRUE);
        curs_set(0);
        const char* noColor = std::getenv("NO_COLOR");
        // Chosen from the terminal's description first: starting colours
        // paints the whole screen in the program's colours, so only a screen
        // that shows them starts them; without them the terminal's own
        // colours stay.
        scheme_ = has_colors() ? chooseColourScheme(tigetnum(const_cast<char*>("colors")),
                                                    tigetnum(const_cast<char*>("pairs")),
                                                    noColor != nullptr && noColor[0] != '\0')
                               : TColourScheme::none;
        if (scheme_ != TColourScheme::none) {
            start_color();
            // COLORS and COLOR_PAIRS are set only by start_color, so the choice is made again with
            // what curses really offers. NO_COLOR already went into the first choice.
            scheme_ = chooseColourScheme(COLORS, COLOR_PAIRS, false);
            setUpPairs();
        }
        // Taken after raw, noecho and nonl, so that a resume brings those modes back.
        if (termiosSaved) tcgetattr(STDIN_FILENO, &programTermios);
        mapExtendedKeys();

        // What a signal must undo (and a resume redo): the mouse, the
        // attributes and cursor, the keypad's application mode (the shell
        // would get other codes for its arrow keys) and the full screen.
        appendCap(leaveSeq, leaveLen, mouseOff);
        appendCap(leaveSeq, leaveLen, "\033[0m\033[?25h");
        appendCap(leaveSeq, leaveLen, tigetstr(const_cast<char*>("rmkx")));
        appendCap(leaveSeq, leaveLen, tigetstr(const_cast<char*>("rmcup")));
        appendCap(enterSeq, enterLen, tigetstr(const_cast<char*>("smcup")));
        appendCap(enterSeq, enterLen, tigetstr(const_cast<char*>("smkx")));
        appendCap(enterSeq, enterLen, mouseOn);
        // newterm has entered the full-screen mode already; only the mouse is left.
        fflush(stdout);
        // writeAll goes past stdio's buffer; the fflush before it keeps the bytes in order.
        writeAll(mouseOn, std::strlen(mouseOn));

        // If this fails both ends stay -1: wake does nothing and getEvent polls the keyboard
        // alone. The non-blocking read end lets the draining loop stop, and close-on-exec keeps
        // the pipe from programs started later.
        if (pipe(wakePipe) == 0) {
            fcntl(wakePipe[0], F_SETFL, O_NONBLOCK);
            fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);
            fcntl(wakePipe[0], F_SETFD, FD_CLOEXEC);
            fcntl(wakePipe[1], F_SETFD, FD_CLOEXEC);
        }
        // Set once both sequences are complete and before the handlers are installed, so no
        // handler finds them half built.
        terminalOpen = 1;
        installSignals();
        takeTerminalSize(true);
    }

    // The handlers go first, so none runs while the screen is being taken down. The saved settings
    // are written last and thus prevail over whatever endwin restored.
    ~TTerminalScreen() override {
        for (int s :
             {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTSTP, SIGWINCH})
            signal(s, SIG_DFL);
        writeAll(mouseOff, std::strlen(mouseOff));
        endwin();
        terminalOpen = 0;
        delscreen(term_);
        if (termiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
        for (int& fd : wakePipe) {
            if (fd >= 0) close(fd);
            fd = -1;
        }
    }

    bool hasColors() const override { return scheme_ != TColourScheme::none; }

    // Takes the same path as a stop from outside: stopSignal does the work, and resumedFlag brings
    // the redraw.
    void suspend() override { kill(getpid(), SIGTSTP); }

    void flush() override {
        if (tooSmall_) {
            showTooSmall();
            return;
        }
        // An emptied shadow_ or a new size means every cell has to be compared afresh; the zero
        // cells differ from any cell with a character or an attribute.
        bool full = shadow_.size() != static_cast<std::size_t>(width() * height());
        if (full) shadow_.assign(static_cast<std::size_t>(width() * height()), TCell{0, 0});
        // curses' window and the buffer can differ in size for a while, so both limits apply.
        for (int y = 0; y < height() && y < LINES; ++y) {
            for (int x = 0; x < width() && x < COLS; ++x) {
                const TCell& c = cell(x, y);
                TCell& s = shadow_[static_cast<std::size_t>(y * width() + x)];
                if (c == s) continue;
                s = c;
                putCell(x, y, c);
            }
        }
        // Comes after the cells, because mvadd_wch moves the cursor too.
        if (cursorVisible() && cursorPos().x < COLS && cursorPos().y < LINES) {
            move(cursorPos().y, cursorPos().x);
            curs_set(cursorInsert() ? 2 : 1);
        } else {
            curs_set(0);
        }
        wnoutrefresh(stdscr);
        doupdate();
    }

    void getEvent(TEvent& event, int timeoutMs) override {
        event = TEvent();
        // The timeout counts from here, over all passes of the loop, and does not start again with
        // each poll.
        auto startWait = std::chrono::steady_clock::now();
        for (;;) {
            if (resumedFlag) {
                resumedFlag = 0;
                // The terminal may have changed its size while the shell had
                // it: no SIGWINCH reaches a stopped job.
                winchFlag = 0;
                if (takeTerminalSize(false)) return;  // the program re-lays and redraws itself
                redrawAll();
            }
            if (winchFlag) {
                winchFlag = 0;
                if (takeTerminalSize(false)) return;  // the program re-lays itself
            }
            readAvailable();
            // After a hang-up no byte will complete a sequence begun.
            if (inputEnded_) escWaited_ = true;
            while (!raw_.empty()) {
                // Incomplete leaves the input in raw_ for the next pass. An Esc may be the key or
                // the start of a sequence: if nothing follows within escDelayMs, escWaited_ tells
                // the decoder to wait no longer.
                TDecodeResult r = decodeInput(raw_, escWaited_);
                if (r.status == TDecodeResult::Incomplete) break;
                escWaited_ = false;
                raw_.erase(raw_.begin(), raw_.begin() + static_cast<std::ptrdiff_t>(r.used));
                if (r.status == TDecodeResult::Skip) continue;
                if (finishEvent(r.event)) {
                    event = r.event;
                    return;
                }
            }
            if (inputEnded_) {
                // Everything read before the hang-up has been delivered.
                event.what = evInputEnd;
                return;
            }
            // A sequence begun comes first, then a held button, then the caller's timeout; -1
            // waits for ever. With a timeout of 100 and 30 ms spent, poll gets 70; with 0 the call
            // returns once the input is used up.
            int wait = -1;
            if (!raw_.empty()) {
                wait = escDelayMs;  // a sequence has begun: give it the escape delay
            } else if (mouseButtons() != 0) {
                wait = autoDue_ ? autoRepeatMs : autoFirstMs;
            } else if (timeoutMs >= 0) {
                auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - startWait)
                                 .count();
                if (spent >= timeoutMs) return;
                wait = timeoutMs - static_cast<int>(spent);
            }
            pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
            // A signal makes poll return -1; neither branch below then applies, and the next pass
            // looks at the flags.
            int n = poll(fds, wakePipe[0] >= 0 ? 2 : 1, wait);
            // The terminal has hung up (or its input is gone) without the
            // signal that would end the program: what is left is read and
            // delivered, then the end of input, at once and every time.
            if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) inputEnded_ = true;
            if (n > 0 && (fds[1].revents & POLLIN)) {
                char buf[64];
                // Several signals may have left several bytes; any left over would end the next
                // poll at once.
                while (::read(wakePipe[0], buf, sizeof buf) > 0) {
                }
            }
            if (n == 0) {
                // The same order as in choosing the wait, so it is clear which one ran out.
                if (!raw_.empty()) {
                    escWaited_ = true;
                } else if (mouseButtons() != 0 && !tooSmall_) {
                    autoDue_ = true;
                    event.what = evMouseAuto;
                    event.mouse.where = lastMouse_;
                    event.mouse.buttons = mouseButtons();
                    return;
                } else if (timeoutMs >= 0) {
                    return;
                }
            }
        }
    }

private:
    void setUpPairs() {
        // The attribute's colour order in curses' numbering.
        static constexpr short cursesOf[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
        // The attribute has blue as 1 and red as 4, curses the other way round: 12 (bright red)
        // gives 4, COLOR_RED (1), plus 8, so 9.
        auto curses = [](int colour) {
            return static_cast<short>(cursesOf[colour & 7] + (colour >= 8 ? 8 : 0));
        };
        // Pair 0 cannot be set up as the others; where the library lets its
        // colours be chosen, it shows black on black (see cellColour).
        if (scheme_ == TColourScheme::base8) assume_default_colors(COLOR_BLACK, COLOR_BLACK);
        for (int pair = 1; pair < pairsUsed(scheme_); ++pair) {
            const TPairColours c = pairColours(pair, scheme_);
            init_pair(static_cast<short>(pair), curses(c.fg), curses(c.bg));
        }
    }

    void putCell(int x, int y, const TCell& c) {
        wchar_t wc[2] = {static_cast<wchar_t>(c.ch), 0};
        if (!utf8_) wc[0] = static_cast<wchar_t>(static_cast<unsigned char>(asciiStandIn(c.ch)));
        // Control characters would move the cursor or show as two cells, so they become blanks.
        if (c.ch < 32 || c.ch == 0x7F) wc[0] = L' ';
        attr_t a = A_NORMAL;
        const TCellColour colour = cellColour(c.attr, scheme_);
        if (scheme_ != TColourScheme::none) {
            if (colour.bold) a |= A_BOLD;
        } else {
            // Without colours: light backgrounds show reversed, bright text
            // bold, the monochrome underline as underline.
            const int fg = c.attr & 0x0F;
            // Any background but black is reversed: 0x1F shows reversed and bold, 0x07 plain, 0x08
            // dim.
            if (((c.attr >> 4) & 0x07) != 0) a |= A_REVERSE;
            if (fg >= 8 && fg != 8) a |= A_BOLD;
            if (fg == 8) a |= A_DIM;
            if (c.attr == 0x01) a |= A_UNDERLINE;
        }
        cchar_t cc;
        setcchar(&cc, wc, a, colour.pair, nullptr);
        mvadd_wch(y, x, &cc);
    }

    void redrawAll() {
        // After the shell or another size the real screen is unknown. clearok makes curses repaint
        // everything, and the emptied shadow_ makes flush hand over all cells.
        clearok(curscr, TRUE);
        shadow_.clear();
        flush();
    }

    void showTooSmall() {
        // Light gray on black: pair 0 may be black on black.
        const TCellColour plain = cellColour(0x07, scheme_);
        // Set before erase, which fills the window with the background; it is reset below so that
        // later drawing does not inherit it.
        bkgdset(COLOR_PAIR(plain.pair));
        erase();
        attrset(COLOR_PAIR(plain.pair));
        const char* text = "The screen needs at least 80 columns and 25 lines.";
        mvaddnstr(0, 0, text, COLS);
        attrset(A_NORMAL);
        bkgdset(COLOR_PAIR(0));
        curs_set(0);
        refresh();
    }

    // Reads the terminal's size; true when the screen's size changed.
    bool takeTerminalSize(bool initial) {
        winsize ws{};
        int rows = LINES;
        int cols = COLS;
        // Asks the kernel, and keeps curses' figures when it gives none. Unlike resizeterm,
        // resize_term queues no KEY_RESIZE.
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
            rows = ws.ws_row;
            cols = ws.ws_col;
            resize_term(rows, cols);
        }
        bool small = cols < minWidth || rows < minHeight;
        bool wasSmall = tooSmall_;
        tooSmall_ = small;
        // The buffer keeps its old size, so the views are not laid out for a size they cannot fit.
        if (small) {
            showTooSmall();
            return false;
        }
        TPoint want{cols, rows};
        if (want != size() || initial) {
            if (want != size()) {
                resize(want);
                // Needed even when the cell count stays the same, as from 100x40 to 80x50 (both
                // 4000): flush's size test would not notice, yet each index now means another
                // place.
                shadow_.clear();
                clearok(curscr, TRUE);
                return true;
            }
        }
        // Back at the old size, as from 80x25 to 70x25 and back: nothing was resized, but the
        // message has replaced the views.
        if (wasSmall) {
            redrawAll();
            resize(size());  // let the program draw everything again
            return true;
        }
        return false;
    }

    void readAvailable() {
        for (;;) {
            wint_t ch = 0;
            int r = get_wch(&ch);
            if (r == ERR) break;
            if (r == KEY_CODE_YES) {
                if (ch == KEY_RESIZE) {
                    winchFlag = 1;
                    continue;
                }
                int code = static_cast<int>(ch);
                auto it = extended_.find(code);
                if (it != extended_.end()) code = it->second;
                // The flag tells key codes from characters with the same number: 258 is KEY_DOWN
                // as a code but a letter as a character.
                raw_.push_back(TRawInput{true, code});
            } else {
                raw_.push_back(TRawInput{false, static_cast<int>(ch)});
            }
        }
    }

    // Last touches to a decoded event; false to drop it.
    bool finishEvent(TEvent& e) {
        // Tested before tooSmall_, so the program can be suspended from a screen that is too
        // small.
        if (e.what == evKeyDown && e.keyDown.keyCode == kbCtrlZ) {
            suspend();
            return false;
        }
        if (tooSmall_) return false;
        if (e.what & evMouse) {
            // Keeps positions inside the buffer: column 85 on an 80-column screen becomes 79.
            if (e.mouse.where.x >= width() || e.mouse.where.y >= height()) {
                e.mouse.where.x = std::min(e.mouse.where.x, width() - 1);
                e.mouse.where.y = std::min(e.mouse.where.y, height() - 1);
            }
            auto now = std::chrono::steady_clock::now();
            switch (e.what) {
                case evMouseDown: {
                    auto since =
                        std::chrono::duration_cast<std::chrono::milliseconds>(now - lastDown_).count();
                    // Needs the same button and cell within 400 ms, and a press before it that was
                    // not itself a double click: three quick presses give single, double, single.
                    e.mouse.doubleClick = e.mouse.buttons == lastDownButton_ &&
                                          e.mouse.where == lastDownAt_ && since < doubleClickMs &&
                                          !lastWasDouble_;
                    lastWasDouble_ = e.mouse.doubleClick;
                    lastDown_ = now;
                    lastDownAt_ = e.mouse.where;
                    // Stored before e.mouse.buttons is replaced by all the buttons held, since the
                    // next press is compared by its own button.
                    lastDownButton_ = e.mouse.buttons;
                    noteMouse(e);
                    e.mouse.buttons = mouseButtons();
                    break;
                }
                case evMouseUp:
                    // A release that names no button stands for all those held; they must be read
                    // before noteMouse records the release.
                    if (e.mouse.buttons == 0) e.mouse.buttons = mouseButtons();
                    noteMouse(e);
                    break;
                case evMouseMove:
                    if (mouseButtons() == 0) return false;  // a move without a button means nothing here
                    e.mouse.buttons = mouseButtons();
                    break;
                default:
                    break;
            }
            // Where evMouseAuto will report the mouse while the button stays down.
            lastMouse_ = e.mouse.where;
            autoDue_ = false;
        }
        return true;
    }

    // curses numbers these keys only at run time, so each is found through its terminfo sequence.
    // Keys the terminal does not describe are passed over.
    void mapExtendedKeys() {
        static const std::pair<const char*, int> names[] = {
            {"kLFT5", rawkey::ctrlLeft}, {"kRIT5", rawkey::ctrlRight}, {"kUP5", rawkey::ctrlUp},
            {"kDN5", rawkey::ctrlDown},  {"kHOM5", rawkey::ctrlHome},  {"kEND5", rawkey::ctrlEnd},
            {"kPRV5", rawkey::ctrlPgUp}, {"kNXT5", rawkey::ctrlPgDn},  {"kDC5", rawkey::ctrlDel},
            {"kUP", rawkey::shiftUp},    {"kDN", rawkey::shiftDown},
        };
        for (const auto& [name, code] : names) {
            const char* seq = tigetstr(const_cast<char*>(name));
            if (seq == nullptr || seq == reinterpret_cast<const char*>(-1)) continue;
            int k = key_defined(seq);
            if (k > 0) extended_[k] = code;
        }
    }

    static void installSignals() {
        struct sigaction sa {};
        sigemptyset(&sa.sa_mask);
        sa.sa_handler = fatalSignal;
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
            sigaction(s, &sa, nullptr);
        sa.sa_handler = stopSignal;
        sigaction(SIGTSTP, &sa, nullptr);
        sa.sa_handler = winchSignal;
        sigaction(SIGWINCH, &sa, nullptr);
    }

    SCREEN* term_ = nullptr;
    bool inputEnded_ = false;
    bool utf8_ = false;
    TColourScheme scheme_ = TColourScheme::none;
    bool tooSmall_ = false;
    bool escWaited_ = false;
    bool autoDue_ = false;
    std::vector<TRawInput> raw_;
    // The cells last handed to curses; empty forces a full redraw.
    std::vector<TCell> shadow_;
    std::map<int, int> extended_;
    TPoint lastMouse_;
    std::chrono::steady_clock::time_point lastDown_{};
    // Outside the screen, so the first press cannot count as a double click.
    TPoint lastDownAt_{-1, -1};
    unsigned char lastDownButton_ = 0;
    bool lastWasDouble_ = false;
};

}  // namespace

// Throws std::runtime_error when there is no usable terminal; it does not return null.
std::unique_ptr<TScreen> createTerminalScreen() { return std::make_unique<TTerminalScreen>(); }
