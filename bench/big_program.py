#!/usr/bin/env python3
"""Build time and peak memory of large generated programs.

Writes programs of growing size (one long list literal; many plain
top-level statements), builds and runs each with the tool in a fresh
TMPDIR, and prints a table of wall time and peak memory of the whole build:
of the largest process of the tool's tree (g++'s cc1plus in practice), and
of all its processes at once, sampled (a large program's pieces compile side
by side). Each program's output is checked, so a table is never made of
failed builds.

    bench/big_program.py [--tool build/tool/கெல] [--list 2000,5000,20000]
                         [--statements 5000,20000]
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def list_program(count):
    elements = ", ".join(str(i) for i in range(count))
    return f"அ = [{elements}]\nஅச்சிடு நீளம்(அ)\nஅச்சிடு அ[{count - 1}]\n", f"{count}\n{count - 1}\n"


def statements_program(count):
    """Assignments, arithmetic, a condition and a print now and then."""
    lines = ["மொத்தம் = 0"]
    total = 0
    printed = []
    for i in range(1, count):
        kind = i % 4
        if kind == 0:
            lines.append(f"மொத்தம் = மொத்தம் கூட்டு {i}")
            total += i
        elif kind == 1:
            lines.append(f"எண்_{i % 50} = {i} பெருக்கு 2")
        elif kind == 2:
            lines.append(f"எனில் மொத்தம் பெரிது {i}:\n    மொத்தம் = மொத்தம் கழி 1")
            if total > i:
                total -= 1
        elif i % 1000 == 3:
            lines.append("அச்சிடு மொத்தம்")
            printed.append(total)
        else:
            lines.append(f"உரை_{i % 50} = \"வரி {i}\"")
    lines.append("அச்சிடு மொத்தம்")
    printed.append(total)
    return "\n".join(lines) + "\n", "".join(f"{value}\n" for value in printed)


def tree_rss_kib(root):
    """The resident memory of a process and all its descendants, in KiB."""
    children = {}
    rss = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
            rss[int(entry)] = int(fields[21]) * os.sysconf("SC_PAGE_SIZE") // 1024
        except (OSError, IndexError, ValueError):
            continue
    total, pending = 0, [root]
    while pending:
        pid = pending.pop()
        total += rss.get(pid, 0)
        pending.extend(children.get(pid, []))
    return total


def measure(tool, source, expected):
    """Seconds of the tool's whole run, whether its output was right, and the
    peak of the memory its whole process tree held at once (sampled)."""
    with tempfile.TemporaryDirectory() as folder:
        program = pathlib.Path(folder) / "பெரியது.உல்வெ"
        program.write_text(source, encoding="utf-8")
        env = dict(os.environ, TMPDIR=folder, NO_COLOR="1")
        start = time.monotonic()
        child = subprocess.Popen([str(tool), program.name], cwd=folder, env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE)
        together = [0]

        def sample():
            while child.poll() is None:
                together[0] = max(together[0], tree_rss_kib(child.pid))
                time.sleep(0.05)

        sampler = threading.Thread(target=sample)
        sampler.start()
        stdout, stderr = child.communicate()
        seconds = time.monotonic() - start
        sampler.join()
    text = stdout.decode("utf-8", "replace")
    output = text.split("தொகுக்கப்படுகிறது...", 1)[-1]
    output = "\n".join(line for line in output.splitlines() if "ஆப்ஜெக்ட்" not in line).strip() + "\n"
    ok = child.returncode == 0 and output.endswith(expected)
    if not ok:
        sys.stderr.write(stderr.decode("utf-8", "replace")[-2000:])
    return seconds, ok, together[0]


def peak_kib_of(tool, source, expected):
    """Runs one measurement in a fresh process, so its peak memory is its own."""
    script = (
        "import resource, sys, pathlib\n"
        f"sys.path.insert(0, {str(pathlib.Path(__file__).parent)!r})\n"
        "import big_program as b\n"
        "source = sys.stdin.read()\n"
        "expected = source.split('\\x00')[1]\n"
        "seconds, ok, together = b.measure(sys.argv[1], source.split('\\x00')[0], expected)\n"
        "print(seconds, ok, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, together)\n"
    )
    done = subprocess.run([sys.executable, "-c", script, str(tool)], input=source + "\x00" + expected,
                          capture_output=True, text=True, check=True)
    seconds, ok, kib, together = done.stdout.split()
    return float(seconds), ok == "True", int(kib), int(together)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=str(ROOT / "build" / "tool" / "கெல"))
    parser.add_argument("--list", default="2000,5000,20000")
    parser.add_argument("--statements", default="5000,20000")
    args = parser.parse_args()
    cases = [("list literal", int(n), list_program(int(n))) for n in args.list.split(",") if n]
    cases += [("statements", int(n), statements_program(int(n))) for n in args.statements.split(",") if n]
    print(f"{'program':<14}{'size':>8}{'build+run s':>14}{'peak MiB':>10}{'together MiB':>14}  output")
    failed = False
    for kind, size, (source, expected) in cases:
        seconds, ok, kib, together = peak_kib_of(args.tool, source, expected)
        failed |= not ok
        print(f"{kind:<14}{size:>8}{seconds:>14.1f}{kib / 1024:>10.0f}{together / 1024:>14.0f}  {'ok' if ok else 'WRONG'}",
              flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
