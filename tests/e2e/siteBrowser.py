#!/usr/bin/env python3
"""Loads every page of the sample season's site in a real headless Chromium.

Usage: siteBrowser.py HOOPTALLY_REPORT SAMPLE_DIR [CHROMIUM]

For each team of SAMPLE_DIR the tool writes its site; one browser, driven
over the DevTools protocol on a pipe (no network port, no extra packages),
loads every page and checks:
  - the page renders: a screenshot that is not blank;
  - no console error, no script error, no failed request, and no request
    at all beyond the page itself (a page needs nothing but itself);
  - the DOM has a table row per row of the report (counted from the tool's
    json of the same report) and the bars its charts draw;
  - at 360 pixels the page itself does not scroll sideways (wide tables
    scroll inside their box), and in print no chart may be cut by a page end.
Exit status 0 when every check passed.
"""
import base64
import fcntl
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import zlib

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)
    return condition


class Browser:
    """One headless Chromium; commands and events as NUL-ended json on fds 3 and 4."""

    def __init__(self, program, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        # Out of the way of 3 and 4 before the child moves them there.
        to_browser_r = self._high(to_browser_r)
        from_browser_w = self._high(from_browser_w)

        def child():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        args = [program, "--headless=new", "--remote-debugging-pipe", "--user-data-dir=" + profile,
                "--no-first-run", "--no-default-browser-check", "--disable-gpu", "--hide-scrollbars",
                "--mute-audio", "--disable-background-networking", "--disable-extensions", "--disable-quic",
                "--disable-component-update", "--disable-sync", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # the sandbox refuses to run as root
        self.process = subprocess.Popen(args, preexec_fn=child, close_fds=False, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    @staticmethod
    def _high(fd):
        moved = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
        os.close(fd)
        return moved

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            ready, _, _ = select.select([self.from_browser], [], [], max(0.0, deadline - time.time()))
            if not ready:
                raise TimeoutError("the browser did not answer")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise EOFError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=None, timeout=30):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_event(self, method, session, timeout=30):
        deadline = time.time() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method and event.get("sessionId") == session:
                    del self.events[i]
                    return event
            self.events.append(self._read_message(deadline))

    def close(self):
        try:
            self.call("Browser.close", timeout=10)
        except (OSError, EOFError, TimeoutError, RuntimeError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def png_pixels(data):
    """Width, height and rows of RGB(A) pixels of an 8-bit PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        name = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if name == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8] == 8 and body[9] in (2, 6), "8-bit RGB or RGBA expected"
            kind = body[9]
        elif name == b"IDAT":
            idat += body
        pos += 12 + length
    step = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind_of_filter == 1:
                line[x] = (line[x] + a) & 255
            elif kind_of_filter == 2:
                line[x] = (line[x] + b) & 255
            elif kind_of_filter == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, step, rows


def not_blank(png):
    """Share of pixels that are not the background, and the number of colours."""
    width, height, step, rows = png_pixels(png)
    background = bytes(rows[0][0:3])
    inked, colours = 0, set()
    for line in rows[::2]:
        for x in range(0, width * step, step * 2):
            pixel = bytes(line[x:x + 3])
            colours.add(pixel)
            if pixel != background:
                inked += 1
    samples = ((height + 1) // 2) * ((width + 1) // 2)
    return inked / samples, len(colours)


def tool_json(tool, sample, args):
    out = subprocess.run([tool, "--dir", sample, "--format", "json"] + args, capture_output=True)
    # The audit's exit status 1 says that it found something.
    if out.returncode > (1 if args[0] == "audit" else 0):
        raise RuntimeError("%s: exit %d %s" % (args, out.returncode, out.stderr))
    return json.loads(out.stdout)


def expected_counts(tool, sample, team, kind, name):
    """The rows and bars a page must show, from the tool's json of its reports."""
    if kind == "index":
        games = tool_json(tool, sample, ["season-games", team])
        players = tool_json(tool, sample, ["season-players", team])
        game_rows = sum(1 for r in games["rows"] if r["kind"] == "game")
        player_rows = sum(1 for r in players["rows"] if r["kind"] == "player")
        return (len(games["rows"]) + len(players["rows"]),
                {"points-by-game": 2 * game_rows, "shooting-by-game": 3 * game_rows,
                 "per-game-by-player": 3 * player_rows})
    if kind == "games":
        game = tool_json(tool, sample, ["team-game", team, name])
        players = sum(1 for r in game["rows"] if r["kind"] == "player")
        return len(game["rows"]), {"quarter-scores": 10, "team-against-opponent-points": 2,
                                   "team-against-opponent-shooting": 6, "team-against-opponent-counts": 8,
                                   "points-by-player": players}
    if kind in ANALYTICS_PAGES:
        args, chart, per_row = ANALYTICS_PAGES[kind]
        table = tool_json(tool, sample, args + [team])
        rows = len(table["rows"])
        if kind == "audit.html":
            # Every game checked, then the findings.
            rows += len(tool_json(tool, sample, ["list", "games", team])["rows"])
        # The charts draw the rows of one kind: every row of these tables
        # but the factors' season line.
        drawn = sum(1 for r in table["rows"] if r["kind"] != "season")
        return rows, ({chart: per_row * drawn} if chart else {})
    season = tool_json(tool, sample, ["player-season", team, name])
    games = sum(1 for r in season["rows"] if r["kind"] == "game")
    return len(season["rows"]), {"points-by-game": games, "shooting-by-game": 3 * games}


# The analytics pages of the index: the subcommand whose table the page
# shows, its chart and the bars it draws per row.
ANALYTICS_PAGES = {
    "audit.html": (["audit"], None, 0),
    "factors.html": (["factors"], "ratings-by-game", 2),
    "splits.html": (["splits"], "points-by-split", 2),
    "playing-time.html": (["quarters"], "quarters-by-player", 1),
}


COUNT_DOM = """JSON.stringify({
  rows: document.querySelectorAll('table.stats tbody tr').length,
  bars: Object.fromEntries([...new Set([...document.querySelectorAll('figure.chart')].map(f => f.dataset.chart))]
        .map(id => [id, document.querySelectorAll('figure.chart[data-chart="' + id + '"] rect.bar').length])),
  untitled: [...document.querySelectorAll('svg')].filter(s => !s.querySelector(':scope > title')).length,
  unlabelled: [...document.querySelectorAll('rect.bar')].filter(r => !r.nextElementSibling ||
        r.nextElementSibling.tagName !== 'text' || r.nextElementSibling.textContent.trim() === '').length,
  links: [...document.querySelectorAll('section.links a')].map(a => [a.getAttribute('href'), a.textContent]),
  scopeless: document.querySelectorAll('th:not([scope])').length,
  scripts: document.querySelectorAll('script').length
})"""

PHONE_DOM = """JSON.stringify({
  page: document.documentElement.scrollWidth,
  boxes: [...document.querySelectorAll('.box')].every(b => getComputedStyle(b).overflowX === 'auto'),
  charts: [...document.querySelectorAll('svg.bars')].every(s => s.getBoundingClientRect().width <= 360)
})"""

PRINT_DOM = """JSON.stringify({
  charts: [...document.querySelectorAll('figure.chart')].every(f => getComputedStyle(f).breakInside === 'avoid'),
  tallest: Math.max(0, ...[...document.querySelectorAll('figure.chart')].map(f => f.getBoundingClientRect().height)),
  nav: [...document.querySelectorAll('nav')].every(n => getComputedStyle(n).display === 'none')
})"""


def check_page(browser, session, url, label, expected_rows, expected_bars):
    browser.events = [e for e in browser.events if e.get("sessionId") != session]
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 1024, "height": 768, "deviceScaleFactor": 1, "mobile": False}, session)
    browser.call("Emulation.setEmulatedMedia", {"media": "screen"}, session)
    browser.call("Page.navigate", {"url": url}, session)
    browser.wait_event("Page.loadEventFired", session)
    dom = json.loads(browser.call("Runtime.evaluate", {"expression": COUNT_DOM, "returnByValue": True},
                                  session)["result"]["value"])
    check(dom["rows"] == expected_rows, "%s: %d table rows, expected %d" % (label, dom["rows"], expected_rows))
    check(dom["bars"] == expected_bars, "%s: bars %s, expected %s" % (label, dom["bars"], expected_bars))
    check(dom["untitled"] == 0, "%s: %d charts without a title" % (label, dom["untitled"]))
    check(dom["unlabelled"] == 0, "%s: %d bars without their number" % (label, dom["unlabelled"]))
    check(dom["scopeless"] == 0, "%s: %d header cells without scope" % (label, dom["scopeless"]))
    check(dom["scripts"] == 0, "%s: has a script" % label)

    # A quarter of the size is enough to tell a drawn page from a blank one.
    shot = base64.b64decode(browser.call(
        "Page.captureScreenshot",
        {"format": "png", "clip": {"x": 0, "y": 0, "width": 1024, "height": 768, "scale": 0.25}},
        session)["data"])
    inked, colours = not_blank(shot)
    check(inked > 0.02 and colours > 3, "%s: the screenshot is blank (%.3f inked, %d colours)" %
          (label, inked, colours))

    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True}, session)
    phone = json.loads(browser.call("Runtime.evaluate", {"expression": PHONE_DOM, "returnByValue": True},
                                    session)["result"]["value"])
    check(phone["page"] <= 360, "%s: at 360 pixels the page is %d wide" % (label, phone["page"]))
    check(phone["boxes"], "%s: a table box does not scroll on its own" % label)
    check(phone["charts"], "%s: a chart is wider than the phone" % label)

    browser.call("Emulation.setEmulatedMedia", {"media": "print"}, session)
    printed = json.loads(browser.call("Runtime.evaluate", {"expression": PRINT_DOM, "returnByValue": True},
                                      session)["result"]["value"])
    check(printed["charts"], "%s: a chart may be split across pages" % label)
    # A printed page is about 1000 CSS pixels tall: a chart must fit one.
    check(printed["tallest"] < 900, "%s: a chart %d pixels tall cannot fit a page" % (label, printed["tallest"]))
    check(printed["nav"], "%s: the navigation is printed" % label)

    # Nothing but the page itself was asked for, and nothing failed.
    for event in browser.events:
        if event.get("sessionId") != session:
            continue
        method, params = event.get("method"), event.get("params", {})
        if method == "Network.requestWillBeSent":
            check(params["request"]["url"] == url, "%s: fetched %s" % (label, params["request"]["url"]))
        elif method == "Network.loadingFailed":
            check(False, "%s: a request failed: %s" % (label, params.get("errorText")))
        elif method == "Runtime.exceptionThrown":
            check(False, "%s: script error %s" % (label, params["exceptionDetails"].get("text")))
        elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            check(False, "%s: console error %s" % (label, params.get("args")))
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            check(False, "%s: logged error %s" % (label, params["entry"].get("text")))
    return dom["links"]


