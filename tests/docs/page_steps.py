"""Runs the steps written under a web example of a doc against its exported
page in headless Chromium, through the browser tests' harness.

A block fenced `page` right after a web example holds one step a line:
  shows TEXT          a text drawn by the page is TEXT (waited for)
  hides TEXT          no text drawn by the page is TEXT (waited for)
  click TEXT          a click on the drawn text TEXT
  click TEXT DX DY    a click DX, DY CSS pixels away from where TEXT is drawn
  type TEXT           TEXT typed into the page's first input field
  console TEXT        a console line of the page holds TEXT (waited for);
                      an error line that holds it is expected, no fault
  moves TEXT DX DY    the pixels of a strip STRIP wide and one high, DX, DY
                      away from where TEXT is drawn, change (waited for)
  still TEXT DX DY    the same strip shows the same pixels over STILL_FRAMES
Every wait polls the page for its state up to a generous ceiling: a loaded
machine draws frames slowly, never wrongly."""
import contextlib, os, re, sys, time

HERE = os.path.dirname(os.path.abspath(__file__))
WEB_TESTS = os.path.join(HERE, "..", "web")

harness = None  # tests/web/harness.py, once a page is opened
# Seconds a state may take to show on a loaded machine; a test that expects a
# step to fail may set it lower.
CEILING = float(os.environ.get("KELA_PAGE_CEILING", "60"))
VERBS = ("shows", "hides", "click", "type", "console", "moves", "still")
PLACED = ("click", "moves", "still")  # the verbs that take DX DY after the text
STRIP = 200
STILL_FRAMES = 30


def parse(text, path, first_line):
    """The steps of a page block as (verb, text, dx, dy); a malformed line is
    an error naming its place."""
    steps = []
    for number, line in enumerate(text.split("\n")):
        verb, _, rest = line.partition(" ")
        if not verb:
            continue
        if verb not in VERBS or not rest:
            raise SystemExit(f"{path}:{first_line + number}: a page step is one of {', '.join(VERBS)} and a text")
        dx = dy = 0
        words = rest.rsplit(" ", 2)
        if verb in PLACED and len(words) == 3 and all(_is_number(w) for w in words[1:]):
            rest, dx, dy = words[0], float(words[1]), float(words[2])
        elif verb in PLACED[1:]:
            raise SystemExit(f"{path}:{first_line + number}: {verb} takes a text and DX DY")
        steps.append((verb, rest, dx, dy))
    return steps


def _is_number(word):
    try:
        float(word)
        return True
    except ValueError:
        return False


DATABASE_URL = re.compile(r'(database_url:\s*)"[^"]*"')


@contextlib.contextmanager
def database(text):
    """The program to export and the files to put beside it: a program with a
    database section is pointed at an empty database server of the browser
    tests (tests/web/test_database.py), started here on loopback until the
    page is checked, and given the database SDK to load from its folder."""
    if not DATABASE_URL.search(text):
        yield text, {}
        return
    sys.path.insert(0, WEB_TESTS)
    import test_database
    if not (os.path.exists(test_database.SERVER) and os.path.isdir(test_database.SDK)):
        raise SystemExit("the database server and SDK are missing: run scripts/setup.sh")
    server = test_database.DatabaseServer({})
    try:
        url = '"ws://localhost:%d"' % server.port
        yield DATABASE_URL.sub(lambda m: m.group(1) + url, text), test_database.sdk_files()
    finally:
        server.stop()


def _harness():
    """The browser tests' harness, imported only where a page is opened: it
    needs the Python that has Selenium."""
    sys.path.insert(0, WEB_TESTS)
    import harness
    return harness


