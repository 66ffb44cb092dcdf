#!/usr/bin/env python3
"""The Debian package, built, checked, installed and removed for real.

Usage: debianPackage.py SOURCE_DIR WORK_DIR HOOPTALLY_REPORT SAMPLE_DIR

scripts/make-deb builds hooptally_<version>_amd64.deb in WORK_DIR/build
(warnings as errors); lintian finds no error in it; it holds what an
installation needs. Installed with dpkg -i: the installed hooptally-report
prints the sample season's reports exactly as the build tree's
(HOOPTALLY_REPORT) does, the installed hooptally starts in a terminal (tmux)
and F1 shows the help installed in /usr/share/hooptally, man renders each
installed page, and bash-completion loads the completion. dpkg -r then leaves
none of the package's files behind.

Needs root and the package tools; without them it exits 77 (skipped), unless
HOOPTALLY_REQUIRE_SYSTEM_TESTS=1, where that is a failure. A hooptally
package or program already installed is not touched: that is a skip too.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from terminalDriver import PROMPT, Terminal, Timeout  # noqa: E402

SKIPPED = 77
FAILURES = []
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
CONTENTS = ["usr/bin/hooptally", "usr/bin/hooptally-report", "usr/bin/hooptally-data",
            "usr/bin/hooptally-live", "usr/share/hooptally/HELP.HLP",
            "usr/share/man/man1/hooptally.1.gz", "usr/share/man/man1/hooptally-report.1.gz",
            "usr/share/man/man1/hooptally-data.1.gz",
            "usr/share/man/man1/hooptally-live.1.gz", "usr/share/man/man5/hooptally.5.gz",
            "usr/share/bash-completion/completions/hooptally-report",
            "usr/share/bash-completion/completions/hooptally-data",
            "usr/share/applications/hooptally.desktop", "usr/share/doc/hooptally/copyright",
            "usr/share/doc/hooptally/changelog.gz", "usr/share/hooptally/hooptally-report.schema.json"]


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


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def installed_status():
    r = run(["dpkg-query", "-W", "-f=${Status}", "hooptally"])
    return r.stdout if r.returncode == 0 else ""


def sample_season(sample):
    """The teams of the sample and, for each, its games' compact texts and
    its players' display forms, read from the files as their format says."""
    teams = {}
    for name in sorted(os.listdir(sample)):
        if not (name.upper().startswith("TEAM") and name.upper().endswith(".HTT")):
            continue
        with open(os.path.join(sample, name), newline="") as f:
            lines = f.read().split("\r\n")
        players = ["%s, %s" % (lines[i], lines[i + 1]) for i in range(1, len(lines) - 2, 3)]
        games = []
        for game in sorted(os.listdir(sample)):
            if game.upper().startswith("T%sG" % name[4:7]) and game.upper().endswith(".HTG"):
                with open(os.path.join(sample, game), newline="") as f:
                    g = f.read().split("\r\n")
                month, day, _ = (int(v) for v in g[0].split())
                games.append(" ".join([MONTHS[month - 1], str(day)] + g[1].split() +
                                      ["HOME" if g[2].split()[0] == "1" else "AWAY"]))
        teams[lines[0]] = (games, players)
    return teams


def same_reports(installed, built, sample):
    """Every report of the sample season and its analytics tables, from both
    tools, in a directory without a settings file (the built-in options)."""
    teams = sample_season(sample)
    check(len(teams) == 2, "the sample holds two teams: %r" % list(teams))
    calls = []
    for team, (games, players) in teams.items():
        calls += [["season-games", team], ["season-players", team], ["season-games", team, "--games", "conf"]]
        calls += [[table, team] for table in ("audit", "factors", "splits", "rating", "quarters")]
        calls += [["factors", team, "--format", form] for form in ("csv", "tsv", "json", "html")]
        calls += [["list", what, team] for what in ("games", "players")] + [["list", "teams"]]
        calls += [["team-game", team, game] for game in games]
        calls += [["player-season", team, player] for player in players]
    empty = tempfile.mkdtemp(prefix="hooptally-deb-cwd-")
    try:
        for args in calls:
            a = run([installed, "--dir", sample] + args, cwd=empty)
            b = run([built, "--dir", sample] + args, cwd=empty)
            check((a.returncode, a.stdout, a.stderr) == (b.returncode, b.stdout, b.stderr),
                  "installed and built tools agree on %r (status %d and %d)" % (args, a.returncode, b.returncode))
            check(b.returncode in (0, 1), "the built tool makes %r: %s" % (args, b.stderr))
    finally:
        shutil.rmtree(empty, ignore_errors=True)
    print("%d reports compared" % len(calls), flush=True)


