"""Building web programs and looking at them in headless Chromium.

A test file imports this module, subclasses `PageTest` and ends with
`harness.main()`; CTest runs each file as one process with one browser.

    build_page(source, workdir, assets=None, extra_files=None, use_cache=True) -> page dir
    build_cpp_page(cpp_text, workdir, assets=None, extra_files=None, **options) -> page dir
    emit_unit(program_path, unit_path, cwd) -> the program's generated C++
    serve(page_dir) -> base URL
    browser() -> the shared Browser: open, wait_frames, console_lines, wait_console,
                 screenshot_rgba, pixel, js, wait_for

`build_page` runs the real tool's export (`கெல --ஏற்றுமதி`) in the working
folder and returns <workdir>/வெளியீடு, the page as a user gets it.
`build_cpp_page` builds a C++ unit with the tool's em++ line and fills the
page template itself: for the drawing layer and prelude pieces without a
program, and for programs whose generated unit (from `emit_unit`, the front
end alone) gets test hooks appended.

Paths come from the environment CTest sets: KELA_TOOL_DIR (the tool folder),
KELA_EMIT_UNIT (tests/web/emit_unit.cpp built), KELA_WEB_CACHE (built pages,
reused while their inputs and the tool folder's web files are the same). Run
by hand, they default to the ones of ./build.

Run with /usr/bin/python3: Selenium comes from Debian's python3-selenium."""
import atexit, base64, functools, hashlib, http.server, json, os, re, shutil, struct
import subprocess, sys, tempfile, threading, time, unittest, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_BUILD = os.path.join(REPO, "build")

DEFAULT_TITLE = "கெல்மொராத் தளம்"
DEFAULT_ICON = "data:,"
DEFAULT_BACKGROUND = "#ffffff"
PROGRAM_NAME = "முதன்மை.உல்வெ"
EXPORT_FOLDER = "வெளியீடு"
SCRIPT_TAG = '<script async type="text/javascript" src="index.js"></script>'
OUTPUTS = ("index.js", "index.wasm", "index.data")
CACHE_ENTRIES_KEPT = 200
VIEWPORT = (1024, 768)


class BuildError(Exception):
    """A stage of a page build failed; the message holds its output."""


# ---------------------------------------------------------------- paths

def tool_dir():
    return os.environ.get("KELA_TOOL_DIR") or os.path.join(DEFAULT_BUILD, "tool")


def emitter():
    return os.environ.get("KELA_EMIT_UNIT") or os.path.join(DEFAULT_BUILD, "tests", "web", "kela_emit_unit")


def cache_dir():
    return os.environ.get("KELA_WEB_CACHE") or os.path.join(DEFAULT_BUILD, "tests", "web", "page-cache")


def emxx():
    return os.environ.get("KELA_EMXX") or shutil.which("em++") or "/usr/bin/em++"


def em_environment():
    # Debian's em++ needs Node modules that only this path holds.
    env = dict(os.environ)
    env.setdefault("NODE_PATH", "/usr/share/nodejs")
    return env


def web_objects(tool=None):
    tool = tool or tool_dir()
    return [os.path.join(tool, "திரட்டு", name) for name in ("error_handler_web.o", "nanovg_web.o")]


# ---------------------------------------------------------------- building

def _write_file(path, content):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(content.encode("utf-8") if isinstance(content, str) else content)


def _prepare_workdir(workdir, assets, extra_files):
    """Creates the working folder with its assets/ and other files. `assets`
    is a folder to copy or a {relative path: text or bytes} table; so is
    `extra_files`, relative to the working folder."""
    os.makedirs(workdir, exist_ok=True)
    if assets is not None:
        target = os.path.join(workdir, "assets")
        if isinstance(assets, (str, os.PathLike)):
            shutil.copytree(assets, target, dirs_exist_ok=True)
        else:
            os.makedirs(target, exist_ok=True)
            for name, content in assets.items():
                _write_file(os.path.join(target, name), content)
    for name, content in (extra_files or {}).items():
        _write_file(os.path.join(workdir, name), content)


def prebuilt_prelude_parts(tool=None):
    """The precompiled header (the prelude's shared part, else the standard
    headers) and the prelude object the tool's web line starts from, when the
    tool folder has them."""
    tool = tool or tool_dir()
    prelude = os.path.join(tool, "திரட்டு", "kela_prelude_web.o")
    for name in ("kela_prelude_web.h", "kela_headers_web.h"):
        header = os.path.join(tool, "திரட்டு", name)
        if all(os.path.exists(p) for p in (header, header + ".pch", prelude)):
            return header, prelude
    return None