def team_names(sample):
    names = []
    for entry in sorted(os.listdir(sample)):
        if entry.upper().startswith("TEAM") and entry.upper().endswith(".HTT"):
            with open(os.path.join(sample, entry), "rb") as f:
                names.append(f.readline().rstrip(b"\r\n").decode("utf-8"))
    return names


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    tool, sample = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    program = sys.argv[3] if len(sys.argv) > 3 else (shutil.which("chromium") or shutil.which("chromium-browser"))
    if not program:
        print("FAIL: no chromium to run (scripts/install-deps installs it)")
        return 1
    scratch = tempfile.mkdtemp(prefix="hooptally-site-")
    browser = None
    pages = 0
    try:
        browser = Browser(program, os.path.join(scratch, "profile"))
        target = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = browser.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            browser.call(domain + ".enable", session=session)
        for n, team in enumerate(team_names(sample)):
            site = os.path.join(scratch, "site%d" % n)
            made = subprocess.run([tool, "--dir", sample, "site", team, "--out", site], capture_output=True)
            if not check(made.returncode == 0, "site %s: exit %d %s" % (team, made.returncode, made.stderr)):
                continue
            files = sorted(os.path.relpath(os.path.join(d, f), site)
                           for d, _, fs in os.walk(site) for f in fs)
            rows, bars = expected_counts(tool, sample, team, "index", None)
            links = check_page(browser, session, "file://" + os.path.join(site, "index.html"),
                               team + " index.html", rows, bars)
            pages += 1
            linked = {href: text for href, text in links}
            check(sorted(linked) + ["index.html"] == files or sorted(list(linked) + ["index.html"]) == files,
                  "%s: the index links %s, the site holds %s" % (team, sorted(linked), files))
            for href, text in sorted(linked.items()):
                kind = href.split("/")[0]
                rows, bars = expected_counts(tool, sample, team, kind, text)
                check_page(browser, session, "file://" + os.path.join(site, href), team + " " + href, rows, bars)
                pages += 1
    finally:
        if browser:
            browser.close()
        shutil.rmtree(scratch, ignore_errors=True)
    check(pages > 40, "only %d pages were loaded" % pages)
    print("%d pages loaded, %d failures" % (pages, len(FAILURES)))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
