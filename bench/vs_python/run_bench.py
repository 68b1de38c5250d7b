#!/usr/bin/env python3
"""Run time of generated programs against CPython 3 on the same algorithm.

Each workload is a program of the language (NAME.உல்வெ) beside the same
algorithm in Python (NAME.py). The tool builds and runs each program once in
a fresh TMPDIR; the program it built stays in that TMPDIR's cache folder and
is then timed on its own (the build is not timed), alternating with python3
on the Python version, RUNS times each. Both must print the same. Prints the
median of each and the ratio python3 / program (above 1: the program is
faster), and the peak memory of each (the largest resident set of its runs)
with the ratio program / python3.

    bench/vs_python/run_bench.py [--tool build/tool/கெல] [--runs 5]
                                 [--flags "-O0;-O1"] [--only fib,map]
                                 [--baseline OTHER/tool/கெல] [--cpu 7]

The classic benchmarks (nbody, matrix_norm, fannkuch, binary_trees, words,
mandelbrot, fasta, counting) also have NAME.cpp, the same algorithm in C++
built with g++ -O2 (the limit), and most have NAME.expected, their published
output (n-body's energies, the matrix norm, fannkuch's checksum and most
flips, binary-trees' lines): every program, CPython and C++ must print it,
or, where there is none (fasta's megabyte of letters), what CPython prints. --baseline times the programs
another build of the tool makes (an older commit's, built in a tree of its
own) in the same run, each in turn with the others. --cpu pins every timed
run to that processor (taskset), as a loaded machine needs.

--flags rebuilds each program's cached translation unit by hand with each
given flag set (the tool's own build line with the flags added, against the
standard headers precompiled with the same flags) and times those programs
too, together with the g++ time of each build; --build-times adds g++'s
time on hello world and on a 2,000-line program: the tables that chose the
flags of the tool's build line (bench/README.md).
"""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
WORKLOADS = ["fib", "sum_loop", "list", "map", "text", "nbody", "matrix_norm", "fannkuch", "binary_trees", "words",
             "mandelbrot", "fasta", "counting", "each_call", "letters", "element_update", "division_formula",
             "sqrt_formula", "nbody_lists", "revcomp", "trig_formula", "sieve", "global_seed", "result_formula"]
EXECUTABLE = "குறியீடு_செயலி"


def timed(command, **kwargs):
    """Runs COMMAND; returns its CPU time (user + system, of it and all it
    started: steady on a loaded machine, where wall time is not), its output
    and its peak memory in MB (the largest resident set of the process; 0
    where GNU time is missing).

    The peak is measured by GNU time, which starts the program itself: a
    process forked from this one carries this one's resident set into its
    figure (the kernel keeps the high mark across exec), while GNU time's own
    is a few hundred kilobytes. Its process adds a millisecond to the CPU time
    of every program alike."""
    measure = shutil.which("time", path="/usr/bin:/bin")
    with tempfile.NamedTemporaryFile() as peak, tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        wrapped = [measure, "-q", "-f", "%M", "-o", peak.name, *command] if measure else command
        process = subprocess.Popen(wrapped, stdout=out, stderr=err, **kwargs)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        if process.returncode != 0:
            sys.exit(f"failed ({process.returncode}): {command}\n{err.read().decode(errors='replace')}")
        kilobytes = peak.read().split()
        return usage.ru_utime + usage.ru_stime, out.read(), int(kilobytes[-1]) / 1024 if kilobytes else 0.0