# The tool's optimisation of a program's unit (kWebProgramOptimisation in
# src/driver/web_build.h); the precompiled headers are made at its level.
PROGRAM_OPTIMISATION = ["-O1", "-Xclang", "-disable-llvm-optzns", "-mllvm", "-fast-isel", "-mllvm",
                        "-disable-machine-cse", "-s", "ASSERTIONS=1"]


def web_build_command(unit, tool, objects, with_assets, out_dir, unit_text=""):
    """The em++ line of the tool's web build, as an argument vector. A
    generated unit (it heads with the prelude) is built as the tool builds
    it: against the precompiled headers and the prebuilt prelude object, so
    that a test pays for its program, not for the prelude, on every page."""
    command = [emxx(), unit, *objects,
               "-I" + os.path.join(tool, "உள்ளடக்கம்"),
               "-I" + os.path.join(tool, "உள்ளடக்கம்", "nanovg"),
               "-std=c++17", "-finput-charset=UTF-8", "--bind",
               "-s", "USE_GLFW=3", "-s", "FULL_ES2=1", "-s", "WASM=1", "-s", "ALLOW_MEMORY_GROWTH=1",
               "-s", "EXPORTED_RUNTIME_METHODS=['ccall','cwrap']", "-s", "TOTAL_STACK=16777216",
               "-s", "INITIAL_MEMORY=33554432", "-fexceptions", *PROGRAM_OPTIMISATION]
    prebuilt = prebuilt_prelude_parts(tool) if "KELA_PRELUDE_PREBUILT" in unit_text else None
    if prebuilt:
        header, prelude = prebuilt
        command[1:1] = ["-include", header, "-DKELA_PRELUDE_PREBUILT", prelude]
    if with_assets:
        command += ["--preload-file", "assets"]
    return command + ["-o", os.path.join(out_dir, "index.js")]


def _files_under(folder):
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            yield os.path.join(root, name)


def _build_key(unit_text, tool, objects, workdir):
    """What a built page depends on besides em++ itself: the unit, the objects
    and headers of the tool folder (by time and size) and the assets (by
    content). The template is filled in anew on every build."""
    h = hashlib.sha256(b"kela-web-page 1\0")
    h.update(unit_text.encode("utf-8"))
    headers = [p for p in _files_under(os.path.join(tool, "உள்ளடக்கம்")) if not p.endswith(".html")]
    prebuilt = prebuilt_prelude_parts(tool)
    if prebuilt:
        headers += [prebuilt[0] + ".pch", prebuilt[1]]
    for path in [*objects, *headers]:
        st = os.stat(path)
        h.update(f"\0{os.path.relpath(path, tool)}\0{st.st_mtime_ns}\0{st.st_size}".encode())
    assets = os.path.join(workdir, "assets")
    for path in _files_under(assets):
        h.update(f"\0asset {os.path.relpath(path, assets)}\0".encode())
        with open(path, "rb") as f:
            h.update(hashlib.sha256(f.read()).digest())
    return h.hexdigest()[:32]


def _prune_cache(cache):
    """Keeps the most recently used pages, and drops what builds that were
    killed left behind."""
    entries, now = [], time.time()
    for name in os.listdir(cache):
        path = os.path.join(cache, name)
        try:
            used = os.stat(path).st_mtime
        except FileNotFoundError:  # another process pruning too
            continue
        if not name.startswith("."):
            entries.append((used, path))
        elif now - used > 3600:
            shutil.rmtree(path, ignore_errors=True)
    for _, old in sorted(entries, reverse=True)[CACHE_ENTRIES_KEPT:]:
        shutil.rmtree(old, ignore_errors=True)


