#!/usr/bin/env python3
"""Every hooptally-report example of the README and the manual pages, run on
the sample season and compared with what the document shows.

Usage: docExamples.py SOURCE_DIR HOOPTALLY_REPORT SAMPLE_DIR

The examples are the code blocks of SOURCE_DIR/README.md (indented or fenced)
and of SOURCE_DIR/packaging/man/*.scd (fenced; "\\\\" at a line end goes on on
the next line). A block whose lines start with "$ " is a session: each "$"
line is a command, run by bash in turn in one data directory, and the lines
up to the next "$" are what it prints (standard output and error, as a
terminal shows them), byte for byte; a command exits 0 unless the next one
is "echo $?", whose shown output is then the status. In any other block each
line that runs hooptally-report is a command of its own, which must exit 0
and print nothing on standard error.

Every command runs with bash (pipefail on) in a copy of the sample season,
which also holds the sample as sample/ and build/cli/hooptally-report, with
HOME a scratch directory holding copies named season, 2025 and 2026, and
hooptally-report on the PATH. The team, game and players the command-only
examples name for illustration (Eagles, Baker, Al, ...) stand for the sample
season's (PLACEHOLDERS), and lp is a stand-in that keeps what it is given
(a test prints nothing; a command that pipes into it must give it a report). A command whose comment names a copy of its own
(FIXTURES) runs in that copy.

Exits 1 when an example fails, naming its file and line; 77 (skipped) when a
program an example pipes into is missing, unless
HOOPTALLY_REQUIRE_SYSTEM_TESTS=1.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

FAILURES = []

# The names of the illustrations, as the sample season has them.
PLACEHOLDERS = [
    ('"Jan 9 Lincoln HOME"', '"Jan 9 Ostwick Bay AWAY"'),
    ('"Baker, Al"', '"Ashworth, Tobin"'),
    ('"Carter, Joe"', '"Brennick, Caleb"'),
    ('"Eagles"', '"Alderwick Comets"'),
    ("=Eagles", '="Alderwick Comets"'),
    (" Eagles", ' "Alderwick Comets"'),
]

# Programs the examples pipe into (Debian bsdextrautils and jq).
PROGRAMS = ["column", "jq", "head"]


def fail(where, what):
    FAILURES.append(where)
    print("FAIL: %s: %s" % (where, what), flush=True)


def runs_tool(command):
    words = command.split()
    return bool(words) and os.path.basename(words[0]) == "hooptally-report"


class example:
    def __init__(self, where, commands):
        self.where = where  # "README.md:252"
        # [(line, command, shown output or None)]
        self.commands = commands


def session(where, lines, first):
    """The commands of a "$" block with what each prints."""
    commands = []
    for i, line in enumerate(lines):
        if line.startswith("$ "):
            commands.append([first + i, line[2:], []])
        elif commands:
            commands[-1][2].append(line)
    out = []
    for number, command, shown in commands:
        while shown and shown[-1] == "":
            shown.pop()
        out.append((number, command, "".join(s + "\n" for s in shown)))
    return example(where, out)


def block_examples(name, lines, first):
    """The examples of one code block, its first line numbered `first`."""
    if any(line.startswith("$ ") for line in lines):
        ex = session("%s:%d" % (name, first), lines, first)
        return [ex] if any(runs_tool(c) for _, c, _ in ex.commands) else []
    return [example("%s:%d" % (name, first + i), [(first + i, line, None)])
            for i, line in enumerate(lines) if runs_tool(line)]


def readme_blocks(text):
    """The README's code blocks: (first line number, lines)."""
    lines = text.split("\n")
    blocks, i = [], 0
    while i < len(lines):
        if lines[i].startswith("```"):
            j = i + 1
            while j < len(lines) and not lines[j].startswith("```"):
                j += 1
            blocks.append((i + 2, lines[i + 1:j]))
            i = j + 1
        elif lines[i].startswith("    ") and (i == 0 or lines[i - 1].strip() == ""):
            j = i
            while j < len(lines) and (lines[j].startswith("    ") or lines[j].strip() == ""):
                j += 1
            block = [line[4:] for line in lines[i:j]]
            while block and block[-1].strip() == "":
                block.pop()
            blocks.append((i + 1, block))
            i = j
        else:
            i += 1
    return blocks


