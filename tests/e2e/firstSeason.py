#!/usr/bin/env python3
"""A first season typed in by a user in a real 80x25 terminal under tmux.

Usage: firstSeason.py HOOPTALLY HOOPTALLY_REPORT [HELP_FILE]

Starting in an empty scratch directory, the user adds a team, four players and
two games, enters both scores (one with a quarter-sum warning), the opponent
statistics and the player statistics by player and by team (with a Skip), and
produces each of the four reports to the screen, the printer and a file. Every
step is done with keys only. The data files are compared byte for byte with
what their formats say, each report file with what hooptally-report prints for
the same data and settings, and each report window with the report's lines.

The steps run in order; the first failing step stops the run and prints its
name, what was wrong and the screen at that moment.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from terminalDriver import PROMPT, TIMEOUT, Terminal, Timeout, wait_until

WIDTH, HEIGHT = 80, 25


class StepFailed(Exception):
    pass


def crlf(*lines):
    """The bytes of a data file holding these lines."""
    return "".join(line + "\r\n" for line in lines).encode()


class Season:
    """The running program and the checks of one step."""

    def __init__(self, term, workdir, program, tool, help_copied):
        self.term = term
        self.workdir = workdir
        self.program = program
        self.tool = tool
        self.help_copied = help_copied
        # What the printer has received so far.
        self.printed = b""
        self.game_report = b""

    def path(self, name):
        return os.path.join(self.workdir, name)

    # --- waiting -------------------------------------------------------

    def wait_for(self, predicate, what, timeout=TIMEOUT):
        try:
            return self.term.wait_for(predicate, what, timeout)
        except Timeout:
            raise StepFailed("timed out waiting for " + what) from None

    def wait_text(self, text, timeout=TIMEOUT):
        return self.wait_for(lambda rows: any(text in r for r in rows), repr(text), timeout)

    def wait_gone(self, text):
        return self.wait_for(lambda rows: not any(text in r for r in rows), "%r to go" % text)

    def wait_file(self, name, expected, timeout=TIMEOUT):
        """Waits until the file holds exactly `expected`; names the first
        differing line when it does not."""
        try:
            wait_until(lambda: self.read(name) == expected, name, timeout)
        except Timeout:
            raise StepFailed("%s differs from what it must hold: %s"
                             % (name, first_difference(self.read(name), expected))) from None

    def read(self, name):
        try:
            with open(self.path(name), "rb") as f:
                return f.read()
        except OSError:
            return None

    # --- what the screen shows ----------------------------------------

    def box_lines(self, title):
        """The text lines inside the framed box whose top line carries
        `title`, without its buttons."""
        rows = self.term.rows()
        for top, row in enumerate(rows):
            if "═ " + title + " ═" in row:
                left, right = row.index("╔"), row.rindex("╗")
                lines = []
                for r in rows[top + 1:]:
                    if r[left] == "╚":
                        break
                    inside = r[left + 1:right].strip()
                    if inside and "▄" not in inside and "▀" not in inside:
                        lines.append(inside)
                return lines
        return None

    def message(self, title, text):
        """A message box with this title and exactly this text is shown; OK
        closes it."""
        self.wait_text("═ " + title + " ═")
        lines = self.box_lines(title)
        # The box wraps the text at a blank, which it drops (one of two
        # after a sentence).
        if not lines or not re.fullmatch(" {1,2}".join(re.escape(line) for line in lines), text):
            raise StepFailed("the %s box reads %r, not %r" % (title, lines, text))
        self.term.keys("Enter")
        self.wait_gone("═ " + title + " ═")

    def indicators(self, team, game):
        expected = ("| Team: " + team).ljust(30) + (" Game: " + game).ljust(29)
        self.wait_for(lambda rows: rows[HEIGHT - 1][WIDTH - 59:] == expected, "the indicators to read %r" % expected)

    def dialog(self, title):
        return self.wait_text("═ " + title + " ═")

    def viewer_at(self, report, top, left):
        """The report window shows the report from line `top` and column
        `left` on."""
        lines = report.decode().split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        want = [l[left:left + VIEW_COLUMNS].ljust(VIEW_COLUMNS) for l in lines[top:top + VIEW_ROWS]]
        want += [" " * VIEW_COLUMNS] * (VIEW_ROWS - len(want))

        def shown(rows):
            return [r[1:1 + VIEW_COLUMNS] for r in rows[2:2 + VIEW_ROWS]]
        rows = self.wait_for(lambda rows: shown(rows) == want, "the report window to show line %d, column %d on"
                             % (top + 1, left + 1), timeout=3.0)
        return rows

    # --- the report tool ------------------------------------------------

    def tool_report(self, *args):
        run = subprocess.run([self.tool, "--dir", self.workdir, "--settings", self.path("HTSTAT.RPT")] + list(args),
                             capture_output=True, env={"PATH": "/usr/bin:/bin"})
        if run.returncode != 0:
            raise StepFailed("hooptally-report %s ended with %d: %s" % (" ".join(args), run.returncode,
                                                                       run.stderr.decode()))
        return run.stdout

    # --- typing ---------------------------------------------------------

    def menu(self, alt_letter, item, *keys):
        """Opens a menu with Alt+letter and picks the item with its
        highlighted letter, or with `keys` where two items share one."""
        self.term.keys("M-" + alt_letter)
        self.wait_text("│ " + item)
        self.term.keys(*(keys or [HOT_LETTERS[item]]))
        self.wait_gone("│ " + item)

    def fields(self, values):
        """Types the values into consecutive fields, the first one focused."""
        for i, value in enumerate(values):
            if i:
                self.term.keys("Tab")
            self.term.type(str(value))

    def close_with_ok(self, title):
        """Alt+O presses the OK button of a dialog that has no default button."""
        self.term.keys("M-o")
        self.wait_gone("═ " + title + " ═")


# The highlighted letters of the menu items the user picks.
HOT_LETTERS = {"Add...": "a", "Select...": "s", "Game Score...": "g", "Opponent Stats...": "o",
               "By Player...": "p", "By Team...": "t", "Team Game...": "g", "Team Season Games...": "s",
               "Player Season...": "p", "Close Report": "c"}


def first_difference(data, expected):
    if data is None:
        return "it is missing"
    got, want = data.split(b"\n"), expected.split(b"\n")
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            return "line %d is %r, not %r" % (i + 1, g, w)
    return "it has %d lines, not %d" % (len(got), len(want))


# --- the season -----------------------------------------------------------

ROSTER = [("Adams", "Tom"), ("Baker", "Al"), ("Carter", "Joe"), ("Diaz", "Luis")]
ZEROS16 = [0] * 16

# Game 1, added first and played second: a home conference game.
LINCOLN = dict(file="T001G001.HTG", date="1/9/26", opponent="Lincoln", id_lines=["1 9 26", "Lincoln", "1 0"],
               compact="Jan 9 Lincoln HOME")
# Game 2: away, nonconference, earlier in the season.
CENTRAL = dict(file="T001G002.HTG", date="12/5/25", opponent="Central", id_lines=["12 5 25", "Central", "0 1"],
               compact="Dec 5 Central AWAY")

# The score dialog's fields in Tab order: team and opponent by quarter, then
# the finals. Central's team quarters add up to 51, not to the final 53.
CENTRAL_SCORES = [12, 8, 10, 12, 15, 10, 14, 9, 0, 0, 53, 39]
LINCOLN_SCORES = [14, 10, 12, 13, 11, 12, 15, 11, 0, 0, 52, 46]
# Opponent statistics whose points equal the opponent's final score.
CENTRAL_OPPONENT = [10, 3, 30, 12, 9, 6, 8, 20, 14, 11, 2, 5, 4]
LINCOLN_OPPONENT = [12, 4, 28, 13, 10, 8, 7, 18, 16, 13, 3, 8, 2]
# Player statistics (quarters, 3pt att/made, 2pt att/made, ft att/made, off/def
# rebounds, fouls, assists, steals, turnovers, blocked shots, charges, points against).
CENTRAL_PLAYERS = {  # by player
    "Baker": [4, 2, 1, 8, 5, 4, 3, 1, 4, 2, 3, 1, 2, 0, 0, 6],
    "Carter": [4, 5, 2, 10, 6, 2, 2, 2, 3, 3, 1, 2, 1, 1, 1, 8],
}
LINCOLN_PLAYERS = {  # by team; Diaz is skipped
    "Adams": [4, 1, 0, 6, 4, 6, 5, 2, 5, 3, 4, 2, 1, 1, 0, 7],
    "Baker": [3, 3, 2, 7, 3, 2, 2, 0, 3, 1, 2, 0, 3, 0, 1, 4],
    "Carter": [4, 4, 1, 9, 6, 4, 3, 3, 6, 4, 1, 1, 2, 2, 0, 9],
}


def numbers(values, trailing=""):
    return " ".join(str(v) for v in values) + trailing


def team_file(entered):
    lines = ["Eagles"]
    for last, first in ROSTER:
        lines += [last, first, "1 %d" % (1 if last in entered else 0)]
    return crlf(*lines)


def game_file(game, scores=None, opponent=None, players=None):
    """A game file as its format gives it: the score line written by a
    rewrite ends with a blank; the first version's does not."""
    players = players or {}
    lines = list(game["id_lines"])
    lines.append(numbers(scores, " ") if scores else numbers([0] * 12))
    lines.append(numbers(opponent or [0] * 13))
    for last, first in ROSTER:
        stats = players.get(last, ZEROS16)
        lines += [last, first, "1 %d" % (1 if any(stats) else 0), numbers(stats)]
    return crlf(*lines)


