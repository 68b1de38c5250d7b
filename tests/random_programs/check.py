#!/usr/bin/env python3
"""Runs the tool on generated programs: each must pass the front end and build.

    check.py --tool build/tool/கெல --seeds 0-200 [--jobs N] [--size 30] [--save DIR]

A run may end with the run-time error box (the program was built); it may not
end with an error box of the front end, a failed g++ build, a signal, an exit
status other than 0 or 1, or no end within the time limit. For every failed
seed the checker prints the seed and the smallest program it could reduce the
failure to, and writes both into the --save folder. The exit status is the
number of failed seeds (at most 100).
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import signal
import resource
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402
import reduce  # noqa: E402

TIME_LIMIT = 120
MAIN_FILE = "நிரல்.உல்வெ"
COMPILE_FAILED = "தொகுப்பதில் சிக்கல்"
RUN_TIME_CATEGORY = "இயக்கநேரம்"
CODE = re.compile(r"கெல-\d+")
ANSI = re.compile(r"\x1b\[[0-9;]*m")


worker = threading.local()


def temporary_folder(work):
    """The TMPDIR of this worker: its programs share the tool's cache, as one user's do."""
    if not hasattr(worker, "tmp"):
        worker.tmp = tempfile.mkdtemp(prefix="tmp_", dir=work)
    return worker.tmp


OUTPUT_LIMIT = 64 << 20


def limit_output():
    resource.setrlimit(resource.RLIMIT_FSIZE, (OUTPUT_LIMIT, OUTPUT_LIMIT))


def read_bounded(file):
    """The start and the end of what was written: the error box is at the end."""
    size = file.seek(0, os.SEEK_END)
    file.seek(0)
    if size <= 2 << 20:
        return file.read()
    head = file.read(1 << 20)
    file.seek(size - (1 << 20))
    return head + b"\n...\n" + file.read()


def run_tool(tool, folder, text, modules, tmp):
    """The tool's run on one program: (kind, output). kind None means it passed."""
    for file_name, module_text in modules.items():
        with open(os.path.join(folder, file_name), "w", encoding="utf-8") as f:
            f.write(module_text)
    with open(os.path.join(folder, MAIN_FILE), "w", encoding="utf-8") as f:
        f.write(text)
    environment = dict(os.environ, TMPDIR=tmp)
    # What the run prints goes to files of bounded size, so a program that
    # prints without end fails its seed instead of filling the checker's memory.
    with open(os.path.join(folder, "out.txt"), "w+b") as out, open(os.path.join(folder, "err.txt"), "w+b") as err:
        process = subprocess.Popen([tool, MAIN_FILE], cwd=folder, env=environment, stdin=subprocess.DEVNULL,
                                   stdout=out, stderr=err, start_new_session=True, preexec_fn=limit_output)
        try:
            process.wait(timeout=TIME_LIMIT)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return "timeout", ""
        output = ANSI.sub("", (read_bounded(out) + read_bounded(err)).decode("utf-8", "replace"))
    return classify(process.returncode, output), output


def classify(status, output):
    if COMPILE_FAILED in output:
        return "g++"
    if status < 0:
        return "signal %d" % -status
    if status not in (0, 1):
        return "status %d" % status
    box = CODE.search(output)
    if box and RUN_TIME_CATEGORY not in output:
        # The code and the line it names, so that a reduction keeps the fault.
        shown = re.search(r"^\s*\d+ \|(.*)$", output, re.M)
        detail = re.search(r"\(([^()]*)\)\s*$", output[box.start():].split("\n")[0])
        where = shown.group(1).strip() if shown else detail.group(1) if detail else ""
        return "rejected %s: %s" % (box.group(0), where)
    if status == 1 and not box:
        return "status 1 without a box"
    return None


def check_seed(tool, seed, size, work):
    text, modules = generate.generate(seed, size)
    folder = tempfile.mkdtemp(prefix="seed%d_" % seed, dir=work)
    tmp = temporary_folder(work)
    try:
        started = time.monotonic()
        kind, output = run_tool(tool, folder, text, modules, tmp)
        elapsed = time.monotonic() - started
        if kind is None:
            return seed, RUN_TIME_CATEGORY in output, elapsed, None
        smallest = reduce.reduce(text, lambda candidate: run_tool(tool, folder, candidate, modules, tmp)[0] == kind)
        return seed, kind, elapsed, (text, smallest, modules, output)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def parse_seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last)) if last else range(int(first), int(first) + 1)


def save(folder, seed, kind, found):
    text, smallest, modules, output = found
    os.makedirs(folder, exist_ok=True)
    base = os.path.join(folder, "seed%d" % seed)
    with open(base + ".உல்வெ", "w", encoding="utf-8") as f:
        f.write(smallest)
    with open(base + ".full.உல்வெ", "w", encoding="utf-8") as f:
        f.write(text)
    with open(base + ".txt", "w", encoding="utf-8") as f:
        f.write("kind: %s\n\n%s" % (kind, output))
    for file_name, module_text in modules.items():
        with open(os.path.join(folder, file_name), "w", encoding="utf-8") as f:
            f.write(module_text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=os.path.join(os.path.dirname(__file__), "../../build/tool/கெல"))
    parser.add_argument("--seeds", default="0-200", help="FIRST-LAST (last excluded) or one seed")
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--size", type=int, default=20, help="statements at the top level")
    parser.add_argument("--save", default="random_program_failures")
    arguments = parser.parse_args()
    tool = os.path.abspath(arguments.tool)
    seeds = parse_seeds(arguments.seeds)
    failures = run_time_errors = 0
    times = []
    work = tempfile.mkdtemp(prefix="random_programs_")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
            jobs = [pool.submit(check_seed, tool, seed, arguments.size, work) for seed in seeds]
            for job in concurrent.futures.as_completed(jobs):
                seed, kind, elapsed, found = job.result()
                times.append(elapsed)
                if found is None:
                    run_time_errors += kind
                    continue
                failures += 1
                save(arguments.save, seed, kind, found)
                print("seed %d fails (%s); reduced to:\n%s" % (seed, kind, found[1]), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    times.sort()
    print("%d programs, %d failed, %d ended with the run-time error box; time per program: median %.2f s, "
          "longest %.2f s" % (len(times), failures, run_time_errors, times[len(times) // 2] if times else 0,
                              times[-1] if times else 0))
    return min(failures, 100)


if __name__ == "__main__":
    sys.exit(main())
