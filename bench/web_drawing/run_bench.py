"""Frame time of the web drawing layer in headless Chromium: builds
drawing_bench.cpp with em++ against the tool folder's drawing object, opens it
with the GPU off (WebGL still works; the 2D canvas then runs at the display's
60 frames a second) and prints what the page measured.

usage: /usr/bin/python3 bench/web_drawing/run_bench.py [TOOL_DIR]"""
import json, os, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
import harness  # noqa: E402

TARGET_FRAME_MS = 1000.0 / 60.0


def main():
    if len(sys.argv) > 1:
        os.environ["KELA_TOOL_DIR"] = os.path.abspath(sys.argv[1])
    harness.CHROMIUM_FLAGS.append("--disable-gpu")
    with open(os.path.join(HERE, "drawing_bench.cpp"), encoding="utf-8") as f:
        unit = f.read()
    with tempfile.TemporaryDirectory(prefix="kela-bench-") as work:
        page = harness.build_cpp_page(unit, work, use_cache=False)
        browser = harness.browser()
        for scale in (1, 2):
            browser.open(page, device_scale=scale)
            result = browser.wait_for("window.Module && Module.drawingBench", timeout=120)
            verdict = "holds 60 frames/s" if result["frameMs"] <= TARGET_FRAME_MS * 1.05 else "below 60 frames/s"
            print("drawing layer, %d shadowed rounded boxes with labels, device pixel ratio %d: "
                  "frame %.1f ms, drawing %.1f ms (%s)" % (
                      result["boxes"], scale, result["frameMs"], result["drawMs"], verdict))
            print("  " + json.dumps(result))


if __name__ == "__main__":
    main()