DEFAULT_WEIGHTS = [0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1]
# The user gives made threes a weight of 2 in the first rating dialog.
WEIGHTS = [2] + DEFAULT_WEIGHTS[1:]


def default_options(size, zeros):
    values = [1] * size
    for i in zeros:
        values[i] = 0
    return values


def settings(game=None, season_games=None, season_players=None, player_season=None, weights=DEFAULT_WEIGHTS):
    """HTSTAT.RPT: the four option records (their defaults unless given:
    printer only, every other choice on) and the rating weights."""
    return crlf(numbers(game or default_options(42, (0, 2, 3))),
                numbers(season_games or default_options(40, (0, 2, 3))),
                numbers(season_players or default_options(51, (0, 2, 3, 4))),
                numbers(player_season or default_options(36, (0, 2, 3))),
                numbers(weights))


def chosen_options(size, choices):
    """Screen, printer and file on, the choice elements as given, all else on."""
    values = [1] * size
    for i, v in choices.items():
        values[i] = v
    return values


# All players of the game.
GAME_OPTIONS = chosen_options(42, {3: 0})
# Select... games.
SEASON_GAMES_OPTIONS = chosen_options(40, {3: 4})
# All games, Select... players.
SEASON_PLAYERS_OPTIONS = chosen_options(51, {3: 0, 4: 1})
# All games.
PLAYER_SEASON_OPTIONS = chosen_options(36, {3: 0})

