"""Save-to-reloaded-page time of the web preview: starts the tool in preview
mode on a small web program, opens http://127.0.0.1:6931/ in headless
Chromium and, five times, saves a new title and printed line and measures
the time from the save until the reloaded page prints the new line. Beside
it, the bare em++ build of the same translation unit with the same em++ line,
five times. Prints both medians, their difference and whether the preview
stays within 1.5 s of the bare build.

The preview's port, 6931, must be free.

usage: /usr/bin/python3 bench/web_reload/run_bench.py TOOL"""
import os, shutil, signal, socket, statistics, subprocess, sys, tempfile, threading, time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
import harness  # noqa: E402

PORT = 6931
URL = "http://127.0.0.1:%d/" % PORT
RUNS = 5
TARGET_EXTRA_S = 1.5
TIMEOUT_S = 240

# The tool's own lines, as src/driver/messages.h has them.
OPENING_BROWSER = "🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது..."
CHANGE_SEEN = "மாற்றம் கண்டறியப்பட்டது!"
SITE_UPDATED = "✅ தளம் புதுப்பிக்கப்பட்டது!"

PROGRAM = """வலைதளம் அளவீடு (
    தலைமை (
        இணைய_தலைப்பு: "{title}"
    )
    குமரி ()
    வரையறை (
        அச்சிடு "{line}"
    )
)
"""


def port_is_free():
    probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    # As a server binds it: a connection of an earlier run in TIME_WAIT does
    # not hold the port.
    probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    try:
        probe.bind(("127.0.0.1", PORT))
        return True
    except OSError:
        return False
    finally:
        probe.close()


