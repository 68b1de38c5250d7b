"""How web pages scale with their number of widgets: scrolling columns of 1,
200, 1,000 and 2,000 mixed widgets (texts, buttons with a handler, boxes,
check boxes), a row of 2,000 texts (nearly all beyond the window's edge) and
a list view of 10,000 texts, each exported with the tool (`--ஏற்றுமதி`) and
opened in headless Chromium at 1280×800, the GPU off.

For each page: the export's wall time, also as a ratio to the 1-widget page
of the same run; the generated C++ in bytes per widget (the whole unit over
the count, and what each widget adds to the 1-widget page's unit) and
index.wasm in bytes per widget; the frames a second beside the 1-widget
page's; that
it loads with no console error and draws its first widget, and its last one
once scrolled to the end; and the time of render_frame over a few seconds
with the pointer moving (timed as bench/web_widgets does).

usage: /usr/bin/python3 bench/web_scale/run_bench.py [TOOL_DIR] [PAGE ...]
(PAGE: mixed-1, mixed-200, mixed-1000, mixed-2000, row-2000, list-10000; all
by default)"""
import os, sys, tempfile, time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "web_widgets"))
import harness  # noqa: E402
import large_pages  # noqa: E402
import run_bench as widgets_bench  # noqa: E402

SECONDS = 5
WINDOW = (1280, 800)

PAGES = {
    "mixed-1": (1, large_pages.mixed_column, lambda n: (large_pages.label_of(0), large_pages.label_of(n - 1))),
    "mixed-200": (200, large_pages.mixed_column, lambda n: (large_pages.label_of(0), large_pages.label_of(n - 1))),
    "mixed-1000": (1000, large_pages.mixed_column, lambda n: (large_pages.label_of(0), large_pages.label_of(n - 1))),
    "mixed-2000": (2000, large_pages.mixed_column, lambda n: (large_pages.label_of(0), large_pages.label_of(n - 1))),
    "row-2000": (2000, large_pages.text_row, lambda n: ("உரை 0", "உரை 0")),
    "list-10000": (10000, large_pages.text_list, lambda n: ("உரை 0", "உரை %d" % (n - 1))),
}


def export(source, work):
    started = time.monotonic()
    page = harness.build_page(source, work, use_cache=False)
    return page, time.monotonic() - started


def generated_bytes(source, work):
    program = os.path.join(work, "unit-source", harness.PROGRAM_NAME)
    os.makedirs(os.path.dirname(program))
    with open(program, "w", encoding="utf-8") as f:
        f.write(source)
    unit = harness.emit_unit(program, os.path.join(work, "unit.cpp"), os.path.dirname(program))
    return len(unit.encode("utf-8"))


def look(browser, page, first, last):
    """Opens the page; whether it drew its first and last widget, the frame
    times while the pointer moves, and its console errors."""
    browser.open(page, timeout=300)
    browser.driver.execute_script(large_pages.SPY)
    time.sleep(1)  # fonts and the first frames
    first_drawn = large_pages.drawn_in_view(browser, first) is not None
    browser.js("(window.benchFrames = [], window.benchStart = performance.now(), window.benchRecording = true)")
    time.sleep(SECONDS)
    frames = browser.js("(window.benchRecording = false, window.benchFrames)")
    large_pages.scroll_to_end(browser, frames=10)
    last_drawn = large_pages.drawn_in_view(browser, last) is not None
    return first_drawn, last_drawn, frames, large_pages.console_errors(browser)


def measure(name, browser, baseline):
    count, make, ends = PAGES[name]
    source = make(count)
    first, last = ends(count)
    with tempfile.TemporaryDirectory(prefix="kela-scale-") as work:
        cpp = generated_bytes(source, work)
        try:
            page, seconds = export(source, os.path.join(work, "page"))
        except harness.BuildError as error:
            print("%s: the export failed: %s" % (name, str(error).splitlines()[0]))
            return baseline
        wasm = os.path.getsize(os.path.join(page, "index.wasm"))
        try:
            first_drawn, last_drawn, frames, errors = look(browser, page, first, last)
        except harness.PageError as error:
            print("%s: the page did not load: %s" % (name, str(error).splitlines()[0]))
            return baseline
    rate = len(frames) / float(SECONDS)
    # The 1-widget page's figures: the ratios' and the differences' base.
    baseline = baseline or {"seconds": seconds, "cpp": cpp, "rate": rate}
    added = (cpp - baseline["cpp"]) // (count - 1) if count > 1 else 0
    print("%s: export %.1f s (%.2f× the 1-widget page), C++ %d B/widget (%d B each beyond the 1-widget page), "
          "wasm %d B/widget, first widget %s, last widget %s, %d console errors, render_frame median %.2f ms, "
          "p95 %.2f ms, %.1f frames/s (%.2f× the 1-widget page's)" % (
              name, seconds, seconds / baseline["seconds"], cpp // count, added, wasm // count,
              "drawn" if first_drawn else "NOT drawn", "drawn" if last_drawn else "NOT drawn", len(errors),
              widgets_bench.percentile(frames, 0.5) if frames else 0,
              widgets_bench.percentile(frames, 0.95) if frames else 0, rate,
              rate / baseline["rate"] if baseline["rate"] else 0))
    for line in errors[:3]:
        print("  console: " + line)
    return baseline


def main():
    arguments = sys.argv[1:]
    if arguments and arguments[0] not in PAGES:
        os.environ["KELA_TOOL_DIR"] = os.path.abspath(arguments.pop(0))
    names = arguments or list(PAGES)
    if names[0] != "mixed-1":
        names.insert(0, "mixed-1")  # the ratios' baseline
    harness.VIEWPORT = WINDOW
    harness.CHROMIUM_FLAGS[:] = [f for f in harness.CHROMIUM_FLAGS if not f.startswith("--window-size=")]
    harness.CHROMIUM_FLAGS += ["--disable-gpu", "--window-size=%d,%d" % WINDOW]
    browser = harness.browser()
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": widgets_bench.TIMING})
    baseline = None
    for name in names:
        baseline = measure(name, browser, baseline)
        browser.close_page()


if __name__ == "__main__":
    main()