# The part of a report a viewer of the full screen shows: 21 lines of 78
# columns inside the frame.
VIEW_ROWS, VIEW_COLUMNS = 21, 78


# --- steps ------------------------------------------------------------------

def start(s):
    s.wait_for(lambda rows: rows[0].startswith(PROMPT), "the shell prompt")
    s.term.run_program(s.program)
    s.wait_for(lambda rows: "Team" in rows[0] and "Alt-X Exit" in rows[-1], "the program's screen")
    s.indicators("NONE", "NONE")


def add_team(s):
    s.menu("t", "Add...")
    s.dialog("Add Team")
    # The OK button has the focus; the name line is two Tabs away.
    s.term.keys("Tab", "Tab")
    s.term.type("Eagles")
    s.term.keys("Enter")
    s.wait_gone("═ Add Team ═")
    s.wait_file("TEAM001.HTT", crlf("Eagles"))
    s.indicators("Eagles", "NONE")


def add_players(s):
    s.menu("p", "Add...")
    for n, (last, first) in enumerate(ROSTER):
        s.dialog("Add Player to Roster")
        # The last name line has the focus; the first name line lies above
        # it on screen and after it in Tab order.
        s.term.type(last)
        s.term.keys("BTab")
        s.term.type(first)
        s.term.keys("Enter")
        lines = ["Eagles"]
        for l, f in sorted(ROSTER[:n + 1]):
            lines += [l, f, "1 0"]
        s.wait_file("TEAM001.HTT", crlf(*lines))
    # A fresh, empty dialog offers the next player until Cancel.
    s.dialog("Add Player to Roster")
    s.term.keys("Escape")
    s.wait_gone("═ Add Player to Roster ═")
    s.wait_file("TEAM001.HTT", team_file(entered=()))


