"""Build time of a console program: hello world, edited by one character
before each run or run again unchanged, built five ways from copies of the
tool folder:

  plain     nothing prebuilt: g++ compiles the whole unit (prelude + program)
  pch       the precompiled standard headers only
  object    the precompiled standard headers and the prelude object (the
            program's part compiles the prelude's declarations), linked by
            mold
  ld        the prelude object and the precompiled shared prelude (the
            prelude up to the program's own values, standard headers
            included), linked by g++'s own linker (a search path without
            ld.mold)
  prebuilt  the same, linked by mold when it is installed: the tool as the
            repo's build assembles it

For each way it times the whole tool run (edit to output: front end, build,
run) and, after an edit, the build line alone on the unit that run wrote
(without mold, as the plain line has it). The ways take
turns in every round, so a change of the machine's load hits them alike.
Prints medians of wall time and of the CPU time of the tool and all it ran,
and the ratios to the plain way's edit from this one run.

When the tool folder holds em++'s prelude object, a small web program is
then exported (--ஏற்றுமதி) the same way: plain, with that object and em++'s
precompiled standard headers (object), and with the object and the
precompiled shared prelude (prebuilt): the em++ build's save-to-build time;
after the plain way's edits, em++'s line with nothing prebuilt alone.

The tool keeps the programs it built lately (in the cache folder, under the
name of what they were built from): an unchanged rerun takes the program
built before. Last, it prints the figures the tool as installed (the
prebuilt way) is held to: an edit and an unchanged rerun, each as a ratio to
the plain build line (for the web, em++'s line with nothing prebuilt).

usage: /usr/bin/python3 bench/edit_to_output.py TOOL_FOLDER [ROUNDS]"""
import os, resource, shutil, statistics, subprocess, sys, tempfile, time

ROUNDS = 5
TOOL_NAME = "கெல"
SOURCE = "வணக்கம்.உல்வெ"
PROGRAM = 'அச்சிடு "வணக்கம், உலகமே{mark}"\n'
OBJECTS = "திரட்டு"
INCLUDE = "உள்ளடக்கம்"
# What each way keeps of the prebuilt parts in the object folder.
WAYS = {
    "plain": [],
    "pch": ["kela_headers.h"],
    "object": ["kela_headers.h", "kela_prelude.o"],
    "ld": ["kela_headers.h", "kela_prelude.o", "kela_prelude.h"],
    "prebuilt": ["kela_headers.h", "kela_prelude.o", "kela_prelude.h"],
}
# The ways whose tool finds no ld.mold on its search path.
DEFAULT_LINKER = {"ld"}
PREBUILT_PREFIXES = ("kela_headers.h", "kela_prelude.o", "kela_prelude.h", "kela_prelude_web.o", "kela_headers_web.h",
                     "kela_prelude_web.h")
WEB_WAYS = {
    "plain": [],
    "object": ["kela_prelude_web.o", "kela_headers_web.h"],
    "prebuilt": ["kela_prelude_web.o", "kela_headers_web.h", "kela_prelude_web.h"],
}
WEB_SOURCE = "வலை.உல்வெ"
WEB_PROGRAM = """வலைதளம் அளவீடு (
    தலைமை (
        இணைய_தலைப்பு: "அளவீடு"
    )
    குமரி ()
    வரையறை (
        அச்சிடு "வணக்கம், உலகமே{mark}"
    )
)
"""


