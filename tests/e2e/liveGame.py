#!/usr/bin/env python3
"""A whole game recorded live in a real 80x25 terminal under tmux, and the
same box score typed into the terminal program's dialogs.

Usage: liveGame.py HOOPTALLY_LIVE HOOPTALLY HOOPTALLY_REPORT

In one directory hooptally-live records a scripted play-by-play with every
kind of event, substitutions, an overtime, an undo and a fix, refuses a second
copy of either program, shows its help and posts the box score on leaving. In
another, the same box score goes into hooptally's Enter > Game Score,
Opponent Stats and By Team dialogs. The game and team files of both are then
equal byte for byte, and so is every report the report tool prints of them.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from terminalDriver import PROMPT, Terminal, Timeout, wait_until

WIDTH, HEIGHT = 80, 25


class StepFailed(Exception):
    pass


def crlf(*lines):
    return "".join(line + "\r\n" for line in lines).encode()


ROSTER = [("Adams", "Tom"), ("Baker", "Al"), ("Carter", "Joe"), ("Davis", "Sam"), ("Evans", "Lee"),
          ("Fox", "Ray")]


def team_file():
    lines = ["Eagles"]
    for last, first in ROSTER:
        lines += [last, first, "1 0"]
    return crlf(*lines)


def game_file():
    lines = ["1 5 26", "Lincoln", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 4 2"]
    for last, first in ROSTER:
        lines += [last, first, "1 0", " ".join(["0"] * 16)]
    return crlf(*lines)


# The hand-worked game of the unit tests (tests/support/liveFixture.h),
# with a 2-pointer typed for Fox's 3 (fixed at the end) and one basket too
# many in the 4th quarter (undone at once).
def starters():
    keys = []
    for n in range(5):
        keys += ["r"] + ["Down"] * n + ["Enter", "i"]
    return keys


FIRST_QUARTER = ["p", "1", "2", "2", "a", "o", "3", "3", "p", "2", "e", "4", "o", "4", "1", "4", "q", "o", "d",
                 "o", "w", "5", "d", "5", "t", "3", "s", "o", "f", "1", "f", "5", "b", "2", "c", "o", "t", "o", "b",
                 "o", "o", "o", "1", "o", "q", "o", "e", "o", "2", "x", "o", "x", "p"]
REST = ["5", "i", "Down", "Enter", "p", "5", "2", "p", "p", "p", "p", "o", "2", "1", "2", "1", "2", "u", "p", "p",
        "1", "i", "Down", "Enter", "1", "2", "p"]
# Fox's basket is event 37 of 49: twelve events up from the last.
FIX = ["l"] + ["Up"] * 12 + ["Enter", "5", "3"]

SCORES = [3, 6, 3, 0, 0, 0, 2, 2, 2, 0, 10, 8]
OPPONENT = [2, 1, 3, 2, 2, 1, 1, 1, 1, 1, 1, 4, 2]
PLAYERS = [[4, 0, 0, 2, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0],
           [4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0],
           [4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3],
           [4, 0, 0, 0, 0, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0],
           [1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0],
           [3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]


class Screen:
    def __init__(self, term):
        self.term = term

    def wait_for(self, predicate, what, timeout=10.0):
        try:
            return self.term.wait_for(predicate, what, timeout)
        except Timeout as e:
            raise StepFailed(str(e)) from None

    def wait_text(self, text, timeout=10.0):
        return self.wait_for(lambda rows: any(text in r for r in rows), repr(text), timeout)

    def wait_gone(self, text):
        return self.wait_for(lambda rows: not any(text in r for r in rows), "%r to go" % text)

    def confirmation(self, text):
        self.wait_for(lambda rows: rows[21].strip() == text, "the confirmation line %r" % text)

    def press(self, keys):
        """Each key by itself, so that a list has come up before the keys
        that work it and no Esc runs into the key after it."""
        for k in keys:
            self.term.keys(k)
            time.sleep(0.01)


def record_live(term, live, exe, terminal_program):
    s = Screen(term)
    s.wait_for(lambda rows: rows[0].startswith(PROMPT), "the shell prompt")
    term.run_program("%s Eagles 'Jan 5 Lincoln HOME'" % exe)
    s.wait_for(lambda rows: rows[0].startswith(" Eagles 0   Lincoln 0") and "before the game" in rows[0],
               "the live screen")
    s.wait_text("F1 Help  Alt-P Post  Alt-X Exit")
    s.press(starters())
    s.confirmation("Recorded: Evans, Lee in.")
    s.press(FIRST_QUARTER)
    s.confirmation("Recorded: end of the 1st quarter.")
    s.press(REST)
    s.confirmation("Recorded: end of the overtime.")
    s.press(FIX)
    s.confirmation("Changed event 37: 3-point made by Fox, Ray.")
    s.press(["Escape"])
    s.confirmation("Back to recording.")
    s.wait_for(lambda rows: rows[0].startswith(" Eagles 10   Lincoln 8"), "the final score 10 to 8")
    # Help on the keys of the moment: after a player, the events of a player.
    s.press(["2", "F1"])
    s.wait_text(" A Player's Event ")
    s.press(["Escape"])
    s.wait_gone(" A Player's Event ")
    time.sleep(0.1)
    s.press(["Escape"])
    s.confirmation("Nothing recorded.")
    # Neither program starts a second copy in the directory.
    for program, name in ((exe, "hooptally-live"), (terminal_program, "hooptally")):
        second = subprocess.run([program], cwd=live, capture_output=True, text=True,
                                env={"PATH": "/usr/bin:/bin", "TERM": "xterm-256color", "LANG": "C.UTF-8"})
        want = "%s: %s: Another copy of the program is using this directory.  Choose another directory.\n" % (
            name, os.path.realpath(live))
        if second.returncode != 1 or second.stderr != want:
            raise StepFailed("a second %s: %d %r" % (name, second.returncode, second.stderr))
    s.press(["M-x"])
    if term.exit_status() != 0:
        raise StepFailed("hooptally-live did not end with status 0")


def type_dialogs(term, exe):
    s = Screen(term)
    term.type_line("clear")
    s.wait_for(lambda rows: rows[0].startswith(PROMPT), "the shell prompt")
    term.run_program(exe)
    s.wait_for(lambda rows: "Team" in rows[0] and "Alt-X Exit" in rows[-1], "the terminal program")

    def menu(letter, item, key):
        term.keys("M-" + letter)
        s.wait_text("│ " + item)
        term.keys(key)
        s.wait_gone("│ " + item)

    def fields(values):
        for i, v in enumerate(values):
            if i:
                term.keys("Tab")
            term.type(str(v))

    menu("t", "Select...", "s")
    s.wait_text("═ Select Team ═")
    # OK, focused, takes the first (and only) team; so for the game.
    term.keys("Enter")
    s.wait_gone("═ Select Team ═")
    menu("g", "Select...", "s")
    s.wait_text("═ Select Game ═")
    term.keys("Enter")
    s.wait_gone("═ Select Game ═")
    menu("e", "Game Score...", "g")
    s.wait_text("═ Enter Game Score ═")
    fields(SCORES)
    term.keys("Enter")
    s.wait_gone("═ Enter Game Score ═")
    menu("e", "Opponent Stats...", "o")
    s.wait_text("═ Enter Opponent Stats ═")
    fields(OPPONENT)
    term.keys("M-o")
    s.wait_gone("═ Enter Opponent Stats ═")
    menu("e", "By Team...", "t")
    for (last, first), values in zip(ROSTER, PLAYERS):
        s.wait_text("Player: %s, %s" % (last, first))
        fields(values)
        term.keys("M-o")
        s.wait_gone("Player: %s, %s" % (last, first))
    s.wait_gone("═ Enter Stats by Team ═")
    term.keys("M-x")
    if term.exit_status() != 0:
        raise StepFailed("hooptally did not end with status 0")


def compare(live, typed, tool):
    for name in ("T001G001.HTG", "TEAM001.HTT"):
        with open(os.path.join(live, name), "rb") as a, open(os.path.join(typed, name), "rb") as b:
            mine, theirs = a.read(), b.read()
        if mine != theirs:
            raise StepFailed("%s differs:\nlive:  %r\ntyped: %r" % (name, mine, theirs))
    for args in (["team-game", "Eagles", "Jan 5 Lincoln HOME"], ["season-games", "Eagles"],
                 ["season-players", "Eagles"], ["player-season", "Eagles", "Fox, Ray"], ["audit", "Eagles"]):
        outs = []
        for d in (live, typed):
            # The built-in settings: the directory above holds no HTSTAT.RPT.
            run = subprocess.run([tool, "--dir", d] + args, capture_output=True, cwd=os.path.dirname(d))
            outs.append((run.returncode, run.stdout, run.stderr))
        if outs[0] != outs[1]:
            raise StepFailed("hooptally-report %s differs: %r / %r" % (" ".join(args), outs[0], outs[1]))


def main():
    exe, terminal_program, tool = (os.path.abspath(a) for a in sys.argv[1:4])
    workdir = tempfile.mkdtemp(prefix="hooptally-e2e-live-")
    live, typed = os.path.join(workdir, "live"), os.path.join(workdir, "typed")
    for d in (live, typed):
        os.mkdir(d)
        with open(os.path.join(d, "TEAM001.HTT"), "wb") as f:
            f.write(team_file())
        with open(os.path.join(d, "T001G001.HTG"), "wb") as f:
            f.write(game_file())
    shutil.copy(os.path.join(os.path.dirname(exe), "HELP.HLP"), live)
    steps = [("hooptally-live: the game, an undo and a fix", lambda t: record_live(t, live, exe, terminal_program)),
             ("hooptally: the same box score in the dialogs", lambda t: type_dialogs(t, terminal_program)),
             ]
    failed = None
    for number, (name, step) in enumerate(steps):
        term = Terminal(WIDTH, HEIGHT, live if number == 0 else typed)
        try:
            step(term)
        except (StepFailed, Timeout) as e:
            failed = "%s: %s\nscreen:\n%s" % (name, e, term.screen())
        finally:
            term.kill()
        if failed:
            break
    if not failed:
        try:
            compare(live, typed, tool)
        except StepFailed as e:
            failed = "the files and reports: %s" % e
    if failed:
        print("FAIL: " + failed)
        print("(files kept in %s)" % workdir)
        return 1
    shutil.rmtree(workdir)
    print("the live game and the typed one are the same, byte for byte")
    return 0


if __name__ == "__main__":
    sys.exit(main())
