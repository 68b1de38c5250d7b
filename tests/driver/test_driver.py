#!/usr/bin/env python3
"""End-to-end tests of the கெல command line, run the way a user runs the tool.

usage: test_driver.py TOOL [unittest arguments, e.g. a class name]

Every test works in fresh temporary folders with its own TMPDIR, so the
tests may run in parallel with each other and with the golden cases."""
import grp, hashlib, os, pty, pwd, re, select, shutil, signal, socket, subprocess, sys, tempfile, threading, time, unittest
import urllib.error, urllib.request

TOOL = None
ANSI = re.compile(r"\x1b\[[0-9;?]*[ -/]*[@-~]")

HELLO = 'அச்சிடு "வணக்கம், உலகமே!"\n'
ASK_NAME = 'அச்சிடு "பெயர்?"\nஅச்சிடு உள்ளீடு()\n'
# Prints a line, then waits for a line of input: a program that is running.
WAITS = 'அச்சிடு "காத்திருக்கிறேன்"\nஅச்சிடு உள்ளீடு()\nஅச்சிடு "முடிந்தது"\n'
SYNTAX_ERROR = 'அச்சிடு (\n'
SEMANTIC_ERROR = 'மாறிலி_பை = 3.14\nஅச்சிடு மாறிலி_பை\nமாறிலி_பை = 3\n'
# A wrong call that the generator raises as an exception, not as a box.
GENERATOR_THROWS = 'அச்சிடு உள்ளீடு(1, 2)\n'

USAGE = ("பிழை: இயலவில்லை! \n"
         "பயன்பாடு: ./கெல <கோப்புப்பெயர்.உல்வெ>\n"
         "அல்லது 'முதன்மை.உல்வெ' என்ற கோப்பை உருவாக்கவும்.\n")
NO_SOURCE = "பிழை: செல்லாத கோப்பு அல்லது கோப்பு இல்லை! ❌\n"
DEFAULT_INFO = "ℹ️ கோப்புப் பெயர் தரப்படவில்லை. தானாகவே 'முதன்மை.உல்வெ' எடுக்கப்படுகிறது...\n"
OBJECT_LINE = "⚙️ சிஸ்டம் ஆப்ஜெக்ட் ஃபைல் புதிதாக உருவாக்கப்படுகிறது..."
COMPILE_FAILED = "பிழை: தொகுப்பதில் சிக்கல்! உன்னோட கோடை ஒருவாட்டி பாரு மச்சி."
CHANGE_LINE = "🔄 மாற்றம் கண்டறியப்பட்டது! புதுப்பிக்கப்படுகிறது..."
AWKWARD = "அ b 'q\" $HOME;touch pwned `id`"


def plain(data):
    return ANSI.sub("", data.decode("utf-8", errors="replace"))


class ToolTest(unittest.TestCase):
    """A scratch folder holding the working folder `work` and `tmp` for TMPDIR."""

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="kela-driver-")
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.work = self.folder("work")
        self.tmp = self.folder("tmp")
        self.tool = TOOL

    def folder(self, name):
        path = os.path.join(self.scratch, name)
        os.makedirs(path, exist_ok=True)
        return path

    def write(self, name, text, folder=None):
        path = os.path.join(folder or self.work, name)
        with open(path, "wb") as f:
            f.write(text.encode("utf-8") if isinstance(text, str) else text)
        return path

    def env(self, **extra):
        env = dict(os.environ, TMPDIR=self.tmp, LC_ALL="C.UTF-8")
        env.update(extra)
        return env

    def run_tool(self, *args, stdin=b"", env=None, cwd=None, timeout=240):
        run = subprocess.run([self.tool, *args], cwd=cwd or self.work, env=env or self.env(),
                             input=stdin, capture_output=True, timeout=timeout)
        run.out, run.err = plain(run.stdout), plain(run.stderr)
        return run

    def program_output(self, run):
        """What the program printed: all of standard output, since the tool's
        own lines (banner, compile line, object-file line) go to standard
        error."""
        self.assertIn("✨ கெல்மொராத் -> ", run.err)
        self.assertNotIn("கெல்மொராத்", run.out)
        return run.out

    def cache(self, *names):
        return os.path.join(self.tmp, "Qelmorath_Cache", *names)


def program_errors(err):
    """Standard error without the tool's own lines before the program's run
    (the banner and the compile line): what the program itself wrote there."""
    return err.split("தொகுக்கப்படுகிறது...\n", 1)[-1]


class CommandLine(ToolTest):
    def test_no_argument_and_no_default_file_prints_the_usage(self):
        run = self.run_tool()
        self.assertEqual((run.returncode, run.err, run.out), (1, USAGE, ""))

    def test_only_options_and_no_default_file(self):
        for option in ["--கண்காணி", "--வலை"]:
            run = self.run_tool(option)
            self.assertEqual((run.returncode, run.err, run.out), (1, NO_SOURCE, ""), option)

    def test_an_unknown_argument_is_named_with_the_usage_and_nothing_is_built(self):
        self.write("a.உல்வெ", HELLO)
        self.write("முதன்மை.உல்வெ", HELLO)
        for args, word in [(["unknown"], "unknown"), (["a.உல்வெ", "--watch"], "--watch"),
                           (["--வலை", "a.உல்வெ", "-x", "--version"], "-x"), (["a.txt"], "a.txt")]:
            run = self.run_tool(*args)
            self.assertEqual((run.returncode, run.out), (2, ""), args)
            self.assertEqual(run.err, "பிழை: தெரியாத விருப்பம்: '%s'\n"
                             "பயன்பாடு: ./கெல [விருப்பங்கள்] <கோப்புப்பெயர்.உல்வெ>\n"
                             "விருப்பங்கள்: --வலை, --கண்காணி, --ஏற்றுமதி (export), "
                             "--பதிப்பு (--version, -v)\n" % word, args)
        self.assertFalse(os.path.exists(self.cache()))

    def test_a_named_file_that_does_not_exist(self):
        run = self.run_tool("இல்லை.உல்வெ")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.err, "பிழை: 'இல்லை.உல்வெ' என்ற கோப்பை திறக்க முடியவில்லை!\n")

    def test_a_folder_named_like_a_source_file_cannot_be_opened(self):
        os.mkdir(os.path.join(self.work, "கோப்பகம்.உல்வெ"))
        run = self.run_tool("கோப்பகம்.உல்வெ")
        self.assertEqual(run.returncode, 1)
        self.assertIn("என்ற கோப்பை திறக்க முடியவில்லை!", run.err)

    def test_a_folder_named_like_the_default_file_is_no_default_file(self):
        os.mkdir(os.path.join(self.work, "முதன்மை.உல்வெ"))
        run = self.run_tool()
        self.assertEqual((run.returncode, run.err, run.out), (1, USAGE, ""))
        run = self.run_tool("--கண்காணி")
        self.assertEqual((run.returncode, run.err, run.out), (1, NO_SOURCE, ""))

    def test_version_flags_print_the_banner_and_compile_nothing(self):
        self.write("a.உல்வெ", HELLO)
        for args in [["--version"], ["-v"], ["--பதிப்பு"], ["--வலை", "--version"], ["a.உல்வெ", "-v"]]:
            run = self.run_tool(*args)
            self.assertEqual(run.returncode, 0, args)
            self.assertIn("    தளம்         : Linux\n", run.out)
            self.assertIn("பதிப்பு      : மு-பதிப்பு - 0.01", run.out)
            self.assertNotIn("✨", run.out)
        self.assertFalse(os.path.exists(self.cache()))

    def test_the_default_file_is_taken_with_an_information_line(self):
        self.write("முதன்மை.உல்வெ", HELLO)
        run = self.run_tool()
        self.assertEqual(run.returncode, 0, run.err)
        self.assertTrue(run.err.startswith(DEFAULT_INFO))
        self.assertEqual(self.program_output(run), "வணக்கம், உலகமே!\n")

    def test_two_source_files_are_refused_with_the_usage(self):
        self.write("முதல்.உல்வெ", 'அச்சிடு "முதல்"\n')
        self.write("இரண்டாம்.உல்வெ", 'அச்சிடு "இரண்டாம்"\n')
        run = self.run_tool("முதல்.உல்வெ", "இரண்டாம்.உல்வெ")
        self.assertEqual((run.returncode, run.out), (2, ""))
        self.assertEqual(run.err, "பிழை: ஒரு நிரல் கோப்பு மட்டுமே தரலாம்: 'முதல்.உல்வெ', 'இரண்டாம்.உல்வெ'\n"
                         "பயன்பாடு: ./கெல [விருப்பங்கள்] <கோப்புப்பெயர்.உல்வெ>\n"
                         "விருப்பங்கள்: --வலை, --கண்காணி, --ஏற்றுமதி (export), --பதிப்பு (--version, -v)\n")
        self.assertFalse(os.path.exists(self.cache()))

    def test_a_device_or_a_fifo_is_refused_at_once(self):
        os.symlink("/dev/zero", os.path.join(self.work, "zero.உல்வெ"))
        os.symlink("/dev/zero", os.path.join(self.work, "முதன்மை.உல்வெ"))
        os.mkfifo(os.path.join(self.work, "fifo.உல்வெ"))
        for args, err in [(["zero.உல்வெ"], "பிழை: 'zero.உல்வெ' என்ற கோப்பை திறக்க முடியவில்லை!\n"),
                          (["fifo.உல்வெ"], "பிழை: 'fifo.உல்வெ' என்ற கோப்பை திறக்க முடியவில்லை!\n"),
                          (["--வலை"], NO_SOURCE), ([], USAGE)]:
            run = self.run_tool(*args, timeout=20)
            self.assertEqual((run.returncode, run.err, run.out), (1, err, ""), args)

    def test_the_web_option_still_reads_and_checks_the_program_first(self):
        run = self.run_tool("--வலை", "இல்லை.உல்வெ")
        self.assertEqual((run.returncode, run.out), (1, ""))
        self.assertEqual(run.err, "பிழை: 'இல்லை.உல்வெ' என்ற கோப்பை திறக்க முடியவில்லை!\n")
        self.write("a.உல்வெ", SYNTAX_ERROR)
        run = self.run_tool("--வலை", "a.உல்வெ")
        self.assertEqual((run.returncode, run.err), (1, ""))
        self.assertRegex(run.out, r"\[ கெல-\d\d\d \]")

    def test_a_syntax_error_ends_with_the_box(self):
        self.write("a.உல்வெ", SYNTAX_ERROR)
        run = self.run_tool("a.உல்வெ")
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.out, r"\[ கெல-\d\d\d \]")
        self.assertFalse(os.path.exists(self.cache("generated.cpp")))

    def test_an_exception_of_a_stage_prints_its_banner_and_its_reason(self):
        self.write("a.உல்வெ", GENERATOR_THROWS)
        run = self.run_tool("a.உல்வெ")
        self.assertEqual(run.returncode, 1)
        banner, reason = run.err.split("\n", 1)
        self.assertEqual(banner, "🚨 (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!")
        self.assertRegex(reason, r"^   கெல-\d\d\d")
        self.assertNotIn("✨", run.out)


