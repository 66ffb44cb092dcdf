#!/usr/bin/env python3
"""Printing from hooptally in a real terminal under tmux.

Usage: printing.py timeout HOOPTALLY SAMPLE_DIR
       printing.py cups HOOPTALLY HOOPTALLY_REPORT SAMPLE_DIR

timeout: a printer command that never ends is ended after
HOOPTALLY_PRINTER_TIMEOUT seconds; the printing message appears and the
program goes on.

cups: a CUPS server of the test's own (Debian's cupsd with its own
configuration in a scratch directory, listening on a socket there) with a PDF
queue (cups-pdf) as its default. With HOOPTALLY_PRINTER unset the program
prints through lp: the team game report arrives as a PDF whose text holds
the report's lines, a page per form feed. With the spooler stopped, the
printing message appears and the program goes on. Needs root (cupsd runs
cups-pdf as root, and cups-pdf reads its queue's settings from /etc/cups,
where the test puts a file of its own for the time it runs). Without root or
the packages it exits 77 (skipped), unless HOOPTALLY_REQUIRE_SYSTEM_TESTS=1,
where that is a failure.
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from terminalDriver import PROMPT, Terminal, Timeout

SKIPPED = 77
# The message box breaks "Unable to print report.  Check the printer." here.
PRINTER_MESSAGE = ("Unable to print report.  Check the", "printer.")
TEAM = "Alderwick Comets"
GAME = "Nov 25 Marrowby Academy HOME"
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def skip(reason):
    if os.environ.get("HOOPTALLY_REQUIRE_SYSTEM_TESTS") == "1":
        print("FAIL: required, but " + reason)
        sys.exit(1)
    print("skipped: " + reason)
    sys.exit(SKIPPED)


def season_copy(sample):
    work = tempfile.mkdtemp(prefix="hooptally-print-")
    for name in os.listdir(sample):
        if name.upper().endswith((".HTT", ".HTG")):
            shutil.copy(os.path.join(sample, name), work)
    return work


def start_program(term, exe):
    term.run_program(exe)
    term.wait_for(lambda rows: "Team" in rows[0] and "Alt-X Exit" in rows[-1], "the program's screen")


def menu(term, letter, item, key):
    term.keys("M-" + letter)
    term.wait_text("│ " + item)
    term.keys(key)
    term.wait_gone("│ " + item)


def print_team_game_report(term):
    """Selects the sample's first team and its first game, and prints the
    team game report with the options as they stand (a new settings file
    prints and shows nothing else); the rating weights are taken as they
    are."""
    if not any("Team: " + TEAM in r for r in term.rows()):
        menu(term, "t", "Select...", "s")
        term.wait_text("Select team:")
        term.keys("Enter")
        term.wait_text("Team: " + TEAM)
        menu(term, "g", "Select...", "s")
        term.wait_text("Select game:")
        term.keys("Enter")
        term.wait_text("Game: Marrowby")
    menu(term, "r", "Team Game...", "g")
    term.wait_text("═ Game Report Options ═")
    # From the destinations, Shift-Tab twice reaches OK.
    term.keys("BTab", "BTab", "Enter")
    term.wait_text("═ Enter Rating Values ═")
    term.keys("M-o")
    term.wait_gone("═ Enter Rating Values ═")


def printer_message(rows):
    first, second = PRINTER_MESSAGE
    return any(first in r and second in rows[i + 1] for i, r in enumerate(rows[:-1]))


def wait_printer_message(term):
    term.wait_for(printer_message, "the printing message", timeout=30)


def goes_on_after_the_message(term):
    wait_printer_message(term)
    term.keys("Enter")
    term.wait_for(lambda rows: not printer_message(rows), "the message to close")
    menu(term, "t", "Select...", "s")
    term.wait_text("Select team:")
    term.keys("Escape")
    term.wait_gone("Select team:")
    term.keys("M-x")
    check(term.exit_status() == 0, "the program ends with status 0 after the printer failed")


# --- a printer command that never ends -----------------------------------

# A duration no other process is likely to sleep for, to find the command by:
# this run's own, so that a run of the test beside it is never taken for it.
NEVER = "86399.%06d" % (os.getpid() % 1000000)


def sleepers():
    found = []
    for pid in os.listdir("/proc"):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                if f.read().split(b"\0")[:2] == [b"sleep", NEVER.encode()]:
                    found.append(int(pid))
        except OSError:
            pass
    return found


def timeout_scenario(exe, sample):
    work = season_copy(sample)
    term = None
    try:
        term = Terminal(80, 25, work, env={"HOOPTALLY_PRINTER": "|sleep " + NEVER, "HOOPTALLY_PRINTER_TIMEOUT": "2"})
        term.wait_text(PROMPT)
        start_program(term, exe)
        print_team_game_report(term)
        started = time.monotonic()
        wait_printer_message(term)
        waited = time.monotonic() - started
        print("the printing message after %.1f s" % waited, flush=True)
        check(waited >= 1.5, "the printer had its two seconds (message after %.1f s)" % waited)
        check(not sleepers(), "the printer command has been ended")
        goes_on_after_the_message(term)
    except Timeout as e:
        check(False, str(e))
    finally:
        if term:
            term.kill()
        shutil.rmtree(work, ignore_errors=True)


# --- a real CUPS server -----------------------------------------------------

CUPSD = "/usr/sbin/cupsd"
CUPS_PDF = "/usr/lib/cups/backend/cups-pdf"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"


class CupsServer:
    """cupsd with its own configuration, spool, logs and socket in a scratch
    directory, and a cups-pdf queue as its default destination."""

    def __init__(self):
        self.remove_leftovers()
        self.queue = "hooptally-test-%d" % os.getpid()
        self.dir = tempfile.mkdtemp(prefix="hooptally-cups-")
        # The filters run as the lp user and must reach the spool.
        os.chmod(self.dir, 0o755)
        self.socket = os.path.join(self.dir, "cups.sock")
        self.pdf_dir = os.path.join(self.dir, "pdf")
        # cups-pdf reads /etc/cups/cups-pdf-QUEUE.conf for a queue of that name.
        self.pdf_conf = "/etc/cups/cups-pdf-%s.conf" % self.queue
        self.process = None
        for sub in ("etc", "spool", "spool/tmp", "cache", "state", "log", "pdf", "pdf-spool"):
            os.makedirs(os.path.join(self.dir, sub), mode=0o755, exist_ok=True)
        self.write("etc/cups-files.conf", "\n".join([
            "ServerRoot %s/etc" % self.dir, "RequestRoot %s/spool" % self.dir, "TempDir %s/spool/tmp" % self.dir,
            "CacheDir %s/cache" % self.dir, "StateDir %s/state" % self.dir,
            "ErrorLog %s/log/error_log" % self.dir, "AccessLog %s/log/access_log" % self.dir,
            "PageLog %s/log/page_log" % self.dir, "SystemGroup root", "FileDevice No", ""]))
        self.write("etc/cupsd.conf", "\n".join([
            "Listen %s" % self.socket, "LogLevel info", "Browsing No", "WebInterface No",
            "DefaultAuthType None", "<Location />", "  Order allow,deny", "  Allow all", "</Location>",
            "<Policy default>", "  <Limit All>", "    Order allow,deny", "    Allow all", "  </Limit>",
            "</Policy>", ""]))
        with open(self.pdf_conf, "w") as f:
            f.write("Out %s\nAnonDirName %s\nSpool %s/pdf-spool\nLog %s/log\nLabel 0\nUserUMask 0022\n"
                    % (self.pdf_dir, self.pdf_dir, self.dir, self.dir))

    @staticmethod
    def remove_leftovers():
        """The queue settings of a run that was killed before it could
        remove them (its process is gone)."""
        for name in os.listdir("/etc/cups"):
            pid = name[len("cups-pdf-hooptally-test-"):-len(".conf")]
            if name.startswith("cups-pdf-hooptally-test-") and name.endswith(".conf") and pid.isdigit():
                if not os.path.exists("/proc/%s" % pid):
                    os.unlink(os.path.join("/etc/cups", name))

    def write(self, name, text):
        with open(os.path.join(self.dir, name), "w") as f:
            f.write(text)

    def env(self):
        return dict(os.environ, CUPS_SERVER=self.socket, HOME=self.dir)

    def start(self):
        self.process = subprocess.Popen([CUPSD, "-f", "-c", os.path.join(self.dir, "etc/cupsd.conf"),
                                         "-s", os.path.join(self.dir, "etc/cups-files.conf")],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while True:
            if self.answers():
                return
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("cupsd did not start: %s" % self.log())
            time.sleep(0.1)

    def answers(self):
        if not os.path.exists(self.socket):
            return False
        s = socket.socket(socket.AF_UNIX)
        try:
            s.connect(self.socket)
            return True
        except OSError:
            return False
        finally:
            s.close()

    def add_pdf_queue(self):
        # Poppler's cairo renderer keeps the text of the page a text, so that
        # the PDF can be read back; the default renderer draws glyphs.
        for args in (["lpadmin", "-p", self.queue, "-E", "-v", "cups-pdf:/" + self.queue, "-P", CUPS_PDF_PPD,
                      "-o", "pdftops-renderer-default=pdftocairo", "-o", "lpi-default=10", "-o", "cpi-default=12"],
                     ["lpadmin", "-d", self.queue]):
            run = subprocess.run(args, env=self.env(), capture_output=True, text=True)
            if run.returncode != 0:
                raise RuntimeError("%s: %s" % (" ".join(args), run.stderr))
        default = subprocess.run(["lpstat", "-d"], env=self.env(), capture_output=True, text=True).stdout
        if self.queue not in default:
            raise RuntimeError("the PDF queue is not the default: %s" % default)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def remove(self):
        self.stop()
        if os.path.exists(self.pdf_conf):
            os.unlink(self.pdf_conf)
        shutil.rmtree(self.dir, ignore_errors=True)

    def log(self):
        try:
            with open(os.path.join(self.dir, "log/error_log"), errors="replace") as f:
                return f.read()[-3000:]
        except OSError:
            return "(no log)"

    def jobs(self, which):
        """The queue's jobs, "completed" or "not-completed", a line each."""
        out = subprocess.run(["lpstat", "-W", which, "-o", self.queue], env=self.env(), capture_output=True,
                             text=True).stdout
        return [line for line in out.split("\n") if line.strip()]

    def printed(self):
        """A job has been printed and none is still on its way: the PDF is
        whole (cups-pdf writes it while the job runs)."""
        return bool(self.jobs("completed")) and not self.jobs("not-completed") and bool(self.pdfs())

    def pdfs(self):
        found = []
        for root, _, files in os.walk(self.pdf_dir):
            found += [os.path.join(root, f) for f in files if f.endswith(".pdf")]
        return sorted(found)


