"""The runtime of web programs in the browser: the entry point, the text
layer, the bridges that page scripts call, keys and paste, the frame's end
with its overlays, notification bar and input sweep.

Each page is a generated program with test hooks appended
(fixtures/prelude_hooks.cpp): they stop the frame loop, run single frames and
read the program's state, so frame-by-frame behaviour is checked exactly."""
import os, struct, sys, zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness

HOOKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "prelude_hooks.cpp")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

PROGRAM = """வலைதளம் சோதனை (
    தலைமை (
        இணைய_தலைப்பு: "சோதனை"
    )
    குமரி ()
    வரையறை (
        அச்சிடு "தொடக்கம்"
    )
)
"""

SQUARE_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">'
              '<rect width="100" height="100" fill="#00ff00"/></svg>')


def png(width, height, rgba):
    """A PNG of one colour."""
    row = b"\x00" + bytes(rgba) * width
    raw = row * height

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


class WebRuntime(harness.PageTest):

    def open_program(self, assets=None, device_scale=1, source=PROGRAM):
        program = os.path.join(self.workdir, harness.PROGRAM_NAME)
        with open(program, "w", encoding="utf-8") as f:
            f.write(source)
        unit_path = os.path.join(self.workdir, "unit.cpp")
        unit = harness.emit_unit(program, unit_path, self.workdir)
        with open(HOOKS, encoding="utf-8") as f:
            hooks = f.read()
        page = self.build_cpp_page(unit + "\n" + hooks, assets=assets)
        self.browser.open(page, device_scale=device_scale)
        self.browser.wait_frames(2)

    def call(self, name, result, types, *args):
        return self.browser.js("Module.ccall(arguments[0], arguments[1], arguments[2], arguments[3])",
                               name, result, list(types), list(args))

    def var(self, name):
        return self.call("hook_var", "string", ["string"], name)

    def frame(self, n=1):
        # The frames of one step run in one script, back to back, so a slow
        # machine does not stretch the time that passes between them.
        self.browser.driver.execute_script(
            "for (let i = 0; i < arguments[0]; ++i) Module.ccall('hook_frame', null, [], []);", n)

    def paused(self):
        self.call("hook_pause", None, [])
        self.browser.wait_frames(2)

    def texts(self):
        return [str(line) for line in self.browser.console_history]

    # ------------------------------------------------------------ entry point

    def test_a_page_naming_no_font_logs_its_output_and_nothing_about_fonts(self):
        self.open_program()
        self.browser.wait_console("தொடக்கம்")
        self.browser.wait_frames(10)
        self.browser.console_lines()
        self.assertFalse(any("எழுத்துரு" in t for t in self.texts()), self.texts())
        # The set-up's Tamil face is on this machine: the web font is not asked for.
        self.assertFalse([l for l in self.browser.console_history if "fonts.googleapis" in l], self.texts())
        asked = self.browser.js("performance.getEntriesByType('resource').map(e => e.name)")
        self.assertFalse([name for name in asked if "fonts.googleapis" in name], asked)

    def test_no_warnings_when_the_fonts_are_there(self):
        with open(FONT, "rb") as f:
            font = f.read()
        self.open_program(assets={"font/Coiny-Regular.ttf": font, "font/Tamil-Regular.ttf": font})
        self.browser.wait_console("தொடக்கம்")
        self.browser.wait_frames(3)
        self.browser.console_lines()
        self.assertFalse(any("எச்சரிக்கை" in t for t in self.texts()), self.texts())

    def test_canvases_and_layers(self):
        for scale in (1, 2):
            with self.subTest(device_scale=scale):
                self.open_program(device_scale=scale)
                b = self.browser
                self.assertEqual(b.js("document.body.firstElementChild.id"), "canvas")
                self.assertEqual(b.js("document.querySelectorAll('#textCanvas').length"), 1)
                self.assertEqual(b.js("getComputedStyle(document.getElementById('textCanvas')).zIndex"), "1000")
                self.assertEqual(b.js("document.getElementById('textCanvas').style.pointerEvents"), "none")
                self.assertEqual(b.js("window.devicePixelRatio"), scale)
                layer = b.js("(function(){var c = document.getElementById('textCanvas');"
                             "var r = c.getBoundingClientRect(); return [c.width, c.height, r.width, r.height];})()")
                self.assertEqual(layer, [1024 * scale, 768 * scale, 1024, 768])
                # The drawing canvas comes right after the WebGL one, under the
                # inputs and the text layer, and lets the pointer through.
                drawing = b.js("(function(){var c = document.getElementById('canvas').nextElementSibling;"
                               "var s = getComputedStyle(c); return [c.tagName, s.pointerEvents, parseInt(s.zIndex),"
                               " c.width, c.height];})()")
                self.assertEqual(drawing[0], "CANVAS")
                self.assertEqual(drawing[1], "none")
                self.assertLess(drawing[2], 100)
                self.assertEqual(drawing[3:], [1024 * scale, 768 * scale])

    def test_pointer_and_wheel_globals(self):
        self.open_program()
        self.paused()
        b = self.browser
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(b.driver)
        actions.pointer_action.move_to_location(100, 50)
        actions.pointer_action.click()
        actions.perform()
        self.assertEqual(b.js("[window.mouseX, window.mouseY, window.mouseClicked, window.mouseDownState]"),
                         [100, 50, 1, 0])
        prevented = b.js("(function(){var e = new WheelEvent('wheel', {deltaY: 30, deltaX: -4, cancelable: true});"
                         "window.dispatchEvent(e); return e.defaultPrevented;})()")
        self.assertTrue(prevented)
        self.assertEqual(b.js("[window.wheelDelta, window.wheelDeltaX]"), [30, -4])
        # A frame takes the click once.
        self.frame()
        self.assertEqual(b.js("window.mouseClicked"), 0)

    # ------------------------------------------------------------ bridges

    def test_input_and_paste_bridges(self):
        self.open_program()
        self.call("set_input_value", None, ["string", "string"], "பெயர்", "தமிழ்")
        self.assertEqual(self.call("hook_input", "string", ["string"], "பெயர்"), "தமிழ்")
        self.call("hook_set_input_error", None, ["string", "string"], "பெயர்", "தவறு")
        self.call("clear_input_error", None, ["string"], "பெயர்")
        self.assertEqual(self.call("hook_input_error", "string", ["string"], "பெயர்"), "")
        # Pasted text goes to the focused canvas input, and nowhere without one.
        self.call("on_paste_text", None, ["string"], "x")
        self.assertEqual(self.call("hook_input", "string", ["string"], "x"), "")
        self.call("hook_focus", None, ["string"], "பெயர்")
        self.call("on_paste_text", None, ["string"], "நாடு")
        self.assertEqual(self.call("hook_input", "string", ["string"], "பெயர்"), "தமிழ்நாடு")

    def test_database_read_bridge(self):
        self.open_program()
        # An add without its clear still lands in a fresh snapshot.
        self.call("rtdb_add_temp_str", None, ["string", "string"], "முன்", "x")
        first = self.call("hook_register_read", "number", ["string", "number"], "ஒன்று", 0)
        second = self.call("hook_register_read", "number", ["string", "number"], "இரண்டு", 0)
        self.assertEqual(second, first + 1)
        self.call("rtdb_clear_temp", None, [])
        self.call("rtdb_add_temp_str", None, ["string", "string"], "பெயர்", "அ")
        self.call("rtdb_add_temp_num", None, ["string", "number"], "வயது", 30)
        self.call("rtdb_add_temp_bool", None, ["string", "number"], "உண்மை", 1)
        self.call("rtdb_execute_callback", None, ["number"], second)
        got = self.var("இரண்டு")
        for part in ("பெயர்", "அ", "வயது", "30", "உண்மை"):
            self.assertIn(part, got)
        self.assertNotIn("முன்", got)
        self.assertEqual(self.var("ஒன்று"), "<none>")
        # Answers come in any order; each body sees its own snapshot.
        self.call("rtdb_clear_temp", None, [])
        self.call("rtdb_execute_callback", None, ["number"], first)
        self.assertEqual(self.call("hook_pending_reads", "number", []), 0)
        self.assertNotIn("பெயர்", self.var("ஒன்று"))
        # An id that is not registered changes nothing, தரவு included.
        before = self.var("தரவு")
        self.call("rtdb_add_temp_str", None, ["string", "string"], "புதிது", "y")
        self.call("rtdb_execute_callback", None, ["number"], 999)
        self.assertEqual(self.var("தரவு"), before)
        # A body that throws does not throw into the script that answered.
        failing = self.call("hook_register_read", "number", ["string", "number"], "மூன்று", 1)
        self.call("rtdb_execute_callback", None, ["number"], failing)
        self.assertEqual(self.call("hook_pending_reads", "number", []), 0)
        self.browser.wait_console("வாசிப்பு உடலில் பிழை")

    def test_scroll_function_under_its_tamil_name(self):
        self.open_program()
        self.browser.js("Module['நகர்த்து']('அட்டை7')")
        self.assertEqual(self.call("hook_scroll_target", "string", []), "அட்டை7")

    def test_paste_listener_leaves_html_inputs_alone(self):
        self.open_program()
        self.call("hook_focus", None, ["string"], "கள")
        paste = ("(function(target){var d = new DataTransfer(); d.setData('text/plain', arguments[1]);"
                 "var e = new ClipboardEvent('paste', {clipboardData: d, cancelable: true, bubbles: true});"
                 "target.dispatchEvent(e); return e.defaultPrevented;})")
        self.assertTrue(self.browser.js(paste + "(document.body, arguments[0])", "அம்மா"))
        self.assertEqual(self.call("hook_input", "string", ["string"], "கள"), "அம்மா")
        self.browser.js("(function(){var i = document.createElement('input'); i.id = 'html';"
                        "document.body.appendChild(i); i.focus();})()")
        self.assertFalse(self.browser.js(paste + "(document.getElementById('html'), arguments[0])", "x"))
        self.assertEqual(self.call("hook_input", "string", ["string"], "கள"), "அம்மா")
        # The input keeps focus, but a paste aimed at the page is the canvas input's.
        self.assertEqual(self.browser.js("document.activeElement.id"), "html")
        self.assertTrue(self.browser.js(paste + "(document.body, arguments[0])", "ஆ"))
        self.assertEqual(self.call("hook_input", "string", ["string"], "கள"), "அம்மாஆ")

    def test_typing(self):
        self.open_program()
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        b = self.browser
        self.call("hook_focus", None, ["string"], "கள")
        ActionChains(b.driver).send_keys("தமி").perform()
        self.assertEqual(self.call("hook_input", "string", ["string"], "கள"), "தமி")
        ActionChains(b.driver).send_keys(Keys.BACKSPACE).perform()
        self.assertEqual(self.call("hook_input", "string", ["string"], "கள"), "தம")
        # An HTML input keeps its keys, Backspace included.
        b.js("(function(){var i = document.createElement('input'); i.id = 'html';"
             "i.style.position = 'absolute'; i.style.zIndex = '100'; document.body.appendChild(i); i.focus();})()")
        ActionChains(b.driver).send_keys("ab").send_keys(Keys.BACKSPACE).send_keys("c").perform()
        self.assertEqual(b.js("document.getElementById('html').value"), "ac")
        self.assertEqual(self.call("hook_input", "string", ["string"], "கள"), "தம")

    # ------------------------------------------------------------ frame end

    def test_overlays_queued_while_overlays_run(self):
        self.open_program()
        self.paused()
        self.call("hook_queue_overlays", None, ["number", "number"], 3, 0)
        self.frame()
        self.assertEqual(self.call("hook_overlay_runs", "number", []), 3)
        self.assertEqual(self.call("hook_overlays_left", "number", []), 0)
        self.call("hook_queue_overlays", None, ["number", "number"], 0, 1)
        self.frame()
        self.assertEqual(self.call("hook_overlay_runs", "number", []), 10000)
        self.assertEqual(self.call("hook_overlays_left", "number", []), 0)
        self.frame()
        self.assertEqual(self.call("hook_overlay_runs", "number", []), 10000)

    def test_input_sweep(self):
        self.open_program()
        self.paused()
        b = self.browser
        b.js("(function(){var i = document.createElement('input'); i.id = 'f'; i.className = 'ulvex-input';"
             "i.dataset.touched = '1'; document.body.appendChild(i);})()")
        self.frame()
        self.assertEqual(b.js("[document.getElementById('f').dataset.touched, document.getElementById('f').style.display]"),
                         ["0", ""])
        self.frame()
        self.assertEqual(b.js("document.getElementById('f').style.display"), "none")

    def bar_row(self, y):
        """The left and right ends of the bar's colour on row y (below its
        rounded corners, above its text)."""
        shot = self.browser.screenshot_rgba(0, y, self.browser.js("window.innerWidth"), 1)
        near = lambda p: all(abs(a - b) <= 3 for a, b in zip(p[:3], (200, 50, 50)))
        xs = [x for x in range(shot.width) if near(shot.pixel(x, 0))]
        return (xs[0], xs[-1] + 1) if xs else None

    def test_snackbar_phases_and_geometry(self):
        self.open_program()
        self.paused()
        # The bar stays 2500 ms by the page's clock: held, a loaded machine's
        # slow frames and screenshots do not send it away early.
        self.browser.hold_clock()
        b = self.browser
        b.js("(function(){window.filled = []; var f = CanvasRenderingContext2D.prototype.fillText;"
             "CanvasRenderingContext2D.prototype.fillText = function(t, x, y) {"
             " window.filled.push([t, x, y]); return f.apply(this, arguments); };})()")
        now = self.call("hook_now", "number", [])
        self.call("hook_show_snack_bar", None, ["string", "number"], "வணக்கம்", 200)
        self.frame()
        self.assertEqual(self.call("hook_snack_bar_y", "number", []), -65)
        self.frame(40)
        self.assertAlmostEqual(self.call("hook_snack_bar_y", "number", []), 40, places=2)
        self.assertEqual(self.bar_row(55), (362, 662))
        text, x, y = b.js("window.filled[window.filled.length - 1]")
        self.assertEqual((text, x), ("வணக்கம்", 512))
        self.assertAlmostEqual(y, 58, places=2)
        # A long text on a narrow window: 40 pixels short of the window.
        b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                 {"width": 600, "height": 768, "deviceScaleFactor": 1, "mobile": False})
        self.call("hook_snack_bar_message", None, ["string"], "நீண்ட செய்தி " * 30)
        self.frame(2)
        self.assertEqual(self.bar_row(55), (20, 580))
        # After 2500 ms the bar leaves; once above -90 it is done.
        self.call("hook_snack_bar_shown_at", None, ["number"], now - 3000)
        frames = 0
        while self.call("hook_snack_bar_active", "number", []) and frames < 30:
            self.frame()
            frames += 1
        self.assertEqual(frames, 10)
        self.assertLess(self.call("hook_snack_bar_y", "number", []), -90)

    # ------------------------------------------------------------ helpers

    def test_update_progress(self):
        self.open_program()
        cases = [
            ("auto at the very top starts", ("auto", 0, 0, 720, 0, 1), 1.0),
            ("auto above the page does not", ("தானாக", 0, -1, 720, 0, 1), 0.0),
            ("auto near the bottom does not", ("auto", 0, 680, 720, 0, 1), 0.0),
            ("a second of frames", ("hover", 1, 500, 720, 1000, 60), 1.0),
            ("half of it", ("hover", 1, 500, 720, 1000, 30), 0.5),
            ("inactive stays at zero", ("hover", 0, 500, 720, 1000, 10), 0.0),
        ]
        for name, args, expected in cases:
            with self.subTest(name):
                got = self.call("hook_progress", "number",
                                ["string", "number", "number", "number", "number", "number"], *args)
                self.assertAlmostEqual(got, expected, places=4)

    def test_svg_images(self):
        assets = {"square.svg": SQUARE_SVG,
                  "flat.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="0" height="10"></svg>',
                  "text.svg": "no picture here"}
        self.open_program(assets=assets)
        cases = [
            ("a picture", ("assets/square.svg", 40, 40), True),
            ("too narrow", ("assets/square.svg", 0.5, 40), False),
            ("no height", ("assets/square.svg", 40, 0), False),
            ("a huge raster", ("assets/square.svg", 100000, 100000), False),
            ("a picture without size", ("assets/flat.svg", 40, 40), False),
            ("not a picture", ("assets/text.svg", 40, 40), False),
            ("missing", ("assets/none.svg", 40, 40), False),
        ]
        for name, args, ok in cases:
            with self.subTest(name):
                handle = self.call("hook_svg", "number", ["string", "number", "number"], *args)
                if ok:
                    self.assertGreater(handle, 0)
                else:
                    self.assertEqual(handle, -1)

    def test_pixels_of_shapes_pictures_and_text(self):
        self.open_program(assets={"square.svg": SQUARE_SVG, "blue.png": png(4, 4, (0, 0, 255, 255))})
        self.paused()
        b = self.browser
        deadline = 100
        while deadline and b.pixel(500, 70)[:3] != (0, 0, 255):
            self.call("hook_scene_frame", None, [])
            b.wait_frames(1)
            deadline -= 1
        self.assertColour(b.pixel(500, 70)[:3], (0, 0, 255))
        self.assertColour(b.pixel(350, 70)[:3], (0, 255, 0))
        self.assertColour(b.pixel(200, 110)[:3], (255, 0, 0))
        # The text layer lies over the shapes: black glyphs on the red box.
        shot = b.screenshot_rgba(30, 40, 180, 50)
        dark = sum(1 for y in range(shot.height) for x in range(shot.width) if sum(shot.pixel(x, y)[:3]) < 150)
        self.assertGreater(dark, 100)


if __name__ == "__main__":
    harness.main()