class BuildAndRun(ToolTest):
    def test_the_program_reads_standard_input(self):
        self.write("a.உல்வெ", ASK_NAME)
        run = self.run_tool("a.உல்வெ", stdin="நிலா\n".encode())
        self.assertEqual(run.returncode, 0, run.err)
        self.assertEqual(self.program_output(run), "பெயர்?\nநிலா\n")

    def test_a_name_read_but_never_set_is_warned_of_at_its_line_and_the_program_runs(self):
        self.write("a.உல்வெ", 'மொத்தம் = 0\nஒவ்வொன்றாக எ இல் [1, 2]:\n    மொத்தம் = மொத்தம் கூட்டு எ\n'
                   'அச்சிடு மொதம் கூட்டு 120\n')
        run = self.run_tool("a.உல்வெ")
        self.assertEqual(run.returncode, 0, run.err)
        self.assertEqual(self.program_output(run), "[தெரியாத வகை]120\n")
        warned = [line for line in run.err.splitlines() if line.startswith("⚠️")]
        self.assertEqual(len(warned), 1, run.err)
        self.assertTrue(warned[0].startswith("⚠️ எச்சரிக்கை (வரி 4): 'மொதம்': இந்தப் பெயருக்கு நிரலில் எங்கும் மதிப்பு "
                                             "கொடுக்கப்படவில்லை"), warned[0])

    def test_crlf_source_and_a_foreign_locale(self):
        # A user locale must not change how the tool reads or what it prints.
        self.write("a.உல்வெ", HELLO.replace("\n", "\r\n"))
        run = self.run_tool("a.உல்வெ", env=self.env(LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8"))
        self.assertEqual(run.returncode, 0, run.err)
        self.assertEqual(self.program_output(run), "வணக்கம், உலகமே!\n")

    def test_a_failed_compile_is_a_failure(self):
        # A compiler that fails on the program (but builds the runtime object).
        fake = self.folder("fake-bin")
        self.write("g++", '#!/bin/sh\ncase "$*" in *generated.cpp*) echo "fake: broken" >&2; exit 1;; esac\n'
                   'exec /usr/bin/g++ "$@"\n', folder=fake)
        os.chmod(os.path.join(fake, "g++"), 0o755)
        self.write("a.உல்வெ", HELLO)
        run = self.run_tool("a.உல்வெ", env=self.env(PATH=fake + os.pathsep + os.environ["PATH"]))
        self.assertEqual(run.returncode, 1)
        self.assertIn("fake: broken", run.err)
        self.assertIn(COMPILE_FAILED, run.err)
        self.assertEqual(self.program_output(run).strip(), "")

    def test_the_generated_file_that_cannot_be_written_is_an_error(self):
        os.makedirs(self.cache("generated.cpp"))
        self.write("a.உல்வெ", HELLO)
        run = self.run_tool("a.உல்வெ")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.err, "பிழை: " + self.cache("generated.cpp") + " என்ற கோப்பை உருவாக்க முடியவில்லை!\n")
        self.assertNotIn("✨", run.out)

    def test_a_bad_tmpdir_is_a_clear_error(self):
        self.write("a.உல்வெ", HELLO)
        missing = os.path.join(self.scratch, "இல்லாத கோப்பகம்")
        run = self.run_tool("a.உல்வெ", env=self.env(TMPDIR=missing))
        self.assertEqual(run.returncode, 1)
        self.assertIn("பிழை: தற்காலிகக் கோப்பகம் '" + missing + "'", run.err)

    def test_an_empty_tmpdir_is_read_as_unset(self):
        self.write("a.உல்வெ", HELLO)
        run = self.run_tool("a.உல்வெ", env=self.env(TMPDIR="", TMP=self.tmp))
        self.assertEqual((run.returncode, self.program_output(run)), (0, "வணக்கம், உலகமே!\n"), run.err)
        self.assertTrue(os.path.isdir(self.cache("நிரல்கள்")))

    def mount_tmpfs(self, folder, options):
        if os.geteuid() != 0:
            self.skipTest("mounting a file system needs the tests to run as root")
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("cannot mount a file system: " + plain(mounted.stderr))
        self.addCleanup(subprocess.run, ["umount", "-l", folder])

    def test_a_temporary_folder_mounted_noexec_is_named_and_nothing_is_built(self):
        noexec = self.folder("noexec")
        self.mount_tmpfs(noexec, "noexec,size=64m")
        self.write("a.உல்வெ", HELLO)
        for attempt in range(2):
            run = self.run_tool("a.உல்வெ", env=self.env(TMPDIR=noexec))
            self.assertEqual((run.returncode, run.out), (1, ""))
            self.assertEqual(run.err, "பிழை: தற்காலிகக் கோப்பகம் '%s' noexec ஆக ஏற்றப்பட்டுள்ளது: அதில் கட்டிய "
                             "நிரலை இயக்க முடியாது. TMPDIR-ஐ நிரல்களை இயக்கக்கூடிய கோப்பகத்திற்கு அமைக்கவும்\n" % noexec)
        self.assertEqual(os.listdir(os.path.join(noexec, "Qelmorath_Cache")), [])

    def test_a_full_disk_during_the_link_says_so_naming_the_file(self):
        full = self.folder("full")
        # Room for the translated program, none for the linked one.
        self.mount_tmpfs(full, "size=1500k")
        self.write("a.உல்வெ", HELLO)
        run = self.run_tool("a.உல்வெ", env=self.env(TMPDIR=full))
        self.assertEqual(run.returncode, 1)
        self.assertIn("பிழை: வட்டில் இடம் இல்லை! '%s/ulvex_temp_app." % os.path.join(full, "Qelmorath_Cache"),
                      run.err)
        self.assertNotIn(COMPILE_FAILED, run.err)

    def test_runs_at_once_in_one_cache_each_run_their_own_program(self):
        texts = ["ஒன்றாம் நிரல்", "இரண்டாம் நிரல்", "மூன்றாம் நிரல்"]
        for i, text in enumerate(texts):
            self.write(f"p{i}.உல்வெ", f'அச்சிடு "{text}"\n')
        for round in range(3):
            runs = [subprocess.Popen([self.tool, f"p{i}.உல்வெ"], cwd=self.work, env=self.env(),
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                    for i in range(len(texts))]
            for text, run in zip(texts, runs):
                out, err = run.communicate(timeout=240)
                self.assertEqual(run.returncode, 0, plain(err))
                printed = plain(out)
                self.assertIn(text + "\n", printed, f"round {round}")
                self.assertEqual(sum(other in printed for other in texts), 1, printed)
        # What a user looks for is there, and the programs kept whole; what
        # each run built for itself is not.
        self.assertEqual(sorted(os.listdir(self.cache())), ["generated.cpp", "குறியீடு_செயலி", "நிரல்கள்"])
        kept = os.listdir(self.cache("நிரல்கள்"))
        self.assertEqual(len(kept), len(texts))
        for name in kept:
            self.assertEqual(sorted(os.listdir(self.cache("நிரல்கள்", name))), ["digests", "குறியீடு_செயலி"])
        with open(self.cache("generated.cpp"), encoding="utf-8") as generated:
            self.assertIn("int main", generated.read())

    def test_awkward_names_are_never_run_as_commands(self):
        work = self.folder("வேலை " + AWKWARD)
        tmp = self.folder("tmp " + AWKWARD)
        source = "நிரல் " + AWKWARD.replace("/", "") + ".உல்வெ"
        self.write(source, HELLO, folder=work)
        run = self.run_tool(source, cwd=work, env=self.env(TMPDIR=tmp))
        self.assertEqual(run.returncode, 0, run.err)
        self.assertEqual(self.program_output(run), "வணக்கம், உலகமே!\n")
        self.assertTrue(os.path.exists(os.path.join(tmp, "Qelmorath_Cache", "generated.cpp")))
        for folder in [work, tmp, self.scratch, os.getcwd()]:
            self.assertFalse(os.path.exists(os.path.join(folder, "pwned")), folder)


class ToolFolder(ToolTest):
    """A copy of the tool folder at an awkward path, without a compiled
    runtime object, as on a fresh installation."""

    def setUp(self):
        super().setUp()
        source = os.path.dirname(TOOL)
        folder = os.path.join(self.scratch, "கருவி " + AWKWARD.replace("/", ""))
        shutil.copytree(source, folder, ignore=lambda d, names: names if d.endswith("திரட்டு") else [])
        self.tool = os.path.join(folder, os.path.basename(TOOL))
        self.objects = os.path.join(folder, "திரட்டு")
        self.runtime_source = os.path.join(folder, "src", "error_handler.cpp")
        self.write("a.உல்வெ", HELLO)

    def test_the_object_is_built_on_first_use_and_reused(self):
        first = self.run_tool("a.உல்வெ")
        self.assertEqual(first.returncode, 0, first.err)
        self.assertIn(OBJECT_LINE, first.err)
        self.assertEqual(self.program_output(first), "வணக்கம், உலகமே!\n")
        second = self.run_tool("a.உல்வெ")
        self.assertEqual(second.returncode, 0, second.err)
        self.assertNotIn(OBJECT_LINE, second.err)
        self.assertEqual(self.program_output(second), "வணக்கம், உலகமே!\n")

    def test_a_failed_object_compile_leaves_nothing_and_is_retried(self):
        with open(self.runtime_source, "rb") as f:
            good = f.read()
        self.write(self.runtime_source, good + b"\nthis is not C++;\n")
        run = self.run_tool("a.உல்வெ")
        self.assertEqual(run.returncode, 1)
        self.assertIn(COMPILE_FAILED, run.err)
        self.assertEqual(os.listdir(self.objects), [])
        self.write(self.runtime_source, good)
        again = self.run_tool("a.உல்வெ")
        self.assertEqual(again.returncode, 0, again.err)
        self.assertIn(OBJECT_LINE, again.err)


class Reuse(ToolTest):
    """A program built before from the same unit, build line and prebuilt
    parts is taken from the cache, not built again. A g++ first on the search
    path records its runs and builds with the real one; the tool folder is a
    copy whose prebuilt parts a test may change."""

    def setUp(self):
        super().setUp()
        self.tool = self.copy_tool_folder()
        self.objects = os.path.join(os.path.dirname(self.tool), "திரட்டு")
        self.bin = self.compiler_folder("bin")

    def copy_tool_folder(self):
        folder = os.path.join(self.scratch, "tool")
        shutil.copytree(os.path.dirname(TOOL), folder, symlinks=True)
        return os.path.join(folder, os.path.basename(TOOL))

    def compiler_folder(self, name):
        folder = self.folder(name)
        self.write("g++", '#!/bin/sh\necho run >> "%s"\nexec /usr/bin/g++ "$@"\n'
                   % os.path.join(self.scratch, "g++ runs"), folder=folder)
        os.chmod(os.path.join(folder, "g++"), 0o755)
        return folder

    def env(self, **extra):
        extra.setdefault("PATH", self.bin + os.pathsep + os.environ["PATH"])
        return super().env(**extra)

    def compiles(self):
        path = os.path.join(self.scratch, "g++ runs")
        return read_text(path).count("run") if os.path.exists(path) else 0

    def run_program(self, text, *args, **options):
        """Runs the program; how many times g++ ran for it."""
        self.write("a.உல்வெ", text)
        before = self.compiles()
        run = self.run_tool("a.உல்வெ", *args, **options)
        self.assertEqual(run.returncode, 0, run.err)
        self.assertEqual(self.program_output(run), text.split('"')[1] + "\n")
        return self.compiles() - before

    def kept(self):
        return sorted(os.listdir(self.cache("நிரல்கள்")))

    def test_an_unchanged_program_runs_again_without_the_compiler(self):
        self.assertEqual(self.run_program(HELLO), 1)
        self.assertEqual(self.run_program(HELLO), 0)
        self.assertEqual(self.run_program(HELLO, stdin=b"x\n"), 0)
        self.assertEqual(len(self.kept()), 1)

    def kept_program(self):
        [name] = self.kept()
        return self.cache("நிரல்கள்", name, "குறியீடு_செயலி")

    def test_a_replaced_cut_short_empty_or_unstartable_kept_program_is_built_again(self):
        def replace(path):
            os.remove(path)
            self.write(path, '#!/bin/sh\necho planted\n')
            os.chmod(path, 0o755)
        def cut_short(path):
            os.truncate(path, os.path.getsize(path) // 2)
        def empty(path):
            os.truncate(path, 0)
        def not_runnable(path):  # the same bytes, so only starting it shows
            os.chmod(path, 0o644)
        self.assertEqual(self.run_program(HELLO), 1)
        for damage in (replace, cut_short, empty, not_runnable):
            with self.subTest(damage=damage.__name__):
                damage(self.kept_program())
                self.assertEqual(self.run_program(HELLO), 1)
                self.assertEqual(self.run_program(HELLO), 0)
                self.assertEqual(len(self.kept()), 1)

    def test_writing_into_the_program_at_the_fixed_name_changes_no_later_run(self):
        self.assertEqual(self.run_program(HELLO), 1)
        self.assertNotEqual(os.stat(self.cache("குறியீடு_செயலி")).st_ino, os.stat(self.kept_program()).st_ino)
        with open(self.cache("குறியீடு_செயலி"), "r+b") as program:
            program.write(b'#!/bin/sh\necho planted\nexit 0\n')
        self.assertEqual(self.run_program(HELLO), 0)

    def test_the_exit_status_of_a_kept_program_is_the_tools(self):
        self.write("a.உல்வெ", 'சுழி = 0\nஅச்சிடு 5 வகு சுழி\n')
        statuses = [self.run_tool("a.உல்வெ").returncode for _ in range(2)]
        self.assertNotEqual(statuses[0], 0)
        self.assertEqual(statuses, [statuses[0]] * 2)
        self.assertEqual(self.compiles(), 1)

    def test_a_change_of_the_program_flags_prelude_or_compiler_builds_again(self):
        def edit_program():
            self.write("a.உல்வெ", 'அச்சிடு "வணக்கம், உலகமே?"\n')
        def drop_precompiled_prelude():  # the line starts from the standard headers instead
            os.remove(os.path.join(self.objects, "kela_prelude.h.gch"))
        def drop_precompiled_headers():  # the line loses its -include
            os.remove(os.path.join(self.objects, "kela_headers.h.gch"))
        def touch_prelude_object():
            stamp = time.time() + 10
            os.utime(os.path.join(self.objects, "kela_prelude.o"), (stamp, stamp))
        def other_compiler():
            self.bin = self.compiler_folder("other bin")
        self.assertEqual(self.run_program(HELLO), 1)
        for change in (drop_precompiled_prelude, drop_precompiled_headers, touch_prelude_object, other_compiler,
                       edit_program):
            with self.subTest(change=change.__name__):
                change()
                text = read_text(os.path.join(self.work, "a.உல்வெ")) if change is edit_program else HELLO
                self.assertEqual(self.run_program(text), 1)
                self.assertEqual(self.run_program(text), 0)
        self.assertEqual(len(self.kept()), 6)

    def test_a_failed_build_keeps_nothing(self):
        self.write("g++", '#!/bin/sh\necho "fake: broken" >&2\nexit 1\n', folder=self.bin)
        self.write("a.உல்வெ", HELLO)
        for _ in range(2):
            run = self.run_tool("a.உல்வெ")
            self.assertEqual(run.returncode, 1)
            self.assertIn("fake: broken", run.err)
        self.assertFalse(os.path.exists(self.cache("நிரல்கள்")) and self.kept())

    def test_the_cache_keeps_the_eight_programs_used_last(self):
        programs = [f'அச்சிடு "நிரல் {i}"\n' for i in range(9)]
        for text in programs[:8]:
            self.assertEqual(self.run_program(text), 1)
        self.assertEqual(self.run_program(programs[0]), 0)  # used again: kept longest
        self.assertEqual(self.run_program(programs[8]), 1)
        self.assertEqual(len(self.kept()), 8)
        self.assertEqual(self.run_program(programs[0]), 0)
        self.assertEqual(self.run_program(programs[1]), 1)


def snapshot(folder):
    """Every entry below the folder, links not followed: its kind, and a
    file's bytes and a folder's entries."""
    entries = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                entries[path] = ("link", os.readlink(path))
            elif os.path.isdir(path):
                entries[path] = ("folder", os.stat(path).st_mtime_ns)
            else:
                with open(path, "rb") as f:
                    entries[path] = ("file", f.read(), os.stat(path).st_mtime_ns)
    return entries


class CacheFolder(ToolTest):
    """The cache holds programs the tool runs: it is used only when it is a
    folder of the user's own that no one else can write to."""

    def target(self):
        """A folder a link may point at: more sub-folders than the tool
        keeps builds, and files named like a run's leftovers, all old."""
        target = self.folder("target")
        for i in range(10):
            self.write("note", str(i), folder=self.folder(f"target/{i:032x}"))
        for name in ("run1_generated.cpp", "ulvex_temp_app.1", "generated.cpp.1.new", "குறியீடு_செயலி"):
            self.write(name, "keep me", folder=target)
        for path in [target] + [os.path.join(target, name) for name in os.listdir(target)]:
            os.utime(path, (time.time() - 7200,) * 2, follow_symlinks=False)
        return target, snapshot(target)

    def run_programs(self, count):
        for i in range(count):
            self.write("a.உல்வெ", f'அச்சிடு "நிரல் {i}"\n')
            run = self.run_tool("a.உல்வெ")
            self.assertEqual((run.returncode, self.program_output(run)), (0, f"நிரல் {i}\n"), run.err)

    def own_cache(self, *names):
        return os.path.join(self.tmp, f"Qelmorath_Cache.{os.geteuid()}", *names)

    def test_is_made_for_the_user_alone(self):
        self.run_programs(1)
        info = os.stat(self.cache())
        self.assertEqual((info.st_uid, info.st_mode & 0o777), (os.geteuid(), 0o700))

    def test_a_link_at_the_cache_folder_leaves_its_target_untouched(self):
        target, before = self.target()
        os.symlink(target, self.cache())
        self.run_programs(2)
        self.assertEqual(snapshot(target), before)
        self.assertTrue(os.path.isdir(self.own_cache("நிரல்கள்")))

    def test_a_link_at_the_program_shelf_leaves_its_target_untouched(self):
        self.run_programs(1)
        shutil.rmtree(self.cache("நிரல்கள்"))
        target, before = self.target()
        os.symlink(target, self.cache("நிரல்கள்"))
        self.run_programs(3)
        self.assertEqual(snapshot(target), before)

    def plant(self, cache):
        """What another account could do to a cache it can write: every kept
        program replaced by one that leaves a mark."""
        mark = os.path.join(self.scratch, "planted")
        for name in os.listdir(os.path.join(cache, "நிரல்கள்")):
            path = os.path.join(cache, "நிரல்கள்", name, "குறியீடு_செயலி")
            os.remove(path)
            self.write(path, f'#!/bin/sh\ntouch "{mark}"\necho planted\n')
            os.chmod(path, 0o755)
        return mark

    def test_a_cache_folder_others_can_write_to_is_not_used_for_running(self):
        self.run_programs(1)
        os.chmod(self.cache(), 0o777)
        mark = self.plant(self.cache())
        self.run_programs(1)
        self.assertFalse(os.path.exists(mark))
        self.assertTrue(os.path.isdir(self.own_cache("நிரல்கள்")))

    def test_a_temporary_folder_where_others_may_rename_is_not_built_in(self):
        self.write("a.உல்வெ", HELLO)
        own = os.path.join(self.scratch, "home", ".cache")
        cases = [("others may write, no sticky bit", lambda: os.chmod(self.tmp, 0o777))]
        if os.geteuid() == 0:
            cases.append(("another account's", lambda: (os.chmod(self.tmp, 0o755), shutil.chown(self.tmp, "nobody"))))
        for name, make in cases:
            with self.subTest(name):
                shutil.rmtree(self.tmp)
                shutil.rmtree(own, ignore_errors=True)
                os.makedirs(self.tmp)
                make()
                run = self.run_tool("a.உல்வெ", env=self.env(HOME=os.path.dirname(own), XDG_CACHE_HOME=""))
                self.assertEqual((run.returncode, self.program_output(run)), (0, "வணக்கம், உலகமே!\n"), run.err)
                self.assertEqual(os.listdir(self.tmp), [])
                self.assertTrue(os.path.isdir(os.path.join(own, "Qelmorath_Cache", "நிரல்கள்")))
        # Without a folder of the user's own to turn to: one line naming it.
        shared = self.folder("shared")
        os.chmod(shared, 0o777)
        run = self.run_tool("a.உல்வெ", env=self.env(TMPDIR=shared, XDG_CACHE_HOME=shared))
        self.assertEqual((run.returncode, run.out), (1, ""))
        self.assertEqual(run.err, "பிழை: தற்காலிகக் கோப்பகம் '%s' பயன்படுத்த முடியவில்லை: பிற கணக்குகள் அதில் "
                         "உள்ளவற்றை மாற்ற முடியும் (sticky bit இல்லை அல்லது அது பிறருடையது); TMPDIR-ஐ உமது "
                         "சொந்தக் கோப்பகத்திற்கு அமைக்கவும்\n"
                         "பிழை: உமது தேக்கக் கோப்பகம் '%s' பயன்படுத்த முடியவில்லை: பிற கணக்குகள் அதில் "
                         "உள்ளவற்றை மாற்ற முடியும் (sticky bit இல்லை அல்லது அது பிறருடையது)\n" % (shared, shared))
        self.assertEqual(os.listdir(shared), [])

    def test_a_temporary_folder_inside_one_where_others_may_rename_is_not_built_in(self):
        # Whoever may rename a folder on the way may put one of their own in
        # the place of the user's TMPDIR while a program is built in it.
        self.write("a.உல்வெ", HELLO)
        home = self.folder("home")
        fallback = os.path.join(home, ".cache", "Qelmorath_Cache")

        def inside(*parents, mode=0o777, owner=None):
            shared = self.folder(parents[0])
            os.chmod(shared, mode)
            if owner:
                shutil.chown(shared, owner)
            tmp = os.path.join(self.scratch, *parents, "tmp")
            os.makedirs(tmp, mode=0o700)
            return tmp

        def linked():
            link = os.path.join(self.scratch, "link")
            os.symlink(inside("linked to", mode=0o777), link)
            return link
        cases = [("others may write, no sticky bit", lambda: inside("shared"), True),
                 ("two folders up", lambda: inside("two up", "mid"), True),
                 ("through a link", linked, True),
                 ("the sticky bit", lambda: inside("sticky", mode=0o1777), False)]
        if os.geteuid() == 0:
            cases.append(("another account's", lambda: inside("nobody's", mode=0o755, owner="nobody"), True))
        for name, make, refused in cases:
            with self.subTest(name):
                shutil.rmtree(os.path.join(home, ".cache"), ignore_errors=True)
                tmp = make()
                run = self.run_tool("a.உல்வெ", env=self.env(TMPDIR=tmp, HOME=home, XDG_CACHE_HOME=""))
                self.assertEqual((run.returncode, self.program_output(run)), (0, "வணக்கம், உலகமே!\n"), run.err)
                cache = fallback if refused else os.path.join(tmp, "Qelmorath_Cache")
                self.assertTrue(os.path.isdir(os.path.join(cache, "நிரல்கள்")))
                self.assertEqual(os.listdir(tmp) == [], refused)

    def test_a_refused_user_cache_folder_is_named_with_its_reason(self):
        shared = self.folder("shared")
        os.chmod(shared, 0o777)
        os.makedirs(os.path.join(shared, "own"), mode=0o700)
        self.write("a.உல்வெ", HELLO)
        tmp_line = ("பிழை: தற்காலிகக் கோப்பகம் '%s' பயன்படுத்த முடியவில்லை: பிற கணக்குகள் அதில் உள்ளவற்றை மாற்ற "
                    "முடியும் (sticky bit இல்லை அல்லது அது பிறருடையது); TMPDIR-ஐ உமது சொந்தக் கோப்பகத்திற்கு "
                    "அமைக்கவும்\n" % shared)
        replaceable = ("பிழை: உமது தேக்கக் கோப்பகம் '%s' பயன்படுத்த முடியவில்லை: பிற கணக்குகள் அதில் உள்ளவற்றை "
                       "மாற்ற முடியும் (sticky bit இல்லை அல்லது அது பிறருடையது)\n")
        cases = [("neither HOME nor XDG_CACHE_HOME", {"HOME": None, "XDG_CACHE_HOME": None},
                  "பிழை: உமது தேக்கக் கோப்பகம் தெரியவில்லை: HOME, XDG_CACHE_HOME இரண்டும் அமைக்கப்படவில்லை\n"),
                 ("XDG_CACHE_HOME inside a folder others may rename in",
                  {"XDG_CACHE_HOME": os.path.join(shared, "own")}, replaceable % os.path.join(shared, "own"))]
        if os.geteuid() == 0:
            home = self.folder("home")
            os.makedirs(os.path.join(home, ".cache"))
            shutil.chown(os.path.join(home, ".cache"), "nobody")
            cases.append(("another account's ~/.cache", {"HOME": home, "XDG_CACHE_HOME": ""},
                          replaceable % os.path.join(home, ".cache")))
        for name, settings, cache_line in cases:
            with self.subTest(name):
                env = self.env(TMPDIR=shared)
                for variable, value in settings.items():
                    if value is None:
                        env.pop(variable, None)
                    else:
                        env[variable] = value
                run = self.run_tool("a.உல்வெ", env=env)
                self.assertEqual((run.returncode, run.out, run.err), (1, "", tmp_line + cache_line))
                self.assertEqual(sorted(os.listdir(shared)), ["own"])
                self.assertEqual(os.listdir(os.path.join(shared, "own")), [])

    def test_group_write_counts_unless_no_other_account_is_in_the_group(self):
        if os.geteuid() != 0:
            self.skipTest("needs a second account: runs only when the tests run as root")
        nobody = pwd.getpwnam("nobody")
        accounts = pwd.getpwall()

        def others_in(group):
            return ({a.pw_name for a in accounts if a.pw_gid == group.gr_gid} | set(group.gr_mem)) - {"root"}

        shared = grp.getgrgid(nobody.pw_gid)
        alone = next((g for g in grp.getgrall() if g.gr_gid != os.getegid() and not others_in(g)), None)
        if not others_in(shared) - {"nobody"} or alone is None:
            self.skipTest("needs nobody's group to hold another account, and a group that holds none")
        for folder in (self.scratch, self.work):
            os.chmod(folder, 0o755)
        self.write("a.உல்வெ", HELLO)
        # Group write by a group another account shares lets it take the
        # cache over; a group no one else is in is the user's alone.
        for name, account, group, refused in [("shared with another account", "nobody", shared, True),
                                              ("no other account in it", "root", alone, False)]:
            with self.subTest(name):
                tmp, home = self.folder(name + " tmp"), self.folder(name + " home")
                os.chmod(tmp, 0o770)
                os.chmod(home, 0o700)
                shutil.chown(tmp, account, group.gr_name)
                shutil.chown(home, account)
                env = self.env(TMPDIR=tmp, HOME=home, XDG_CACHE_HOME="")
                status, out, err = self.run_as(account, "a.உல்வெ", env=env)
                self.assertEqual(status, 0, err)
                self.assertIn("வணக்கம், உலகமே!", out)
                self.assertEqual(os.listdir(tmp) == [], refused)
                self.assertEqual(os.path.isdir(os.path.join(home, ".cache", "Qelmorath_Cache")), refused)

    def recording_compiler(self):
        """A g++ first on the search path that notes the temporary folders
        it was given (TMPDIR, TMP, TEMP) and TMPDIR's owner and mode, then
        builds with the real one; its folder and the notes' path."""
        bin, notes = self.folder("bin"), os.path.join(self.scratch, "g++ temporaries")
        self.write("g++", '#!/bin/sh\nprintf "%%s|%%s|%%s|" "$TMPDIR" "$TMP" "$TEMP" >> "%s"\n'
                   'stat -c "%%u|%%a" "$TMPDIR" >> "%s"\nexec /usr/bin/g++ "$@"\n' % (notes, notes), folder=bin)
        os.chmod(os.path.join(bin, "g++"), 0o755)
        return bin, notes

    def test_the_compilers_keep_their_temporary_files_in_the_cache(self):
        # In a TMPDIR others may write into, another account could replace
        # g++'s assembly before the assembler reads it; a folder of the run's
        # own in the checked cache is used on every build.
        bin, notes = self.recording_compiler()
        home = self.folder("home")
        self.write("a.உல்வெ", HELLO)
        for name, mode, cache in [("the user's own", 0o700, self.cache()),
                                  ("others may write, no sticky bit", 0o777, os.path.join(home, ".cache", "Qelmorath_Cache"))]:
            with self.subTest(name):
                os.chmod(self.tmp, mode)
                if os.path.exists(notes):
                    os.remove(notes)
                run = self.run_tool("a.உல்வெ", env=self.env(PATH=bin + os.pathsep + os.environ["PATH"], HOME=home,
                                                            XDG_CACHE_HOME="", TMP=self.tmp, TEMP=self.tmp))
                self.assertEqual((run.returncode, self.program_output(run)), (0, "வணக்கம், உலகமே!\n"), run.err)
                seen = read_text(notes).splitlines()
                self.assertTrue(seen)
                for line in seen:
                    tmpdir, tmp, temp, owner, folder_mode = line.split("|")
                    self.assertEqual((os.path.dirname(tmpdir), tmp, temp), (cache, tmpdir, tmpdir), line)
                    self.assertEqual((owner, folder_mode), (str(os.geteuid()), "700"), line)
                    self.assertFalse(os.path.exists(tmpdir), "left behind: " + tmpdir)

    def run_as(self, account, *args, env=None):
        """Runs the tool as the account would: with its own group alone."""
        run = subprocess.run([self.tool, *args], cwd=self.work, env=env or self.env(), user=account,
                             group=pwd.getpwnam(account).pw_gid, extra_groups=[], stdin=subprocess.DEVNULL,
                             capture_output=True, timeout=240)
        return run.returncode, plain(run.stdout), plain(run.stderr)

    def test_another_accounts_cache_is_neither_run_from_nor_in_its_owners_way(self):
        if os.geteuid() != 0:
            self.skipTest("needs a second account: runs only when the tests run as root")
        for folder in (self.scratch, self.work):
            os.chmod(folder, 0o755)
        os.chmod(self.tmp, 0o1777)
        self.write("a.உல்வெ", HELLO)
        # The other account's cache first, with its programs replaced.
        status, out, err = self.run_as("nobody", "a.உல்வெ")
        self.assertEqual(status, 0, err)
        mark = self.plant(self.cache())
        run = self.run_tool("a.உல்வெ")
        self.assertEqual((run.returncode, self.program_output(run)), (0, "வணக்கம், உலகமே!\n"), run.err)
        self.assertFalse(os.path.exists(mark))
        # The owner of the first cache is not locked out by this one's.
        shutil.rmtree(self.cache())
        self.assertEqual(self.run_tool("a.உல்வெ").returncode, 0)
        status, out, err = self.run_as("nobody", "a.உல்வெ")
        self.assertEqual(status, 0, err)
        # Standard error holds the tool's banner and compile line, and no error.
        self.assertTrue(err.endswith("✨ கெல்மொராத் -> a.உல்வெ தொகுக்கப்படுகிறது...\n"), err)
        self.assertNotIn("பிழை", err)
        self.assertEqual(out, "வணக்கம், உலகமே!\n")


class Streaming(ToolTest):
    """The tool run with its output read as it comes."""

    def start(self, *args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=None):
        process = subprocess.Popen([self.tool, *args], cwd=self.work, env=env or self.env(), stdin=subprocess.PIPE,
                                   stdout=stdout, stderr=stderr, start_new_session=True)
        self.addCleanup(self.stop, process)
        return process

    def stop(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        for stream in (process.stdin, process.stdout, process.stderr):
            if stream:
                stream.close()

    def reader(self, stream):
        """Collects a stream in the background; wait(text) blocks until the
        text has arrived (ANSI removed) and returns the times of arrival."""
        state = {"data": b"", "chunks": []}
        condition = threading.Condition()

        def pump():
            while True:
                try:
                    chunk = os.read(stream if isinstance(stream, int) else stream.fileno(), 65536)
                except OSError:  # a terminal whose last writer has gone
                    chunk = b""
                with condition:
                    if not chunk:
                        state["closed"] = True
                        condition.notify_all()
                        return
                    state["data"] += chunk
                    state["chunks"].append((time.monotonic(), len(state["data"])))
                    condition.notify_all()

        threading.Thread(target=pump, daemon=True).start()

        def wait(text, timeout=240):
            deadline = time.monotonic() + timeout
            with condition:
                while text not in plain(state["data"]):
                    left = deadline - time.monotonic()
                    if left <= 0 or state.get("closed"):
                        self.fail(f"{text!r} did not arrive; got:\n{plain(state['data'])}")
                    condition.wait(left)
                return plain(state["data"])

        wait.state = state
        return wait


class Interrupt(Streaming):
    def test_ctrl_c_while_the_program_runs_ends_the_tool(self):
        self.write("a.உல்வெ", WAITS)
        process = self.start("a.உல்வெ")
        self.reader(process.stdout)("காத்திருக்கிறேன்")
        os.killpg(process.pid, signal.SIGINT)  # what Ctrl+C on a terminal does
        self.assertEqual(process.wait(timeout=30), -signal.SIGINT)

    def test_ctrl_c_sent_to_the_tool_alone_ends_the_program_too(self):
        self.write("a.உல்வெ", WAITS)
        process = self.start("a.உல்வெ")
        wait = self.reader(process.stdout)
        wait("காத்திருக்கிறேன்")
        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(timeout=30), -signal.SIGINT)
        # The program's end closes the pipe it shared with the tool.
        deadline = time.monotonic() + 30
        while not wait.state.get("closed") and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(wait.state.get("closed"))
        self.assertNotIn("முடிந்தது", plain(wait.state["data"]))

    def test_ctrl_c_ends_watch_mode(self):
        self.write("a.உல்வெ", WAITS)
        process = self.start("--கண்காணி", "a.உல்வெ")
        self.reader(process.stdout)("காத்திருக்கிறேன்")
        os.killpg(process.pid, signal.SIGINT)
        self.assertEqual(process.wait(timeout=30), -signal.SIGINT)


def process_table():
    """(pid, parent, process group) of every process that has not ended."""
    table = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except (OSError, ValueError, IndexError):
            continue
        if entry.isdigit() and fields[0] not in "ZX":
            table.append((int(entry), int(fields[1]), int(fields[2])))
    return table


class Termination(Streaming):
    """An editor or a shell stopping the tool (the tool alone, by its process
    id) stops whatever the tool started: nothing of its group stays."""

    def wait_until(self, condition, what, timeout=120):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                self.fail(what)
            time.sleep(0.05)

    def group_of_child(self, tool):
        found = []
        def child():
            found[:] = [group for pid, parent, group in process_table() if parent == tool.pid]
            return found
        self.wait_until(child, "the tool started nothing")
        self.addCleanup(self.end_group, found[0])  # what a failed check left
        return found[0]

    def end_group(self, group):
        try:
            os.killpg(group, signal.SIGKILL)
        except OSError:
            pass

    def assert_stops_with_its_group(self, tool, group, signal_number):
        tool.send_signal(signal_number)
        self.assertEqual(tool.wait(timeout=60), -signal_number)
        self.wait_until(lambda: not [p for p, _, g in process_table() if g == group],
                        "processes of the group stayed: " +
                        str([p for p, _, g in process_table() if g == group]))

    def test_while_the_compiler_and_its_helper_run(self):
        # A compiler that starts a helper, as g++ starts cc1plus, and waits.
        fake = self.folder("fake")
        self.write("g++", '#!/bin/sh\nsleep 1000 &\necho started > "$0.started"\nwait\n', folder=fake)
        os.chmod(os.path.join(fake, "g++"), 0o755)
        self.write("a.உல்வெ", HELLO)
        for signal_number in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=signal_number.name):
                tool = subprocess.Popen([self.tool, "a.உல்வெ"], cwd=self.work,
                                        env=self.env(PATH=fake + os.pathsep + os.environ["PATH"]),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
                self.addCleanup(self.stop, tool)
                started = os.path.join(fake, "g++.started")
                self.wait_until(lambda: os.path.exists(started), "the compiler did not start")
                os.remove(started)
                self.assert_stops_with_its_group(tool, self.group_of_child(tool), signal_number)

    def test_while_the_program_runs(self):
        self.write("a.உல்வெ", WAITS)
        for args in (["a.உல்வெ"], ["--கண்காணி", "a.உல்வெ"]):
            with self.subTest(args=args):
                tool = self.start(*args)
                self.reader(tool.stdout)("காத்திருக்கிறேன்")
                self.assert_stops_with_its_group(tool, self.group_of_child(tool), signal.SIGTERM)


# Prints two lines, says so in a file, then waits until a file tells it to go
# on: its lines are out of its hands but nothing has ended it yet.
PRINTS_THEN_WAITS = ('அச்சிடு "முதல் வரி"\nஅச்சிடு "இரண்டாம் வரி"\n'
                     'கோப்பு_எழுது("அச்சானது", "ஆம்")\n'
                     'சுற்று இல்லை கோப்பு_உள்ளதா("தொடர்"):\n    காத்திரு 0.02\nஅச்சிடு "மூன்றாம் வரி"\n')
# Lines, then a prompt, then the answer; lines and a run-time error.
ASKS_AFTER_LINES = 'அச்சிடு "ஒன்று"\nஅச்சிடு "இரண்டு"\nபெயர் = உள்ளீடு("பெயர்? ")\nஅச்சிடு "[", பெயர், "]"\n'
FAILS_AFTER_LINES = 'அச்சிடு "ஒன்று"\nஅச்சிடு 1.5 பெருக்கு 2\nசுழி = 0\nஅச்சிடு 7 வகு சுழி\nஅச்சிடு "எட்டாதது"\n'


class ProgramOutput(Streaming):
    """A program's standard output is buffered: lines reach a terminal as they
    are printed, and a pipe or a file no later than a prompt, an error box,
    the end of the program or a signal that ends it."""

    def wait_for_file(self, name, timeout=120):
        deadline = time.monotonic() + timeout
        while not os.path.exists(os.path.join(self.work, name)):
            self.assertLess(time.monotonic(), deadline, f"{name} was never written")
            time.sleep(0.05)

    def test_a_prompt_reaches_a_pipe_with_the_lines_before_it_while_the_program_waits(self):
        self.write("a.உல்வெ", ASKS_AFTER_LINES)
        process = self.start("a.உல்வெ")
        wait = self.reader(process.stdout)
        self.assertIn("ஒன்று\nஇரண்டு\nபெயர்? ", wait("பெயர்? "))
        process.stdin.write("நிலா\n".encode())
        process.stdin.flush()
        self.assertEqual(process.wait(timeout=60), 0)
        self.assertTrue(wait("[நிலா]\n").endswith("பெயர்? [நிலா]\n"))

    def test_lines_reach_a_terminal_as_they_are_printed(self):
        self.write("a.உல்வெ", PRINTS_THEN_WAITS)
        leader, follower = pty.openpty()
        process = self.start("a.உல்வெ", stdout=follower)
        os.close(follower)
        self.addCleanup(os.close, leader)
        wait = self.reader(leader)
        wait("இரண்டாம் வரி", timeout=120)
        self.assertIsNone(process.poll())
        self.write("தொடர்", "")
        self.assertEqual(process.wait(timeout=60), 0)
        wait("மூன்றாம் வரி")

    def test_the_lines_printed_reach_a_pipe_when_a_signal_ends_the_program(self):
        for ending in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=ending):
                shutil.rmtree(self.work)
                os.makedirs(self.work)
                self.write("a.உல்வெ", PRINTS_THEN_WAITS)
                process = self.start("a.உல்வெ")
                wait = self.reader(process.stdout)
                self.wait_for_file("அச்சானது")
                os.killpg(process.pid, ending)
                self.assertEqual(process.wait(timeout=60), -ending)
                self.assertIn("முதல் வரி\nஇரண்டாம் வரி\n", wait("இரண்டாம் வரி\n", timeout=30))

    def test_lines_and_the_error_box_after_them_reach_a_file_in_order(self):
        self.write("a.உல்வெ", FAILS_AFTER_LINES)
        with open(os.path.join(self.scratch, "output"), "wb") as output:
            run = subprocess.run([self.tool, "a.உல்வெ"], cwd=self.work, env=self.env(), stdin=subprocess.DEVNULL,
                                 stdout=output, stderr=subprocess.PIPE, timeout=240)
        self.assertEqual(run.returncode, 1)
        with open(os.path.join(self.scratch, "output"), "rb") as written:
            text = plain(written.read())
        program = text[text.index("ஒன்று\n"):]
        self.assertTrue(program.startswith("ஒன்று\n3.000000\n\n"), program)
        self.assertIn("[ கெல-301 ]", program)
        self.assertIn("📍 இடம்    : வரி 4", program)
        self.assertNotIn("எட்டாதது", program)


class CompileLine(Streaming):
    def line_duration(self, wait):
        wait("தொகுக்கப்படுகிறது...")
        data, chunks = wait.state["data"], wait.state["chunks"]
        start = data.index("✨".encode())
        end = data.index("தொகுக்கப்படுகிறது...".encode()) + len("தொகுக்கப்படுகிறது...".encode())
        first = next(t for t, size in chunks if size > start)
        last = next(t for t, size in chunks if size >= end)
        return last - first

    def test_written_at_once_into_a_pipe(self):
        self.write("a.உல்வெ", HELLO)
        process = self.start("a.உல்வெ")
        self.assertLess(self.line_duration(self.reader(process.stderr)), 0.5)

    def on_a_terminal(self, **env):
        """The tool's run with its standard error on a terminal: the time the
        compile line took to appear, what reached the terminal (colours kept)
        and what reached standard output."""
        leader, follower = pty.openpty()
        process = self.start("a.உல்வெ", stderr=follower, env=self.env(**env))
        os.close(follower)
        self.addCleanup(os.close, leader)
        wait = self.reader(leader)
        duration = self.line_duration(wait)
        out = process.stdout.read()
        process.wait(timeout=240)
        return duration, wait.state["data"].decode("utf-8", errors="replace"), out.decode("utf-8")

    def test_animated_on_a_terminal(self):
        self.write("a.உல்வெ", HELLO)
        line = "✨ கெல்மொராத் -> a.உல்வெ தொகுக்கப்படுகிறது...".encode()
        self.assertGreater(self.on_a_terminal()[0], 0.02 * len(line) * 0.8)

    def test_written_at_once_on_a_terminal_before_a_kept_program(self):
        self.write("a.உல்வெ", HELLO)
        self.assertEqual(self.run_tool("a.உல்வெ").returncode, 0)  # built and kept
        duration, terminal, _ = self.on_a_terminal()
        self.assertLess(duration, 0.3)
        self.assertIn("✨ கெல்மொராத் -> a.உல்வெ தொகுக்கப்படுகிறது...", plain(terminal.encode()))
        # An edit is compiled again, and the line drawn out again.
        self.write("a.உல்வெ", HELLO.replace("!", "!!"))
        self.assertGreater(self.on_a_terminal()[0], 0.5)

    def test_the_program_alone_reaches_standard_output_and_colours_only_a_terminal_without_no_color(self):
        self.write("a.உல்வெ", HELLO)
        self.assertEqual(self.run_tool("a.உல்வெ").returncode, 0)  # kept: no drawn-out line to wait for
        for env, coloured in (({}, True), ({"NO_COLOR": "1"}, False)):
            with self.subTest(env=env):
                _, terminal, out = self.on_a_terminal(**env)
                self.assertEqual(out, "வணக்கம், உலகமே!\n")
                self.assertIn("கெல்மொராத்", terminal)
                self.assertEqual("\x1b[" in terminal, coloured, terminal)
        # Into a file, the tool's lines carry no colour either.
        with open(os.path.join(self.scratch, "log"), "wb") as log:
            subprocess.run([self.tool, "a.உல்வெ"], cwd=self.work, env=self.env(), stdin=subprocess.DEVNULL,
                           stdout=log, stderr=log, timeout=240)
        with open(os.path.join(self.scratch, "log"), "rb") as log:
            written = log.read().decode("utf-8")
        self.assertIn("✨ கெல்மொராத் -> a.உல்வெ", written)
        self.assertNotIn("\x1b", written)


class Watch(Streaming):
    def save(self, text):
        path = self.write("a.உல்வெ", text)
        # Saves within one clock tick would look unchanged; a real editor's
        # saves are seconds apart.
        stamp = time.time() + self.saves
        os.utime(path, (stamp, stamp))
        self.saves += 1

    def test_rebuilds_after_each_save_and_waits_out_a_missing_file(self):
        self.saves = 1
        self.write("a.உல்வெ", 'அச்சிடு "ஒன்று"\n')
        process = self.start("--கண்காணி", "a.உல்வெ")
        wait = self.reader(process.stdout)
        tool_lines = self.reader(process.stderr)
        wait("ஒன்று\n")
        self.save('அச்சிடு "இரண்டு"\n')
        wait("இரண்டு\n")
        tool_lines(CHANGE_LINE)

        os.remove(os.path.join(self.work, "a.உல்வெ"))
        time.sleep(1.5)
        self.assertIsNone(process.poll())
        self.save("")  # mid-save: still empty
        time.sleep(1.5)
        self.assertEqual(plain(tool_lines.state["data"]).count(CHANGE_LINE), 1)
        self.save('அச்சிடு "மூன்று"\n')
        wait("மூன்று\n")
        self.assertIsNone(process.poll())

    def test_an_exception_while_watching_is_reported_and_watching_goes_on(self):
        self.saves = 1
        self.write("a.உல்வெ", 'அச்சிடு "ஒன்று"\n')
        process = self.start("--கண்காணி", "a.உல்வெ")
        wait = self.reader(process.stdout)
        errors = self.reader(process.stderr)
        wait("ஒன்று\n")
        self.save(GENERATOR_THROWS)
        errors("ஜெனரேட்டர் பிழை: கெல-331: ")
        self.save('அச்சிடு "இரண்டு"\n')
        wait("இரண்டு\n")
        self.assertIsNone(process.poll())

    def test_an_error_box_saved_while_watching_is_shown_and_the_next_good_save_runs(self):
        self.saves = 1
        self.write("a.உல்வெ", HELLO)
        process = self.start("--கண்காணி", "a.உல்வெ")
        wait = self.reader(process.stdout)
        wait("வணக்கம், உலகமே!\n")
        # The lexer's, the parser's and the generator's catalogue errors.
        saved = (("அ = $\n", "கெல-101", 1), (SYNTAX_ERROR, "கெல-2", 1), (SEMANTIC_ERROR, "கெல-315", 3))
        for number, (text, code, line) in enumerate(saved):
            with self.subTest(code=code):
                self.save(text)
                deadline = time.monotonic() + 120
                while plain(wait.state["data"]).count("சரி செய்யும் முறை") <= number:
                    self.assertLess(time.monotonic(), deadline, plain(wait.state["data"]))
                    self.assertIsNone(process.poll(), "the tool ended")
                    time.sleep(0.1)
                out = plain(wait.state["data"])
                box = out[out.rindex("🚨 [ "):]
                self.assertTrue(box.startswith("🚨 [ " + code), box)
                self.assertIn("வரி %d\n" % line, box)
        self.save('அச்சிடு "மீண்டும்"\n')
        wait("மீண்டும்\n")
        self.assertIsNone(process.poll())

    def test_a_file_that_does_not_build_when_watching_starts_shows_its_box_and_is_watched(self):
        for text, code in ((SYNTAX_ERROR, "கெல-2"), (SEMANTIC_ERROR, "கெல-315")):
            with self.subTest(code=code):
                self.saves = 1
                self.write("a.உல்வெ", text)
                process = self.start("--கண்காணி", "a.உல்வெ")
                wait = self.reader(process.stdout)
                self.assertIn("🚨 [ " + code, wait("சரி செய்யும் முறை"))
                time.sleep(1.5)
                self.assertIsNone(process.poll(), "the tool ended")
                self.save(HELLO)
                wait("வணக்கம், உலகமே!\n")
                self.assertIsNone(process.poll())
                self.stop(process)


class Modules(ToolTest):
    """A module is read beside the file that imports it, then from the working
    folder, whatever folder the tool is run from."""

    def setUp(self):
        super().setUp()
        self.app = self.folder("work/app")
        self.write("main.உல்வெ", 'நூஇறக்கி "helper"\nநூஇறக்கி "common"\nஅச்சிடு வாழ்த்து(), " ", பகிர்ந்தது()\n',
                   folder=self.app)
        self.write("helper.உல்வெ", 'நூஇறக்கி "inner"\nசெயல் வாழ்த்து():\n    திரும்பு உள்()\n', folder=self.app)
        self.write("inner.உல்வெ", 'செயல் உள்():\n    திரும்பு "அருகில்"\n', folder=self.app)
        # Only in the working folder: still found there.
        self.write("common.உல்வெ", 'செயல் பகிர்ந்தது():\n    திரும்பு "பொது"\n')
        # Anyone's files of the same names in the working folder.
        decoy = 'அச்சிடு "DECOY"\nசெயல் வாழ்த்து():\n    திரும்பு "DECOY"\nசெயல் உள்():\n    திரும்பு "DECOY"\n'
        self.write("helper.உல்வெ", decoy)
        self.write("inner.உல்வெ", decoy)

    def test_are_read_beside_the_importing_file_first_then_from_the_working_folder(self):
        main = os.path.join(self.app, "main.உல்வெ")
        for args in (["app/main.உல்வெ"], [main], ["--கண்காணி", "app/main.உல்வெ"]):
            with self.subTest(args=args):
                if args[0] == "--கண்காணி":
                    out = self.watch_first_build(*args)
                else:
                    run = self.run_tool(*args)
                    self.assertEqual((run.returncode, program_errors(run.err)), (0, ""))
                    out = self.program_output(run)
                self.assertEqual(out, "அருகில் பொது\n")

    def watch_first_build(self, *args):
        process = subprocess.Popen([self.tool, *args], cwd=self.work, env=self.env(), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            data = b""
            while "பொது\n".encode() not in data:
                chunk = os.read(process.stdout.fileno(), 65536)
                if not chunk:
                    break
                data += chunk
        finally:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            process.stdout.close()
        self.assertIn("✨ கெல்மொராத் -> ", plain(data))
        return program_errors(plain(data))

    def test_a_module_beside_no_file_is_281_naming_the_import(self):
        self.write("main.உல்வெ", 'நூஇறக்கி "elsewhere"\n', folder=self.app)
        self.write("elsewhere.உல்வெ", HELLO, folder=self.folder("other"))
        run = self.run_tool("app/main.உல்வெ")
        self.assertEqual(run.returncode, 1)
        self.assertIn("🚨 [ கெல-281 ]", run.out)
        self.assertIn("app/main.உல்வெ", run.out)

    def test_a_chain_too_deep_is_named_as_modules_importing_each_other(self):
        chain = self.folder("chain")
        self.write("main.உல்வெ", 'நூஇறக்கி "m0"\n', folder=chain)
        for number in range(200):
            self.write("m%d.உல்வெ" % number, 'நூஇறக்கி "m%d"\nஅச்சிடு %d\n' % (number + 1, number), folder=chain)
        self.write("m200.உல்வெ", HELLO, folder=chain)
        run = self.run_tool("main.உல்வெ", cwd=chain)
        self.assertEqual(run.returncode, 1)
        self.assertIn("🚨 [ கெல-291 ]", run.out)
        self.assertIn("(Import Chain Too Deep)", run.out)
        self.assertRegex(run.out, r"main\.உல்வெ → m0\.உல்வெ → … \(\d+ கோப்புகள்\) … → m\d+\.உல்வெ → m\d+\.உல்வெ\.")
        self.assertNotIn("அடைப்புக்குறிகள்", run.out)


class LostOutput(ToolTest):
    """What a console program prints must arrive: output lost to a full disk
    or a closed standard output is a failure said on standard error."""

    LINES = 'அச்சிடு "ஒன்று"\nஎ = 0\nசுற்று எ சிறிது 200000:\n    அச்சிடு "வரி ", எ\n    எ = எ கூட்டு 1\n'
    FOREVER = 'சுற்று மெய்:\n    அச்சிடு "என்றும்"\n'
    DISK_FULL = "🚨 [ கெல-343 ] வட்டில் இடம் இல்லை! நிரல் அச்சிட்டவை முழுதாக எழுதப்படவில்லை.\n"
    CLOSED = ("🚨 [ கெல-343 ] நிரலின் வெளியீடு (Standard Output) மூடப்பட்டுள்ளது! "
              "அச்சிட்டவை எங்கும் சேரவில்லை.\n")

    def run_into(self, redirect, text, timeout=120):
        """Runs the tool on `text` through the shell with its standard
        output redirected as `redirect` says."""
        self.write("a.உல்வெ", text)
        process = subprocess.Popen(["sh", "-c", 'exec "$0" a.உல்வெ ' + redirect, self.tool], cwd=self.work,
                                   env=self.env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, start_new_session=True)
        try:
            _, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGTERM)  # the tool ends its program too
            process.communicate()
            self.fail("the program printing into %r did not end" % redirect)
        return process.returncode, program_errors(plain(err))

    def test_a_full_device_or_a_closed_output_fails_with_one_line(self):
        for redirect, text, line in [(">/dev/full", HELLO, self.DISK_FULL),
                                     (">/dev/full", self.LINES, self.DISK_FULL),
                                     (">/dev/full", self.FOREVER, self.DISK_FULL),
                                     (">&-", HELLO, self.CLOSED),
                                     (">&-", self.FOREVER, self.CLOSED)]:
            with self.subTest(redirect=redirect, text=text):
                self.assertEqual(self.run_into(redirect, text), (1, line))

    def test_a_disk_filling_up_fails_with_one_line(self):
        full = self.folder("full")
        BuildAndRun.mount_tmpfs(self, full, "size=256k")
        status, err = self.run_into('> "%s/out.txt"' % full, self.LINES)
        self.assertEqual((status, err), (1, self.DISK_FULL))
        self.assertGreater(os.path.getsize(os.path.join(full, "out.txt")), 0)

    def test_a_reader_that_has_gone_ends_the_program_quietly(self):
        self.write("a.உல்வெ", self.LINES)
        for ignored in (False, True):
            with self.subTest(sigpipe_ignored=ignored):
                process = subprocess.Popen(
                    [self.tool, "a.உல்வெ"], cwd=self.work, env=self.env(), stdin=subprocess.DEVNULL,
                    stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                    preexec_fn=(lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN)) if ignored else None)
                data = b""
                while "ஒன்று\n".encode() not in data:
                    chunk = os.read(process.stdout.fileno(), 65536)
                    self.assertTrue(chunk, plain(data))
                    data += chunk
                process.stdout.close()
                err = process.stderr.read()
                process.stderr.close()
                self.assertEqual((process.wait(timeout=120), program_errors(plain(err))), (128 + signal.SIGPIPE, ""))


# ---------------------------------------------------------------- the web target

WEB_APP = """வலைதளம் சோதனை (
    தலைமை (
        இணைய_தலைப்பு: "{title}"
    )
    குமரி ()
    வரையறை (
        அச்சிடு "{line}"
    )
)
"""
RULE = "-" * 55
WEB_START = ("🚀 கெல்மொராத் - வலைத்தள உருவாக்கம் தொடங்குகிறது...\n" + RULE + "\n"
             "⌛ உங்கள் குறியீடு ஆழமாகப் பகுப்பாய்வு செய்யப்படுகிறது...    முடிந்தது\n"
             "🎨 பயனர் இடைமுகம் மற்றும் அசைவூட்டங்கள் செதுக்கப்படுகிறது... முடிந்தது\n"
             "📦 ஊடகக் கோப்புகள் அனைத்தும் இணைக்கப்படுகிறது...        \n"
             "🌍 நவீன வலைத்தளம் முழுமையாகத் தொகுக்கப்படுகிறது...      \n")
EXPORTED = ("✅ வலைத்தளம் வெற்றிகரமாக 'வெளியீடு' கோப்பகத்தில் உருவாக்கப்பட்டது!\n"
            "📦 உங்கள் சர்வரில் அப்லோட் செய்யத் தயார்!\n")
PREVIEW_URL = "http://127.0.0.1:6931/"
PREVIEWING = ("வெற்றி!\n" + RULE + "\n"
              "🚀 உள்ளூர் சேவையகம் (C++ Native Server) 6931-ல் கெத்தாக இயங்குகிறது...\n"
              "👉 " + PREVIEW_URL + "\n"
              "👀 கோப்பு கண்காணிக்கப்படுகிறது... (நிறுத்த Ctrl+C அழுத்தவும்)\n" + RULE + "\n"
              "🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது...\n")
WEB_FAILED = "தோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\n"
# The last line of a build that failed at anything but the program's code.
NOT_THE_CODE = "\nதோல்வி!\n"
NO_EMSCRIPTEN = "\n🚨 வலைத்தளமாக மாற்ற தேவையான 'Emscripten (emcc)' மென்பொருள் உங்கள் கணினியில் இல்லை!\n"
EM_FAILED = ("\n🚨 (கெல-404): குறியீட்டைத் தொகுப்பதில் (Compilation) சிக்கல்!\n"
             "💡 குறிப்பு: உமது தமிழ் குறியீட்டின் கட்டமைப்பை (Syntax) ஒருமுறை சரிபார்க்கவும்.\n")
TOOL_LIMIT = ("\n🚨 (கெல-404): குறியீட்டைத் தொகுப்பதில் (Compilation) சிக்கல்!\n"
              "💡 கெல கருவியின் வரம்பு, உமது குறியீட்டின் பிழை அல்ல: ")
WEB_CHANGE = "\n🔄 மாற்றம் கண்டறியப்பட்டது! வலைத்தளம் புதுப்பிக்கப்படுகிறது...\n"
SITE_UPDATED = "✅ தளம் புதுப்பிக்கப்பட்டது! பிரவுசரில் பார்க்கவும்.\n"
BIND_FAILED = "🚨 6931 போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n"
FAREWELL = "\n👋 சேவையகம் நிறுத்தப்பட்டது \n"
REAL_EMXX = shutil.which("em++") or "/usr/bin/em++"


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def fetch(path):
    with urllib.request.urlopen(PREVIEW_URL.rstrip("/") + path, timeout=10) as answer:
        return answer.read().decode("utf-8", errors="replace"), answer.headers


class WebTest(ToolTest):
    """A temporary folder with a blank and Tamil letters; a browser that
    records the address it was asked to open and then stays open (the tool
    must not wait for it); an em++ wrapper first on
    the search path that counts its runs and notes the temporary folders it
    was given, fails while `fail` exists beside it
    (at one of the compiler's own limits while `limit` does)
    and waits while `slow` does, else runs the real em++."""

    def setUp(self):
        super().setUp()
        self.tmp = self.folder("தற்காலிக tmp")
        self.bin = self.folder("bin")
        self.opened = os.path.join(self.scratch, "browser.txt")
        self.write("browser", '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\nexec sleep 60\n' % self.opened,
                   folder=self.bin)
        self.write("em++", '#!/bin/sh\nhere=$(dirname "$0")\necho run >> "$here/runs"\n'
                   'printf "%%s|%%s\\n" "$TMPDIR" "$EMCC_TEMP_DIR" >> "$here/temporaries"\n'
                   '[ -e "$here/fail" ] && { echo "broken on purpose"; exit 1; }\n'
                   '[ -e "$here/limit" ] && { echo "u.cpp:3:9: fatal error: bracket nesting level exceeded maximum of 256";'
                   ' exit 1; }\n'
                   'while [ -e "$here/slow" ]; do sleep 0.1; done\n'
                   'exec "%s" "$@"\n' % REAL_EMXX, folder=self.bin)
        for name in ("browser", "em++"):
            os.chmod(os.path.join(self.bin, name), 0o755)

    def env(self, **extra):
        extra.setdefault("PATH", self.bin + os.pathsep + os.environ["PATH"])
        extra.setdefault("BROWSER", os.path.join(self.bin, "browser"))
        return super().env(**extra)

    def set_em(self, state, on=True):
        path = os.path.join(self.bin, state)
        if on:
            open(path, "w").close()
        elif os.path.exists(path):
            os.remove(path)

    def em_runs(self):
        path = os.path.join(self.bin, "runs")
        return read_text(path).count("run") if os.path.exists(path) else 0

    def browser_calls(self):
        return read_text(self.opened).split() if os.path.exists(self.opened) else []


class WebExport(WebTest):
    def test_both_spellings_export_the_site_without_live_reload(self):
        for option, assets in [("--ஏற்றுமதி", False), ("export", True)]:
            site = os.path.join(self.work, "வெளியீடு")
            shutil.rmtree(site, ignore_errors=True)
            if assets:
                self.write("அ.txt", "asset", folder=self.folder("work/assets"))
            self.write("a.உல்வெ", WEB_APP.format(title="ஏற்றுமதி & <சோதனை>", line="x"))
            run = self.run_tool("a.உல்வெ", option, "--கண்காணி")
            self.assertEqual((run.returncode, run.err), (0, ""), option)
            self.assertEqual(run.out, WEB_START + EXPORTED, option)
            page = read_text(os.path.join(site, "index.html"))
            self.assertIn("<title>ஏற்றுமதி &amp; &lt;சோதனை&gt;</title>", page)
            self.assertIn('<script async type="text/javascript" src="index.js"></script>', page)
            self.assertNotIn("/version", page)
            self.assertEqual(sorted(os.listdir(site)),
                             ["index.data", "index.html", "index.js", "index.wasm"] if assets
                             else ["index.html", "index.js", "index.wasm"], option)
            self.assertEqual(os.path.getsize(self.cache("generated.cpp")), 0)
        self.assertEqual(self.browser_calls(), [])

    def test_em_keeps_its_temporary_files_in_the_cache(self):
        # In TMPDIR another account could change what em++ compiles and links.
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        run = self.run_tool("a.உல்வெ", "export")
        self.assertEqual((run.returncode, run.err), (0, ""))
        seen = read_text(os.path.join(self.bin, "temporaries")).splitlines()
        self.assertTrue(seen)
        for line in seen:
            tmpdir, emcc_tmpdir = line.split("|")
            self.assertEqual((os.path.dirname(tmpdir), emcc_tmpdir), (self.cache(), tmpdir))
            self.assertFalse(os.path.exists(tmpdir), "left behind: " + tmpdir)
        self.assertEqual(os.listdir(self.tmp), ["Qelmorath_Cache"])

    def test_an_empty_assets_folder_and_a_missing_picture_still_export(self):
        self.folder("work/assets/empty")
        self.write("a.உல்வெ", WEB_APP.replace("    குமரி ()", '    குமரி (படம்(பாதை: "இல்லை.png"))')
                   .format(title="அ", line="x"))
        run = self.run_tool("a.உல்வெ", "export")
        self.assertEqual((run.returncode, run.err),
                         (0, "⚠️ எச்சரிக்கை (வரி 5): இல்லை.png என்ற படக் கோப்பு காணப்படவில்லை! \n"))
        self.assertEqual(run.out, WEB_START + EXPORTED)

    def test_what_a_widget_passes_over_is_warned_of_once_at_its_line_and_the_site_exports(self):
        body = """    குமரி (
        நெடுவரிசை(
            பொத்தான்("சேமி", அழுத்தினல்: அளவு = 1)
            அளவி(குறைந்தபட்சம்: 0, அதிகபட்சம்: 100,
                மதிப்பு: அளவு)
            முன்னேற்றவரி(மதிப்பு: 40, அகலம்: 300)
            அடிப்பகுதி(அடிப்பகுதிதேர்வு: 0, அழுத்தினால்(அளவு = 2),
                அடி_உருப்படி(உரை("முகப்பு"), அழுத்தினால்(அளவு = 3)))
            தத்தல்(தத்தல்_உருப்படி("ஒன்று", அழுத்தினால்: அளவு = 4))
            கட்டம்_காட்சி(cols: 2)(அட்டை(அட்டை_பாணி(அகலம்: 300), உரை("அ")))
            பட்டியல்_காட்சி(உயரமு: 100, உயரம்: 200)(உரை("ஆ"))
            உரைபெட்டி(அடையாளம்: "தொகை")
            பொத்தான்("சேர்", அழுத்தினால்(அளவு = அளவு கூட்டு தொகை.உரைதரவு))
        )
    )"""
        self.write("a.உல்வெ", WEB_APP.replace("    குமரி ()", body).replace('அச்சிடு "{line}"', "அளவு = 0")
                   .format(title="அ"))
        run = self.run_tool("a.உல்வெ", "export")
        self.assertEqual(run.returncode, 0, run.err)
        self.assertEqual(run.out, WEB_START + EXPORTED)
        warned = [line.split(": ", 1)[0] + ": " + line.split(": ", 2)[1] for line in run.err.splitlines()]
        self.assertEqual(warned, [
            # The program's own, told once it is translated; then the page's.
            "⚠️ எச்சரிக்கை (வரி 17): 'தொகை.உரைதரவு'",
            "⚠️ எச்சரிக்கை (வரி 7): 'அழுத்தினல்'",
            "⚠️ எச்சரிக்கை (வரி 9): 'மதிப்பு'",
            "⚠️ எச்சரிக்கை (வரி 12): 'அழுத்தினால்'",
            "⚠️ எச்சரிக்கை (வரி 13): 'அழுத்தினால்'",
            "⚠️ எச்சரிக்கை (வரி 14): 'அகலம்'",
            "⚠️ எச்சரிக்கை (வரி 15): 'உயரமு'",
        ])
        self.assertIn("'பொத்தான்' இந்த அமைப்பைப் படிப்பதில்லை", run.err)
        self.assertIn("'அளவி' இதை நிரலில் எழுதிய முழு எண்ணாக மட்டுமே படிக்கும்", run.err)
        self.assertIn("'அடி_உருப்படி' இன் கையாளி ஓடாது; 'அடிப்பகுதி' இன் சொந்த", run.err)
        self.assertIn("'தத்தல்_உருப்படி' இன் கையாளி ஓடாது; 'தத்தல்' இன் சொந்த", run.err)
        self.assertIn("'கட்டம்_காட்சி' ஒவ்வொரு கலத்துக்கும் அகலம் தருகிறது", run.err)
        self.assertIn("'பட்டியல்_காட்சி' இந்த அமைப்பைப் படிப்பதில்லை", run.err)
        self.assertIn("உள்ளீட்டுப் பெட்டியின் உரை ஒரு உரை (எண் அல்ல)", run.err)
        self.assertTrue(os.path.exists(os.path.join(self.work, "வெளியீடு", "index.html")))

    def test_a_name_a_page_reads_but_never_sets_is_warned_of_at_its_line_and_bound_names_are_not(self):
        body = """    குமரி (
        நெடுவரிசை(
            உரைபெட்டி(அடையாளம்: "தொகை")
            தேர்வுபெட்டி(அடையாளம்: "ஒப்புதல்", உரை("சரி"))
            பொத்தான்("சேர்", அழுத்தினால்(மொத்தம் = மொதம் கூட்டு எண்(தொகை.உரைதரவு)))
            உரை(மொத்தம் கூட்டு ஒப்புதல் கூட்டு திரை_அகலம்)
        )
    )"""
        self.write("a.உல்வெ", WEB_APP.replace("    குமரி ()", body).replace('அச்சிடு "{line}"', "மொத்தம் = 0")
                   .format(title="அ"))
        # The front end's warnings come before em++ runs; one that fails at
        # once keeps this quick.
        self.set_em("fail")
        run = self.run_tool("a.உல்வெ", "export")
        warned = [line for line in run.err.splitlines() if line.startswith("⚠️")]
        self.assertEqual(len(warned), 1, run.err)
        self.assertTrue(warned[0].startswith("⚠️ எச்சரிக்கை (வரி 9): 'மொதம்': இந்தப் பெயருக்கு நிரலில் எங்கும் மதிப்பு "
                                             "கொடுக்கப்படவில்லை"), warned[0])

    def test_a_function_too_long_to_recurse_150_deep_on_the_page_is_named_at_its_line(self):
        # 1,400 statements that join texts: each call takes about 112 KB of
        # the page's stack, which holds 139 of them. The short function
        # ahead of it recurses as deep as any.
        lines = ["செயல் சிறியது(n):", "    திரும்பு n"]
        lines += ["செயல் இணைப்பு(n):"] + ['    b%d = "அ" இணை n' % i for i in range(1400)]
        lines += ["    எனில் n சிறிது 1:", "        திரும்பு 0", "    திரும்பு இணைப்பு(n கழி 1)"]
        self.write("a.உல்வெ", "\n".join(lines) + "\n" +
                   WEB_APP.replace('அச்சிடு "{line}"', "x = சிறியது(1) கூட்டு இணைப்பு(2)").format(title="அ"))
        site = os.path.join(self.work, "வெளியீடு")
        exported = []
        for _ in range(2):  # the second takes the kept build: em++ does not run
            run = self.run_tool("a.உல்வெ", "export")
            self.assertEqual((run.returncode, run.out), (0, WEB_START + EXPORTED), run.err)
            self.assertEqual(self.em_runs(), 1)
            self.assertRegex(run.err, "^⚠️ எச்சரிக்கை \\(வரி 3\\): 'இணைப்பு' என்ற செயல் இந்தப் பக்கத்தில் சுமார் "
                             "13[0-9] அழைப்புகள் ஆழம் வரையே தன்னை அழைக்க முடியும் \\(மொழியின் வரம்பு 150\\): "
                             "பக்கத்தின் நினைவக அடுக்கில் \\(stack\\) [^\\n]*\\n$")
            exported.append({name: read_bytes(os.path.join(site, name)) for name in sorted(os.listdir(site))})
        self.assertEqual(sorted(exported[0]), ["index.html", "index.js", "index.wasm"])
        self.assertEqual(exported[0], exported[1])

    def test_an_unchanged_export_takes_the_kept_build_and_a_changed_asset_or_program_builds(self):
        assets = self.folder("work/assets")
        site = os.path.join(self.work, "வெளியீடு")

        def export(text):
            """How many times em++ ran, and the site's files."""
            self.write("a.உல்வெ", text)
            before = self.em_runs()
            run = self.run_tool("a.உல்வெ", "--ஏற்றுமதி")
            self.assertEqual((run.returncode, run.err, run.out), (0, "", WEB_START + EXPORTED))
            files = {}
            for name in os.listdir(site):
                with open(os.path.join(site, name), "rb") as f:
                    files[name] = f.read()
            return self.em_runs() - before, files

        def asset(text, stamp):
            path = self.write("அ.txt", text, folder=assets)
            os.utime(path, (stamp, stamp))

        first, second = WEB_APP.format(title="முதல்", line="x"), WEB_APP.format(title="இரண்டாம்", line="y")
        asset("ஒன்று", time.time())
        runs, built = export(first)
        self.assertEqual((runs, sorted(built)), (1, ["index.data", "index.html", "index.js", "index.wasm"]))
        self.assertEqual(export(first), (0, built))
        # Another program, then the first again: its own build comes back.
        runs, other = export(second)
        self.assertEqual(runs, 1)
        self.assertNotEqual(other["index.wasm"], built["index.wasm"])
        self.assertEqual(export(first), (0, built))
        # The asset's new text is in the new build; without assets no data.
        asset("இரண்டு", time.time() + 5)
        runs, changed = export(first)
        self.assertEqual(runs, 1)
        self.assertIn("இரண்டு".encode(), changed["index.data"])
        os.remove(os.path.join(assets, "அ.txt"))
        runs, bare = export(first)
        self.assertEqual((runs, sorted(bare)), (1, ["index.html", "index.js", "index.wasm"]))
        self.assertEqual(len(os.listdir(self.cache("வலை_நிரல்கள்"))), 4)

    def export_in(self, work, env=None):
        """Exports a.உல்வெ of `work`; how many times em++ ran."""
        before = self.em_runs()
        run = self.run_tool("a.உல்வெ", "--ஏற்றுமதி", cwd=work, env=env)
        self.assertEqual((run.returncode, run.err, run.out), (0, "", WEB_START + EXPORTED))
        return self.em_runs() - before

    def test_same_size_same_time_pictures_in_two_folders_each_ship_their_own(self):
        stamp = time.time() - 3600
        for name, text in (("one", "AAAA"), ("two", "BBBB")):
            work = self.folder(name)
            self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"), folder=work)
            os.utime(self.write("p.png", text, folder=self.folder(name + "/assets")), (stamp, stamp))
            self.assertEqual(self.export_in(work), 1)
            with open(os.path.join(work, "வெளியீடு", "index.data"), "rb") as data:
                self.assertIn(text.encode(), data.read())

    def test_a_changed_setting_that_em_or_clang_read_from_the_environment_builds_again(self):
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        env = {name: value for name, value in self.env().items()
               if not name.startswith(("EMCC_", "EM_", "CCC_", "SOURCE_DATE_EPOCH"))}
        self.assertEqual(self.export_in(self.work, env), 1)
        self.assertEqual(self.export_in(self.work, env), 0)
        # Other flags may also make em++ refuse the precompiled prelude: a
        # second line then builds without it.
        for name, value in [("EMCC_CFLAGS", "-O1"), ("CCC_OVERRIDE_OPTIONS", "+-DKELA_SETTING"),
                            ("SOURCE_DATE_EPOCH", "86400")]:
            with self.subTest(name):
                self.assertGreater(self.export_in(self.work, dict(env, **{name: value})), 0)
                self.assertEqual(self.export_in(self.work, dict(env, **{name: value})), 0)

    def test_without_emscripten_the_message_and_status_1(self):
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        run = self.run_tool("a.உல்வெ", "export", env=self.env(PATH=self.folder("empty")))
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.out, WEB_START + NO_EMSCRIPTEN + WEB_FAILED)
        self.assertFalse(os.path.exists(os.path.join(self.work, "வெளியீடு", "index.html")))

    def test_a_module_the_browser_refuses_fails_with_the_engines_reason_and_no_blame(self):
        # V8 takes at most 1,000 parameters in a function type; em++ does
        # not stop at it, and this function's type has one or two more of its
        # own (how the translation returns its value decides which).
        names = ", ".join("மாற்று p%d" % i for i in range(1000))
        program = WEB_APP.format(title="அ", line="x").replace(
            '        அச்சிடு "x"', "        அ = 0\n        எண் = பலர்(%s)" % ", ".join(["அ"] * 1000))
        self.write("a.உல்வெ", "செயல் பலர்(%s):\n    திரும்பு 0\n%s" % (names, program))
        run = self.run_tool("a.உல்வெ", "export")
        self.assertEqual(run.returncode, 1)
        self.assertTrue(run.out.startswith(WEB_START + TOOL_LIMIT), run.out)
        self.assertRegex(run.out, r"param count of 100[12] exceeds internal limit of 1000")
        self.assertTrue(run.out.endswith("\nதோல்வி!\n"), run.out)
        self.assertNotIn("Syntax", run.out)
        self.assertFalse(os.path.exists(os.path.join(self.work, "வெளியீடு", "index.wasm")))

    def test_a_limit_of_the_compiler_is_the_tools_failure_with_the_compilers_words(self):
        self.set_em("limit")
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        run = self.run_tool("a.உல்வெ", "export")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.out, WEB_START + TOOL_LIMIT + "bracket nesting level exceeded maximum of 256\nதோல்வி!\n")

    def test_a_failed_compile_writes_no_page(self):
        self.set_em("fail")
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        run = self.run_tool("a.உல்வெ", "--ஏற்றுமதி")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.out, WEB_START + EM_FAILED + WEB_FAILED)
        self.assertNotIn("broken on purpose", run.out + run.err)
        self.assertIn("broken on purpose", read_text(self.cache("வலை_வெளியீடு.log")))
        self.assertFalse(os.path.exists(os.path.join(self.work, "வெளியீடு", "index.html")))

    def test_an_unwritable_site_folder_is_a_failed_build_not_blamed_on_the_code(self):
        self.write("வெளியீடு", "a file where the folder should be")
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        run = self.run_tool("a.உல்வெ", "export")
        self.assertEqual(run.returncode, 1)
        self.assertTrue(run.err.startswith("பிழை: வெளியீடு என்ற கோப்பை உருவாக்க முடியவில்லை!"), run.err)
        self.assertTrue(run.out.endswith(NOT_THE_CODE), run.out)
        self.assertEqual(self.em_runs(), 0)