def scd_blocks(text):
    lines = text.split("\n")
    blocks, i = [], 0
    while i < len(lines):
        if lines[i].startswith("```"):
            j = i + 1
            while j < len(lines) and not lines[j].startswith("```"):
                j += 1
            # A "\\" (scdoc's backslash) at a line end goes on on the next.
            joined, start = [], i + 2
            for k, line in enumerate(lines[i + 1:j]):
                if joined and joined[-1][1].endswith("\\\\"):
                    joined[-1] = (joined[-1][0], joined[-1][1][:-2].rstrip() + " " + line.strip())
                else:
                    joined.append((start + k, line))
            blocks.extend((n, [line]) for n, line in joined)
            i = j + 1
        else:
            i += 1
    return blocks


def examples_of(source):
    out = []
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        for first, lines in readme_blocks(f.read()):
            out += block_examples("README.md", lines, first)
    man = os.path.join(source, "packaging", "man")
    for page in sorted(os.listdir(man)):
        if not page.endswith(".scd"):
            continue
        with open(os.path.join(man, page), encoding="utf-8") as f:
            for first, lines in scd_blocks(f.read()):
                out += block_examples("packaging/man/" + page, lines, first)
    return out


def game_file(season, date, opponent):
    """The game file of `season` whose first two lines are `date` and `opponent`."""
    for name in sorted(os.listdir(season)):
        if name.upper().endswith(".HTG"):
            with open(os.path.join(season, name), "rb") as f:
                lines = f.read().split(b"\r\n")
            if lines[0] == date.encode() and lines[1] == opponent.encode():
                return os.path.join(season, name), lines
    raise RuntimeError("no game %s %s" % (date, opponent))


def two_damaged_games(season):
    """Dec 5 Dunmerrow: the team's first quarter 2 points more than the final
    holds; Dec 19 Halvering: the first player with 5 quarters."""
    path, lines = game_file(season, "12 5 25", "Dunmerrow")
    score = lines[3].split(b" ")
    score[0] = str(int(score[0]) + 2).encode()
    lines[3] = b" ".join(score)
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))
    path, lines = game_file(season, "12 19 25", "Halvering")
    stats = lines[8].split(b" ")
    stats[0] = b"5"
    lines[8] = b" ".join(stats)
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


# A comment after a command that names the copy it runs in.
FIXTURES = {"on a copy with two damaged games": two_damaged_games}


class place:
    """The scratch directories the examples run in."""

    def __init__(self, work, tool, sample):
        self.work, self.tool, self.sample = work, tool, sample
        self.home = os.path.join(work, "home")
        self.bin = os.path.join(work, "bin")
        os.makedirs(self.bin)
        for name in ("season", "2025", "2026"):
            shutil.copytree(sample, os.path.join(self.home, name))
        os.symlink(tool, os.path.join(self.bin, "hooptally-report"))
        self.printed = os.path.join(work, "printed")
        with open(os.path.join(self.bin, "lp"), "w") as f:
            f.write('#!/bin/sh\ncat >>"%s"\n' % self.printed)
        os.chmod(os.path.join(self.bin, "lp"), 0o755)
        self.copies = 0

    def season_copy(self, fixture=None):
        """A fresh copy of the sample to run in, with sample/ and the built tool."""
        self.copies += 1
        cwd = os.path.join(self.work, "run%d" % self.copies)
        shutil.copytree(self.sample, cwd)
        shutil.copytree(self.sample, os.path.join(cwd, "sample"))
        os.makedirs(os.path.join(cwd, "build", "cli"))
        os.symlink(self.tool, os.path.join(cwd, "build", "cli", "hooptally-report"))
        if fixture:
            fixture(cwd)
        return cwd

    def env(self):
        e = dict(os.environ)
        e["HOME"] = self.home
        e["PATH"] = self.bin + os.pathsep + e.get("PATH", "/usr/bin:/bin")
        e["LC_ALL"] = "C.UTF-8"
        return e


