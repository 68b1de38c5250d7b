#!/usr/bin/env python3
"""Fails when a CTest progress line of this build would not fit an 80-column
terminal.

usage: test_names.py CTEST BUILD_DIR

CTest writes "  1/276 Test   #1: name ......   Passed    0.01 sec" and pads
every name with dots to the byte length of the longest name in the run, so one
long name widens every line; a name in Tamil takes fewer columns than bytes and
is padded all the same. The check lists the registered tests with `ctest -N`
and measures the widest line a full run prints."""
import re, subprocess, sys, unicodedata

COLUMNS = 80
STATUS = "   Passed"
TIME = "  999.99 sec"


def columns(text):
    """Terminal columns: combining marks take none, wide characters two."""
    width = 0
    for ch in text:
        if unicodedata.category(ch) in ("Mn", "Me", "Cf"):
            continue
        width += 2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1
    return width


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    listing = subprocess.run([ctest, "--test-dir", build, "-N"], capture_output=True,
                             text=True, check=True).stdout
    names = re.findall(r"^\s*Test\s+#\d+: (.*)$", listing, re.M)
    if not names:
        print("no tests listed:\n" + listing)
        return 1
    digits = len(str(len(names)))
    index = len(str(max(int(n) for n in re.findall(r"^\s*Test\s+#(\d+):", listing, re.M))))
    prefix = digits + 1 + digits + len(" Test #") + index + len(": ")
    longest = max(len(n.encode("utf-8")) for n in names)
    too_wide = []
    for name in names:
        padding = longest + 4 - len(name.encode("utf-8"))
        width = prefix + columns(name) + padding + len(STATUS) + len(TIME)
        if width > COLUMNS:
            too_wide.append((width, name))
    for width, name in sorted(too_wide, reverse=True):
        print(f"{width} columns: {name} ({len(name.encode('utf-8'))} bytes)")
    if too_wide:
        print(f"the longest name may take {COLUMNS - prefix - 4 - len(STATUS) - len(TIME)} bytes")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
