#!/usr/bin/env python3
"""Runs hooptally in a real terminal under tmux and checks what the user sees.

Usage: shellTerminal.py HOOPTALLY [HELP_FILE]

Each scenario starts a terminal of its own (tests/e2e/terminalDriver.py) with
a plain shell in a scratch directory, starts the program from that shell,
drives it with keys and reads the screen back. A wait that times out ends the
scenario as a failure; the terminal is always killed at the end.
"""
import os
import re
import shutil
import sys
import tempfile
import time

from terminalDriver import PROMPT, Terminal, Timeout


FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


SGR = re.compile(r"\x1b\[([0-9;]*)m")


def cell_colours(line, state=("default", "default", False)):
    """The text of a captured line with the (foreground, background, bold) in
    effect at each character, read from the SGR sequences capture-pane -e
    writes, and the state at the line's end (capture-pane carries it over to
    the next line)."""
    text, colours = [], []
    fg, bg, bold = state
    pos = 0
    for m in list(SGR.finditer(line)) + [None]:
        if m is None:
            for ch in line[pos:]:
                text.append(ch)
                colours.append((fg, bg, bold))
            break
        for ch in line[pos:m.start()]:
            text.append(ch)
            colours.append((fg, bg, bold))
        pos = m.end()
        params = [p for p in m.group(1).split(";")] if m.group(1) else ["0"]
        i = 0
        while i < len(params):
            p = int(params[i] or 0)
            if p == 0:
                fg, bg, bold = "default", "default", False
            elif p == 1:
                bold = True
            elif p == 22:
                bold = False
            elif 30 <= p <= 37 or 90 <= p <= 97:
                fg = str(p)
            elif 40 <= p <= 47 or 100 <= p <= 107:
                bg = str(p)
            elif p == 39:
                fg = "default"
            elif p == 49:
                bg = "default"
            elif p in (38, 48) and i + 2 < len(params) and params[i + 1] == "5":
                value = "256:" + params[i + 2]
                if p == 38:
                    fg = value
                else:
                    bg = value
                i += 2
            i += 1
    return "".join(text), colours, (fg, bg, bold)


def colour_of(term, text):
    """The colours of the first character of the first place `text` shows."""
    state = ("default", "default", False)
    for line in term.colour_rows():
        plain, colours, state = cell_colours(line, state)
        at = plain.find(text)
        if at >= 0:
            return colours[at]
    return None


def open_terminal(width, height, workdir):
    term = Terminal(width, height, workdir)
    try:
        term.wait_for(lambda rows: rows[0].startswith(PROMPT), "the shell prompt")
    except Timeout:
        term.kill()
        raise
    return term


def start_program(term, command):
    term.type_line("stty -g > tty-before")
    term.wait_for(lambda rows: any(r.startswith(PROMPT) for r in rows[1:]), "the second prompt")
    term.run_program(command)
    return term.wait_for(lambda rows: "Team" in rows[0] and "Alt-X Exit" in rows[-1], "the program's screen")


def check_shell_screen(term, rows):
    w, h = term.width, term.height
    check(re.match(r"^ +Team +Game +Player +Enter +Report +Help *$", rows[0]) is not None,
          "%dx%d: menu bar row reads the six titles: %r" % (w, h, rows[0]))
    bottom = rows[h - 1]
    check("F1 Help" in bottom[:w - 59] and "Alt-X Exit" in bottom[:w - 59],
          "%dx%d: status items left of the indicators: %r" % (w, h, bottom))
    check(bottom[w - 59:w - 29] == "| Team: NONE".ljust(30),
          "%dx%d: team indicator at columns %d-%d: %r" % (w, h, w - 59, w - 30, bottom[w - 59:w - 29]))
    check(bottom[w - 29:w] == " Game: NONE".ljust(29),
          "%dx%d: game indicator at columns %d-%d: %r" % (w, h, w - 29, w - 1, bottom[w - 29:w]))
    check(rows[8][29:38] == "HOOPTALLY", "%dx%d: title at column 29 of row 8: %r" % (w, h, rows[8]))
    check(rows[8][:29].strip("░") == "" and rows[8][38:].strip("░") == "",
          "%dx%d: only the pattern around the title: %r" % (w, h, rows[8]))


def check_idle_cpu(term):
    pid = term.program_pid()
    if not check(pid is not None, "the program's process is found"):
        return
    before = cpu_ticks(pid)
    time.sleep(2.0)
    used = cpu_ticks(pid) - before
    hz = os.sysconf("SC_CLK_TCK")
    print("idle CPU over 2 s: %d ticks (%.0f ms)" % (used, used * 1000.0 / hz), flush=True)
    check(used <= 1, "waiting for input uses no CPU (%d ticks in 2 s)" % used)