def build_with_tool(tool, name, scratch):
    """Builds NAME with the tool; returns the cache folder it used."""
    work = scratch / name
    (work / "tmp").mkdir(parents=True)
    shutil.copy(HERE / f"{name}.உல்வெ", work / f"{name}.உல்வெ")
    env = dict(os.environ, TMPDIR=str(work / "tmp"))
    result = subprocess.run([tool, f"{name}.உல்வெ"], cwd=work, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    cache = work / "tmp" / "Qelmorath_Cache"
    if result.returncode != 0 or not (cache / EXECUTABLE).exists():
        sys.exit(f"the tool did not build {name}:\n{result.stdout.decode(errors='replace')}"
                 f"{result.stderr.decode(errors='replace')}")
    return cache


def tool_folder(tool):
    return pathlib.Path(tool).resolve().parent


def precompiled_header(tool, flags, scratch):
    """The tool folder's standard headers precompiled with FLAGS: g++ passes a
    .gch over unless it was made with the same optimisation level."""
    folder = scratch / ("headers" + "".join(c for c in flags if c.isalnum()))
    header = folder / "kela_headers.h"
    if not header.exists():
        folder.mkdir(parents=True)
        shutil.copy(tool_folder(tool) / "திரட்டு" / "kela_headers.h", header)
        timed(["g++", "-std=c++17", *flags.split(), "-x", "c++-header", str(header), "-o", str(header) + ".gch"])
    return header


def build_by_hand(tool, source, flags, output, scratch):
    """The tool's build line (src/driver/native_build.cpp) with FLAGS; returns g++'s time.
    With the tool folder's prelude object, only the program's part of the unit
    is compiled and linked with that object, as the tool does."""
    folder = tool_folder(tool)
    include = folder / "உள்ளடக்கம்"
    prelude = folder / "திரட்டு" / "kela_prelude.o"
    prebuilt = ["-DKELA_PRELUDE_PREBUILT", str(prelude)] if prelude.exists() else []
    command = ["g++", "-include", str(precompiled_header(tool, flags, scratch)), *prebuilt, str(source),
               str(folder / "திரட்டு" / "error_handler_native_windows.o"), "-o", str(output), "-std=c++17",
               f"-I{include}", f"-I{include}/nanovg", "-static", "-static-libstdc++", "-static-libgcc", "-lm",
               "-lpthread"] + flags.split()
    return timed(command)[0]


def build_times(tool, flag_sets, runs, scratch):
    """g++'s time on hello world and on a 2,000-line program, per flag set,
    and the tool's whole run on each (front end, its own build line, the
    program): the run at another level is that less the line at the tool's
    level plus the line at the other."""
    sys.path.insert(0, str(HERE.parent))
    import big_program  # noqa: E402
    sources = {"hello": 'அச்சிடு "வணக்கம்"\n', "2000 lines": big_program.statements_program(2000)[0]}
    units, whole = {}, {}
    for name, text in sources.items():
        work = scratch / ("unit_" + name.replace(" ", "_"))
        (work / "tmp").mkdir(parents=True)
        (work / "p.உல்வெ").write_text(text, encoding="utf-8")
        env = dict(os.environ, TMPDIR=str(work / "tmp"))
        whole[name] = statistics.median(timed([tool, "p.உல்வெ"], cwd=work, env=env, stdin=subprocess.DEVNULL)[0]
                                        for _ in range(runs))
        units[name] = work / "tmp" / "Qelmorath_Cache" / "generated.cpp"
    print(f"\n{'flags':<14}" + "".join(f"{name + ' g++ cpu s':>22}" for name in sources))
    print(f"{'tool run':<14}" + "".join(f"{whole[name]:22.2f}" for name in sources))
    for flags in flag_sets:
        times = [statistics.median(build_by_hand(tool, unit, flags, unit.parent / "p", scratch) for _ in range(runs))
                 for unit in units.values()]
        print(f"{flags:<14}" + "".join(f"{t:22.2f}" for t in times), flush=True)


PINNED = []


def median_pair(program, name, runs, cwd):
    """Medians of the program and of python3, runs interleaved."""
    medians, _ = median_all({"program": [str(program)], "python3": [sys.executable, str(HERE / f"{name}.py")]},
                            name, runs, cwd)
    return medians["program"], medians["python3"]


def median_all(commands, name, runs, cwd):
    """Medians of each command's CPU time, and the largest peak memory of each
    (MB), the commands taking turns; each must print what python3 prints, and
    the published output where there is one."""
    times = {label: [] for label in commands}
    peaks = {label: 0.0 for label in commands}
    expected_file = HERE / f"{name}.expected"
    expected = expected_file.read_bytes().strip() if expected_file.exists() else None
    for _ in range(runs):
        printed = {}
        for label, command in commands.items():
            t, printed[label], peak = timed(PINNED + command, cwd=cwd)
            times[label].append(t)
            peaks[label] = max(peaks[label], peak)
        reference = expected if expected is not None else printed["python3"].strip()
        for label, output in printed.items():
            if output.strip() != reference:
                sys.exit(f"{name}: {label} printed {output!r}, expected {reference!r}")
    return {label: statistics.median(values) for label, values in times.items()}, peaks


def build_cpp(name, scratch):
    """NAME.cpp built with g++ -O2, or None when there is none."""
    source = HERE / f"{name}.cpp"
    if not source.exists():
        return None
    program = scratch / f"cpp_{name}"
    timed(["g++", "-O2", "-std=c++17", str(source), "-o", str(program)])
    return program


def compare_tools(args, names, scratch):
    """The tool's program, the baseline tool's, CPython and C++ -O2 side by side."""
    print(f"{'workload':<14} {'tool s':>8} {'base s':>8} {'python3 s':>10} {'c++ s':>7} {'base/tool':>10} "
          f"{'tool/py':>8} {'tool/c++':>9} {'tool MB':>8} {'base MB':>8} {'py MB':>7} {'MB/py':>6}"
          "  (CPU seconds, medians; peak resident memory)")
    for name in names:
        ours = build_with_tool(args.tool, name, scratch / "tool")
        commands = {"program": [str(ours / EXECUTABLE)]}
        if args.baseline:
            commands["baseline"] = [str(build_with_tool(args.baseline, name, scratch / "baseline") / EXECUTABLE)]
        commands["python3"] = [sys.executable, str(HERE / f"{name}.py")]
        cpp = build_cpp(name, scratch)
        if cpp is not None:
            commands["c++"] = [str(cpp)]
        m, peaks = median_all(commands, name, args.runs, ours.parent.parent)
        tool, base, py, native = m["program"], m.get("baseline"), m["python3"], m.get("c++")
        cell = lambda value, width, form="{:.3f}": (form.format(value) if value is not None else "-").rjust(width)
        print(f"{name:<14} {cell(tool, 8)} {cell(base, 8)} {cell(py, 10)} {cell(native, 7)} "
              f"{cell(base / tool if base else None, 10, '{:.2f}x')} {cell(tool / py, 8, '{:.2f}x')} "
              f"{cell(tool / native if native else None, 9, '{:.1f}x')} {cell(peaks['program'], 8, '{:.1f}')} "
              f"{cell(peaks.get('baseline'), 8, '{:.1f}')} {cell(peaks['python3'], 7, '{:.1f}')} "
              f"{cell(peaks['program'] / peaks['python3'], 6, '{:.2f}')}", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", default=str(ROOT / "build" / "tool" / "கெல"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--flags", default="", help="flag sets separated by ';' to rebuild with by hand")
    parser.add_argument("--only", default="", help="workloads separated by ','")
    parser.add_argument("--build-times", action="store_true", help="with --flags: g++ time of hello world and of "
                        "a 2,000-line program per flag set")
    parser.add_argument("--baseline", default="", help="another build of the tool to time beside this one")
    parser.add_argument("--cpu", default="", help="the processor every timed run is pinned to")
    args = parser.parse_args()
    names = args.only.split(",") if args.only else WORKLOADS
    flag_sets = [f for f in args.flags.split(";") if f.strip()] if args.flags else []
    if args.cpu:
        PINNED.extend(["taskset", "-c", args.cpu])

    scratch = pathlib.Path(tempfile.mkdtemp(prefix="kela_vs_python_"))
    try:
        if not flag_sets and not args.build_times:
            compare_tools(args, names, scratch)
            return
        print(f"{'workload':<10} {'build':<14} {'program s':>10} {'python3 s':>10} {'ratio':>7} {'g++ s':>7}  (CPU seconds)")
        for name in names:
            cache = build_with_tool(args.tool, name, scratch)
            cwd = cache.parent.parent
            ours, theirs = median_pair(cache / EXECUTABLE, name, args.runs, cwd)
            print(f"{name:<10} {'tool':<14} {ours:10.3f} {theirs:10.3f} {theirs / ours:7.2f}", flush=True)
            for flags in flag_sets:
                program = cwd / f"by_hand_{len(flags)}"
                compile_time = build_by_hand(args.tool, cache / "generated.cpp", flags, program, scratch)
                ours, theirs = median_pair(program, name, args.runs, cwd)
                print(f"{name:<10} {flags:<14} {ours:10.3f} {theirs:10.3f} {theirs / ours:7.2f} {compile_time:7.2f}",
                      flush=True)
        if args.build_times:
            build_times(args.tool, flag_sets, args.runs, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
