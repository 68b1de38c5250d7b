#!/usr/bin/env python3
"""Differential check of arithmetic and text: random expressions printed by a
program built with the real tool, compared line by line with the model.

usage: run.py TOOL [--seed N] [--expressions N] [--per-program N] [--jobs N]
              [--keep DIR]

Program i of a run is drawn from the seed and i alone, so a failure is
reproduced by running again with the same seed. A failure prints the seed,
the program, the expression, the tool's line and the model's line, and keeps
the failing program (in --keep, or beside the temporary files)."""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generate import MARK, program  # noqa: E402

ANSI = re.compile(rb"\x1b\[[0-9;?]*[ -/]*[@-~]")
SOURCE_NAME = "வேறுபாடு.உல்வெ"


def run_program(tool, text, scratch):
    work = os.path.join(scratch, "work")
    tmp = os.path.join(scratch, "tmp")
    os.makedirs(work)
    os.makedirs(tmp)
    with open(os.path.join(work, SOURCE_NAME), "w", encoding="utf-8") as f:
        f.write(text)
    env = dict(os.environ, TMPDIR=tmp, LC_ALL="C.UTF-8")
    run = subprocess.run([tool, SOURCE_NAME], cwd=work, env=env, stdin=subprocess.DEVNULL,
                         capture_output=True, timeout=600)
    # The tool's own lines (the banner and the compile line) go to standard
    # error before the program runs; anything after them is a fault.
    return run.returncode, ANSI.sub(b"", run.stdout), run.stderr.split("தொகுக்கப்படுகிறது...\n".encode(), 1)[-1]


def printed_lines(output):
    lines = output.split(b"\n")
    mark = MARK.encode()
    if mark not in lines:
        return None
    return lines[lines.index(mark) + 1:]


def show(line):
    return line.decode("utf-8", errors="backslashreplace")


def check_program(tool, seed, index, count, per_program, keep):
    rng = random.Random(f"{seed}/{index}")
    text, cases, (last, code) = program(rng, count, per_function=min(100, count))
    scratch = tempfile.mkdtemp(prefix="kela-differential-")
    try:
        status, output, errors = run_program(tool, text, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    lines = printed_lines(output)
    problems = []
    if lines is None:
        problems.append(f"the program printed nothing of its own (status {status}):\n{show(output)[-3000:]}"
                        f"\n{show(errors)[-3000:]}")
    else:
        for number, (expression, expected) in enumerate(cases):
            actual = lines[number] if number < len(lines) else None
            if actual in expected:
                continue
            problems.append(f"seed {seed}, program {index}, expression {number + 1}:\n"
                            f"  expression: {expression}\n"
                            f"  tool:       {show(actual) if actual is not None else '(no line)'}\n"
                            f"  model:      {' | '.join(sorted(show(e) for e in expected))}")
            if len(problems) >= 20:
                break
        box = b"\n".join(lines[len(cases):])
        if status != 1 or f"[ {code} ]".encode() not in box:
            problems.append(f"seed {seed}, program {index}, the last expression:\n"
                            f"  expression: {last}\n"
                            f"  tool:       status {status}, {show(box).strip()[:1500] or '(nothing)'}\n"
                            f"  model:      status 1, the error box of {code}")
    if errors.strip():
        problems.append(f"seed {seed}, program {index}: the tool wrote to standard error:\n{show(errors)[-2000:]}")
    if problems and keep:
        os.makedirs(keep, exist_ok=True)
        path = os.path.join(keep, f"seed{seed}-program{index}.உல்வெ")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        problems.append(f"program kept as {path}")
    return len(cases), problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tool")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--expressions", type=int, default=500)
    parser.add_argument("--per-program", type=int, default=500)
    parser.add_argument("--first-program", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "kela-differential-failures"))
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)

    sizes = []
    left = args.expressions
    while left > 0:
        sizes.append(min(left, args.per_program))
        left -= sizes[-1]
    checked, failures = 0, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(check_program, tool, args.seed, args.first_program + i, size, args.per_program,
                               args.keep)
                   for i, size in enumerate(sizes)]
        for future in futures:
            count, problems = future.result()
            checked += count
            for problem in problems:
                print(problem)
            failures += 1 if problems else 0
    print(f"{checked} expressions in {len(sizes)} programs (seed {args.seed}): "
          f"{'all agree' if failures == 0 else f'{failures} programs disagree'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
