#!/usr/bin/env python3
"""The sample season's data as the tools of a data person take it.

Usage: dataTools.py CHECK HOOPTALLY_REPORT SAMPLE_DIR SCHEMA

CHECK is one of:
  schema       every json output of the sample season (each report of
               tests/cli/sampleReports/reports.tsv, every analytics table and
               list) and every stored json document of the tests validates
               against SCHEMA (python3-jsonschema)
  pandas       every csv output reads with pandas; a filter on Kind gives the
               data rows, whose sums are the totals row's counts
  sqlite       the sample's database: the sqlite3 command's typed columns,
               and each view equal to the tool's csv of the same table
  libreoffice  the xlsx of the reports and tables of a copy with names beyond
               ASCII, opened by one headless LibreOffice (soffice --convert-to
               csv, a profile of its own): every sheet's cells are the csv's,
               every name intact
Exits 77 (skipped) when the tool or module it needs is missing, unless
HOOPTALLY_REQUIRE_SYSTEM_TESTS=1, where that is a failure.
"""
import csv
import decimal
import glob
import io
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

SKIPPED = 77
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


class Tool:
    def __init__(self, program, data):
        self.program, self.data = program, data
        self.cwd = tempfile.mkdtemp(prefix="hooptally-data-cwd-")  # no settings file: the built-in options

    def run(self, args, data=None, binary=False):
        r = subprocess.run([self.program, "--dir", data or self.data] + args, capture_output=True, cwd=self.cwd)
        check(r.returncode in (0, 1), "%r: status %d: %s" % (args, r.returncode, r.stderr.decode()))
        return r.stdout if binary else r.stdout.decode()

    def lines(self, args, data=None):
        return [l for l in self.run(args, data).split("\n") if l]


def sample_tables(tool, reports_tsv):
    """The arguments of every report and table of the sample season the
    stored outputs hold (their text with status 0 in reports.tsv), and the
    splits and career of every player."""
    tables = []
    with open(reports_tsv, newline="") as f:
        for line in f.read().split("\n"):
            fields = line.split("\t")
            if len(fields) >= 3 and fields[0].endswith(".txt") and fields[1] == "0":
                tables.append([a.replace("{sample}", tool.data) for a in fields[2:]])
    for team in tool.lines(["list", "teams"]):
        for player in tool.lines(["list", "players", team]):
            tables.append(["--dir", tool.data, "splits", team, "--player", player])
            tables.append(["career", player, "--season", "%s=%s" % (tool.data, team)])
    return tables


def run_table(tool, args, fmt, binary=False):
    """The table of `args` (which name their data directory) in `fmt`."""
    r = subprocess.run([tool.program, "--format", fmt] + args, capture_output=True, cwd=tool.cwd)
    check(r.returncode == 0, "%r: %s" % (args, r.stderr.decode()))
    return r.stdout if binary else r.stdout.decode()


def printed_tenths(value):
    """A double as the reports print it: its single-precision value to one
    decimal, an exact half away from zero."""
    single = struct.unpack("f", struct.pack("f", value))[0]
    return str(decimal.Decimal(single).quantize(decimal.Decimal("0.1"), rounding=decimal.ROUND_HALF_UP))


# --- schema -----------------------------------------------------------------

def check_schema(tool, reports_tsv, schema_path):
    try:
        import jsonschema
    except ImportError:
        skip("python3-jsonschema is not installed (scripts/install-deps)")
    with open(schema_path) as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    tables = sample_tables(tool, reports_tsv)
    for args in tables:
        doc = json.loads(run_table(tool, args, "json"))
        errors = sorted(validator.iter_errors(doc), key=lambda e: list(e.path))
        check(not errors, "%r does not validate: %s" % (args, "; ".join(
            "%s: %s" % ("/".join(str(p) for p in e.path), e.message) for e in errors[:3])))
    # The stored documents of the tests' own fixtures too (the live game's
    # play-by-play and flow, names that need care).
    here = os.path.dirname(os.path.abspath(__file__))
    stored = sorted(glob.glob(os.path.join(here, "exportGolden", "*.json")) +
                    glob.glob(os.path.join(here, "liveGolden", "*.json")))
    check(len(stored) >= 6, "the stored json documents: %r" % stored)
    for path in stored:
        with open(path, encoding="utf-8") as f:
            errors = list(validator.iter_errors(json.load(f)))
        check(not errors, "%s does not validate: %s" % (path, "; ".join(e.message for e in errors[:3])))
    # The schema refuses what is not a document of this version.
    bad = json.loads(run_table(tool, ["--dir", tool.data, "season-games", tool.lines(["list", "teams"])[0]], "json"))
    bad["schema_version"] = 1
    check(not validator.is_valid(bad), "the schema refuses another schema_version")
    del bad["rows"][0]["date"]
    bad["schema_version"] = 2
    check(not validator.is_valid(bad), "the schema refuses a game row without its date")
    print("%d json documents validated" % (len(tables) + len(stored)))