def add_games(s):
    s.menu("g", "Add...")
    for game, keys in ((LINCOLN, []), (CENTRAL, ["Tab", "Down", "Tab", "Down"])):
        s.dialog("Add Game to Schedule")
        # The opponent line has the focus, then the date, the location and
        # the category; OK is no default button.
        s.term.type(game["opponent"])
        s.term.keys("Tab")
        s.term.type(game["date"])
        if keys:
            s.term.keys(*keys)
        s.term.keys("M-o")
        s.wait_file(game["file"], game_file(game))
        s.indicators("Eagles", game["opponent"])
    s.dialog("Add Game to Schedule")
    s.term.keys("Escape")
    s.wait_gone("═ Add Game to Schedule ═")
    s.indicators("Eagles", "Central")


def central_score(s):
    s.menu("e", "Game Score...")
    s.dialog("Enter Game Score")
    s.fields(CENTRAL_SCORES)
    s.term.keys("Enter")
    s.message("Warning", "The team quarter scores entered do not add up to the final score.")
    s.wait_file(CENTRAL["file"], game_file(CENTRAL, CENTRAL_SCORES))


def central_opponent(s):
    s.menu("e", "Opponent Stats...")
    s.dialog("Enter Opponent Stats")
    s.wait_text("Opponent: Central")
    s.fields(CENTRAL_OPPONENT)
    s.close_with_ok("Enter Opponent Stats")
    s.wait_file(CENTRAL["file"], game_file(CENTRAL, CENTRAL_SCORES, CENTRAL_OPPONENT))


def pick_player(s, title, index):
    """In a player choice the OK button has the focus; two Tabs reach the
    list, whose first name is focused."""
    s.dialog(title)
    s.wait_text("Select player:")
    s.term.keys("Tab", "Tab", *(["Down"] * index), "Enter")


def central_by_player(s):
    s.menu("e", "By Player...")
    # Baker first, with five quarters: refused, then corrected.
    pick_player(s, "Enter Stats by Player", 1)
    s.wait_text("Player: Baker, Al")
    s.term.type("5")
    s.term.keys("M-o")
    s.message("Error", "The maximum number of quarters is 4.")
    s.wait_text("Player: Baker, Al")
    s.fields(CENTRAL_PLAYERS["Baker"])
    # The player choice that follows has the same title.
    s.term.keys("M-o")
    s.wait_gone("Player: Baker, Al")
    s.wait_file(CENTRAL["file"], game_file(CENTRAL, CENTRAL_SCORES, CENTRAL_OPPONENT,
                                           {"Baker": CENTRAL_PLAYERS["Baker"]}))
    s.wait_file("TEAM001.HTT", team_file(entered=("Baker",)))
    # The choice comes back for the next player.
    pick_player(s, "Enter Stats by Player", 2)
    s.wait_text("Player: Carter, Joe")
    s.fields(CENTRAL_PLAYERS["Carter"])
    s.term.keys("M-o")
    s.wait_gone("Player: Carter, Joe")
    s.wait_file(CENTRAL["file"], game_file(CENTRAL, CENTRAL_SCORES, CENTRAL_OPPONENT, CENTRAL_PLAYERS))
    s.wait_file("TEAM001.HTT", team_file(entered=("Baker", "Carter")))
    s.dialog("Enter Stats by Player")
    s.term.keys("Escape")
    s.wait_gone("═ Enter Stats by Player ═")


