#!/usr/bin/env python3
"""The bash completion of hooptally-report, run by bash with the
bash-completion library as an interactive shell loads it.

Usage: completion.py COMPLETION_FILE HOOPTALLY_REPORT SAMPLE_DIR

Each case gives the words of a command line as bash splits them (quotes kept,
"=" a word of its own) and what the completion offers for the last one. The
names offered for the sample season are then given back to the tool, which
must know every one. A stand-in for a tool without the "list" report shows
that the names read from the data files are the ones the tool lists. Exits
77 (skipped) without bash or the bash-completion library.
"""
import os
import shutil
import subprocess
import sys
import tempfile

LIBRARY = "/usr/share/bash-completion/bash_completion"
FAILURES = []

# Sourced by bash -c: $1 the completion file, $2 the command line, the rest
# its words; prints what the completion offers, one a line.
DRIVER = r'''
source /usr/share/bash-completion/bash_completion
source "$1"
COMP_LINE=$2
COMP_POINT=${#COMP_LINE}
shift 2
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMPREPLY=()
_hooptally_report "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def offered(completion, words, line=None, cwd=None):
    if line is None:
        line = " ".join(words)
    out = subprocess.run(["bash", "--norc", "--noprofile", "-c", DRIVER, "driver", completion, line] + words,
                         capture_output=True, text=True, cwd=cwd)
    check(out.stderr == "", "no error for %r: %s" % (line, out.stderr))
    return sorted(w for w in out.stdout.split("\n") if w)


def q(word):
    """A name as the completion offers it outside quotes."""
    out = subprocess.run(["bash", "-c", 'printf %q "$1"', "q", word], capture_output=True, text=True)
    return out.stdout


def stand_in_tool(path, tool):
    """The tool as it was before it had a list report: the same help and
    reports, and "list" refused as an unknown report."""
    with open(path, "w") as f:
        f.write('#!/bin/sh\n'
                'for a in "$@"; do [ "$a" = list ] && { echo "unknown report" >&2; exit 2; }; done\n'
                'exec %s "$@"\n' % tool)
    os.chmod(path, 0o755)


def main():
    completion, tool, sample = (os.path.abspath(a) for a in sys.argv[1:4])
    if shutil.which("bash") is None or not os.path.exists(LIBRARY):
        print("skipped: bash or the bash-completion library (%s) is missing" % LIBRARY)
        return 77
    work = tempfile.mkdtemp(prefix="hooptally-completion-")
    try:
        season = os.path.join(work, "my season")
        shutil.copytree(sample, season)
        os.mkdir(os.path.join(work, "subdir"))
        teams = ["Alderwick Comets", "Quillmont Owls"]
        reports = ["audit", "career", "database", "factors", "flow", "list", "pbp", "player-season", "quarters",
                   "rating",
                   "season-games", "season-players", "site", "splits", "team-game"]
        ald = q("Alderwick Comets")
        d = ["--dir", q(season)]
        cases = [
            ("reports", [tool, ""], reports),
            ("reports by their start", [tool, "season"], ["season-games", "season-players"]),
            ("options", [tool, "--"], ["--dir", "--format", "--game", "--games", "--help", "--min", "--out",
                                        "--player", "--players", "--season", "--settings", "--version"]),
            ("a site's folder", [tool, "site", ald, "--out", ""], ["my season", "subdir"]),
            ("option values", [tool, "--games", ""], ["all", "conf", "nonconf", "tourn"]),
            ("formats", [tool, "--format", ""], ["csv", "html", "json", "text", "tsv", "xlsx"]),
            ("a database's file", [tool, "database", "--out", "my"], ["my season"]),
            ("an option with a number", [tool, "--min", ""], []),
            ("option values by their start", [tool, "--players", "p"], ["played"]),
            ("directories", [tool, "--dir", ""], ["my season", "subdir"]),
            ("teams", [tool] + d + ["season-games", ""], [q(t) for t in teams]),
            ("teams of --dir=", [tool, "--dir", "=", q(season), "season-games", "Q"], [q("Quillmont Owls")],
             "%s --dir=%s season-games Q" % (tool, q(season))),
            ("a team inside quotes", [tool] + d + ["team-game", "'Ald"], ["Alderwick Comets"]),
            ("a player after the team", [tool] + d + ["player-season", ald, "Cast"], [q("Castaneda, Luis")]),
            ("a player inside quotes", [tool] + d + ["player-season", "'Alderwick Comets'", '"Cast'],
             ["Castaneda, Luis"]),
            ("players of --player", [tool] + d + ["season-players", ald, "--player", "Bre"], [q("Brennick, Caleb")]),
            ("games of --game", [tool] + d + ["season-games", ald, "--game", "Nov"],
             [q("Nov 25 Marrowby Academy HOME"), q("Nov 29 Westfallow AWAY")]),
            ("nothing after the last operand", [tool] + d + ["season-games", ald, ""], []),
            ("an analytics table's team", [tool] + d + ["audit", "Q"], [q("Quillmont Owls")]),
            ("past an optional part", [tool] + d + ["splits", ald, "--player", "Del"], [q("Delmore, Isaac")]),
            ("the list report's words", [tool, "list", ""], ["games", "players", "teams"]),
            ("a team after them", [tool] + d + ["list", "players", "Q"], [q("Quillmont Owls")]),
            ("nothing after list teams", [tool] + d + ["list", "teams", ""], []),
            ("a player without a team", [tool] + d + ["career", ""], []),
            ("no team, no players", [tool] + d + ["player-season", "Nobody", ""], []),
        ]
        for case in cases:
            name, words, expected = case[0], case[1], case[2]
            line = case[3] if len(case) > 3 else None
            got = offered(completion, words, line, cwd=work)
            check(got == sorted(expected), "%s: offered %r, not %r" % (name, got, sorted(expected)))

        # Every game and player offered is one the tool knows.
        games = offered(completion, [tool] + d + ["team-game", ald, ""], cwd=work)
        players = offered(completion, [tool] + d + ["player-season", ald, ""], cwd=work)
        check(len(games) == 15 and len(players) >= 5, "the sample team's games and players: %r %r" % (games, players))
        for game in games:
            name = subprocess.run(["bash", "-c", 'eval "printf %s $1"', "u", game], capture_output=True,
                                  text=True).stdout
            r = subprocess.run([tool, "--dir", season, "team-game", "Alderwick Comets", name], capture_output=True,
                               text=True)
            check(r.returncode in (0, 1), "the tool knows the game %r: %s" % (name, r.stderr))
        for player in players:
            name = subprocess.run(["bash", "-c", 'eval "printf %s $1"', "u", player], capture_output=True,
                                  text=True).stdout
            r = subprocess.run([tool, "--dir", season, "player-season", "Alderwick Comets", name],
                               capture_output=True, text=True)
            check(r.returncode in (0, 1), "the tool knows the player %r: %s" % (name, r.stderr))

        # Without a list report the names come from the data files: the same
        # as the tool lists.
        stub = os.path.join(work, "stand-in")
        stand_in_tool(stub, tool)
        for team in teams:
            for report, what in (("season-games", "teams"), ("team-game", "games"), ("player-season", "players")):
                words = d + [report] + ([] if what == "teams" else [q(team)]) + [""]
                listed = subprocess.run([tool, "--dir", season, "list", what] + ([] if what == "teams" else [team]),
                                        capture_output=True, text=True).stdout.split("\n")
                expected = sorted(q(n) for n in listed if n)
                check(expected, "the tool lists %s of %s" % (what, team))
                got = offered(completion, [stub] + words, cwd=work)
                check(got == expected, "without list, %s of %s: offered %r, not %r" % (what, team, got, expected))
                check(offered(completion, [tool] + words, cwd=work) == expected,
                      "with list, %s of %s as the tool lists them" % (what, team))

        # A team file that cannot be read (reading the reader's own memory
        # fails at its first page) fails the tool's list: the completion
        # falls back to the files and offers the teams it can read, each once.
        broken = os.path.join(work, "broken season")
        shutil.copytree(sample, broken)
        os.symlink("/proc/self/mem", os.path.join(broken, "TEAM009.HTT"))
        got = offered(completion, [tool, "--dir", q(broken), "season-games", ""], cwd=work)
        check(got == sorted(q(t) for t in teams), "with a team file that cannot be read: offered %r" % got)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