# --- pandas -----------------------------------------------------------------

# The data rows and the totals row of each report: their counts add up.
SUMMED = {"team-game": ("player", "team-totals"), "season-games": ("game", "team-totals"),
          "season-players": ("player", "team-totals"), "player-season": ("game", "totals")}


def check_pandas(tool, reports_tsv):
    try:
        import pandas
    except ImportError:
        skip("python3-pandas is not installed (scripts/install-deps)")
    tables = sample_tables(tool, reports_tsv)
    sums = 0
    for args in tables:
        text = run_table(tool, args, "csv")
        frame = pandas.read_csv(io.StringIO(text))
        if not check(list(frame.columns[:2]) == ["Kind", "Row"], "%r: Kind and Row first: %r" %
                     (args, list(frame.columns[:3]))):
            continue
        doc = json.loads(run_table(tool, args, "json"))
        report = doc["report"]
        check(list(frame["Kind"]) == [r["kind"] for r in doc["rows"]], "%r: the Kind column is the json kinds" % args)
        if report in SUMMED:
            data_kind, totals_kind = SUMMED[report]
            totals = frame[frame["Kind"] == totals_kind]
            if totals.empty:
                continue
            totals_row = [r for r in doc["rows"] if r["kind"] == totals_kind][0]
            counts = {c["name"] for c in doc["columns"] if isinstance(totals_row["values"][c["key"]], int)}
            rows = frame[frame["Kind"] == data_kind]
            for column in frame.columns[2:]:
                total = totals[column].iloc[0]
                # The counts of the totals row; the season players report's
                # Games there is the number of games, not a sum.
                if column not in counts or (report == "season-players" and column == "Games"):
                    continue
                check(rows[column].sum() == total, "%r: %s adds up to %s over the %s rows, the totals row says %s"
                      % (args, column, rows[column].sum(), data_kind, total))
                sums += 1
        elif report == "career":
            seasons, career = frame[frame["Kind"] == "season"], frame[frame["Kind"] == "career"]
            for column in ("Games", "Qtrs", "Tot Pts"):
                check(seasons[column].sum() == career[column].iloc[0], "%r: the career's %s" % (args, column))
                sums += 1
        elif report == "quarters":
            games = [c for c in frame.columns if c[:1].isdigit()]
            check(all(len(c) >= 10 for c in games), "%r: a game's column is named by its date: %r" % (args, games))
            check((frame[games].fillna(0).sum(axis=1) == frame["Total"]).all(), "%r: Total adds the games" % args)
            sums += 1
    print("%d tables read, %d sums checked" % (len(tables), sums))
    check(sums > 400, "the sums were checked: %d" % sums)


# --- sqlite -----------------------------------------------------------------

def sqlite_rows(db, sql):
    r = subprocess.run(["sqlite3", "-bail", "-header", "-csv", db, sql], capture_output=True, text=True)
    check(r.returncode == 0 and not r.stderr, "sqlite3 %r: %s" % (sql, r.stderr))
    return list(csv.DictReader(io.StringIO(r.stdout)))


def same_value(view, printed):
    """A view's value against the printed cell: a count exactly, a quotient
    as the reports print it."""
    if printed == "":
        return view == ""
    if "." not in printed:
        return view == printed
    return printed_tenths(float(view)) == printed


def compare_view(tool, db, view, team, args):
    text = tool.run(["--format", "csv"] + args)
    doc = json.loads(tool.run(["--format", "json"] + args))
    printed = list(csv.reader(io.StringIO(text)))
    header, records = printed[0], printed[1:]
    names = {c["name"]: c["key"] for c in doc["columns"]}
    identity = {"Date": "date", "Home": "home", "Category": "category", "Result": "result", "PF": "points_for",
                "PA": "points_against"}
    rows = sqlite_rows(db, "SELECT * FROM %s WHERE team = '%s'" % (view, team.replace("'", "''")))
    kinds = {r[0] for r in records if r[0] in ("player", "game", "season")}
    records = [r for r in records if r[0] in kinds]
    if not check(len(rows) == len(records), "%s of %s: %d rows, the tool's csv %d" %
                 (view, team, len(rows), len(records))):
        return 0
    compared = 0
    for row, record in zip(rows, records):
        check(row["kind"] == record[0] and row["label"] == record[1],
              "%s: the row %s %s is %s %s" % (view, record[0], record[1], row["kind"], row["label"]))
        for name, cell in zip(header[2:], record[2:]):
            key = identity.get(name) or names[name]
            if not check(key in row, "%s has no column %s (%s)" % (view, key, name)):
                continue
            check(same_value(row[key], cell), "%s %s %s: %r, the tool prints %r" % (view, record[1], key, row[key],
                                                                                     cell))
            compared += 1
    return compared