def select_lincoln(s):
    s.menu("g", "Select...")
    s.dialog("Select Game")
    # The list is in date order: Central (December) before Lincoln (January).
    s.wait_for(lambda rows: rows[8][4:].startswith("║    Dec  5  Central                          AWAY")
               and rows[9][4:].startswith("║    Jan  9  Lincoln                          HOME"),
               "the two games in date order")
    s.term.keys("Down", "Enter")
    s.wait_gone("═ Select Game ═")
    s.indicators("Eagles", "Lincoln")


def lincoln_score(s):
    s.menu("e", "Game Score...")
    s.dialog("Enter Game Score")
    s.fields(LINCOLN_SCORES)
    s.term.keys("Enter")
    s.wait_gone("═ Enter Game Score ═")
    s.wait_file(LINCOLN["file"], game_file(LINCOLN, LINCOLN_SCORES))
    time.sleep(0.2)
    if any("═ Warning ═" in r for r in s.term.rows()):
        raise StepFailed("a warning follows quarter scores that add up")


def lincoln_opponent(s):
    s.menu("e", "Opponent Stats...")
    s.dialog("Enter Opponent Stats")
    s.fields(LINCOLN_OPPONENT)
    s.close_with_ok("Enter Opponent Stats")
    s.wait_file(LINCOLN["file"], game_file(LINCOLN, LINCOLN_SCORES, LINCOLN_OPPONENT))


def lincoln_by_team(s):
    s.menu("e", "By Team...")
    stored = {}
    for last, first in ROSTER:
        s.wait_text("Player: %s, %s" % (last, first))
        s.dialog("Enter Stats by Team")
        if last in LINCOLN_PLAYERS:
            s.fields(LINCOLN_PLAYERS[last])
            s.term.keys("M-o")
            stored[last] = LINCOLN_PLAYERS[last]
            s.wait_file(LINCOLN["file"], game_file(LINCOLN, LINCOLN_SCORES, LINCOLN_OPPONENT, stored))
        else:
            s.term.keys("M-s")
        if last != ROSTER[-1][0]:
            s.wait_for(lambda rows, last=last: not any("Player: %s" % last in r for r in rows),
                       "the next player after " + last)
    # 13 + 14 + 18 points against a team score of 52.
    s.message("Warning", "The number of points entered for players is less than the team score.")
    s.wait_gone("═ Enter Stats by Team ═")
    s.wait_file(LINCOLN["file"], game_file(LINCOLN, LINCOLN_SCORES, LINCOLN_OPPONENT, LINCOLN_PLAYERS))
    # A skipped player is not marked as having statistics.
    s.wait_file("TEAM001.HTT", team_file(entered=("Adams", "Baker", "Carter")))
    s.wait_file(CENTRAL["file"], game_file(CENTRAL, CENTRAL_SCORES, CENTRAL_OPPONENT, CENTRAL_PLAYERS))


def options(s, title, keys):
    """An options dialog opens with the destinations focused: Space turns
    Screen on, and File two items down; `keys` make the data choices and
    end on the OK button, which Enter presses."""
    s.dialog(title)
    s.term.keys("Space", "Down", "Down", "Space", *keys, "Enter")
    s.wait_gone("═ " + title + " ═")


def file_name(s, name):
    s.dialog("Report File Name")
    # The OK button has the focus; the name line is two Tabs away.
    s.term.keys("Tab", "Tab")
    s.term.type(name)
    s.term.keys("Enter")
    s.wait_gone("═ Report File Name ═")


def rating(s, first_weight=None):
    s.dialog("Enter Rating Values")
    if first_weight is not None:
        s.term.type(str(first_weight))
    s.close_with_ok("Enter Rating Values")


def delivered(s, title, name, tool_args):
    """The report window is open at the top of the report; the file and the
    printer hold the report as hooptally-report prints it."""
    s.wait_for(lambda rows: ("═ " + title + " ═") in rows[1], "the report window " + repr(title))
    report = s.tool_report(*tool_args)
    s.wait_file(name, report)
    # The printer gets every line followed by LF CR, and a form feed.
    s.printed += b"".join(line + b"\n\r" for line in report.split(b"\n")[:-1]) + b"\f"
    s.wait_file("printer.out", s.printed)
    s.viewer_at(report, 0, 0)
    return report


