#!/usr/bin/env python3
"""A season made by hooptally-data, then used in the program in a real
terminal under tmux.

Usage: dataTool.py HOOPTALLY HOOPTALLY_DATA

A team, a roster csv laid out as a school's roster page and a schedule csv
go in with hooptally-data; hooptally started on that directory lists the
team, its players and its games. While the program runs, hooptally-data is
refused with the lock message the program itself prints, and nothing in the
directory changes; once the program has ended, the same command goes
through.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from terminalDriver import PROMPT, Terminal, Timeout

FAILURES = []
BUSY = "Another copy of the program is using this directory.  Choose another directory."


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def data_tool(tool, season, *args, stdin=None):
    return subprocess.run([tool, "--dir", season] + list(args), input=stdin, capture_output=True, text=True,
                          env={"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"})


def snapshot(season):
    files = {}
    for name in sorted(os.listdir(season)):
        with open(os.path.join(season, name), "rb") as f:
            files[name] = f.read()
    return files


def make_season(tool, season):
    os.mkdir(season)
    steps = [
        (["new-team", "Eagles"], None),
        (["import", "roster", "Eagles", "-"],
         "No.,Name,Pos.,Ht.,Yr.\r\n3,Tom Adams,G,6-1,Sr.\r\n5,Al Baker,G,5-11,Fr.\r\n"
         "11,José Núñez,F,6-5,Jr.\r\n"),
        (["import", "schedule", "Eagles", "-"],
         "Date,Opponent,Home,Category\r\n2026-01-09,Central,away,tournament\r\n1/5/26,Lincoln,home,conference\r\n"),
    ]
    for args, stdin in steps:
        run = data_tool(tool, season, *args, stdin=stdin)
        if not check(run.returncode == 0, "hooptally-data %s: %s" % (" ".join(args), run.stderr)):
            return False
    return True


def main():
    exe = os.path.abspath(sys.argv[1])
    tool = os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="hooptally-e2e-data-")
    term = None
    try:
        season = os.path.join(work, "season")
        if not make_season(tool, season):
            return 1
        term = Terminal(80, 25, work)
        term.wait_for(lambda rows: rows[0].startswith(PROMPT), "the shell prompt")
        term.run_program("%s season" % exe)
        term.wait_for(lambda rows: "Team" in rows[0] and "Alt-X Exit" in rows[-1], "the program's screen")

        # Team > Select lists the imported team; choosing it selects it.
        term.keys("M-t")
        term.wait_text("Change Dir...")
        term.keys("s")
        # The dialog's frame can be on the screen before its list: wait for both.
        rows = term.wait_for(lambda rows: any("Select team:" in r for r in rows) and
                             any("Eagles" in r for r in rows), "Team > Select listing Eagles")
        check(any("Eagles" in r for r in rows), "Team > Select lists Eagles")
        term.keys("Enter")
        term.wait_for(lambda rows: "Team: Eagles" in rows[-1], "the team indicator to read Eagles")

        # Player > Remove lists the roster (Esc leaves it as it is).
        term.keys("M-p")
        term.wait_text("Edit Name...")
        term.keys("r")
        names = ("Adams, Tom", "Baker, Al", "Núñez, José")
        rows = term.wait_for(lambda rows: any("Select player:" in r for r in rows) and
                             all(any(n in r for r in rows) for n in names), "the roster listed")
        screen = "\n".join(rows)
        for name in names:
            check(name in screen, "the roster lists %r:\n%s" % (name, screen))
        term.keys("Escape")
        term.wait_gone("Select player:")

        # Game > Select lists the games in date order.
        term.keys("M-g")
        term.wait_text("Edit...")
        term.keys("s")
        rows = term.wait_for(lambda rows: any("Select game:" in r for r in rows) and
                             len([r for r in rows if "HOME" in r or "AWAY" in r]) >= 2, "the games listed")
        listed = [r for r in rows if "HOME" in r or "AWAY" in r]
        check(len(listed) == 2 and "Jan  5  Lincoln" in listed[0] and "Jan  9  Central" in listed[1],
              "Game > Select lists both games in date order: %r" % listed)
        term.keys("Escape")
        term.wait_gone("Select game:")

        # The running program holds the directory: the data tool is refused
        # with the program's own message and changes nothing.
        before = snapshot(season)
        run = data_tool(tool, season, "new-team", "Hawks")
        check(run.returncode == 1 and run.stdout == "", "refused while the program runs: %d %r" %
              (run.returncode, run.stdout))
        check(run.stderr == "hooptally-data: %s: %s\n" % (season, BUSY), "the lock message: %r" % run.stderr)
        run = data_tool(tool, season, "import", "roster", "Eagles", "-", stdin="Name\r\nSam Dunn\r\n")
        check(run.returncode == 1 and run.stderr == "hooptally-data: %s: %s\n" % (season, BUSY),
              "an import is refused too: %d %r" % (run.returncode, run.stderr))
        check(snapshot(season) == before, "nothing changed while the program ran")

        term.keys("M-x")
        check(term.exit_status() == 0, "the program ends with status 0")
        run = data_tool(tool, season, "new-team", "Hawks")
        check(run.returncode == 0, "once the program has ended the team goes in: %s" % run.stderr)
    except Timeout as e:
        check(False, str(e))
    finally:
        if term:
            term.kill()
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