class Tool:
    """The tool in preview mode; each output line is kept with the time it
    arrived, so that a rebuild can be split into its steps."""

    def __init__(self, tool, cwd, env):
        self.process = subprocess.Popen([tool, "--வலை", "a.உல்வெ"], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.lines = []
        self.changed = threading.Condition()
        threading.Thread(target=self._pump, daemon=True).start()

    def _pump(self):
        for raw in iter(self.process.stdout.readline, b""):
            with self.changed:
                self.lines.append((time.time(), raw.decode("utf-8", "replace").rstrip("\n")))
                self.changed.notify_all()

    def text(self):
        with self.changed:
            return "\n".join(line for _, line in self.lines)

    def wait_line(self, text, after=0):
        """The arrival time of the first line containing `text` among the
        lines from index `after` on."""
        deadline = time.monotonic() + TIMEOUT_S
        with self.changed:
            while True:
                for stamp, line in self.lines[after:]:
                    if text in line:
                        return stamp
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise RuntimeError("the tool did not say %r; it said:\n%s" % (text, self.text()))
                self.changed.wait(min(left, 0.5))

    def stop(self):
        # Ctrl+C is how a user ends a preview.
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def console_time(driver, text, after):
    """When Chromium logged a console line containing `text` (its own
    timestamp, so the polling here adds nothing to the measurement)."""
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        for entry in driver.get_log("browser"):
            if text in harness._console_line(entry) and entry["timestamp"] / 1000.0 >= after:
                return entry["timestamp"] / 1000.0
        time.sleep(0.05)
    raise RuntimeError("the page never printed %r" % text)


def write_recording_em(folder, real_emxx, record):
    """An em++ on the PATH that keeps its argument vector, so that the bare
    build runs exactly the line the tool ran."""
    path = os.path.join(folder, "em++")
    with open(path, "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\0' \"$@\" > '%s'\nexec '%s' \"$@\"\n" % (record, real_emxx))
    os.chmod(path, 0o755)


def write_recording_browser(folder, record):
    """Stands in for the user's browser: notes the address it was given."""
    path = os.path.join(folder, "browser")
    with open(path, "w") as f:
        f.write("#!/bin/sh\necho \"$@\" >> '%s'\n" % record)
    os.chmod(path, 0o755)
    return path


def bare_build(arguments, real_emxx, out_dir, cwd, env):
    command = [real_emxx, *arguments]
    command[command.index("-o") + 1] = os.path.join(out_dir, "index.js")
    started = time.monotonic()
    run = subprocess.run(command, cwd=cwd, env=env, capture_output=True)
    elapsed = time.monotonic() - started
    if run.returncode != 0:
        raise RuntimeError("the bare em++ build failed:\n%s\n%s" % (
            " ".join(command), (run.stdout + run.stderr).decode("utf-8", "replace")))
    return elapsed


def seconds(values):
    return ", ".join("%.2f" % v for v in values)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.rsplit("\n\n", 1)[-1])
    tool_path = os.path.abspath(sys.argv[1])
    real_emxx = harness.emxx()
    if not port_is_free():
        print("port %d on 127.0.0.1 is taken (another preview or test is running): "
              "no measurement; free the port and run again" % PORT)
        sys.exit(1)

    with tempfile.TemporaryDirectory(prefix="kela-reload-bench-") as root:
        work, bin_dir, tmp, bare_out = (os.path.join(root, name) for name in ("work", "bin", "tmp", "bare"))
        for folder in (work, bin_dir, tmp, bare_out):
            os.makedirs(folder)
        em_record = os.path.join(root, "em++.args")
        write_recording_em(bin_dir, real_emxx, em_record)
        browser_script = write_recording_browser(bin_dir, os.path.join(root, "opened"))
        env = dict(os.environ, TMPDIR=tmp, BROWSER=browser_script,
                   PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
        program = os.path.join(work, "a.உல்வெ")

        def save(i):
            with open(program, "w", encoding="utf-8") as f:
                f.write(PROGRAM.format(title="தலைப்பு %d" % i, line="வரி %d" % i))
            return time.time()

        save(0)
        tool = Tool(tool_path, work, env)
        try:
            tool.wait_line(OPENING_BROWSER)
            browser = harness.browser()
            driver = browser.driver
            started = time.time()
            driver.get(URL)
            console_time(driver, "வரி 0", started)

            reloads, bare, steps = [], [], []
            for i in range(1, RUNS + 1):
                seen = len(tool.lines)
                saved = save(i)
                shown = console_time(driver, "வரி %d" % i, saved)
                title = driver.title
                if title != "தலைப்பு %d" % i:
                    raise RuntimeError("the reloaded page's title is %r" % title)
                detected, updated = tool.wait_line(CHANGE_SEEN, seen), tool.wait_line(SITE_UPDATED, seen)
                reloads.append(shown - saved)
                steps.append((detected - saved, updated - detected, shown - updated))
                with open(em_record, "rb") as f:
                    arguments = [a.decode("utf-8") for a in f.read().split(b"\0")[:-1]]
                # Between the preview's runs, so that both see the machine alike.
                bare.append(bare_build(arguments, real_emxx, bare_out, work, env))
        finally:
            tool.stop()

    reload_median, bare_median = statistics.median(reloads), statistics.median(bare)
    extra = reload_median - bare_median
    print("save to reloaded page (preview on port %d): median %.2f s  (runs: %s)" % (
        PORT, reload_median, seconds(reloads)))
    print("  of which (medians): save seen %.2f s, rebuild %.2f s (runs: %s), page reloaded and printing %.2f s" % (
        statistics.median(s[0] for s in steps), statistics.median(s[1] for s in steps),
        seconds(s[1] for s in steps), statistics.median(s[2] for s in steps)))
    print("bare em++ build of the same unit: median %.2f s  (runs: %s)" % (bare_median, seconds(bare)))
    print("difference: %.2f s; target at most %.1f s more than the bare build: %s" % (
        extra, TARGET_EXTRA_S, "met" if extra <= TARGET_EXTRA_S else "NOT met"))


if __name__ == "__main__":
    main()