def tool_folder_for(name, kept, source_folder, root):
    """A copy of the tool folder with only the prebuilt parts in `kept`."""
    folder = os.path.join(root, name)
    shutil.copytree(source_folder, folder, symlinks=True)
    objects = os.path.join(folder, OBJECTS)
    for entry in os.listdir(objects):
        part = next((p for p in PREBUILT_PREFIXES if entry.startswith(p + ".") or entry == p), None)
        if part is not None and part not in kept:
            os.remove(os.path.join(objects, entry))
    return folder


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(command, env, cwd):
    cpu, start = children_cpu(), time.perf_counter()
    done = subprocess.run(command, env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    wall, cpu = time.perf_counter() - start, children_cpu() - cpu
    if done.returncode != 0:
        sys.exit("failed: %s\n%s" % (" ".join(command), done.stderr.decode(errors="replace")))
    return wall, cpu, done.stdout.decode(errors="replace")


def build_line(folder, unit, output):
    """The driver's build line for this tool folder (src/driver/native_build.cpp)."""
    objects, include = os.path.join(folder, OBJECTS), os.path.join(folder, INCLUDE)
    line = ["g++"]
    prelude = os.path.exists(os.path.join(objects, "kela_prelude.o"))
    if prelude and os.path.exists(os.path.join(objects, "kela_prelude.h.gch")):
        line += ["-include", os.path.join(objects, "kela_prelude.h")]
    elif os.path.exists(os.path.join(objects, "kela_headers.h.gch")):
        line += ["-include", os.path.join(objects, "kela_headers.h")]
    if prelude:
        line += ["-DKELA_PRELUDE_PREBUILT", os.path.join(objects, "kela_prelude.o")]
    line += ["--param", "ggc-min-expand=30", "--param", "ggc-min-heapsize=65536"]
    return line + [unit, os.path.join(objects, "error_handler_native_windows.o"), "-o", output,
                   "-std=c++17", "-Og", "-I" + include, "-I" + include + "/nanovg", "-static",
                   "-static-libstdc++", "-static-libgcc", "-lm", "-lpthread"]


def path_without_mold(root):
    """A search path with every program of PATH but ld.mold: a folder of
    links to them, the first of each name."""
    folder = os.path.join(root, "path-without-mold")
    if not os.path.isdir(folder):
        os.makedirs(folder)
        for entry in os.environ["PATH"].split(os.pathsep):
            if not os.path.isdir(entry):
                continue
            for name in os.listdir(entry):
                link = os.path.join(folder, name)
                if name != "ld.mold" and not os.path.lexists(link):
                    os.symlink(os.path.join(entry, name), link)
    return folder


def run_way(way, folder, work, mark, rerun):
    """One tool run after writing the program with `mark`; after an edit, the
    build line alone on the unit it wrote. Returns (tool wall, tool cpu, line
    wall, line cpu)."""
    with open(os.path.join(work, SOURCE), "w", encoding="utf-8") as f:
        f.write(PROGRAM.format(mark=mark))
    env = dict(os.environ, TMPDIR=os.path.join(work, "tmp"))
    if way in DEFAULT_LINKER:
        env["PATH"] = path_without_mold(os.path.dirname(work))
    tool_wall, tool_cpu, out = timed([os.path.join(folder, TOOL_NAME), SOURCE], env, work)
    if "வணக்கம், உலகமே" + mark not in out:
        sys.exit("%s: the program's line is missing:\n%s" % (way, out))
    if rerun:
        return tool_wall, tool_cpu, float("nan"), float("nan")
    unit = os.path.join(work, "tmp", "Qelmorath_Cache", "generated.cpp")
    line_wall, line_cpu, _ = timed(build_line(folder, unit, os.path.join(work, "a.out")), env, work)
    return tool_wall, tool_cpu, line_wall, line_cpu


def web_build_line(folder, unit, output):
    """em++'s line with nothing prebuilt (src/driver/web_build.cpp)."""
    objects, include = os.path.join(folder, OBJECTS), os.path.join(folder, INCLUDE)
    return ["em++", unit, os.path.join(objects, "error_handler_web.o"), os.path.join(objects, "nanovg_web.o"),
            "-I" + include, "-I" + include + "/nanovg", "-std=c++17", "-finput-charset=UTF-8", "--bind",
            "-s", "USE_GLFW=3", "-s", "FULL_ES2=1", "-s", "WASM=1", "-s", "ALLOW_MEMORY_GROWTH=1",
            "-s", "EXPORTED_RUNTIME_METHODS=['ccall','cwrap']", "-s", "TOTAL_STACK=16777216",
            "-s", "INITIAL_MEMORY=33554432", "-fexceptions", "-fbracket-depth=1024", "-O1", "-Xclang", "-disable-llvm-optzns", "-mllvm", "-fast-isel", "-mllvm", "-disable-machine-cse",
            "-s", "ASSERTIONS=1", "-o", output]


def export_web(way, folder, work, mark, rerun):
    """One export of the web program after writing it with `mark`; then
    em++'s plain line alone on the web source that run wrote. Returns (tool
    wall, tool cpu, line wall, line cpu)."""
    with open(os.path.join(work, WEB_SOURCE), "w", encoding="utf-8") as f:
        f.write(WEB_PROGRAM.format(mark=mark))
    env = dict(os.environ, TMPDIR=os.path.join(work, "tmp"))
    wall, cpu, _ = timed([os.path.join(folder, TOOL_NAME), WEB_SOURCE, "--ஏற்றுமதி"], env, work)
    if way != "plain" or rerun:
        return wall, cpu, float("nan"), float("nan")
    unit = os.path.join(work, "tmp", "Qelmorath_Cache", "வலை_வெளியீடு.cpp")
    os.makedirs(os.path.join(work, "line"), exist_ok=True)
    env["NODE_PATH"] = env.get("NODE_PATH") or "/usr/share/nodejs"
    line_wall, line_cpu, _ = timed(web_build_line(folder, unit, os.path.join(work, "line", "index.js")), env, work)
    return wall, cpu, line_wall, line_cpu


def measure(ways, source_folder, root, rounds, run):
    """Medians of `run` for every way, an edit and an unchanged rerun per round."""
    folders = {way: tool_folder_for(way, kept, source_folder, root) for way, kept in ways.items()}
    works = {}
    for way in ways:
        works[way] = os.path.join(root, way + "-work")
        os.makedirs(os.path.join(works[way], "tmp"))
        run(way, folders[way], works[way], "!", False)  # a first run builds what the tool builds once
    times = {(way, kind): [] for way in ways for kind in ("edit", "rerun")}
    for round_number in range(rounds):
        # A text no earlier round built: an edit never finds its program kept.
        mark = "!%d" % round_number
        for way in ways:
            times[(way, "edit")].append(run(way, folders[way], works[way], mark, False))
            times[(way, "rerun")].append(run(way, folders[way], works[way], mark, True))
    return times


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    source_folder = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else ROUNDS
    root = tempfile.mkdtemp(prefix="kela-edit-bench-")
    try:
        columns = ("tool wall", "tool cpu", "line wall", "line cpu")
        native = measure(WAYS, source_folder, root, rounds, run_way)
        report("hello world", WAYS, native, rounds, columns)
        web = None
        if os.path.exists(os.path.join(source_folder, OBJECTS, "kela_prelude_web.o")):
            web = measure(WEB_WAYS, source_folder, os.path.join(root, "web"), rounds, export_web)
            report("web program, em++ export (line: em++ with nothing prebuilt)", WEB_WAYS, web, rounds, columns)
        print("the tool as installed (prebuilt), wall time as a ratio to the plain build line:")
        targets("hello world", native)
        if web:
            targets("web export", web)
    finally:
        shutil.rmtree(root, ignore_errors=True)


def median(times, way, kind, column):
    values = [t[column] for t in times[(way, kind)] if t[column] == t[column]]  # not NaN
    return statistics.median(values) if values else float("nan")


def report(title, ways, times, rounds, columns):
    """Medians, and each as a ratio to the plain way's edit in the same
    column: a rerun that takes a kept build is measured against building."""
    print("%s, %d rounds, medians in seconds (ratio to plain edit)" % (title, rounds))
    print("%-9s %-6s" % ("way", "run") + "".join("%20s" % c for c in columns))
    base = [median(times, "plain", "edit", i) for i in range(len(columns))]
    for kind in ("edit", "rerun"):
        for way in ways:
            medians = [median(times, way, kind, i) for i in range(len(columns))]
            cells = "".join("%20s" % ("-" if m != m else "%.3f (%.2fx)" % (m, m / b)) for m, b in zip(medians, base))
            print("%-9s %-6s%s" % (way, kind, cells))


def targets(title, times):
    line = median(times, "plain", "edit", 2)
    edit = median(times, "prebuilt", "edit", 0) / line
    rerun = median(times, "prebuilt", "rerun", 0) / line
    print("  %-12s plain line %.3f s   edit %.3fx (target <= 0.12)   unchanged rerun %.3fx (target <= 0.03)"
          % (title, line, edit, rerun))


if __name__ == "__main__":
    main()