def help_from_the_installed_data():
    """The installed program in a terminal: F1 shows the help, which only
    /usr/share/hooptally holds (not the start directory, not /usr/bin)."""
    check(not os.path.exists("/usr/bin/HELP.HLP"), "no help file beside the installed program")
    work = tempfile.mkdtemp(prefix="hooptally-deb-run-")
    term = None
    try:
        term = Terminal(80, 25, work)
        term.wait_text(PROMPT)
        term.run_program("hooptally")
        term.wait_for(lambda rows: "Team" in rows[0] and "Alt-X Exit" in rows[-1], "the installed program")
        # F1 in the Team menu: the help of its first item, Select.
        term.keys("M-t")
        term.wait_text("Change Dir...")
        term.keys("F1")
        term.wait_for(lambda rows: any("═ Help ═" in r for r in rows) and any("Team > Select..." in r for r in rows),
                      "the help window with the topic of Team > Select")
        term.keys("Escape")
        term.wait_for(lambda rows: not any("═ Help ═" in r for r in rows), "the help window to close")
        term.keys("Escape")
        term.wait_gone("Change Dir...")
        term.keys("M-x")
        check(term.exit_status() == 0, "the installed program ends with status 0")
    except Timeout as e:
        check(False, str(e))
    finally:
        if term:
            term.kill()
        shutil.rmtree(work, ignore_errors=True)


def manual_pages():
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    for path in CONTENTS:
        if "/man/" not in path:
            continue
        shown = run(["man", "--warnings", "-E", "UTF-8", "-l", "/" + path], env=env)
        check(shown.returncode == 0 and shown.stderr == "" and "NAME" in shown.stdout,
              "man -l /%s renders cleanly: %s" % (path, shown.stderr))
        page = os.path.basename(path)[:-len(".x.gz")]
        section = path[-4]
        found = run(["man", "-w", section, page], env=env)
        check(found.stdout.strip() == "/" + path, "man finds %s(%s) at /%s: %r" % (page, section, path,
                                                                                  found.stdout))


def completion_loads():
    if not os.path.exists("/usr/share/bash-completion/bash_completion"):
        check(False, "the bash-completion library is installed")
        return
    r = run(["bash", "--norc", "--noprofile", "-c",
             "source /usr/share/bash-completion/bash_completion; _completion_loader hooptally-report; "
             "complete -p hooptally-report"])
    check(r.stdout.strip() == "complete -F _hooptally_report hooptally-report",
          "bash-completion loads the installed completion: %r %r" % (r.stdout, r.stderr))


def main():
    source, work, built, sample = (os.path.abspath(a) for a in sys.argv[1:5])
    if os.geteuid() != 0:
        skip("not root: dpkg -i needs root")
    missing = [t for t in ("dpkg", "dpkg-deb", "dpkg-buildflags", "dpkg-shlibdeps", "cpack", "lintian", "man",
                           "tmux", "bash", "scdoc", "gzip") if not shutil.which(t)]
    if missing:
        skip("missing: " + ", ".join(missing) + " (scripts/install-deps --system)")
    if installed_status() or os.path.exists("/usr/bin/hooptally") or os.path.exists("/usr/bin/hooptally-report"):
        skip("a hooptally package or program is installed on this system already; it is left alone")

    version = run([built, "--version"]).stdout.split()[-1]
    env = dict(os.environ, HOOPTALLY_WERROR="ON")
    made = run([os.path.join(source, "scripts", "make-deb"), os.path.join(work, "build")], env=env)
    if not check(made.returncode == 0, "make-deb builds the package:\n" + made.stderr[-4000:]):
        return 1
    deb = made.stdout.strip().split("\n")[-1]
    check(os.path.basename(deb) == "hooptally_%s_amd64.deb" % version, "the package's name: %s" % deb)

    lint = run(["lintian", "--fail-on", "error", "--tag-display-limit", "0", deb])
    print(lint.stdout, end="", flush=True)
    check(lint.returncode == 0 and not any(l.startswith("E:") for l in lint.stdout.split("\n")),
          "lintian finds no error: %s" % lint.stderr)

    listing = run(["dpkg-deb", "-c", deb]).stdout
    paths = {line.split()[-1].lstrip("./") for line in listing.split("\n") if line.strip()}
    for path in CONTENTS:
        check(path in paths, "the package holds /%s" % path)
    depends = run(["dpkg-deb", "-f", deb, "Depends"]).stdout
    for library in ("libc6", "libncursesw6", "libxlsxwriter4", "libsqlite3-0"):
        check(library in depends, "dpkg-shlibdeps found %s: %s" % (library, depends))
    files = sorted("/" + p for p in paths if p and not p.endswith("/"))

    installed = False
    try:
        install = run(["dpkg", "-i", deb])
        installed = check(install.returncode == 0, "dpkg -i: " + install.stdout + install.stderr)
        if installed:
            check(run(["/usr/bin/hooptally", "--version"]).stdout == "hooptally %s\n" % version,
                  "the installed program's version")
            same_reports("/usr/bin/hooptally-report", built, sample)
            help_from_the_installed_data()
            manual_pages()
            completion_loads()
    finally:
        if installed_status():
            remove = run(["dpkg", "-r", "hooptally"])
            check(remove.returncode == 0, "dpkg -r: " + remove.stdout + remove.stderr)
    check(installed_status() == "", "dpkg knows no hooptally package after dpkg -r: %r" % installed_status())
    left = [f for f in files if os.path.lexists(f)]
    check(not left, "dpkg -r leaves no file behind: %r" % left)
    for directory in ("/usr/share/hooptally", "/usr/share/doc/hooptally"):
        check(not os.path.exists(directory), "dpkg -r removes %s" % directory)

    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