class Page:
    """An exported page open in the shared browser, its texts read through a
    spy on the canvas's fillText."""

    def __init__(self, folder):
        from test_widgets import SPY
        self.browser = harness.browser()
        self.browser.open(folder, timeout=CEILING)
        self.browser.driver.execute_script(SPY)
        self.awaited = []  # the texts of the console steps so far

    def texts(self):
        """The texts of the next frames, each where it was last drawn."""
        self.browser.js("(window.drawnTexts = [], true)")
        self.browser.wait_frames(3)
        return {t["text"]: t for t in self.browser.js("window.drawnTexts")}

    def wait_texts(self, holds, what):
        deadline = time.monotonic() + CEILING
        while True:
            texts = self.texts()
            if holds(texts):
                return texts
            if time.monotonic() > deadline:
                raise harness.PageError(f"{what}; the page draws: {sorted(texts)}")

    def click(self, text, dx, dy):
        drawn = self.wait_texts(lambda t: text in t, f"no drawn text {text!r} to click")[text]
        x, y = drawn["x"] + dx, drawn["y"] + 5 + dy

        def send(kind, **more):
            self.browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", dict(type=kind, x=x, y=y, **more))
        send("mouseMoved")
        self.browser.wait_frames(2)
        send("mousePressed", button="left", clickCount=1)
        self.browser.wait_frames(1)
        send("mouseReleased", button="left", clickCount=1)
        self.browser.wait_frames(2)
        x, y = 1, harness.VIEWPORT[1] - 8  # off every widget again
        send("mouseMoved")
        self.browser.wait_frames(2)

    def strip(self, text, dx, dy):
        drawn = self.wait_texts(lambda t: text in t, f"no drawn text {text!r} to look beside")[text]
        return bytes(self.browser.screenshot_rgba(drawn["x"] + dx, drawn["y"] + dy, STRIP, 1).rgba)

    def moves(self, text, dx, dy):
        first = self.strip(text, dx, dy)
        deadline = time.monotonic() + CEILING
        while self.strip(text, dx, dy) == first:
            if time.monotonic() > deadline:
                raise harness.PageError(f"nothing moves beside {text!r}")
            self.browser.wait_frames(2)

    def still(self, text, dx, dy):
        first = self.strip(text, dx, dy)
        self.browser.wait_frames(STILL_FRAMES)
        if self.strip(text, dx, dy) != first:
            raise harness.PageError(f"the pixels beside {text!r} changed over {STILL_FRAMES} frames")

    def type(self, text):
        from selenium.webdriver.common.by import By
        fields = self.browser.driver.find_elements(By.CSS_SELECTOR, "input, textarea")
        if not fields:
            raise harness.PageError("the page has no input field to type into")
        fields[0].click()
        fields[0].send_keys(text)

    def run(self, step):
        verb, text, dx, dy = step
        if verb == "shows":
            self.wait_texts(lambda t: text in t, f"the page never drew {text!r}")
        elif verb == "hides":
            self.wait_texts(lambda t: text not in t, f"the page still draws {text!r}")
        elif verb == "click":
            self.click(text, dx, dy)
        elif verb == "type":
            self.type(text)
        elif verb in ("moves", "still"):
            getattr(self, verb)(text, dx, dy)
        else:
            self.awaited.append(text)
            self.browser.wait_console(text, CEILING)


    def errors(self):
        """The page's console errors so far, each as a problem; a resource
        the page cannot fetch (its icon, the web font offline) is not one."""
        errors = [l for l in self.browser.console_lines() + self.browser.console_history
                  if l.level == "SEVERE" and l.source != "network" and not any(t in l for t in self.awaited)]
        return [f"the page logged an error: {errors[0]}"] if errors else []


@contextlib.contextmanager
def opened(folder):
    """The page in folder, open in the shared browser until the block ends."""
    global harness
    harness = _harness()
    try:
        yield Page(folder)
    finally:
        harness.browser().close_page()


def check(folder, steps):
    """Problems found running the steps on the page in folder (empty when
    every step holds)."""
    with opened(folder) as page:
        for number, step in enumerate(steps, 1):
            try:
                page.run(step)
            except harness.PageError as failure:
                return [f"step {number} ({' '.join(map(str, step[:2]))}) failed: {failure}"]
        return page.errors()