def check_sqlite(tool):
    if shutil.which("sqlite3") is None:
        skip("the sqlite3 command is not installed (scripts/install-deps)")
    work = tempfile.mkdtemp(prefix="hooptally-sqlite-")
    try:
        db = os.path.join(work, "season.sqlite")
        r = subprocess.run([tool.program, "--dir", tool.data, "database", "--out", db], capture_output=True,
                           text=True, cwd=tool.cwd)
        check(r.returncode == 0 and r.stdout == "" and r.stderr == "", "database: %d %s" % (r.returncode, r.stderr))
        check(sorted(os.listdir(work)) == ["season.sqlite"], "only the database is left: %r" % os.listdir(work))
        # Typed columns, keys and foreign keys that hold.
        types = {row["name"]: row["type"] for row in sqlite_rows(db, "SELECT name, type FROM pragma_table_info('player_games')")}
        check(types.get("three_pt_made") == "INTEGER" and types.get("player_id") == "INTEGER",
              "player_games has typed columns: %r" % types)
        check(sqlite_rows(db, "PRAGMA foreign_key_check") == [], "every foreign key holds")
        check(sqlite_rows(db, "PRAGMA integrity_check")[0]["integrity_check"] == "ok", "the database is whole")
        check(sqlite_rows(db, "PRAGMA user_version")[0]["user_version"] == "2", "user_version is the schema version")
        typed = sqlite_rows(db, "SELECT typeof(three_pt_pct) AS p, typeof(points) AS n FROM season_players LIMIT 1")
        check(typed == [{"p": "real", "n": "integer"}], "a percentage is a real, a count an integer: %r" % typed)
        compared = 0
        for team in tool.lines(["list", "teams"]):
            compared += compare_view(tool, db, "season_players", team, ["season-players", team])
            compared += compare_view(tool, db, "season_games", team, ["season-games", team])
            compared += compare_view(tool, db, "four_factors", team, ["factors", team])
        games = sqlite_rows(db, "SELECT COUNT(*) AS n FROM games")[0]["n"]
        check(games == str(len(glob.glob(os.path.join(tool.data, "*.HTG")))), "a games row per game file: %s" % games)
        print("%d view cells compared" % compared)
        check(compared > 1000, "the views were compared: %d cells" % compared)
    finally:
        shutil.rmtree(work, ignore_errors=True)


# --- libreoffice ------------------------------------------------------------

# Names beyond ASCII for the copy, a formula and a colour escape: (last,
# first) of the sample -> new ones.
RENAMED = {("Castaneda", "Luis"): ("Castañeda", "Luís"), ("Ferrand", "Owen"): ("Ó Súilleabháin", "Ciarán"),
           ("Galloway", "Reece"): ('=HYPERLINK("//a.b","', "x"), ("Kwan", "Derek"): ("Kwan\x1b[31m", "Derek")}
FORMULA = '=HYPERLINK("//a.b",", x'


def unguarded(records):
    """The csv's records as a spreadsheet shows them: a text field kept
    from running as a formula has its leading quote."""
    return [[c[1:] if c[:1] == "'" and c[1:2] in ("=", "+", "-", "@", "\t", "\r") else c for c in r]
            for r in records]


def workbook_xml(path):
    """The first sheet's XML and the shared strings of a workbook."""
    import zipfile
    with zipfile.ZipFile(path) as z:
        return z.read("xl/worksheets/sheet1.xml").decode(), z.read("xl/sharedStrings.xml").decode()


def renamed_copy(sample, work):
    """The sample season with two players renamed, in the team file and in
    every game file (each record starts with the last and the first name)."""
    copy = os.path.join(work, "season")
    os.mkdir(copy)
    for name in os.listdir(sample):
        if not name.upper().endswith((".HTT", ".HTG")):
            continue
        with open(os.path.join(sample, name), "rb") as f:
            data = f.read()
        for (last, first), (new_last, new_first) in RENAMED.items():
            data = data.replace(("\r\n%s\r\n%s\r\n" % (last, first)).encode(),
                                ("\r\n%s\r\n%s\r\n" % (new_last, new_first)).encode())
        with open(os.path.join(copy, name), "wb") as f:
            f.write(data)
    return copy