def _em_build(unit, unit_text, workdir, out_dir, objects, use_cache=True):
    tool = tool_dir()
    missing = [o for o in objects if not os.path.exists(o)]
    if missing:
        raise BuildError("missing web objects (build the kela_web_objects target): " + ", ".join(missing))
    with_assets = os.path.isdir(os.path.join(workdir, "assets"))
    cache = cache_dir()
    os.makedirs(cache, exist_ok=True)
    key = _build_key(unit_text, tool, objects, workdir)
    entry = os.path.join(cache, key)
    if not (use_cache and os.path.isdir(entry)):
        # Built beside the cache entry and renamed into place, so a test
        # process building the same page at the same time never sees half
        # of it.
        building = tempfile.mkdtemp(prefix=".build-", dir=cache)
        command = web_build_command(unit, tool, objects, with_assets, building, unit_text)
        run = subprocess.run(command, cwd=workdir, env=em_environment(), capture_output=True)
        if run.returncode != 0:
            shutil.rmtree(building, ignore_errors=True)
            raise BuildError("em++ failed (status %d):\n%s\n%s" % (
                run.returncode, " ".join(command), (run.stdout + run.stderr).decode("utf-8", "replace")))
        shutil.rmtree(entry, ignore_errors=True)
        try:
            os.rename(building, entry)
        except OSError:
            shutil.rmtree(building, ignore_errors=True)
        _prune_cache(cache)
    os.utime(entry)
    os.makedirs(out_dir, exist_ok=True)
    for name in OUTPUTS:
        stale = os.path.join(out_dir, name)
        if os.path.exists(stale):
            os.remove(stale)
        if os.path.exists(os.path.join(entry, name)):
            shutil.copyfile(os.path.join(entry, name), stale)


def fill_template(template, title=DEFAULT_TITLE, background=DEFAULT_BACKGROUND, icon=DEFAULT_ICON):
    """The page as the tool writes it: each placeholder but the colour once."""
    page = template.replace("{{{ இணைய_தலைப்பு }}}", title, 1)
    page = page.replace("{{{ சின்னம் }}}", icon, 1)
    page = page.replace("{{{ பின்னணி_நிறம் }}}", background)
    return page.replace("{{{ SCRIPT }}}", SCRIPT_TAG, 1)


def _write_page(out_dir, title, background):
    with open(os.path.join(tool_dir(), "உள்ளடக்கம்", "template.html"), encoding="utf-8") as f:
        template = f.read()
    _write_file(os.path.join(out_dir, "index.html"), fill_template(template, title, background))


def _read_source(source):
    """Program text and file name from a path or from the text itself."""
    if isinstance(source, os.PathLike) or ("\n" not in source and source.endswith(".உல்வெ")
                                           and os.path.isfile(source)):
        with open(source, encoding="utf-8") as f:
            return f.read(), os.path.basename(source)
    return source, PROGRAM_NAME


def emit_unit(program_path, unit_path, cwd):
    """The generated C++ unit of a program, as the tool's front end makes it."""
    run = subprocess.run([emitter(), os.path.relpath(program_path, cwd), unit_path], cwd=cwd,
                         capture_output=True)
    if run.returncode != 0:
        raise BuildError("the front end failed (status %d):\n%s" % (
            run.returncode, (run.stdout + run.stderr).decode("utf-8", "replace")))
    with open(unit_path, encoding="utf-8") as f:
        return f.read()


def _tool_key(tool):
    """What of the tool folder an export reads, by time and size: the tool
    itself, its headers and page template, and its web objects. The native
    diagnostics object, which other tests may be writing, is left out."""
    paths = [os.path.join(tool, "கெல"), *web_objects(tool), *_files_under(os.path.join(tool, "உள்ளடக்கம்"))]
    parts = []
    for path in paths:
        st = os.stat(path)
        parts.append(f"{os.path.relpath(path, tool)}\0{st.st_mtime_ns}\0{st.st_size}")
    return "\0".join(parts)


def _export_key(workdir, tool, skipped):
    """An export depends on every file of the working folder (the program,
    the modules it imports, assets/ and the files it names beside itself),
    by content, and on the tool folder."""
    h = hashlib.sha256(b"kela-web-export 1\0")
    h.update(_tool_key(tool).encode("utf-8"))
    for path in _files_under(workdir):
        relative = os.path.relpath(path, workdir)
        if relative.split(os.sep, 1)[0] in skipped:
            continue
        h.update(f"\0file {relative}\0".encode("utf-8"))
        with open(path, "rb") as f:
            h.update(hashlib.sha256(f.read()).digest())
    return h.hexdigest()[:32]


