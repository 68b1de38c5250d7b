"""Frame rate of pages of widgets in headless Chromium: two scrolling columns
of 200 widgets each, one of layouts, texts, buttons and controls, one of
cards, inputs, pictures, bars and list tiles, built with the tool's export, with the pointer
moving over it for ten seconds at 1280×800, the GPU off (the 2D canvas then
runs at the display's 60 frames a second).

The page is timed from inside: a script that runs before the program wraps
requestAnimationFrame, so the time of every main-loop callback (render_frame
and the little around it) is taken with performance.now. Before each frame
it moves the pointer one step along a path over the page.

usage: /usr/bin/python3 bench/web_widgets/run_bench.py [TOOL_DIR]"""
import os, struct, sys, tempfile, time, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
import harness  # noqa: E402

WIDGETS = 200
SECONDS = 10
WINDOW = (1280, 800)
TARGET_FPS = 58

# Runs in the page before anything else.
TIMING = """
window.benchFrames = [];
window.benchRecording = false;
(() => {
    const request = window.requestAnimationFrame.bind(window);
    let step = 0, lastStamp = -1;
    window.requestAnimationFrame = (callback) => request((stamp) => {
        step += 1;
        const x = 640 + 600 * Math.sin(step / 37), y = 400 + 380 * Math.sin(step / 23);
        window.dispatchEvent(new MouseEvent('mousemove', {clientX: x, clientY: y}));
        const start = performance.now();
        callback(stamp);
        if (!window.benchRecording) return;
        // Callbacks of one display frame (the main loop's and any other
        // script's) count as one frame, their times added.
        const took = performance.now() - start;
        if (stamp === lastStamp) window.benchFrames[window.benchFrames.length - 1] += took;
        else window.benchFrames.push(took);
        lastStamp = stamp;
    });
})();
"""

# The kinds of each page, each with the number of widgets it makes (nested
# ones counted), taken in turn until the page holds WIDGETS widgets.
CORE = [
    ('            உரை("உரை {n}")\n', 1),
    ('            பொத்தான்("பொத்தான் {n}")\n', 1),
    ('            உரைபொத்தான்(உரை("உரைபொத்தான் {n}"))\n', 2),
    ('            கிடைவரிசை(இடைவெளி: 10)\n            (\n'
     '                உரை("வரிசை {n}")\n                பொத்தான்("சரி {n}")\n            )\n', 3),
    ('            அடுக்கி(சீரமைப்பு: மையம்)(உரை("அடுக்கு {n}"))\n', 2),
    ('            நெடுவரிசை(இடைவெளி: 4)\n            (\n                உரை("நெடு {n}")\n            )\n', 2),
    ('            தேர்வுபெட்டி(உரை("தேர்வு {n}"))\n', 2),
    ('            மாற்றி()\n', 1),
    ('            வட்டத்தேர்வு(உரை: "வட்டம் {n}")\n', 1),
    ('            அளவி(அகலம்: 300)\n', 1),
    ('            கீழ்வரி(பட்டியல்: ["அ", "ஆ", "இ"])\n', 1),
    ('            பெட்டி(அகலம்: 200, உயரம்: 40, பெட்டிபின்னணி: "#ddeeff", உரை("பெட்டி {n}"))\n', 2),
    ('            கட்டம்_காட்சி(cols: 3)\n            (\n                உரை("கட்டம் {n}")\n'
     '                உரை("அ")\n                உரை("ஆ")\n            )\n', 4),
]
MORE = [
    ('            அட்டை(உரை("அட்டை {n}"))\n', 2),
    ('            உரைபெட்டி(அடையாளம்: "பெட்டி{n}", குறிப்பு: "எழுது")\n', 1),
    ('            கடவுமறை(அடையாளம்: "கடவு{n}", குறிப்பு: "கடவுச்சொல்")\n', 1),
    ('            தேடல்_பட்டை(அடையாளம்: "தேடு{n}")\n', 1),
    ('            படம்(பாதை: "assets/p.png", அகலம்: 60, உயரம்: 40)\n', 1),
    ('            வட்டபடம்(உரை("க"))\n', 2),
    ('            பிரிப்பான்()\n', 1),
    ('            முன்னேற்றவரி(மதிப்பு: 60, அகலம்: 300)\n', 1),
    ('            சுழல்_காட்டி()\n', 1),
    ('            தகவல்பட்டை(செய்தி: "தகவல் {n}", அகலம்: 300)\n', 1),
    ('            பட்டியல்_உருப்படி(முன்னணி: வட்டபடம்(உரை("க")), தலைப்பு: உரை("உருப்படி {n}"))\n', 3),
    ('            உள்_இவெ(அளவு: 10)(உரை("உள் {n}"))\n', 2),
]
LIST_VIEW = ('            பட்டியல்_காட்சி(\n                உரை("பட்டியல் 1")\n                உரை("பட்டியல் 2")\n'
             '            )\n', 3)