def check_team_menu(term):
    term.keys("M-t")
    rows = term.wait_for(lambda rows: any("Edit Name..." in r for r in rows), "the Team menu")
    for item in ("Select...", "Edit Name...", "Add...", "Remove...", "Change Dir...", "Exit"):
        check(any(item in r for r in rows), "Team menu shows %s" % item)
    check(any(re.search(r"Exit +Alt-X", r) for r in rows), "Exit shows its key text Alt-X")
    # Past the highlighted letters, which have a colour of their own.
    normal = colour_of(term, "dd...")
    greyed = colour_of(term, "dit Name...")
    check(normal is not None and greyed is not None and normal[0] != greyed[0] and normal[1] == greyed[1],
          "Edit Name is greyed (another text colour on the same background): %r against %r" % (greyed, normal))


def help_frames(rows):
    """How many help window title bars the screen shows."""
    return sum(1 for r in rows if re.search(r"═ Help ═", r))


def check_help_window(term, expected):
    """F1 in the open Team menu asks for the help of the focused item."""
    term.keys("F1")
    # The window's text and its frame reach the terminal in separate writes,
    # so wait until both are there before counting frames.
    rows = term.wait_for(lambda rows: any(expected in r for r in rows) and help_frames(rows) > 0,
                         "the help window with the text %r" % expected)
    check(help_frames(rows) == 1, "one help window is open")
    # A second request while help is open does nothing further: no second
    # window, the same topic, and one Esc closes all help.
    term.keys("F1")
    time.sleep(0.3)
    rows = term.rows()
    check(help_frames(rows) == 1, "F1 inside help opens no second window")
    check(any(expected in r for r in rows), "F1 inside help keeps the topic")
    term.keys("Escape")
    rows = term.wait_for(lambda rows: help_frames(rows) == 0 and any("Edit Name..." in r for r in rows),
                         "the help window to close, back in the menu")
    term.keys("Escape")
    term.wait_for(lambda rows: not any("Edit Name..." in r for r in rows), "the menu to close")


def check_no_help_file(term):
    term.keys("F1")
    rows = term.wait_for(lambda rows: any("Could not open help file" in r for r in rows), "the error box")
    term.keys("Enter")
    term.wait_for(lambda rows: not any("Could not open help file" in r for r in rows), "the box to close")


def quit_and_check_terminal(term):
    term.keys("M-x")
    check(term.exit_status() == 0, "the program ends with status 0")
    check(term.flag("alternate_on") == "0", "no alternate screen is left on")
    check(term.flag("cursor_flag") == "1", "the cursor is visible again")
    for flag in ("mouse_any_flag", "mouse_button_flag", "mouse_all_flag", "keypad_cursor_flag"):
        check(term.flag(flag) == "0", "%s is off again" % flag)
    term.type_line("stty -g > tty-after; cmp -s tty-before tty-after && echo tty-same || echo tty-changed")
    rows = term.wait_for(lambda rows: any(r.startswith("tty-") for r in rows), "the tty comparison")
    check(any(r.startswith("tty-same") for r in rows), "the terminal modes are as before")


def scenario(width, height, exe, help_file, resize_to=None):
    workdir = tempfile.mkdtemp(prefix="hooptally-e2e-")
    term = None
    try:
        if help_file:
            shutil.copy(help_file, os.path.join(workdir, "HELP.HLP"))
        term = open_terminal(width, height, workdir)
        rows = start_program(term, exe)
        check_shell_screen(term, rows)
        if width == 80:
            check_idle_cpu(term)
        if resize_to:
            term.resize(*resize_to)
            rows = term.wait_for(lambda rows: rows[-1].rstrip().endswith("Game: NONE")
                                 and rows[-1][term.width - 29:].startswith(" Game: NONE"), "the resized screen")
            check_shell_screen(term, rows)
        check_team_menu(term)
        if help_file:
            check_help_window(term, HELP_TEXT_OF_SELECT_TEAM)
        else:
            term.keys("Escape")
        quit_and_check_terminal(term)
    finally:
        if term:
            term.kill()
        shutil.rmtree(workdir, ignore_errors=True)


def scenario_without_help(exe):
    """A copy of the program away from any help file reports the missing file."""
    workdir = tempfile.mkdtemp(prefix="hooptally-e2e-")
    term = None
    try:
        os.mkdir(os.path.join(workdir, "bin"))
        copy = os.path.join(workdir, "bin", "hooptally")
        shutil.copy(exe, copy)
        term = open_terminal(80, 25, workdir)
        start_program(term, copy)
        check_no_help_file(term)
        quit_and_check_terminal(term)
    finally:
        if term:
            term.kill()
        shutil.rmtree(workdir, ignore_errors=True)


# The title of the help topic of Team > Select (context 11).
HELP_TEXT_OF_SELECT_TEAM = "Team > Select..."


def main():
    exe = os.path.abspath(sys.argv[1])
    help_file = sys.argv[2] if len(sys.argv) > 2 and os.path.isfile(sys.argv[2]) else None
    if not help_file:
        print("note: no help file given; the help window is not checked", flush=True)
    for run in (lambda: scenario(80, 25, exe, help_file),
                lambda: scenario(120, 40, exe, help_file, resize_to=(100, 30)),
                lambda: scenario_without_help(exe)):
        try:
            run()
        except Timeout as e:
            check(False, str(e))
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
