#!/usr/bin/env python3
"""A built manual page renders without a warning.

Usage: manPage.py PAGE.gz

man (groff with all its warnings on) renders it with nothing on standard
error, and mandoc's checker finds no error in it. Exits 77 (skipped) when
man or mandoc is missing.
"""
import gzip
import os
import shutil
import subprocess
import sys


def main():
    page = sys.argv[1]
    missing = [tool for tool in ("man", "mandoc") if shutil.which(tool) is None]
    if missing:
        print("skipped: %s not installed" % ", ".join(missing))
        return 77
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MAN_KEEP_FORMATTING="")
    shown = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page], capture_output=True, text=True,
                           env=env)
    failures = []
    if shown.returncode != 0 or shown.stderr:
        failures.append("man --warnings: status %d\n%s" % (shown.returncode, shown.stderr))
    for heading in ("NAME", "DESCRIPTION", "SEE ALSO"):
        if "\n%s\n" % heading not in shown.stdout:
            failures.append("no %s section in what man shows" % heading)
    with gzip.open(page, "rb") as f:
        source = f.read()
    lint = subprocess.run(["mandoc", "-T", "lint", "-W", "error"], input=source, capture_output=True)
    if lint.returncode != 0:
        failures.append("mandoc -T lint: status %d\n%s" % (lint.returncode, lint.stdout.decode() + lint.stderr.decode()))
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("%s renders cleanly" % os.path.basename(page))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