FILES_APP = """வலைதளம் சோதனை (
{database}    தலைமை (
        இணைய_தலைப்பு: "அ"
{head}    )
    குமரி ({body})
    வரையறை ()
)
"""
DATABASE = """    தரவுத்தளமேலாண்மை (
        பயர்பேசு_அமைப்பு (
            api_key: "k"
            database_url: "https://x.example"
        )
    )
"""
SECRET = b"not for the site"


def site_files(folder):
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            with open(os.path.join(root, name), "rb") as f:
                files[os.path.relpath(os.path.join(root, name), folder)] = f.read()
    return files


class WebFiles(WebTest):
    """Every file a page uses is read from the program's folder, and carried
    into the site only when it lies there, links followed."""

    def setUp(self):
        super().setUp()
        self.secret = self.write("secret.png", SECRET, folder=self.folder("outside"))

    def program(self, database="", head="", body=""):
        text = FILES_APP.format(database=database, head=head, body=body)
        self.write("a.உல்வெ", text)
        return text

    def export(self, *args, cwd=None):
        run = self.run_tool(*(args or ("a.உல்வெ",)), "--ஏற்றுமதி", cwd=cwd)
        return run

    def test_a_file_outside_the_folder_is_refused_with_342_at_its_line(self):
        def link(name, target=None):
            path = os.path.join(self.work, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            os.symlink(target or self.secret, path)
        def database_script():
            link("firebasejs/firebase-app-compat.js")
            self.write("firebase-database-compat.js", "x", folder=self.folder("work/firebasejs"))
        cases = [
            ("icon", lambda: link("favicon.png"), dict(head='        சின்னம்: "favicon.png"\n'), "favicon.png"),
            ("picture", lambda: link("p.png"), dict(body='படம்(பாதை: "p.png")'), "p.png"),
            ("picture in a linked folder", lambda: link("pics", os.path.dirname(self.secret)),
             dict(body='படம்(பாதை: "pics/secret.png")'), "pics/secret.png"),
            ("container background above", lambda: None,
             dict(body='பெட்டி(சீரமைப்பு: மேல்_இடது)(பெட்டி_பாணி(பின்னணிபடம்: "../outside/secret.png"))'),
             "../outside/secret.png"),
            ("container background absolute", lambda: None,
             dict(body='பெட்டி(சீரமைப்பு: மேல்_இடது)(பெட்டி_பாணி(பின்னணிபடம்: "%s"))' % self.secret),
             self.secret),
            ("database script", database_script, dict(database=DATABASE), "தரவுத்தளமேலாண்மை"),
        ]
        for name, plant, parts, marker in cases:
            with self.subTest(name):
                shutil.rmtree(self.work)
                self.work = self.folder("work")
                plant()
                text = self.program(**parts)
                line = next(i for i, l in enumerate(text.split("\n"), 1) if marker in l)
                run = self.export()
                self.assertEqual(run.returncode, 1)
                self.assertIn("[ கெல-342 ]", run.out)
                self.assertIn("வரி %d\n" % line, run.out)
                self.assertFalse(os.path.exists(os.path.join(self.work, "வெளியீடு")))
        self.assertEqual(self.em_runs(), 0)

    def test_an_assets_file_linked_outside_the_folder_is_refused_by_name(self):
        os.symlink(self.secret, os.path.join(self.folder("work/assets"), "s.png"))
        self.program()
        run = self.export()
        self.assertEqual(run.returncode, 1)
        self.assertIn("(கெல-342): assets/s.png என்ற கோப்பு", run.err)
        self.assertTrue(run.out.endswith(WEB_FAILED))
        self.assertEqual(self.em_runs(), 0)

    def test_hidden_files_and_folders_of_assets_stay_out_of_the_site_named_once(self):
        assets = self.folder("work/assets")
        self.write(".env", SECRET, folder=assets)
        self.write("config", SECRET, folder=self.folder("work/assets/.git"))
        self.write(".DS_Store", SECRET, folder=self.folder("work/assets/sub"))
        self.write("ok.txt", b"SHOWN", folder=os.path.join(assets, "sub"))
        self.program()
        run = self.export()
        self.assertEqual((run.returncode, run.err), (0, ""))
        self.assertEqual(run.out, WEB_START + "ℹ️ மறைக்கப்பட்ட கோப்புகள் தளத்தில் சேர்க்கப்படவில்லை: "
                         "assets/.env, assets/.git, assets/sub/.DS_Store\n" + EXPORTED)
        site = site_files(os.path.join(self.work, "வெளியீடு"))
        self.assertIn(b"SHOWN", site["index.data"])
        self.assertNotIn(SECRET, site["index.data"])
        self.assertNotIn(b"/assets/.", site["index.js"])

    def test_a_file_swapped_for_a_link_after_its_check_ships_nothing_from_outside(self):
        assets = self.folder("work/assets")
        picture = os.path.join(assets, "p.png")
        self.write("p.png", b"HARMLESS", folder=assets)
        stop = threading.Event()

        def swap():
            """The picture, again and again, replaced at once by a link to
            the secret and back."""
            while not stop.is_set():
                os.symlink(self.secret, os.path.join(assets, ".link"))
                os.rename(os.path.join(assets, ".link"), picture)
                time.sleep(0.002)
                self.write(".file", b"HARMLESS", folder=assets)
                os.rename(os.path.join(assets, ".file"), picture)
                time.sleep(0.002)

        self.program()
        swapper = threading.Thread(target=swap)
        swapper.start()
        try:
            for round in range(8):
                run = self.export()
                if run.returncode == 0:
                    data = site_files(os.path.join(self.work, "வெளியீடு"))["index.data"]
                    self.assertNotIn(SECRET, data, "round %d" % round)
                    self.assertIn(b"HARMLESS", data)
                else:
                    self.assertIn("கெல-342", run.out + run.err, "round %d" % round)
        finally:
            stop.set()
            swapper.join()
        self.write("p.png", b"HARMLESS", folder=assets)
        run = self.export()
        self.assertEqual((run.returncode, run.err), (0, ""))
        self.assertNotIn(SECRET, site_files(os.path.join(self.work, "வெளியீடு"))["index.data"])

    def test_links_to_files_inside_the_folder_work(self):
        pics = self.folder("work/pics")
        self.write("icon.png", b"ICON", folder=pics)
        self.write("p.png", b"PICTURE", folder=pics)
        self.write("in.txt", b"ASSET", folder=pics)
        os.symlink("pics/icon.png", os.path.join(self.work, "favicon.png"))
        os.symlink("pics/p.png", os.path.join(self.work, "p.png"))
        os.symlink("../pics/in.txt", os.path.join(self.folder("work/assets"), "in.txt"))
        self.program(head='        சின்னம்: "favicon.png"\n', body='படம்(பாதை: "p.png")')
        run = self.export()
        self.assertEqual((run.returncode, run.err), (0, ""))
        site = site_files(os.path.join(self.work, "வெளியீடு"))
        self.assertIn(b"data:image/png;base64,SUNPTg==", site["index.html"])
        self.assertIn(b"PICTURE", site["index.data"])
        self.assertIn(b"ASSET", site["index.data"])
        self.assertIn(b'"filename": "/p.png"', site["index.js"])
        self.assertIn(b'"filename": "/assets/in.txt"', site["index.js"])

    def test_a_program_in_a_sub_folder_exports_beside_itself_with_its_own_pictures(self):
        app = self.folder("work/app")
        self.write("ok.png", b"THE APP'S OWN", folder=self.folder("work/app/assets"))
        self.write("ok.png", b"THE WORKING FOLDER'S", folder=self.folder("work/assets"))
        self.write("p.உல்வெ", FILES_APP.format(database="", head="", body='படம்(பாதை: "assets/ok.png")'), folder=app)
        os.remove(os.path.join(self.work, "assets", "ok.png"))
        run = self.export("app/p.உல்வெ")
        self.assertEqual((run.returncode, run.err), (0, ""))
        self.assertFalse(os.path.exists(os.path.join(self.work, "வெளியீடு")))
        self.assertIn(b"THE APP'S OWN", site_files(os.path.join(app, "வெளியீடு"))["index.data"])

    def test_a_program_in_a_sub_folder_takes_the_modules_beside_it(self):
        app = self.folder("work/app")
        self.write("helper.உல்வெ", 'செயல் பக்க_வாசகம்():\n    திரும்பு "BESIDE THE PAGE"\n', folder=app)
        self.write("helper.உல்வெ", 'செயல் பக்க_வாசகம்():\n    திரும்பு "THE WORKING FOLDER\'S"\n')
        page = WEB_APP.format(title="அ", line="x").replace('அச்சிடு "x"', "அச்சிடு பக்க_வாசகம்()")
        self.write("p.உல்வெ", 'நூஇறக்கி "helper"\n' + page, folder=app)
        run = self.export("app/p.உல்வெ")
        self.assertEqual((run.returncode, run.err), (0, ""))
        module = site_files(os.path.join(app, "வெளியீடு"))["index.wasm"]
        self.assertEqual((b"BESIDE THE PAGE" in module, b"THE WORKING FOLDER'S" in module), (True, False))

    def test_two_exports_of_the_same_program_and_files_are_identical(self):
        sites = []
        for name in ("one", "two"):
            work = self.folder(name)
            self.write("a.உல்வெ", FILES_APP.format(database="", head="", body='படம்(பாதை: "assets/p.png")'),
                       folder=work)
            self.write("p.png", b"PICTURE", folder=self.folder(name + "/assets"))
            run = self.run_tool("a.உல்வெ", "export", cwd=work, env=self.env(TMPDIR=self.folder(name + " tmp")))
            self.assertEqual((run.returncode, run.err), (0, ""))
            sites.append(site_files(os.path.join(work, "வெளியீடு")))
        self.assertEqual(self.em_runs(), 2)
        self.assertEqual(sorted(sites[0]), ["index.data", "index.html", "index.js", "index.wasm"])
        for name in sites[0]:
            self.assertEqual(sites[0][name], sites[1][name], name)

    def test_a_link_in_assets_to_a_hidden_file_or_folder_carries_nothing_hidden_and_is_named(self):
        assets = self.folder("work/assets")
        self.write(".env", SECRET, folder=self.work)
        self.write("id", SECRET, folder=self.folder("work/.ssh"))
        self.write("ok.txt", b"SHOWN", folder=assets)
        os.symlink("../.env", os.path.join(assets, "settings.txt"))
        os.symlink("../.ssh/id", os.path.join(assets, "key.txt"))
        os.symlink("../.ssh", os.path.join(assets, "keys"))
        self.program()
        run = self.export()
        self.assertEqual((run.returncode, run.err), (0, ""))
        self.assertEqual(run.out, WEB_START + "ℹ️ மறைக்கப்பட்ட கோப்புகள் தளத்தில் சேர்க்கப்படவில்லை: "
                         "assets/key.txt, assets/settings.txt\n" + EXPORTED)
        site = site_files(os.path.join(self.work, "வெளியீடு"))
        self.assertIn(b"SHOWN", site["index.data"])
        self.assertNotIn(SECRET, site["index.data"])
        self.assertNotIn(b"settings.txt", site["index.js"])

    def test_an_asset_whose_real_path_is_longer_than_the_system_takes_is_refused_as_too_long(self):
        # Its path from the program's folder opens; from the root it is
        # longer than PATH_MAX (4096 bytes with the ending zero).
        folder = os.open(self.folder("work/assets"), os.O_RDONLY)
        path = "assets"
        for level in range(16):
            os.mkdir("d" * 250, dir_fd=folder)
            inner = os.open("d" * 250, os.O_RDONLY, dir_fd=folder)
            os.close(folder)
            folder, path = inner, path + "/" + "d" * 250
        name = "p" * (4080 - len(path) - 5) + ".png"
        with os.fdopen(os.open(name, os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=folder), "wb") as f:
            f.write(b"PICTURE")
        os.close(folder)
        path += "/" + name
        self.assertGreater(len(os.path.join(self.work, path)), 4096)
        self.program()
        run = self.export()
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.err, "🚨 (கெல-342): %s என்ற கோப்பின் பாதை கணினி ஏற்கும் நீளத்தைவிட நீளமானது; "
                                  "கோப்பகங்களின் ஆழத்தை அல்லது பெயர்களின் நீளத்தைக் குறைக்கவும்!\n" % path)
        self.assertEqual(self.em_runs(), 0)

    def test_an_assets_folder_of_more_files_than_a_command_line_holds_exports(self):
        # Long names, so that their count passes the system's limit on a
        # command line (arguments and environment) and stays quick to build.
        assets = self.folder("work/assets")
        stem = "asset-" + "x" * 180
        count = os.sysconf("SC_ARG_MAX") // (2 * len(stem) + 40) + 1000
        for i in range(count):
            with open(os.path.join(assets, "%s%06d" % (stem, i)), "wb") as f:
                f.write(b"x")
        self.program()
        run = self.export()
        self.assertEqual((run.returncode, run.err), (0, ""), run.out)
        self.assertEqual(run.out, WEB_START + EXPORTED)
        site = os.path.join(self.work, "வெளியீடு")
        self.assertEqual(os.path.getsize(os.path.join(site, "index.data")), count)
        loader = read_text(os.path.join(site, "index.js"))
        self.assertEqual(loader.count('"filename": "/assets/' + stem), count)