def close_report(s, title):
    s.menu("r", "Close Report")
    s.wait_for(lambda rows: ("═ " + title + " ═") not in rows[1] and rows[8][29:38] == "HOOPTALLY",
               "the report window to close")


def team_game_report(s):
    s.menu("r", "Team Game...")
    # Players All stays; the keys go back to OK past Cancel.
    options(s, "Game Report Options", ["BTab", "BTab"])
    s.wait_file("HTSTAT.RPT", settings(game=GAME_OPTIONS))
    file_name(s, "game.txt")
    rating(s, first_weight=WEIGHTS[0])
    s.wait_file("HTSTAT.RPT", settings(game=GAME_OPTIONS, weights=WEIGHTS))
    s.game_report = delivered(s, "Game Report", "game.txt", ["team-game", "Eagles", LINCOLN["compact"]])


def scroll_viewer(s):
    report = s.game_report
    lines = report.count(b"\n")
    if lines <= VIEW_ROWS:
        raise StepFailed("the report has only %d lines" % lines)
    # Line by line, a page less one line at a time, column by column: the
    # window shows 78 of the 82 columns it scrolls over.
    page = 1 + VIEW_ROWS - 1
    for keys, top, left in ((["Down"], 1, 0), (["PageDown"], page, 0), (["Right", "Right"], page, 2),
                            (["End"], page, 4), (["Right"], page, 4),
                            (["C-PageDown"], lines - VIEW_ROWS, 4), (["Down"], lines - VIEW_ROWS, 4),
                            (["Home"], lines - VIEW_ROWS, 0), (["C-PageUp"], 0, 0)):
        s.term.keys(*keys)
        s.viewer_at(report, top, left)
    close_report(s, "Game Report")


def season_games_report(s):
    s.menu("r", "Team Season Games...")
    # Games: Select... is the fifth choice; back past the destinations and
    # Cancel to OK.
    options(s, "Team Season Games Report Options", ["Tab"] + ["Down"] * 4 + ["BTab"] * 3)
    s.wait_file("HTSTAT.RPT", settings(game=GAME_OPTIONS, season_games=SEASON_GAMES_OPTIONS, weights=WEIGHTS))
    file_name(s, "games.txt")
    s.dialog("Select Games for Report")
    s.wait_text("Select games:")
    # OK with nothing marked is refused; then Lincoln (second in date
    # order) is marked with Ins.
    s.term.keys("Enter")
    s.message("Information", "No games were selected.  Select games or cancel.")
    s.dialog("Select Games for Report")
    s.term.keys("Down", "Insert", "Enter")
    s.wait_gone("═ Select Games for Report ═")
    rating(s)
    delivered(s, "Team Season Games Report", "games.txt", ["season-games", "Eagles", "--game", LINCOLN["compact"]])
    close_report(s, "Team Season Games Report")


def season_players_report(s):
    # Both season reports have S for their letter: the players report is
    # the third item. The menu opens on the item chosen in it last (Close
    # Report), so Home goes to the first.
    s.menu("r", "Team Season Players...", "Home", "Down", "Down", "Enter")
    # Players: Select...; back past the games, the destinations and Cancel.
    options(s, "Team Season Players Report Options", ["Tab", "Tab", "Down"] + ["BTab"] * 4)
    s.wait_file("HTSTAT.RPT", settings(game=GAME_OPTIONS, season_games=SEASON_GAMES_OPTIONS,
                                       season_players=SEASON_PLAYERS_OPTIONS, weights=WEIGHTS))
    file_name(s, "players.txt")
    s.dialog("Select Players for Report")
    s.wait_text("Select players:")
    # The OK button has the focus; in the list Ins marks Baker, Carter and
    # Diaz (who has no statistics).
    s.term.keys("Tab", "Tab", "Down", "Insert", "Down", "Insert", "Down", "Insert", "Enter")
    s.wait_gone("═ Select Players for Report ═")
    rating(s)
    delivered(s, "Team Season Player Report", "players.txt",
              ["season-players", "Eagles", "--player", "Baker, Al", "--player", "Carter, Joe", "--player", "Diaz, Luis"])
    close_report(s, "Team Season Player Report")