def check_libreoffice(tool, sample):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        skip("LibreOffice is not installed (scripts/install-deps: libreoffice-calc-nogui)")
    work = tempfile.mkdtemp(prefix="hooptally-xlsx-")
    try:
        data = renamed_copy(sample, work)
        team = tool.lines(["list", "teams"], data)[0]
        players = tool.lines(["list", "players", team], data)
        games = tool.lines(["list", "games", team], data)
        check("Castañeda, Luís" in players and "Ó Súilleabháin, Ciarán" in players, "the renamed players: %r" % players)
        d = ["--dir", data]
        tables = {"season-players": d + ["season-players", team], "season-games": d + ["season-games", team],
                  "team-game": d + ["team-game", team, games[0]],
                  "player-season": d + ["player-season", team, "Castañeda, Luís"],
                  "factors": d + ["factors", team], "splits": d + ["splits", team], "rating": d + ["rating", team],
                  "quarters": d + ["quarters", team], "list-players": d + ["list", "players", team],
                  "career": ["career", "Ó Súilleabháin, Ciarán", "--season", "%s=%s" % (data, team)]}
        books = os.path.join(work, "books")
        out = os.path.join(work, "csv")
        os.mkdir(books)
        os.mkdir(out)
        expected = {}
        for stem, args in tables.items():
            with open(os.path.join(books, stem + ".xlsx"), "wb") as f:
                f.write(run_table(tool, args, "xlsx", binary=True))
            expected[stem] = (list(csv.reader(io.StringIO(run_table(tool, args, "csv")))),
                              json.loads(run_table(tool, args, "json")))
        # One LibreOffice for every workbook: comma, double quote, UTF-8,
        # cells as shown, every sheet to a file of its own.
        profile = "file://" + os.path.join(work, "profile")
        command = [soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to",
                   "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1", "--outdir", out]
        command += sorted(glob.glob(os.path.join(books, "*.xlsx")))
        r = subprocess.run(command, capture_output=True, text=True, timeout=240,
                           env=dict(os.environ, HOME=work, SAL_USE_VCLPLUGIN="svp"))
        check(r.returncode == 0, "soffice: %d %s" % (r.returncode, r.stderr))
        for stem, (records, doc) in expected.items():
            path = os.path.join(out, "%s-%s.csv" % (stem, doc["report"]))
            if not check(os.path.exists(path), "LibreOffice wrote %s (it wrote %r)" % (path, sorted(os.listdir(out)))):
                continue
            with open(path, newline="", encoding="utf-8") as f:
                opened = list(csv.reader(f))
            check(opened == unguarded(records),
                  "%s: the workbook's table is the csv's:\n%r\n%r" % (stem, opened[:3], records[:3]))
            sheet, strings = workbook_xml(os.path.join(books, stem + ".xlsx"))
            check('<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>' in sheet,
                  "%s: the header row is frozen" % stem)
            check("<cols>" in sheet and "<f>" not in sheet, "%s: columns fitted, no formula" % stem)
            heading = os.path.join(out, "%s-heading.csv" % stem)
            if check(os.path.exists(heading), "%s has its heading sheet" % stem):
                with open(heading, newline="", encoding="utf-8") as f:
                    first = [row[0] for row in csv.reader(f) if row]
                check(first and first[0] in (doc["team"], doc["title"], doc.get("player")),
                      "%s: the heading sheet starts with %r" % (stem, first[:1]))
        with open(os.path.join(out, "season-players-season-players.csv"), encoding="utf-8") as f:
            text = f.read()
        for name in ("Castañeda, Luís", "Ó Súilleabháin, Ciarán", "Kwan\ufffd[31m, Derek"):
            check(name in text, "LibreOffice shows %s intact" % name)
        check('"=HYPERLINK(""//a.b"","", x"' in text, "the formula is the player's name as text")
        check("\x1b" not in text, "no escape reaches the workbook")
        print("%d workbooks opened" % len(expected))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    what, program, sample, schema = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]), \
        os.path.abspath(sys.argv[4])
    reports_tsv = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sampleReports", "reports.tsv")
    tool = Tool(program, sample)
    try:
        if what == "schema":
            check_schema(tool, reports_tsv, schema)
        elif what == "pandas":
            check_pandas(tool, reports_tsv)
        elif what == "sqlite":
            check_sqlite(tool)
        elif what == "libreoffice":
            check_libreoffice(tool, sample)
        else:
            print("unknown check %s" % what)
            return 2
    finally:
        shutil.rmtree(tool.cwd, ignore_errors=True)
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
