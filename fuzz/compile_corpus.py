"""Every console program of a fuzz corpus that the front end accepts must
compile with g++ without a word of output: what generator_fuzz cannot check
for each input it tries.

    compile_corpus.py BUILD FUZZ_DATA [JOBS]

BUILD is the g++ build (its kela_emit_unit and tool folder), FUZZ_DATA the
fuzz build's data folder (build-fuzz/fuzz: the corpus generator_fuzz grew and
the module folder). Web programs are built by em++ and are left out. A failure
is kept in BUILD/fuzz-compile/ with its unit and g++'s output; the exit status
is 1 when there is one."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile


def check(build, work, path):
    try:
        with open(path, "rb") as f:
            if "வலைதளம்".encode() in f.read():
                return "web"
    except FileNotFoundError:  # a running fuzzer replaced it with a smaller input
        return "gone"
    name = os.path.basename(path)
    unit = os.path.join(work, name + ".cpp")
    emitted = subprocess.run([os.path.join(build, "tests", "web", "kela_emit_unit"), path, unit],
                             cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if emitted.returncode != 0:
        return "rejected"
    tool = os.path.join(build, "tool")
    include = os.path.join(tool, "உள்ளடக்கம்")
    compiled = subprocess.run(["g++", "-std=c++17", "-fsyntax-only",
                               "-include", os.path.join(tool, "திரட்டு", "kela_headers.h"),
                               "-I" + include, "-I" + os.path.join(include, "nanovg"), unit],
                              cwd=work, capture_output=True)
    if compiled.returncode == 0 and not compiled.stdout and not compiled.stderr:
        os.remove(unit)
        return "compiled"
    kept = os.path.join(build, "fuzz-compile")
    shutil.copy(path, kept)
    shutil.move(unit, kept)
    with open(os.path.join(kept, name + ".log"), "wb") as log:
        log.write(compiled.stdout + compiled.stderr)
    print("FAIL %s (kept in %s)" % (path, kept), flush=True)
    return "failed"


def main():
    build, data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    corpus = os.path.join(data, "corpus", "generator_fuzz")
    shutil.rmtree(os.path.join(build, "fuzz-compile"), ignore_errors=True)
    os.makedirs(os.path.join(build, "fuzz-compile"))
    counts = {}
    with tempfile.TemporaryDirectory() as work:
        for module in os.listdir(os.path.join(data, "modules")):
            shutil.copy(os.path.join(data, "modules", module), work)
        inputs = [os.path.join(corpus, name) for name in sorted(os.listdir(corpus))]
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for outcome in pool.map(lambda path: check(build, work, path), inputs):
                counts[outcome] = counts.get(outcome, 0) + 1
    print(", ".join("%d %s" % (n, what) for what, n in sorted(counts.items())))
    return 1 if counts.get("failed") else 0


if __name__ == "__main__":
    sys.exit(main())