def program(kinds):
    body, count, n = [LIST_VIEW[0]], LIST_VIEW[1] + 1, 0  # the scrolling column is one too
    while count < WIDGETS:
        text, size = kinds[n % len(kinds)]
        if count + size > WIDGETS:
            text, size = CORE[0]
        body.insert(len(body) - 1, text.format(n=n))
        count, n = count + size, n + 1
    return ("வலைதளம் அளவீடு (\n    தலைமை (\n        இணைய_தலைப்பு: \"அளவீடு\"\n    )\n    குமரி (\n"
            "        நெடுவரிசை(உருளும்பட்டை: மெய், இடைவெளி: 8)\n        (\n" + "".join(body) + "        )\n"
            "    )\n    வரையறை (\n        எண் = 0\n    )\n)\n")


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def png(width=8, height=8):
    """A small opaque PNG for the picture widgets."""
    raw = (b"\x00" + bytes((40, 120, 200, 255)) * width) * height

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def measure(name, kinds):
    with tempfile.TemporaryDirectory(prefix="kela-bench-") as work:
        page = harness.build_page(program(kinds), work, assets={"p.png": png()}, use_cache=False)
        browser = harness.browser()
        browser.open(page)
        time.sleep(1)  # fonts and the first frames
        browser.js("(window.benchFrames = [], window.benchStart = performance.now(), window.benchRecording = true)")
        time.sleep(SECONDS)
        frames, elapsed = browser.js("(window.benchRecording = false, "
                                     "[window.benchFrames, performance.now() - window.benchStart])")
        errors = [line for line in browser.console_lines() if line.level == "SEVERE"]
    fps = 1000.0 * len(frames) / elapsed
    verdict = "meets" if fps >= TARGET_FPS else "misses"
    print("%s: page of %d widgets in a scrolling column, %dx%d, pointer moving, %.1f s: %.1f frames/s (%s the target "
          "of %d), render_frame p95 %.2f ms, median %.2f ms, max %.2f ms" % (
              name, WIDGETS, WINDOW[0], WINDOW[1], elapsed / 1000.0, fps, verdict, TARGET_FPS,
              percentile(frames, 0.95), percentile(frames, 0.5), max(frames)))
    for line in errors[:5]:
        print("  console: " + line)


def main():
    if len(sys.argv) > 1:
        os.environ["KELA_TOOL_DIR"] = os.path.abspath(sys.argv[1])
    harness.VIEWPORT = WINDOW
    harness.CHROMIUM_FLAGS[:] = [f for f in harness.CHROMIUM_FLAGS if not f.startswith("--window-size=")]
    harness.CHROMIUM_FLAGS += ["--disable-gpu", "--window-size=%d,%d" % WINDOW]
    # Once for the session: every page opened afterwards runs it first.
    harness.browser().driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TIMING})
    measure("layouts, texts, buttons and controls", CORE)
    measure("cards, inputs, pictures, bars and list tiles", MORE)


if __name__ == "__main__":
    main()