def _export(workdir, name, tool, page):
    """Runs the tool's export in the working folder, with its cache folder in
    a temporary folder of its own."""
    with tempfile.TemporaryDirectory(prefix="kela-export-") as tmp:
        run = subprocess.run([os.path.join(tool, "கெல"), "--ஏற்றுமதி", name], cwd=workdir,
                             env=dict(os.environ, TMPDIR=tmp), stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if run.returncode != 0:
            log = os.path.join(tmp, "Qelmorath_Cache", "வலை_வெளியீடு.log")
            em_output = ""
            if os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as f:
                    em_output = "\nem++ said:\n" + f.read()
            raise BuildError("the tool's export failed (status %d):\n%s%s" % (
                run.returncode, run.stdout.decode("utf-8", "replace"), em_output))
    if not os.path.isfile(os.path.join(page, "index.html")):
        raise BuildError("the tool's export wrote no index.html into " + page)


def build_page(source, workdir, assets=None, extra_files=None, use_cache=True):
    """Builds a program (its text, or the path of a .உல்வெ file) with the
    tool's export and returns the page's folder, <workdir>/வெளியீடு. The page
    is the tool's own: title, icon and background come from the program."""
    text, name = _read_source(source)
    _prepare_workdir(workdir, assets, extra_files)
    _write_file(os.path.join(workdir, name), text)
    tool = tool_dir()
    page = os.path.join(workdir, EXPORT_FOLDER)
    shutil.rmtree(page, ignore_errors=True)
    cache = cache_dir()
    os.makedirs(cache, exist_ok=True)
    entry = os.path.join(cache, "export-" + _export_key(workdir, tool, {EXPORT_FOLDER}))
    if use_cache and os.path.isdir(entry):
        shutil.copytree(entry, page)
        os.utime(entry)
        return page
    _export(workdir, name, tool, page)
    # Copied beside the cache entry and renamed into place, so a test
    # process exporting the same program at the same time never sees half
    # of it.
    building = tempfile.mkdtemp(prefix=".build-", dir=cache)
    shutil.copytree(page, building, dirs_exist_ok=True)
    shutil.rmtree(entry, ignore_errors=True)
    try:
        os.rename(building, entry)
    except OSError:
        shutil.rmtree(building, ignore_errors=True)
    _prune_cache(cache)
    return page


def build_cpp_page(cpp_text, workdir, assets=None, extra_files=None, title=DEFAULT_TITLE,
                   background=DEFAULT_BACKGROUND, out_dir=None, objects=None, use_cache=True):
    """Builds a hand-written C++ unit into a page, for tests of the drawing
    layer and of prelude pieces without a program around them. It links the
    tool folder's web objects that exist, or the given `objects`."""
    _prepare_workdir(workdir, assets, extra_files)
    unit = os.path.join(workdir, ".kela-build", "unit.cpp")
    _write_file(unit, cpp_text)
    if objects is None:
        objects = [o for o in web_objects() if os.path.exists(o)]
    out_dir = out_dir or workdir
    _em_build(unit, cpp_text, workdir, out_dir, list(objects), use_cache)
    _write_page(out_dir, title, background)
    return out_dir


def has_drawing_layer():
    return os.path.exists(web_objects()[1])


# ---------------------------------------------------------------- serving

class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def do_GET(self):
        self.server.requested.append(self.path)
        super().do_GET()

    def end_headers(self):
        # Pages are rebuilt under the same names between tests.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    requested = None  # the paths asked for, in order

    def handle_error(self, request, client_address):
        pass  # the browser dropping a connection when it navigates away


_servers = {}


def serve(page_dir):
    """Serves a folder on 127.0.0.1 at a free port until the process ends;
    returns the base URL (ending in /)."""
    page_dir = os.path.abspath(page_dir)
    if page_dir not in _servers:
        handler = functools.partial(_QuietHandler, directory=page_dir)
        server = _Server(("127.0.0.1", 0), handler)
        server.requested = []
        threading.Thread(target=server.serve_forever, daemon=True).start()
        _servers[page_dir] = server
    return "http://127.0.0.1:%d/" % _servers[page_dir].server_address[1]


def requested_paths(page_dir):
    """The paths the browser has asked the server of a folder for."""
    return list(_servers[os.path.abspath(page_dir)].requested)


@atexit.register
def _stop_servers():
    for server in _servers.values():
        server.shutdown()
        server.server_close()
    _servers.clear()


# ---------------------------------------------------------------- pixels

class Image:
    """Decoded RGBA pixels of a screenshot."""

    def __init__(self, width, height, rgba):
        self.width, self.height, self.rgba = width, height, rgba

    def pixel(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.rgba[i:i + 4])


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """An 8-bit RGB or RGBA, non-interlaced PNG (what Chromium writes)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("unsupported PNG: depth %d, colour type %d, interlace %d" % (depth, colour, interlace))
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    raw = zlib.decompress(b"".join(idat))
    previous = bytearray(stride)
    out = bytearray(width * height * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 255
        elif kind == 2:
            row = bytearray((r + p) & 255 for r, p in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                if i >= bpp:
                    row[i] = (row[i] + _paeth(row[i - bpp], previous[i], previous[i - bpp])) & 255
                else:
                    row[i] = (row[i] + previous[i]) & 255
        if bpp == 4:
            out[y * width * 4:(y + 1) * width * 4] = row
        else:
            o = y * width * 4
            out[o:o + width * 4:4] = row[0::3]
            out[o + 1:o + width * 4:4] = row[1::3]
            out[o + 2:o + width * 4:4] = row[2::3]
            out[o + 3:o + width * 4:4] = b"\xff" * width
        previous = row
    return Image(width, height, out)


# ---------------------------------------------------------------- browser

# Without a GPU process the page is composited in software: WebGL still runs
# on SwiftShader, and a frame costs about half the processor time it costs on
# SwiftShader's GPU path (where pages also draw at about 16 frames a second),
# which on a two-core machine is most of what the browser tests wait for.
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--no-first-run", "--disable-quic", "--disable-gpu", "--window-size=%d,%d" % VIEWPORT]


class PageError(AssertionError):
    """The page did not reach the state a test waited for."""


class ConsoleLine(str):
    """The text of a browser console line; `level` is INFO (console.log),
    WARNING or SEVERE (console.error, uncaught errors); `source` is
    console-api, javascript or network."""
    level = "INFO"
    source = ""


_LOG_PREFIX = re.compile(r"^(\S+) (\d+:\d+) (.*)$", re.S)


def _console_line(entry):
    message, source = entry.get("message", ""), entry.get("source", "")
    text = message
    if source == "console-api":
        match = _LOG_PREFIX.match(message)
        if match:
            text = match.group(3)
            if len(text) >= 2 and text[0] == text[-1] == '"':
                try:
                    text = json.loads(text)
                except ValueError:
                    pass
    line = ConsoleLine(text)
    line.level, line.source = entry.get("level", ""), source
    return line


class Browser:
    """One headless Chromium, shared by the tests of a process."""

    def __init__(self):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self._profile = tempfile.mkdtemp(prefix="kela-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + ["--user-data-dir=" + self._profile]:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(executable_path="/usr/bin/chromedriver", log_path=os.devnull)
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(60)
        self.device_scale = 1
        self.console_history = []

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self._profile, ignore_errors=True)

    def close_page(self):
        """Leaves the page for an empty one: a page left open draws frames
        on the processor while the next test builds its page."""
        try:
            self.driver.get("about:blank")
        except Exception:  # the session itself may be what failed
            pass

    def js(self, expression, *args):
        """The value of a JavaScript expression in the page (`arguments[i]`
        are the extra arguments)."""
        return self.driver.execute_script("return (" + expression + ");", *args)

    def wait_for(self, expression, timeout=30, interval=0.05):
        """Polls a JavaScript expression until it is truthy; returns it."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.js(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise PageError("timed out after %gs waiting for %s; console:\n%s" % (
                    timeout, expression, self._console_text()))
            time.sleep(interval)

    def open(self, page_dir, device_scale=1, wait=True, timeout=60):
        """Loads the page's index.html at a viewport of 1024×768 CSS pixels
        and the given device pixel ratio; waits, unless told not to, until
        the program's main has run (or the runtime aborted, which fails)."""
        self.device_scale = device_scale
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": VIEWPORT[0], "height": VIEWPORT[1], "deviceScaleFactor": device_scale, "mobile": False})
        self.console_lines()  # what the previous page left
        self.console_history = []
        self.driver.get(serve(page_dir) + "index.html")
        if wait:
            state = self.wait_for("(typeof ABORT !== 'undefined' && ABORT) ? 'aborted' : "
                                  "(window.Module && Module.calledRun) ? 'running' : ''", timeout)
            if state == "aborted":
                raise PageError("the program aborted; console:\n" + self._console_text())

    def hold_clock(self):
        """Stops the page's clock (performance.now, which the program's time
        comes from) where it is; only advance_clock moves it on."""
        self.js("(() => { if (!window.kelaClock) { window.kelaClock = performance.now(); "
                "performance.now = () => window.kelaClock; } return true; })()")

    def advance_clock(self, milliseconds):
        self.js("(window.kelaClock += arguments[0], true)", milliseconds)

    def wait_frames(self, n=1):
        """Returns after the page has drawn `n` more animation frames."""
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            let left = arguments[0];
            const tick = () => (--left <= 0) ? done(true) : requestAnimationFrame(tick);
            requestAnimationFrame(tick);""", n)

    def console_lines(self):
        """The console lines logged since the last call (ConsoleLine)."""
        lines = [_console_line(e) for e in self.driver.get_log("browser")]
        self.console_history.extend(lines)
        return lines

    def wait_console(self, text, timeout=30):
        """Waits until a console line of this page contains `text`; returns
        every line of the page so far."""
        deadline = time.monotonic() + timeout
        self.console_lines()
        while not any(text in line for line in self.console_history):
            if time.monotonic() > deadline:
                raise PageError("no console line with %r after %gs; console:\n%s" % (
                    text, timeout, self._console_text()))
            time.sleep(0.05)
            self.console_lines()
        return list(self.console_history)

    def _console_text(self):
        try:
            self.console_lines()
        except Exception:  # the session itself may be what failed
            pass
        return "\n".join("  [%s] %s" % (l.level, l) for l in self.console_history) or "  (empty)"

    def screenshot_rgba(self, x=None, y=None, width=None, height=None):
        """The page as shown, in device pixels; a region given in CSS pixels
        is captured alone (much quicker to decode than the whole page)."""
        params = {"format": "png"}
        if x is not None:
            params["clip"] = {"x": x, "y": y, "width": width or 1, "height": height or 1, "scale": 1}
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", params)
        return decode_png(base64.b64decode(shot["data"]))

    def pixel(self, x, y):
        """(r, g, b, a) shown at CSS pixel (x, y)."""
        return self.screenshot_rgba(x, y).pixel(0, 0)


_browser = None


def browser():
    """The process's browser, started on first use and closed at exit."""
    global _browser
    if _browser is None:
        _browser = Browser()
        atexit.register(_browser.quit)
    return _browser