def fixture_of(command):
    m = re.search(r"\s#\s*(.*)$", command)
    return FIXTURES.get(m.group(1).strip()) if m else None


def placed(command):
    for name, sample_name in PLACEHOLDERS:
        command = command.replace(name, sample_name)
    return command


def run_session(p, ex):
    """Runs a session's commands in one bash; each one's output and status."""
    cwd = p.season_copy(next((fixture_of(c) for _, c, _ in ex.commands if fixture_of(c)), None))
    script = ["set -o pipefail"]
    for i, (_, command, _) in enumerate(ex.commands):
        script.append("{\n%s\n} >.example-out-%d 2>&1; s=$?; echo $s >.example-status-%d; (exit $s)" %
                      (placed(command), i, i))
    subprocess.run(["bash", "--norc", "--noprofile", "-c", "\n".join(script)], cwd=cwd, env=p.env(),
                   timeout=120)
    results = []
    for i in range(len(ex.commands)):
        with open(os.path.join(cwd, ".example-out-%d" % i), encoding="utf-8", errors="replace") as f:
            out = f.read()
        with open(os.path.join(cwd, ".example-status-%d" % i)) as f:
            results.append((out, int(f.read())))
    return results


def check_session(p, ex):
    results = run_session(p, ex)
    for i, ((number, command, shown), (out, status)) in enumerate(zip(ex.commands, results)):
        where = "%s:%d" % (ex.where.split(":")[0], number)
        nxt = ex.commands[i + 1][1].strip() if i + 1 < len(ex.commands) else ""
        if status != 0 and nxt != "echo $?":
            fail(where, "%s: exit status %d\n%s" % (command, status, out))
        if out != shown:
            diff = difflib.unified_diff(shown.splitlines(), out.splitlines(), "as shown", "as printed", lineterm="")
            fail(where, "%s: prints otherwise than shown\n%s" % (command, "\n".join(diff)))


def check_command(p, ex):
    number, command, _ = ex.commands[0]
    cwd = p.season_copy(fixture_of(command))
    run = placed(command)
    printed = os.path.getsize(p.printed) if os.path.exists(p.printed) else 0
    r = subprocess.run(["bash", "--norc", "--noprofile", "-c", "set -o pipefail\n" + run], cwd=cwd, env=p.env(),
                       capture_output=True, text=True, timeout=120)
    if r.returncode != 0 or r.stderr:
        fail(ex.where, "%s (run as: %s): exit status %d\n%s" % (command, run, r.returncode, r.stderr))
    elif re.search(r"\|\s*lp\b", command) and (os.path.getsize(p.printed) if os.path.exists(p.printed) else 0) == printed:
        fail(ex.where, "%s: lp was given nothing to print" % command)


def main():
    source, tool, sample = (os.path.abspath(a) for a in sys.argv[1:4])
    missing = [program for program in PROGRAMS if shutil.which(program) is None]
    if missing:
        if os.environ.get("HOOPTALLY_REQUIRE_SYSTEM_TESTS") == "1":
            print("FAIL: the examples pipe into %s, which is missing (scripts/install-deps)" % ", ".join(missing))
            return 1
        print("skipped: the examples pipe into %s, which is missing (scripts/install-deps)" % ", ".join(missing))
        return 77
    examples = examples_of(source)
    work = tempfile.mkdtemp(prefix="hooptally-doc-examples-")
    try:
        p = place(work, tool, sample)
        for ex in examples:
            if ex.commands[0][2] is None:
                check_command(p, ex)
            else:
                check_session(p, ex)
        commands = sum(len(ex.commands) for ex in examples)
    finally:
        shutil.rmtree(work)
    if FAILURES:
        print("%d of the examples' %d commands failed" % (len(FAILURES), commands))
        return 1
    print("every example of the README and the manual pages runs as shown (%d commands)" % commands)
    return 0


if __name__ == "__main__":
    sys.exit(main())