def words_of(line):
    return " ".join(line.split())


def pdf_holds_report(pdf, report):
    """The PDF's text holds the report's lines in order, one page for the
    report's one form feed. pdftotext lays the text out again from the
    glyphs' places, so runs of blanks are compared as one blank."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    pages = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    page_count = next((int(l.split()[1]) for l in pages.split("\n") if l.startswith("Pages:")), -1)
    check(page_count == 1, "one page for the report's one form feed: %d" % page_count)
    printed = [words_of(l) for l in text.split("\n") if l.strip()]
    expected = [words_of(l) for l in report.split("\n") if l.strip()]
    check(len(expected) > 20, "the report has lines to look for: %d" % len(expected))
    at = 0
    for line in expected:
        while at < len(printed) and printed[at] != line:
            at += 1
        if not check(at < len(printed), "the PDF holds the report line %r (PDF text:\n%s)" % (line, text)):
            return
        at += 1


def cups_scenario(exe, tool, sample):
    if os.geteuid() != 0:
        skip("not root: cupsd must run the cups-pdf backend as root")
    missing = [p for p in (CUPSD, CUPS_PDF, CUPS_PDF_PPD) if not os.path.exists(p)]
    missing += [t for t in ("lp", "lpadmin", "lpstat", "pdftotext", "pdfinfo", "tmux", "gs") if not shutil.which(t)]
    if missing:
        skip("missing: " + ", ".join(missing) + " (scripts/install-deps --system)")
    server = CupsServer()
    work = season_copy(sample)
    term = None
    try:
        server.start()
        server.add_pdf_queue()
        term = Terminal(80, 25, work, env={"CUPS_SERVER": server.socket})
        term.wait_text(PROMPT)
        start_program(term, exe)
        print_team_game_report(term)
        deadline = time.monotonic() + 60
        while not server.printed() and time.monotonic() < deadline:
            check(not printer_message(term.rows()), "no printing message while the spooler runs")
            time.sleep(0.2)
        pdfs = server.pdfs()
        if check(len(pdfs) == 1, "one PDF arrived (server log:\n%s)" % server.log()):
            # The report as the tool writes it, with the settings the options
            # dialog has just stored.
            report = subprocess.run([tool, "team-game", TEAM, GAME], cwd=work, capture_output=True, text=True)
            check(report.returncode == 0, "hooptally-report: %s" % report.stderr)
            pdf_holds_report(pdfs[0], report.stdout)

        server.stop()
        print_team_game_report(term)
        goes_on_after_the_message(term)
    except (Timeout, RuntimeError) as e:
        check(False, str(e))
    finally:
        if term:
            term.kill()
        server.remove()
        shutil.rmtree(work, ignore_errors=True)


def main():
    scenario = sys.argv[1]
    if scenario == "timeout":
        timeout_scenario(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]))
    else:
        cups_scenario(*(os.path.abspath(a) for a in sys.argv[2:5]))
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