# ---------------------------------------------------------------- tests

class PageTest(unittest.TestCase):
    """A test with a fresh working folder (`self.workdir`) and the shared
    browser (`self.browser`)."""

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="kela-web-")
        self.addCleanup(shutil.rmtree, self.workdir, ignore_errors=True)
        self.browser = browser()
        self.addCleanup(self.browser.close_page)

    def build_page(self, source, **options):
        return build_page(source, self.workdir, **options)

    def build_cpp_page(self, cpp_text, **options):
        return build_cpp_page(cpp_text, self.workdir, **options)

    def assertColour(self, actual, expected, tolerance=2):
        """Pixels compared channel by channel within `tolerance`."""
        if len(actual) != len(expected) or any(abs(a - e) > tolerance for a, e in zip(actual, expected)):
            self.fail("colour %s, expected %s (±%d)" % (tuple(actual), tuple(expected), tolerance))


def _each_test(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from _each_test(item)
        else:
            yield item


def main():
    """Runs the file's tests. With KELA_WEB_SHARD="i/n", only the i-th of n
    parts (every n-th test in name order): a long file then runs as several
    CTest entries side by side, and none holds the end of a run alone."""
    shard = os.environ.get("KELA_WEB_SHARD")
    if not shard:
        unittest.main(module="__main__", verbosity=2)
        return
    index, count = (int(part) for part in shard.split("/"))
    tests = sorted(_each_test(unittest.defaultTestLoader.loadTestsFromModule(sys.modules["__main__"])),
                   key=lambda test: test.id())
    part = unittest.TestSuite(test for n, test in enumerate(tests) if n % count == index - 1)
    result = unittest.TextTestRunner(verbosity=2).run(part)
    sys.exit(0 if result.wasSuccessful() else 1)


# ---------------------------------------------------------------- warm-up

# A program that needs what every web program needs from em++: GLFW, embind,
# C++ exceptions. Building it once before the tests fails early and plainly
# when em++ cannot build web programs at all.
WARM_UP_UNIT = r"""
#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <stdexcept>
#include <string>
static std::string greet(std::string name) { return "வணக்கம் " + name; }
int main() {
    glfwInit();
    try { throw std::runtime_error("caught"); } catch (const std::exception&) {}
    return 0;
}
EMSCRIPTEN_BINDINGS(warm_up) { emscripten::function("greet", &greet); }
"""

if __name__ == "__main__" and sys.argv[1:] == ["warm-up"]:
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="kela-web-warm-") as work:
        build_cpp_page(WARM_UP_UNIT, work, objects=[], use_cache=False)
    print("em++ built a GLFW and embind page in %.1fs" % (time.monotonic() - started))
