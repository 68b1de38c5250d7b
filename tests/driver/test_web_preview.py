#!/usr/bin/env python3
"""The preview in a real browser: the page the tool serves on port 6931 runs
the program, reloads itself after each good rebuild and stays as it is after
a failed one; and a web program's try statement catches a run-time error.

usage: /usr/bin/python3 test_web_preview.py TOOL [unittest arguments]

Run with /usr/bin/python3: Selenium comes from Debian's python3-selenium."""
import os, shutil, socket, subprocess, sys, tempfile, threading, time, unittest, urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "web"))
import harness  # noqa: E402

TOOL = None
URL = "http://127.0.0.1:6931/"
REAL_EMXX = shutil.which("em++") or "/usr/bin/em++"

PROGRAM = """வலைதளம் சோதனை (
    தலைமை (
        இணைய_தலைப்பு: "{title}"
    )
    குமரி ()
    வரையறை (
        அச்சிடு "{line}"
    )
)
"""

DIVISION = """வலைதளம் வகுத்தல் (
    தலைமை (
        இணைய_தலைப்பு: "வகுத்தல்"
    )
    குமரி ()
    வரையறை (
        சுழி = 0
        முயற்சி:
            அச்சிடு 5 வகு சுழி
        பிடி (பிழை):
            அச்சிடு "பிடிபட்டது: ", பிழை
        அச்சிடு "பிறகும் ஓடுகிறது"
    )
)
"""


def version():
    with urllib.request.urlopen(URL + "version", timeout=10) as answer:
        return answer.read().decode()


class Tool:
    """The tool running in the background, its standard output collected."""

    def __init__(self, args, cwd, env):
        self.process = subprocess.Popen([TOOL, *args], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.output = b""
        self.lock = threading.Condition()
        threading.Thread(target=self._pump, daemon=True).start()

    def _pump(self):
        for chunk in iter(lambda: self.process.stdout.read1(65536), b""):
            with self.lock:
                self.output += chunk
                self.lock.notify_all()

    def text(self):
        with self.lock:
            return self.output.decode("utf-8", errors="replace")

    def wait_for(self, text, count=1, timeout=240):
        deadline = time.monotonic() + timeout
        with self.lock:
            while self.output.decode("utf-8", errors="replace").count(text) < count:
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise AssertionError("%r did not arrive; the tool said:\n%s" % (text, self.text()))
                self.lock.wait(min(left, 0.5))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=30)
        self.process.stdout.close()


class WebPreviewInBrowser(harness.PageTest):
    def setUp(self):
        super().setUp()
        self.work = os.path.join(self.workdir, "work")
        self.bin = os.path.join(self.workdir, "bin")
        os.makedirs(self.work)
        os.makedirs(self.bin)
        self.tmp = os.path.join(self.workdir, "தற்காலிக tmp")
        os.makedirs(self.tmp)
        # em++ as on the machine, but failing while `fail` is beside it.
        self.emxx = os.path.join(self.bin, "em++")
        with open(self.emxx, "w") as f:
            f.write('#!/bin/sh\n[ -e "$(dirname "$0")/fail" ] && exit 1\nexec "%s" "$@"\n' % REAL_EMXX)
        browser = os.path.join(self.bin, "browser")
        with open(browser, "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        for path in (self.emxx, browser):
            os.chmod(path, 0o755)
        self.env = dict(os.environ, TMPDIR=self.tmp, BROWSER=browser,
                        PATH=self.bin + os.pathsep + os.environ["PATH"])
        self.saves = 0

    def save(self, text):
        path = os.path.join(self.work, "a.உல்வெ")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.saves += 1
        stamp = time.time() + self.saves
        os.utime(path, (stamp, stamp))

    def failing(self, on):
        marker = os.path.join(self.bin, "fail")
        if on:
            open(marker, "w").close()
        else:
            os.remove(marker)

    def mark_page(self):
        """A mark that a reload of the page takes away."""
        self.browser.js("window.kelaSamePage = true")

    def test_the_page_reloads_after_a_good_rebuild_only(self):
        self.save(PROGRAM.format(title="முதல்", line="முதல் வரி"))
        tool = Tool(["a.உல்வெ"], self.work, self.env)
        self.addCleanup(tool.stop)
        tool.wait_for("🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது...")
        driver = self.browser.driver
        driver.get(URL)
        self.browser.wait_console("முதல் வரி", timeout=60)
        self.assertEqual(driver.title, "முதல்")
        self.mark_page()

        self.save(PROGRAM.format(title="இரண்டாம்", line="இரண்டாம் வரி"))
        self.browser.wait_console("இரண்டாம் வரி", timeout=240)
        self.assertEqual(driver.title, "இரண்டாம்")
        self.assertIsNone(self.browser.js("window.kelaSamePage"))
        self.assertEqual(version(), "3")
        self.mark_page()

        self.failing(True)
        self.save(PROGRAM.format(title="தோல்வி", line="தோல்வி வரி"))
        tool.wait_for("(கெல-404)")
        time.sleep(2)  # four polls of the page
        self.assertTrue(self.browser.js("window.kelaSamePage"))
        self.assertEqual(driver.title, "இரண்டாம்")
        self.assertEqual(version(), "3")

        self.failing(False)
        self.save(PROGRAM.format(title="நான்காம்", line="நான்காம் வரி"))
        self.browser.wait_console("நான்காம் வரி", timeout=240)
        self.assertEqual(driver.title, "நான்காம்")
        self.assertIsNone(self.browser.js("window.kelaSamePage"))
        self.assertEqual(version(), "4")
        self.assertNotIn("தோல்வி வரி", [str(line) for line in self.browser.console_history])

    def test_a_try_statement_catches_division_by_zero_in_the_browser(self):
        self.save(DIVISION)
        tool = Tool(["a.உல்வெ", "export"], self.work, self.env)
        self.addCleanup(tool.stop)
        self.assertEqual(tool.process.wait(timeout=300), 0, tool.text())
        self.browser.open(os.path.join(self.work, "வெளியீடு"))
        lines = self.browser.wait_console("பிறகும் ஓடுகிறது")
        self.assertIn("பிடிபட்டது: சுழியத்தால் (0) வகுக்க முடியாது!", [str(line) for line in lines])
        self.assertEqual(self.browser.js("typeof ABORT !== 'undefined' && ABORT"), False)


if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv.pop(1))
    with socket.socket() as probe:
        probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            probe.bind(("127.0.0.1", 6931))
        except OSError:
            sys.exit("port 6931 is taken by another program; the preview tests need it free "
                     "(is a preview of the tool still running?)")
    harness.main()
