#!/usr/bin/env python3
"""The bash completion of hooptally-data, run by bash with the bash-completion
library as an interactive shell loads it.

Usage: dataCompletion.py COMPLETION_FILE HOOPTALLY_DATA HOOPTALLY_REPORT SAMPLE_DIR

Each case gives the words of a command line and what the completion offers
for the last one: the commands and their words, the options, the teams and
the games of the team named (from hooptally-report's list, and from the
data files where no hooptally-report is found), files and directories.
Exits 77 (skipped) without bash or the bash-completion library.
"""
import os
import shutil
import subprocess
import sys
import tempfile

LIBRARY = "/usr/share/bash-completion/bash_completion"
FAILURES = []

DRIVER = r'''
source /usr/share/bash-completion/bash_completion
source "$1"
COMP_LINE=$2
COMP_POINT=${#COMP_LINE}
shift 2
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMPREPLY=()
_hooptally_data "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def offered(completion, words, cwd, path):
    line = " ".join(words)
    out = subprocess.run(["bash", "--norc", "--noprofile", "-c", DRIVER, "driver", completion, line] + words,
                         capture_output=True, text=True, cwd=cwd, env={"PATH": path, "HOME": cwd})
    check(out.stderr == "", "no error for %r: %s" % (line, out.stderr))
    return sorted(w for w in out.stdout.split("\n") if w)


def q(word):
    return subprocess.run(["bash", "-c", 'printf %q "$1"', "q", word], capture_output=True, text=True).stdout


def main():
    completion, tool, report, sample = (os.path.abspath(a) for a in sys.argv[1:5])
    if shutil.which("bash") is None or not os.path.exists(LIBRARY):
        print("skipped: bash or the bash-completion library (%s) is missing" % LIBRARY)
        return 77
    work = tempfile.mkdtemp(prefix="hooptally-data-completion-")
    try:
        # The completions as installed: side by side in one folder.
        installed = os.path.join(work, "completions")
        os.mkdir(installed)
        shutil.copy(completion, installed)
        shutil.copy(os.path.join(os.path.dirname(completion), "hooptally-report"), installed)
        completion = os.path.join(installed, "hooptally-data")
        season = os.path.join(work, "my season")
        shutil.copytree(sample, season)
        os.mkdir(os.path.join(work, "subdir"))
        with open(os.path.join(work, "roster.csv"), "w") as f:
            f.write("Name\n")
        bin_dir = os.path.join(work, "bin")
        os.mkdir(bin_dir)
        os.symlink(report, os.path.join(bin_dir, "hooptally-report"))
        ald = q("Alderwick Comets")
        d = ["--dir", q(season)]
        teams = [q("Alderwick Comets"), q("Quillmont Owls")]
        files = ["bin", "completions", "my season", "roster.csv", "subdir"]
        cases = [
            ("commands", [tool, ""], ["export", "import", "import-season", "new-team", "verify"]),
            ("commands by their start", [tool, "imp"], ["import", "import-season"]),
            ("what import takes", [tool, "import", ""], ["box", "roster", "schedule"]),
            ("options", [tool, "--"], ["--dir", "--dry-run", "--help", "--out", "--replace", "--version"]),
            ("directories", [tool, "--dir", ""], ["bin", "completions", "my season", "subdir"]),
            ("a roster's team", [tool] + d + ["import", "roster", ""], teams),
            ("a roster's file", [tool] + d + ["import", "roster", ald, ""], files),
            ("a box score's game", [tool] + d + ["import", "box", ald, "Nov"],
             [q("Nov 25 Marrowby Academy HOME"), q("Nov 29 Westfallow AWAY")]),
            ("teams to export, one after another", [tool] + d + ["export", ald, "Q"], [q("Quillmont Owls")]),
            ("export's file", [tool] + d + ["export", "--out", "r"], ["roster.csv"]),
            ("a new team's name", [tool] + d + ["new-team", ""], []),
            ("the directory verify checks", [tool, "verify", "s"], ["subdir"]),
            ("nothing after the last operand", [tool] + d + ["import", "schedule", ald, "roster.csv", ""], []),
        ]
        for path, where in ((bin_dir + ":/usr/bin:/bin", "with hooptally-report"),
                            ("/usr/bin:/bin", "from the data files")):
            for name, words, expected in cases:
                got = offered(completion, words, work, path)
                check(got == sorted(expected), "%s (%s): offered %r, not %r" % (name, where, got, sorted(expected)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
