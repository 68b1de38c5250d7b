#!/usr/bin/env python3
"""Runs one golden program case with the real tool.

usage: run_case.py TOOL CASE

CASE is a path without extension; the case is made of:
  CASE.உல்வெ   the program (required)
  CASE.out     the expected standard output (the program's output or the error
               box; the tool's own lines go to standard error), after ANSI
               sequences are removed
  CASE.status  the expected exit status (default 0)
  CASE.in      standard input for the program (default: empty)
  CASE.code    the catalogue code that the output's error box must name
  CASE.memory  a limit, in megabytes, on the address space of the tool and
               everything it starts (the compiler and the program)
Every other file beside the case whose name starts with "CASE." or that lives in a
folder named CASE/ is copied into the working directory too (modules, data).

The tool runs in a fresh temporary working directory with its own TMPDIR. The
proverb line of an error box differs from run to run, so an expected proverb
line matches any actual proverb that is one of the tool's proverbs."""
import os, re, resource, shutil, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
ANSI = re.compile(r"\x1b\[[0-9;?]*[ -/]*[@-~]")
PROVERB_LINE = re.compile(r'^  ✨ "(.*)"$')


def proverbs():
    text = open(os.path.join(SOURCE, "src", "error_handler.cpp"), encoding="utf-8").read()
    block = text[text.index("PROVERBS[] = {"):]
    block = block[:block.index("};")]
    found = []
    for literal in re.findall(r'^\s*"((?:[^"\\]|\\.)*)",\s*$', block, re.M):
        found.append(literal.replace('\\"', '"').replace("\\\\", "\\"))
    return set(found)


def read(path, default=None):
    if not os.path.exists(path):
        return default
    with open(path, "rb") as f:
        return f.read()


COMPILE_LINE = "✨ கெல்மொராத் -> "


def compare(expected, actual, known):
    exp_lines = expected.split("\n")
    act_lines = actual.split("\n")
    problems = []
    for i in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[i] if i < len(exp_lines) else None
        a = act_lines[i] if i < len(act_lines) else None
        if e == a:
            continue
        if e is not None and a is not None and PROVERB_LINE.match(e) and PROVERB_LINE.match(a):
            if PROVERB_LINE.match(a).group(1) in known:
                continue
            problems.append(f"line {i + 1}: unknown proverb {a!r}")
            continue
        problems.append(f"line {i + 1}:\n  expected {e!r}\n  actual   {a!r}")
    return problems


def main():
    tool, case = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    folder, name = os.path.dirname(case), os.path.basename(case)
    source_name = name + ".உல்வெ"
    expected_out = read(case + ".out", b"").decode("utf-8")
    expected_status = int((read(case + ".status", b"0").decode() or "0").strip())
    stdin = read(case + ".in", b"")
    expected_code = (read(case + ".code", b"").decode("utf-8")).strip()
    memory = read(case + ".memory")
    limit = None
    if memory is not None and os.environ.get("KELA_SANITIZED"):
        # AddressSanitizer reserves terabytes of address space for its shadow
        # memory: a sanitized tool cannot start under an address-space limit.
        print("SKIP: a sanitized tool cannot run under an address-space limit")
        return 77
    if memory is not None:
        size = int(memory.decode().strip()) * 1024 * 1024
        limit = lambda: resource.setrlimit(resource.RLIMIT_AS, (size, size))

    with tempfile.TemporaryDirectory(prefix="kela-case-") as scratch:
        work = os.path.join(scratch, "work")
        tmp = os.path.join(scratch, "tmp")
        os.makedirs(work)
        os.makedirs(tmp)
        shutil.copy(case + ".உல்வெ", os.path.join(work, source_name))
        extra = os.path.join(folder, name)
        if os.path.isdir(extra):
            shutil.copytree(extra, work, dirs_exist_ok=True)
        env = dict(os.environ, TMPDIR=tmp, LC_ALL="C.UTF-8")
        try:
            run = subprocess.run([tool, source_name], cwd=work, env=env, input=stdin,
                                 capture_output=True, timeout=240, preexec_fn=limit)
        except subprocess.TimeoutExpired:
            print("FAIL: the tool did not finish within 240 s")
            return 1
    out = ANSI.sub("", run.stdout.decode("utf-8", errors="replace"))
    err = run.stderr.decode("utf-8", errors="replace")

    problems = compare(expected_out, out, proverbs())
    # Standard output is the program's: the tool's banner and compile line
    # go to standard error.
    if COMPILE_LINE in out:
        problems.append("the tool's compile line reached standard output")
    if run.returncode != expected_status:
        problems.append(f"exit status {run.returncode}, expected {expected_status}")
    # An accepted program builds silently: nothing of g++ reaches the user.
    if "warning:" in err or "generated.cpp" in err:
        problems.append("the build wrote compiler text to standard error")
    if expected_code and f"[ {expected_code} ]" not in out:
        problems.append(f"no error box with code {expected_code}")
    if problems:
        print("FAIL " + name)
        for p in problems:
            print(p)
        print("---- standard output ----\n" + out)
        print("---- standard error ----\n" + err)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