def player_season_report(s):
    s.menu("r", "Player Season...")
    pick_player(s, "Player Season Report", 1)
    s.wait_gone("═ Player Season Report ═")
    s.dialog("Player Season Report Options")
    s.wait_text("║                        Baker, Al                        ║")
    options(s, "Player Season Report Options", ["BTab", "BTab"])
    s.wait_file("HTSTAT.RPT", settings(GAME_OPTIONS, SEASON_GAMES_OPTIONS, SEASON_PLAYERS_OPTIONS,
                                       PLAYER_SEASON_OPTIONS, weights=WEIGHTS))
    file_name(s, "baker.txt")
    rating(s)
    delivered(s, "Player Season Report", "baker.txt", ["player-season", "Eagles", "Baker, Al"])
    close_report(s, "Player Season Report")


def leave(s):
    s.term.keys("M-x")
    try:
        status = s.term.exit_status()
    except Timeout:
        raise StepFailed("timed out waiting for the program to end") from None
    if status != 0:
        raise StepFailed("the program ended with status %d" % status)
    # Every rewrite and every report cleaned up after itself, and the lock,
    # on the directory itself, made no file.
    names = sorted(os.listdir(s.workdir))
    expected = ["HTSTAT.RPT", "TEAM001.HTT", LINCOLN["file"], CENTRAL["file"], "printer.out",
                "game.txt", "games.txt", "players.txt", "baker.txt"] + (["HELP.HLP"] if s.help_copied else [])
    if names != sorted(expected):
        raise StepFailed("the directory holds %r, not %r" % (names, sorted(expected)))
    s.wait_file("TEAM001.HTT", team_file(entered=("Adams", "Baker", "Carter")))
    s.wait_file(LINCOLN["file"], game_file(LINCOLN, LINCOLN_SCORES, LINCOLN_OPPONENT, LINCOLN_PLAYERS))
    s.wait_file(CENTRAL["file"], game_file(CENTRAL, CENTRAL_SCORES, CENTRAL_OPPONENT, CENTRAL_PLAYERS))


def main():
    exe = os.path.abspath(sys.argv[1])
    tool = os.path.abspath(sys.argv[2])
    help_file = sys.argv[3] if len(sys.argv) > 3 and os.path.isfile(sys.argv[3]) else None
    workdir = tempfile.mkdtemp(prefix="hooptally-e2e-season-")
    term = None
    steps = [("start the program", start),
             ("Team > Add: the team", add_team),
             ("Player > Add: four players", add_players),
             ("Game > Add: two games", add_games),
             ("Enter > Game Score: Central, with the quarter-sum warning", central_score),
             ("Enter > Opponent Stats: Central", central_opponent),
             ("Enter > By Player: Central", central_by_player),
             ("Game > Select: Lincoln", select_lincoln),
             ("Enter > Game Score: Lincoln", lincoln_score),
             ("Enter > Opponent Stats: Lincoln", lincoln_opponent),
             ("Enter > By Team: Lincoln, with a Skip", lincoln_by_team),
             ("Report > Team Game: screen, printer and file", team_game_report),
             ("the report window: scrolling, then Report > Close Report", scroll_viewer),
             ("Report > Team Season Games: selected games", season_games_report),
             ("Report > Team Season Players: selected players", season_players_report),
             ("Report > Player Season", player_season_report),
             ("Alt-X: the files left", leave),
             ]
    started = time.monotonic()
    try:
        if help_file:
            shutil.copy(help_file, os.path.join(workdir, "HELP.HLP"))
        term = Terminal(WIDTH, HEIGHT, workdir, env={"HOOPTALLY_PRINTER": os.path.join(workdir, "printer.out")})
        s = Season(term, workdir, exe, tool, help_file is not None)
        for name, step in steps:
            try:
                step(s)
            except StepFailed as e:
                print("FAIL in step '%s': %s\nscreen:\n%s" % (name, e, "\n".join(term.rows())), flush=True)
                return 1
            print("ok: %s (%.1f s)" % (name, time.monotonic() - started), flush=True)
    finally:
        if term:
            term.kill()
        shutil.rmtree(workdir, ignore_errors=True)
    print("all steps passed in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