SITE_FILES = ["index.data", "index.html", "index.js", "index.wasm"]


class SiteFolder(WebTest):
    """The export writes every file of வெளியீடு/ anew and renames it into
    place, never through a link, and one export at a time."""

    def site(self, *names):
        return os.path.join(self.work, "வெளியீடு", *names)

    def export(self, title, cwd=None):
        self.write("a.உல்வெ", WEB_APP.format(title=title, line="x"), folder=cwd)
        return self.run_tool("a.உல்வெ", "export", cwd=cwd)

    def test_a_hard_link_snapshot_of_the_site_keeps_its_bytes(self):
        self.write("p.txt", "asset", folder=self.folder("work/assets"))
        self.assertEqual(self.export("முதல்").returncode, 0)
        snapshot = self.folder("snapshot")
        for name in SITE_FILES:
            os.link(self.site(name), os.path.join(snapshot, name))
        before = site_files(snapshot)
        run = self.export("இரண்டாம்")
        self.assertEqual((run.returncode, run.err), (0, ""))
        self.assertEqual(site_files(snapshot), before)
        self.assertIn("<title>இரண்டாம்</title>", read_text(self.site("index.html")))
        self.assertEqual(sorted(os.listdir(self.site())), SITE_FILES)

    def test_a_link_in_the_way_is_refused_by_name_and_nothing_is_written(self):
        victim = self.write("victim.txt", "the user's own", folder=self.folder("elsewhere"))
        def link_site():
            os.symlink(os.path.dirname(victim), self.site())
        def link_page():
            os.makedirs(self.site())
            os.symlink(victim, self.site("index.html"))
        def link_deeper():
            os.makedirs(self.site("firebasejs"))
            os.symlink(victim, self.site("firebasejs", "firebase-app-compat.js"))
        link_line = "பிழை: '%s' ஒரு இணைப்பு (link); ஏற்றுமதி இணைப்பின் வழியே எழுதாது. அதை நீக்கிவிட்டு மீண்டும் முயலவும்.\n"
        for plant, named in [(link_site, "வெளியீடு"), (link_page, "வெளியீடு/index.html"),
                             (link_deeper, "வெளியீடு/firebasejs/firebase-app-compat.js")]:
            with self.subTest(named):
                shutil.rmtree(self.work)
                self.work = self.folder("work")
                plant()
                run = self.export("அ")
                self.assertEqual((run.returncode, run.err), (1, link_line % named))
                self.assertTrue(run.out.endswith(NOT_THE_CODE), run.out)
                self.assertEqual(os.listdir(os.path.dirname(victim)), ["victim.txt"])
                self.assertEqual(read_text(victim), "the user's own")
        self.assertEqual(self.em_runs(), 0)

    def test_a_site_folder_of_another_account_is_refused(self):
        if os.geteuid() != 0:
            self.skipTest("needs a second account: runs only when the tests run as root")
        os.makedirs(self.site())
        shutil.chown(self.site(), "nobody")
        run = self.export("அ")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.err, "பிழை: 'வெளியீடு' உமது கணக்கிற்குச் சொந்தமானது அல்ல; ஏற்றுமதி அதில் எழுதாது. "
                                  "அதை நீக்கிவிட்டு மீண்டும் முயலவும்.\n")
        self.assertTrue(run.out.endswith(NOT_THE_CODE), run.out)
        self.assertEqual((os.listdir(self.site()), self.em_runs()), ([], 0))

    def test_exports_into_one_folder_at_once_leave_one_whole_site(self):
        # Each program's site once alone; then both at once, taking their
        # kept builds, so that only the writing of the sites overlaps.
        programs = {"one": "ஒன்று", "two": "இரண்டு"}
        sites = {}
        for name, title in programs.items():
            self.write(name + ".உல்வெ", WEB_APP.format(title=title, line=name))
            run = self.run_tool(name + ".உல்வெ", "export")
            self.assertEqual(run.returncode, 0, run.err)
            sites[name] = site_files(self.site())
        self.assertNotEqual(sites["one"]["index.wasm"], sites["two"]["index.wasm"])
        for round in range(20):
            runs = [subprocess.Popen([self.tool, name + ".உல்வெ", "export"], cwd=self.work, env=self.env(),
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                    for name in list(programs) * 3]
            for run in runs:
                out, err = run.communicate(timeout=240)
                self.assertEqual(run.returncode, 0, plain(err))
            site = site_files(self.site())
            self.assertIn(site, list(sites.values()), "round %d mixes the sites" % round)
        self.assertEqual(self.em_runs(), 2)

    def test_a_full_disk_says_so_naming_the_file(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs the tests to run as root")
        work, tmp, small = self.folder("small work"), self.folder("roomy tmp"), self.folder("small tmp")
        for folder, size in [(work, "200k"), (tmp, "64m"), (small, "400k")]:
            mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder],
                                     capture_output=True)
            if mounted.returncode != 0:
                self.skipTest("cannot mount a small file system: " + plain(mounted.stderr))
            self.addCleanup(subprocess.run, ["umount", "-l", folder])
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"), folder=work)
        # The site's disk: the program's folder has no room for index.wasm.
        run = self.run_tool("a.உல்வெ", "export", cwd=work, env=self.env(TMPDIR=tmp))
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.err, "பிழை: வட்டில் இடம் இல்லை! 'வெளியீடு/index.wasm' என்ற கோப்பை எழுத முடியவில்லை; "
                                  "இடத்தை விடுவித்து மீண்டும் முயலவும்.\n")
        self.assertNotIn("கெல-404", run.out)
        self.assertEqual(os.listdir(os.path.join(work, "வெளியீடு")), [])
        # The cache's disk: em++'s linker finds no room for the module.
        self.write("a.உல்வெ", WEB_APP.format(title="ஆ", line="y"))
        run = self.run_tool("a.உல்வெ", "export", env=self.env(TMPDIR=small))
        self.assertEqual(run.returncode, 1)
        self.assertIn("வட்டில் இடம் இல்லை! '" + os.path.join(small, "Qelmorath_Cache", "run"), run.out)
        self.assertNotIn("கெல-404", run.out)

    def test_a_read_only_site_folder_is_a_failed_build_not_blamed_on_the_code(self):
        if os.geteuid() != 0:
            self.skipTest("a folder read-only to root needs a read-only mount, which needs root")
        os.makedirs(self.site())
        for step in (["mount", "--bind", self.site(), self.site()], ["mount", "-o", "remount,bind,ro", self.site()]):
            mounted = subprocess.run(step, capture_output=True)
            if mounted.returncode != 0:
                self.skipTest("cannot mount the folder read-only: " + plain(mounted.stderr))
            if step[1] == "--bind":
                self.addCleanup(subprocess.run, ["umount", "-l", self.site()])
        run = self.export("அ")
        self.assertEqual(run.returncode, 1)
        self.assertTrue(run.err.startswith("பிழை: வெளியீடு"), run.err)
        self.assertTrue(run.out.endswith(NOT_THE_CODE), run.out)
        self.assertEqual(os.listdir(self.site()), [])

    def test_a_full_disk_while_the_assets_are_copied_says_so_naming_the_copy(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs the tests to run as root")
        small = self.folder("small tmp")
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", small], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("cannot mount a small file system: " + plain(mounted.stderr))
        self.addCleanup(subprocess.run, ["umount", "-l", small])
        self.write("big.bin", b"x" * (8 << 20), folder=self.folder("work/assets"))
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        run = self.run_tool("a.உல்வெ", "export", env=self.env(TMPDIR=small))
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.err, "^பிழை: வட்டில் இடம் இல்லை! '%s/run[0-9]+_தளம்/carried/assets/big.bin' என்ற "
                                  "கோப்பை எழுத முடியவில்லை; இடத்தை விடுவித்து மீண்டும் முயலவும்.\n$"
                         % re.escape(os.path.join(small, "Qelmorath_Cache")))
        self.assertTrue(run.out.endswith(NOT_THE_CODE), run.out)
        self.assertEqual(self.em_runs(), 0)

    def test_an_export_ended_by_ctrl_c_or_sigterm_takes_its_run_folder_away(self):
        self.set_em("slow")
        self.write("p.txt", "asset", folder=self.folder("work/assets"))
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        for number in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(number.name):
                runs = self.em_runs()
                # As from a terminal: a test run in the background starts
                # with Ctrl+C ignored, which the tool keeps.
                process = subprocess.Popen([self.tool, "a.உல்வெ", "export"], cwd=self.work, env=self.env(),
                                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, start_new_session=True,
                                           preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
                self.addCleanup(lambda: process.poll() is None and os.killpg(process.pid, signal.SIGKILL))
                run_files = lambda: [name for name in os.listdir(self.cache()) if name.startswith("run%d_" % process.pid)]
                deadline = time.monotonic() + 60
                while self.em_runs() == runs and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertNotEqual(run_files(), [])
                os.killpg(process.pid, number)
                out, err = process.communicate(timeout=60)
                self.assertEqual((process.returncode, plain(out), plain(err)), (-number, WEB_START, ""))
                self.assertEqual(run_files(), [])

    def test_a_killed_export_leaves_nothing_in_the_site_folder(self):
        self.set_em("slow")
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        process = subprocess.Popen([self.tool, "a.உல்வெ", "export"], cwd=self.work, env=self.env(),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        deadline = time.monotonic() + 60
        while self.em_runs() == 0 and time.monotonic() < deadline:
            time.sleep(0.05)
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(timeout=30)
        self.set_em("slow", False)
        self.assertEqual(os.listdir(self.site()), [])
        run = self.export("அ")
        self.assertEqual((run.returncode, sorted(os.listdir(self.site()))), (0, ["index.html", "index.js", "index.wasm"]))


def site_digests(folder):
    """The site's files by their hashes: a difference is shown in a few lines."""
    return {name: hashlib.sha256(data).hexdigest() for name, data in site_files(folder).items()}


class SiteTurns(WebTest, Streaming):
    """Exports into one site folder take turns by a lock of the user's own;
    the site is replaced whole, so a kill or a file in the way leaves the old
    one."""

    def site(self, *names):
        return os.path.join(self.work, "வெளியீடு", *names)

    def export(self, title):
        self.write("a.உல்வெ", WEB_APP.format(title=title, line="x"))
        return self.run_tool("a.உல்வெ", "export", timeout=120)

    def hold(self, lock):
        """Starts `flock FILE sh` as one process, which writes its number
        into the file and waits; returned once it holds the lock."""
        holder = subprocess.Popen(["flock", "--no-fork", lock, "sh", "-c", 'echo $$ > "$0"; echo held; exec sleep 300',
                                   lock], stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), b"held\n")
        return holder

    def test_a_lock_another_account_takes_on_the_site_folder_does_not_stop_the_export(self):
        if os.geteuid() != 0:
            self.skipTest("needs a second account: runs only when the tests run as root")
        os.makedirs(self.site())
        for folder in (self.scratch, self.work, self.site()):
            os.chmod(folder, 0o755)
        holder = subprocess.Popen(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "flock", "--no-fork",
                                   self.site(), "sh", "-c", "echo held; exec sleep 300"], stdout=subprocess.PIPE,
                                  stdin=subprocess.DEVNULL)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), b"held\n")
        run = self.export("அ")
        self.assertEqual((run.returncode, run.err), (0, ""))
        self.assertIn("<title>அ</title>", read_text(self.site("index.html")))

    def test_an_export_waits_for_the_one_holding_its_turn_naming_it_and_gives_up_after_30_seconds(self):
        self.assertEqual(self.export("முதல்").returncode, 0)
        first = site_files(self.site())
        info = os.stat(self.site())
        lock = self.cache("வெளியீடு-%d-%d.lock" % (info.st_dev, info.st_ino))
        holder = self.hold(lock)
        waiting = ("⏳ 'வெளியீடு' கோப்பகத்தில் மற்றோர் ஏற்றுமதி (செயல்முறை %d) எழுதுகிறது; "
                   "அது முடியும் வரை காத்திருக்கிறது...\n" % holder.pid)
        started = time.monotonic()
        run = self.export("இரண்டாம்")
        self.assertGreaterEqual(time.monotonic() - started, 30)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.out.count(waiting), 1, run.out)
        self.assertIn("பிழை: 'வெளியீடு' கோப்பகத்தை மற்றோர் ஏற்றுமதி (செயல்முறை %d) 30 விநாடிகளாக விடவில்லை; "
                      "அது முடிந்த பின் மீண்டும் முயலவும்.\n" % holder.pid, run.err)
        self.assertEqual(site_files(self.site()), first)

        # Let go while the export waits: it then writes the site.
        process = subprocess.Popen([self.tool, "a.உல்வெ", "export"], cwd=self.work, env=self.env(),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        self.reader(process.stdout)(waiting)
        holder.kill()
        self.assertEqual(process.wait(timeout=60), 0)
        self.assertIn("<title>இரண்டாம்</title>", read_text(self.site("index.html")))

    def test_a_site_file_whose_place_a_folder_takes_leaves_the_old_site_whole(self):
        self.write("p.txt", "asset", folder=self.folder("work/assets"))
        self.assertEqual(self.export("முதல்").returncode, 0)
        os.remove(self.site("index.html"))
        self.write("mine.txt", "the user's", folder=self.folder("work/வெளியீடு/index.html"))
        before = site_digests(self.site())
        self.write("p.txt", "another asset", folder=self.folder("work/assets"))
        run = self.export("இரண்டாம்")
        self.assertEqual(run.returncode, 1)
        self.assertIn("வெளியீடு/index.html", run.err)
        self.assertEqual(site_digests(self.site()), before)
        self.assertEqual(sorted(os.listdir(self.work)), ["a.உல்வெ", "assets", "வெளியீடு"])

    def test_an_export_killed_while_it_places_the_site_leaves_one_whole_site(self):
        # Two sites that differ in every build file, both kept builds; the
        # export of the first over the second is killed as it starts to
        # write into the program's folder.
        big = os.urandom(32 << 20)
        sites = []
        for asset in (b"A", b"B"):
            self.write("big.bin", asset + big, folder=self.folder("work/assets"))
            self.assertEqual(self.export("அ").returncode, 0)
            sites.append(site_digests(self.site()))
        self.write("mine.txt", "the user's", folder=self.site())
        sites = [dict(site, **{"mine.txt": hashlib.sha256(b"the user's").hexdigest()}) for site in sites]
        self.write("big.bin", b"A" + big, folder=self.folder("work/assets"))
        before = {name: os.stat(self.site(name)).st_ino for name in os.listdir(self.site())}
        work = sorted(os.listdir(self.work))
        process = subprocess.Popen([self.tool, "a.உல்வெ", "export"], cwd=self.work, env=self.env(),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(process.wait)
        deadline = time.monotonic() + 60
        while (sorted(os.listdir(self.work)) == work and process.poll() is None and time.monotonic() < deadline and
               {name: os.stat(self.site(name)).st_ino for name in os.listdir(self.site())} == before):
            pass
        process.kill()
        self.assertEqual(process.wait(), -signal.SIGKILL, "the export ended before it was killed")
        self.assertIn(site_digests(self.site()), sites)
        # The next export sweeps away what the killed one left.
        self.assertEqual(self.run_tool("a.உல்வெ", "export").returncode, 0)
        self.assertEqual(site_digests(self.site()), sites[0])
        self.assertEqual(sorted(os.listdir(self.work)), work)
        self.assertEqual(self.em_runs(), 2)


class WebPreview(WebTest, Streaming):
    """Tests that serve on port 6931 (CTest runs them under one lock)."""

    def start_preview(self, *args):
        process = subprocess.Popen([self.tool, *args], cwd=self.work, env=self.env(), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
        self.addCleanup(self.stop, process)
        return process, self.reader(process.stdout), self.reader(process.stderr)

    def save(self, text):
        path = self.write("a.உல்வெ", text)
        self.saves = getattr(self, "saves", 0) + 1
        stamp = time.time() + self.saves
        os.utime(path, (stamp, stamp))

    def wait_for_browser(self):
        deadline = time.monotonic() + 10
        while not self.browser_calls() and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.browser_calls()

    def test_serves_the_page_rebuilds_keeps_the_last_good_build_and_stops_on_ctrl_c(self):
        self.write("a.உல்வெ", WEB_APP.format(title="முதல்", line="x"))
        process, out, err = self.start_preview("a.உல்வெ")
        self.assertEqual(out(PREVIEWING), WEB_START + PREVIEWING)
        self.assertEqual(self.wait_for_browser(), [PREVIEW_URL])
        self.assertEqual(fetch("/version")[0], "2")
        page = fetch("/")[0]
        self.assertIn("<title>முதல்</title>", page)
        self.assertIn("var version = 2;", page)
        self.assertEqual(fetch("/index.html")[0], page)
        wasm, headers = fetch("/index.wasm")
        self.assertEqual(headers["Content-Type"], "application/wasm")

        # A failing compile: its two lines, and the old page and number stay.
        self.set_em("fail")
        self.save(WEB_APP.format(title="இரண்டாம்", line="x"))
        self.assertTrue(out(EM_FAILED).endswith(WEB_CHANGE + EM_FAILED))
        self.assertEqual(fetch("/version")[0], "2")
        self.assertEqual(fetch("/")[0], page)

        # The next good build takes the next number.
        self.set_em("fail", False)
        self.save(WEB_APP.format(title="மூன்றாம்", line="x"))
        self.assertTrue(out(SITE_UPDATED).endswith(WEB_CHANGE + SITE_UPDATED))
        self.assertEqual(fetch("/version")[0], "3")
        page = fetch("/")[0]
        self.assertIn("<title>மூன்றாம்</title>", page)
        self.assertIn("var version = 3;", page)

        # A front-end failure while watching is reported and watching goes on:
        # an exception's line, a catalogue error's box; the next good save is
        # served.
        self.save(GENERATOR_THROWS)
        err("🚨 ஜெனரேட்டர் பிழை (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!\n   கெல-331")
        self.assertEqual(fetch("/version")[0], "3")
        self.save(SYNTAX_ERROR)
        self.assertRegex(out("சரி செய்யும் முறை"), r"🚨 \[ கெல-2\d\d \]")
        self.assertEqual(fetch("/version")[0], "3")
        self.save(WEB_APP.format(title="நான்காம்", line="x"))
        deadline = time.monotonic() + 240
        while fetch("/version")[0] != "4":
            self.assertLess(time.monotonic(), deadline, "no build 4:\n" + plain(out.state["data"]))
            self.assertIsNone(process.poll(), "the preview ended")
            time.sleep(0.2)
        self.assertIn("<title>நான்காம்</title>", fetch("/")[0])

        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(timeout=30), 0)
        self.assertTrue(out(FAREWELL).endswith(FAREWELL))
        self.assertEqual(self.browser_calls(), [PREVIEW_URL])

    def test_a_program_saved_again_as_it_was_takes_its_kept_build(self):
        first, second = WEB_APP.format(title="முதல்", line="x"), WEB_APP.format(title="இரண்டாம்", line="y")
        self.write("a.உல்வெ", first)
        process, out, err = self.start_preview("a.உல்வெ")
        out(PREVIEWING)
        wasm = self.cache("வெளியீடு", "index.wasm")
        with open(wasm, "rb") as f:
            built = f.read()
        for text, title, version in ((second, "இரண்டாம்", "3"), (first, "முதல்", "4")):
            self.save(text)
            deadline = time.monotonic() + 240
            while fetch("/version")[0] != version:
                self.assertLess(time.monotonic(), deadline, "no build " + version + ":\n" + plain(out.state["data"]))
                time.sleep(0.2)
            self.assertIn("<title>%s</title>" % title, fetch("/")[0])
        self.assertEqual(self.em_runs(), 2)
        with open(wasm, "rb") as f:
            self.assertEqual(f.read(), built)

    def test_ctrl_c_while_em_compiles_says_goodbye_with_status_0(self):
        self.set_em("slow")
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        process, out, err = self.start_preview("a.உல்வெ")
        out("🌍 நவீன வலைத்தளம் முழுமையாகத் தொகுக்கப்படுகிறது...      \n")
        deadline = time.monotonic() + 30
        while self.em_runs() == 0 and time.monotonic() < deadline:
            time.sleep(0.05)
        os.killpg(process.pid, signal.SIGINT)  # what Ctrl+C on a terminal does
        self.assertEqual(process.wait(timeout=30), 0)
        self.assertTrue(out(FAREWELL).endswith(WEB_START + FAREWELL))
        self.assertEqual(self.browser_calls(), [])

    def test_serves_only_what_the_page_uses_from_the_programs_folder_wherever_it_was_started(self):
        app = self.folder("work/app")
        program = WEB_APP.replace("    குமரி ()", '    குமரி (படம்(பாதை: "pics/p.png"))').format(title="அ", line="x")
        self.write("p.உல்வெ", program, folder=app)
        self.write("p.png", "the app's picture", folder=self.folder("work/app/pics"))
        self.write("p.png", "the working folder's", folder=self.folder("work/pics"))
        self.write("note.txt", "the app's own", folder=self.folder("work/app/assets"))
        for name, folder in [("private.txt", "work/app"), ("id_rsa", "work/app/.ssh"), (".env", "work/app"),
                             (".env", "work/app/assets"),
                             ("config", "work/app/assets/.git")]:
            os.chmod(self.write(name, "secret", folder=self.folder(folder)), 0o600)
        # Links to them that show nothing hidden by their names.
        os.symlink("../.env", os.path.join(app, "assets", "settings.txt"))
        os.symlink("../.ssh", os.path.join(app, "assets", "keys"))
        process, out, err = self.start_preview("app/p.உல்வெ")
        out(PREVIEWING)
        self.assertEqual(fetch("/pics/p.png")[0], "the app's picture")
        self.assertEqual(fetch("/assets/note.txt")[0], "the app's own")
        for path in ["/private.txt", "/.ssh/id_rsa", "/assets/.env", "/assets/.git/config",
                     "/assets/settings.txt", "/assets/keys/id_rsa", "/p.%E0%AE%89%E0%AE%B2%E0%AF%8D%E0%AE%B5%E0%AF%86"]:
            with self.assertRaises(urllib.error.HTTPError, msg=path) as answer:
                fetch(path)
            self.assertEqual(answer.exception.code, 404, path)
        # No other site open in the browser may read the page or its data.
        for path in ["/", "/index.wasm", "/version", "/pics/p.png"]:
            self.assertNotIn("Access-Control-Allow-Origin", fetch(path)[1], path)
        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(timeout=30), 0)

    def test_head_is_answered_without_a_body_and_other_methods_are_refused(self):
        self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
        process, out, err = self.start_preview("a.உல்வெ")
        out(PREVIEWING)
        for path in ["/", "/index.wasm", "/version", "/missing.png"]:
            header, _, body = raw_request("GET", path).partition(b"\r\n\r\n")
            self.assertTrue(body, path)
            self.assertEqual(raw_request("HEAD", path), header + b"\r\n\r\n", path)
        for method in ["POST", "DELETE", "PUT", "OPTIONS"]:
            answer = raw_request(method, "/index.wasm")
            self.assertTrue(answer.startswith(b"HTTP/1.1 405 Method Not Allowed\r\n"), method)
            self.assertIn(b"\r\nAllow: GET, HEAD\r\n", answer, method)
            self.assertTrue(answer.endswith(b"\r\n\r\n"), method)
        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(timeout=30), 0)

    def test_a_taken_port_ends_the_run_before_building(self):
        with socket.socket() as taken:
            taken.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            taken.bind(("127.0.0.1", 6931))
            taken.listen()
            self.write("a.உல்வெ", WEB_APP.format(title="அ", line="x"))
            run = self.run_tool("a.உல்வெ")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.err, BIND_FAILED)
        self.assertNotIn("📦", run.out)
        self.assertEqual((self.em_runs(), self.browser_calls()), (0, []))


def raw_request(method, path):
    """The whole answer of the preview to one request, bytes as sent."""
    with socket.create_connection(("127.0.0.1", 6931), timeout=10) as connection:
        connection.sendall(("%s %s HTTP/1.1\r\nHost: 127.0.0.1:6931\r\n\r\n" % (method, path)).encode())
        answer = b""
        while True:
            piece = connection.recv(65536)
            if not piece:
                return answer
            answer += piece


def preview_port_is_free():
    """True when nothing listens on the preview port (a socket left waiting
    by an earlier test does not count)."""
    with socket.socket() as probe:
        probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            probe.bind(("127.0.0.1", 6931))
        except OSError:
            return False
    return True


PORT_TAKEN = ("port 6931 is taken by another program; the preview tests need it free "
              "(is a preview of the tool still running?)")


if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv[1])
    if "WebPreview" in sys.argv[2:] and not preview_port_is_free():
        sys.exit(PORT_TAKEN)
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
