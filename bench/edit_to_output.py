"""Build time of a console program: hello world, edited by one character
before each run or run again unchanged, built three ways from copies of the
tool folder:

  plain     nothing prebuilt: g++ compiles the whole unit (prelude + program)
  pch       the precompiled standard headers only
  prebuilt  the precompiled headers and the prelude object (what the repo's
            build assembles)

For each way it times the whole tool run (edit to output: front end, build,
run) and, on the unit that run wrote, the build line alone. The ways take
turns in every round, so a change of the machine's load hits them alike.
Prints medians of wall time and of the CPU time of the tool and all it ran,
and the ratios to the plain build from this one run.

When the tool folder holds em++'s prelude object, a small web program is
then exported (--ஏற்றுமதி) the same way: plain, with that object alone, and
with the object and em++'s precompiled standard headers (prebuilt): the em++
build's save-to-build time.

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
    "prebuilt": ["kela_headers.h", "kela_prelude.o"],
}
PREBUILT_PREFIXES = ("kela_headers.h", "kela_prelude.o", "kela_prelude_web.o", "kela_headers_web.h")
WEB_WAYS = {
    "plain": [],
    "object": ["kela_prelude_web.o"],
    "prebuilt": ["kela_prelude_web.o", "kela_headers_web.h"],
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
    if os.path.exists(os.path.join(objects, "kela_headers.h.gch")):
        line += ["-include", os.path.join(objects, "kela_headers.h")]
    if os.path.exists(os.path.join(objects, "kela_prelude.o")):
        line += ["-DKELA_PRELUDE_PREBUILT", os.path.join(objects, "kela_prelude.o")]
    return line + [unit, os.path.join(objects, "error_handler_native_windows.o"), "-o", output,
                   "-std=c++17", "-I" + include, "-I" + include + "/nanovg", "-static",
                   "-static-libstdc++", "-static-libgcc", "-lm", "-lpthread"]


def run_way(way, folder, work, mark):
    """One tool run after writing the program with `mark`; then the build
    line alone on the unit it wrote. Returns (tool wall, tool cpu, line wall,
    line cpu)."""
    with open(os.path.join(work, SOURCE), "w", encoding="utf-8") as f:
        f.write(PROGRAM.format(mark=mark))
    env = dict(os.environ, TMPDIR=os.path.join(work, "tmp"))
    tool_wall, tool_cpu, out = timed([os.path.join(folder, TOOL_NAME), SOURCE], env, work)
    if "வணக்கம், உலகமே" + mark not in out:
        sys.exit("%s: the program's line is missing:\n%s" % (way, out))
    unit = os.path.join(work, "tmp", "Qelmorath_Cache", "generated.cpp")
    line_wall, line_cpu, _ = timed(build_line(folder, unit, os.path.join(work, "a.out")), env, work)
    return tool_wall, tool_cpu, line_wall, line_cpu


def export_web(way, folder, work, mark):
    """One export of the web program after writing it with `mark`: (wall, cpu)."""
    with open(os.path.join(work, WEB_SOURCE), "w", encoding="utf-8") as f:
        f.write(WEB_PROGRAM.format(mark=mark))
    env = dict(os.environ, TMPDIR=os.path.join(work, "tmp"))
    wall, cpu, _ = timed([os.path.join(folder, TOOL_NAME), WEB_SOURCE, "--ஏற்றுமதி"], env, work)
    return wall, cpu


def measure(ways, source_folder, root, rounds, run):
    """Medians of `run` for every way, an edit and an unchanged rerun per round."""
    folders = {way: tool_folder_for(way, kept, source_folder, root) for way, kept in ways.items()}
    works = {}
    for way in ways:
        works[way] = os.path.join(root, way + "-work")
        os.makedirs(os.path.join(works[way], "tmp"))
        run(way, folders[way], works[way], "!")  # a first run builds what the tool builds once
    times = {(way, kind): [] for way in ways for kind in ("edit", "rerun")}
    for round_number in range(rounds):
        mark = "?!"[round_number % 2]
        for way in ways:
            times[(way, "edit")].append(run(way, folders[way], works[way], mark))
            times[(way, "rerun")].append(run(way, folders[way], works[way], mark))
    return times


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    source_folder = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else ROUNDS
    root = tempfile.mkdtemp(prefix="kela-edit-bench-")
    try:
        times = measure(WAYS, source_folder, root, rounds, run_way)
        report("hello world", WAYS, times, rounds, ("tool wall", "tool cpu", "line wall", "line cpu"))
        if os.path.exists(os.path.join(source_folder, OBJECTS, "kela_prelude_web.o")):
            web_root = os.path.join(root, "web")
            times = measure(WEB_WAYS, source_folder, web_root, rounds, export_web)
            report("web program, em++ export", WEB_WAYS, times, rounds, ("tool wall", "tool cpu"))
    finally:
        shutil.rmtree(root, ignore_errors=True)


def report(title, ways, times, rounds, columns):
    print("%s, %d rounds, medians in seconds (ratio to plain)" % (title, rounds))
    print("%-9s %-6s" % ("way", "run") + "".join("%20s" % c for c in columns))
    for kind in ("edit", "rerun"):
        base = [statistics.median(t[i] for t in times[("plain", kind)]) for i in range(len(columns))]
        for way in ways:
            medians = [statistics.median(t[i] for t in times[(way, kind)]) for i in range(len(columns))]
            cells = "".join("%12.3f (%.2fx)" % (m, m / b) for m, b in zip(medians, base))
            print("%-9s %-6s%s" % (way, kind, cells))


if __name__ == "__main__":
    main()
