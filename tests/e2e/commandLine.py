#!/usr/bin/env python3
"""hooptally's command line in a real terminal under tmux.

Usage: commandLine.py HOOPTALLY SAMPLE_DIR

--help, --version and a bad data directory answer on the plain terminal and
leave it as it was (no alternate screen, the same tty modes); a data
directory named on the command line is the one the program works in.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from terminalDriver import PROMPT, Terminal, Timeout

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def answers_on_the_plain_terminal(term, exe):
    out = subprocess.run([exe, "--version"], capture_output=True, text=True)
    check(out.returncode == 0 and out.stdout.startswith("hooptally ") and out.stderr == "",
          "--version without a terminal: %r %r" % (out.stdout, out.stderr))
    cases = [
        ("--version", 0, [out.stdout.strip()]),
        # The end of the usage, which is longer than the screen.
        ("--help", 0, ["TERM               the terminal type", "See hooptally(1), hooptally(5)"]),
        ("nowhere", 2, ['hooptally: "nowhere" does not exist']),
        ("plain", 2, ['hooptally: "plain" is not a directory']),
        ("-x", 2, ["hooptally: unknown option -x", "Try 'hooptally --help'."]),
    ]
    for number, (args, status, lines) in enumerate(cases):
        raw = os.path.join(term.workdir, "raw-%d" % number)
        # A marker of this case's own, so the wait cannot be met by the screen
        # the last case left before the clear has been drawn.
        marker = "cleared-%d" % number
        term.type_line("clear; echo %s" % marker)
        term.wait_for(lambda rows: rows[0].strip() == marker and rows[1].startswith(PROMPT), "a cleared screen")
        term.record(raw)
        term.run_program("stty -g > tty-before; %s %s; s=$?; stty -g > tty-after; (exit $s)" % (exe, args),
                         clear=False)
        check(term.exit_status() == status, "%s: exit status %d" % (args, status))
        term.stop_recording()
        screen = term.screen()
        for line in lines:
            check(line in screen, "%s: the terminal shows %r:\n%s" % (args, line, screen))
        # Nothing but text reached the terminal: no screen was set up.
        with open(raw, "rb") as f:
            sent = f.read()
        check(b"\x1b" not in sent, "%s: no escape sequence was sent: %r" % (args, sent[:200]))
        with open(os.path.join(term.workdir, "tty-before")) as a, open(os.path.join(term.workdir, "tty-after")) as b:
            check(a.read() == b.read(), "%s: the terminal modes are as before" % args)


def starts_in_the_directory_named(term, exe):
    term.run_program("%s season" % exe)
    term.wait_for(lambda rows: "Team" in rows[0] and "Alt-X Exit" in rows[-1], "the program's screen")
    term.keys("M-t")
    term.wait_text("Change Dir...")
    term.keys("s")
    rows = term.wait_text("Alderwick Comets")
    check(any("Quillmont Owls" in r for r in rows), "Team > Select lists the teams of the directory named")
    term.keys("Escape")
    term.wait_gone("Alderwick Comets")
    term.keys("M-x")
    check(term.exit_status() == 0, "the program ends with status 0")


def main():
    exe = os.path.abspath(sys.argv[1])
    sample = os.path.abspath(sys.argv[2])
    workdir = tempfile.mkdtemp(prefix="hooptally-e2e-cmd-")
    term = None
    try:
        with open(os.path.join(workdir, "plain"), "w") as f:
            f.write("x")
        season = os.path.join(workdir, "season")
        os.mkdir(season)
        for name in os.listdir(sample):
            if name.upper().endswith((".HTT", ".HTG")):
                shutil.copy(os.path.join(sample, name), season)
        term = Terminal(80, 25, workdir)
        term.wait_text(PROMPT)
        answers_on_the_plain_terminal(term, exe)
        starts_in_the_directory_named(term, exe)
    except Timeout as e:
        check(False, str(e))
    finally:
        if term:
            term.kill()
        shutil.rmtree(workdir, ignore_errors=True)
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
