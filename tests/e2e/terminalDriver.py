"""A real terminal for the end-to-end tests: a tmux pane of a given size.

    term = Terminal(80, 25, workdir, env={"HOOPTALLY_PRINTER": path})
    term.wait_text(PROMPT)                # a plain shell runs in workdir
    term.run_program("/path/to/hooptally")
    term.wait_for(lambda rows: "Alt-X Exit" in rows[-1], "the program's screen")
    term.keys("M-t")                      # tmux key names: Enter, Tab, BTab, M-x, F1 ...
    term.type("Eagles")                   # literal text
    ...
    term.keys("M-x")
    assert term.exit_status() == 0
    term.kill()

Each Terminal has a tmux server of its own (a private socket), so tests can
run side by side. The pane runs `command` (a plain /bin/sh by default) in
`workdir` with nothing of the caller's environment but PATH, HOME (the
work directory), TERM, the UTF-8 locale and what `env` adds. A wait that
times out raises Timeout with the screen at that moment.
"""
import itertools
import os
import shlex
import subprocess
import time

PROMPT = "e2e$ "
TIMEOUT = 10.0

_servers = itertools.count()


class Timeout(Exception):
    """A wait ran out of time; the message names what was awaited and, for a
    terminal, holds its screen."""


def wait_until(condition, what, timeout=TIMEOUT, interval=0.05):
    """Calls condition() until it returns something true, and returns that;
    raises Timeout after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Timeout("timed out waiting for " + what)
        time.sleep(interval)


class Terminal:
    def __init__(self, width, height, workdir, command="/bin/sh", env=None):
        self.width, self.height = width, height
        self.workdir = workdir
        self.socket = "hooptally-e2e-%d-%d" % (os.getpid(), next(_servers))
        variables = {"PATH": "/usr/bin:/bin", "HOME": workdir, "TERM": "xterm-256color",
                     "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "PS1": PROMPT}
        variables.update(env or {})
        line = "env -i %s %s" % (" ".join("%s=%s" % (k, shlex.quote(v)) for k, v in variables.items()), command)
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", str(width), "-y", str(height),
                  "-c", workdir, "-s", "e2e", line)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket] + list(args), check=True,
                              capture_output=True, text=True).stdout

    def kill(self):
        """Ends the server and whatever runs in it; removes its socket file,
        which the server leaves behind."""
        path = subprocess.run(["tmux", "-L", self.socket, "display", "-p", "#{socket_path}"],
                              capture_output=True, text=True).stdout.strip()
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        if path.endswith(self.socket) and os.path.exists(path):
            os.unlink(path)

    # --- input -----------------------------------------------------------

    def keys(self, *keys):
        """Keys by their tmux names."""
        self.tmux("send-keys", "-t", "e2e", *keys)

    def type(self, text):
        """The text as it is, character by character."""
        self.tmux("send-keys", "-t", "e2e", "-l", text)

    def type_line(self, text):
        self.type(text)
        self.keys("Enter")

    def resize(self, width, height):
        self.width, self.height = width, height
        self.tmux("resize-window", "-t", "e2e", "-x", str(width), "-y", str(height))

    # --- output ----------------------------------------------------------

    def rows(self):
        """The screen's rows as text, each padded to the width."""
        text = self.tmux("capture-pane", "-p", "-t", "e2e")
        rows = text.split("\n")[:self.height]
        rows += [""] * (self.height - len(rows))
        return [r.ljust(self.width) for r in rows]

    def colour_rows(self):
        """The screen's lines with the SGR sequences of their colours."""
        return self.tmux("capture-pane", "-p", "-e", "-t", "e2e").split("\n")

    def screen(self):
        return "\n".join(self.rows())

    def flag(self, name):
        """A tmux format variable of the pane (alternate_on, cursor_flag ...)."""
        return self.tmux("display", "-p", "-t", "e2e", "#{%s}" % name).strip()

    # --- waiting ---------------------------------------------------------

    def wait_for(self, predicate, what, timeout=TIMEOUT):
        """Returns the rows once predicate(rows) holds."""
        found = []

        def holds():
            rows = self.rows()
            found[:] = rows
            return predicate(rows)
        try:
            wait_until(holds, what, timeout)
        except Timeout as e:
            raise Timeout("%s; screen:\n%s" % (e, "\n".join(found))) from None
        return found

    def wait_text(self, text, timeout=TIMEOUT):
        return self.wait_for(lambda rows: any(text in r for r in rows), repr(text), timeout)

    def wait_gone(self, text, timeout=TIMEOUT):
        return self.wait_for(lambda rows: not any(text in r for r in rows), "%r to go" % text, timeout)

    # --- a program run from the shell ------------------------------------

    def run_program(self, command, clear=True):
        """Types the command line into the shell, on a cleared screen unless
        told otherwise; its exit status is printed after it ends (exit_status
        reads it)."""
        self.type_line(("clear; " if clear else "") + "%s; echo exit=$?" % command)

    def exit_status(self, timeout=TIMEOUT):
        """Waits for the program run_program started to end; its status."""
        rows = self.wait_for(lambda rows: any(r.startswith("exit=") for r in rows), "the program to end", timeout)
        line = next(r for r in rows if r.startswith("exit="))
        return int(line[len("exit="):].split()[0])

    def record(self, path):
        """From now on every byte the pane is sent is appended to `path`,
        escape sequences and all, until stop_recording()."""
        self.tmux("pipe-pane", "-o", "-t", "e2e", "cat >> %s" % shlex.quote(path))

    def stop_recording(self):
        self.tmux("pipe-pane", "-t", "e2e")

    def pane_pid(self):
        return int(self.flag("pane_pid"))

    def program_pid(self):
        """The pid of the program the pane's shell runs, or None."""
        shell = self.pane_pid()
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        fields = f.read().rsplit(")", 1)[1].split()
                except OSError:
                    continue
                if int(fields[1]) == shell:
                    return int(entry)
        return None
