"""Images, circle avatars, list tiles and snack bars in the browser.

Picture files are made here (a PNG of two colours, an SVG, a one-pixel GIF).
Frames are run one at a time through the hooks of test_widgets; decodes are
counted by a spy on createImageBitmap, the drawing layer's only decoder, set
before the page's scripts run."""
import math, os, struct, sys, time, zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets as base

RED, BLUE, GREEN = (255, 0, 0), (0, 0, 255), (0, 255, 0)
PAGE = (245, 245, 245)

DECODE_SPY = """
window.decodes = 0;
const decode = window.createImageBitmap;
window.createImageBitmap = function() { window.decodes += 1; return decode.apply(this, arguments); };
"""

TEXT_SPY = """
window.drawnTexts = [];
if (!window.pictureSpy) {
    window.pictureSpy = true;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function(text, x, y) {
        window.drawnTexts.push({text: String(text), x: x, y: y, font: this.font, colour: String(this.fillStyle)});
        return fill.apply(this, arguments);
    };
}
return true;
"""


def png(width, height, colour_at):
    """An RGB PNG whose pixel (x, y) is colour_at(x, y)."""
    rows = b"".join(b"\0" + b"".join(bytes(colour_at(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


# Left half red, right half blue.
HALVES_PNG = png(2, 2, lambda x, y: RED if x == 0 else BLUE)
# 100 × 50 of red: drawn at a box it keeps its aspect, from the top-left.
WIDE_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">'
            '<rect x="0" y="0" width="100" height="50" fill="#ff0000"/></svg>')
# One red pixel.
RED_GIF = (b"GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
           b",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;")
PICTURES = {"p.png": HALVES_PNG, "w.svg": WIDE_SVG, "g.gif": RED_GIF}


class PictureWidgets(base.SteppedPage):

    def open_program(self, body, logic=""):
        program = os.path.join(self.workdir, harness.PROGRAM_NAME)
        with open(program, "w", encoding="utf-8") as f:
            f.write(base.app(body, logic))
        unit = harness.emit_unit(program, os.path.join(self.workdir, "unit.cpp"), self.workdir)
        page = self.build_cpp_page(unit + base.HOOKS, assets=PICTURES)
        driver = self.browser.driver
        spy = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": DECODE_SPY})
        try:
            self.browser.open(page)
        finally:
            driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": spy["identifier"]})
        self.browser.wait_frames(2)
        self.call("hook_pause")
        driver.execute_script(TEXT_SPY)
        self.pointer(-1, -1)

    def frame(self):
        """Runs one frame; the texts it drew, by text."""
        self.browser.js("(window.drawnTexts = [], true)")
        self.call("hook_frame")
        return {t["text"]: t for t in self.browser.js("window.drawnTexts")}

    def frames(self, n):
        """Runs n frames at once (the snack bar moves by the clock); the texts
        of the last, by text."""
        texts = self.browser.js("(() => { for (let i = 0; i < arguments[0]; i++) { window.drawnTexts = []; "
                                "Module.ccall('hook_frame', 'number', [], []); } return window.drawnTexts; })()", n)
        return {t["text"]: t for t in texts}

    def frames_until(self, check, limit=100):
        """Runs frames (decoding is asynchronous) until check() holds."""
        for _ in range(limit):
            self.frame()
            if check():
                return
            time.sleep(0.02)
        self.fail("the page never reached the state")

    def near(self, actual, expected, tolerance=2):
        return all(abs(a - e) <= tolerance for a, e in zip(actual[:3], expected))

    def program_lines(self):
        """Console lines of the page's own scripts and program (not the
        network's own report of a missing address)."""
        return [str(l) for l in self.browser.console_lines() if l.source != "network"]

    # ------------------------------------------------------------ image

    def test_png_fills_its_box_stretched_and_each_widget_decodes_its_file_once(self):
        self.open_program('        நெடுவரிசை(\n            படம்(பாதை: "assets/p.png", அகலம்: 100, உயரம்: 60)\n'
                          '            படம்(பாதை: "assets/p.png", அகலம்: 40, உயரம்: 40, வளைவு: 12)\n        )')
        self.frames_until(lambda: self.near(self.browser.pixel(25, 30), RED))
        for _ in range(5):
            self.frame()
        shot = self.browser.screenshot_rgba(0, 0, 120, 110)
        cases = [((2, 2), RED), ((48, 58), RED), ((52, 2), BLUE), ((97, 58), BLUE), ((103, 30), PAGE),
                 ((50, 63), PAGE), ((10, 80), RED), ((30, 80), BLUE), ((0, 60), PAGE)]
        for (x, y), colour in cases:
            self.assertColour(shot.pixel(x, y)[:3], colour)
        self.assertEqual(self.browser.js("window.decodes"), 2)

    def test_svg_is_drawn_at_its_box_aspect_kept_from_the_top_left(self):
        self.open_program('        நெடுவரிசை(\n            படம்(பாதை: "assets/w.svg", அகலம்: 200, உயரம்: 200)\n'
                          '            படம்(பாதை: "assets/w.svg", அகலம்: 200, உயரம்: 50)\n        )')
        self.frames_until(lambda: self.near(self.browser.pixel(100, 50), RED))
        shot = self.browser.screenshot_rgba(0, 0, 220, 260)
        # Tall box: 200 × 100 of red on top. Wide box: 100 × 50 at its left.
        cases = [((5, 5), RED), ((195, 95), RED), ((100, 105), PAGE), ((100, 190), PAGE),
                 ((5, 205), RED), ((95, 245), RED), ((105, 225), PAGE), ((190, 225), PAGE)]
        for (x, y), colour in cases:
            self.assertColour(shot.pixel(x, y)[:3], colour)

    def test_gif_is_an_element_that_restarts_from_a_fresh_address_near_the_pointer(self):
        self.open_program('        நெடுவரிசை(\n            இவெ(உயரம்: 20)\n'
                          '            படம்(பாதை: "assets/g.gif", அகலம்: 80, உயரம்: 40, வளைவு: 6)\n        )')
        self.frame()
        gif = "document.querySelector('img.ulvex-input')"
        facts = self.browser.js("(() => { const g = %s; return [document.querySelectorAll('img').length, g.id, "
                                "g.style.left, g.style.top, g.style.width, g.style.height, g.style.borderRadius, "
                                "g.style.display, g.src.slice(0, 5)]; })()" % gif)
        self.assertEqual(facts[0], 1)
        self.assertRegex(facts[1], r"^gif_\d+$")
        self.assertEqual(facts[2:], ["0px", "20px", "80px", "40px", "6px", "block", "blob:"])
        self.browser.wait_for(gif + ".complete && %s.naturalWidth === 1" % gif)
        plain = self.browser.js(gif + ".src")
        steps = [((-1, -1), "same"), ((85, 25), "fresh"), ((87, 30), "kept"), ((200, 200), "plain"),
                 ((5, 55), "fresh")]
        seen = [plain]
        for point, expected in steps:
            before = self.browser.js(gif + ".src")
            self.pointer(*point)
            self.frame()
            now = self.browser.js(gif + ".src")
            if expected in ("same", "kept"):
                self.assertEqual(now, before, point)
            elif expected == "plain":
                self.assertEqual(now, plain, point)
            else:
                self.assertTrue(now.startswith("blob:") and "?" not in now and now not in seen, (point, now, seen))
                seen.append(now)
                # The fresh address loads: the picture starts again.
                self.browser.wait_for(gif + ".complete && %s.naturalWidth === 1" % gif)

    def test_missing_pictures_draw_nothing_and_say_nothing(self):
        self.open_program('        நெடுவரிசை(\n            படம்(பாதை: "assets/none.png", அகலம்: 60, உயரம்: 60)\n'
                          '            படம்(பாதை: "assets/none.svg", அகலம்: 60, உயரம்: 60)\n'
                          '            படம்(பாதை: "assets/none.gif", அகலம்: 60, உயரம்: 60)\n        )')
        self.browser.console_lines()
        for _ in range(10):
            self.frame()
            time.sleep(0.02)
        shot = self.browser.screenshot_rgba(0, 0, 80, 200)
        for x, y in [(5, 5), (30, 30), (30, 90), (30, 150), (55, 175)]:
            self.assertColour(shot.pixel(x, y)[:3], PAGE)
        self.assertEqual(self.browser.js("window.decodes"), 0)
        self.browser.wait_for("document.querySelector('img.ulvex-input').style.visibility === 'hidden'")
        self.assertEqual(self.program_lines(), [])

    # ------------------------------------------------------------ avatar

    def test_avatar_initials_are_centred_on_a_coloured_disc(self):
        self.open_program('        நெடுவரிசை(\n            இவெ(உயரம்: 10)\n'
                          '            வட்டபடம்(அகலம்: 80, பின்னணி: நிறம்.சிவப்பு, கரை_அளவு: 4, கரை_நிறம்: "#00FF00", '
                          'உரை("அஆ"))\n        )')
        drawn = self.frame()["அஆ"]
        # Centre (40, 50), radius 40: the text's top half its size above it.
        self.assertEqual((drawn["x"], drawn["y"]), (40, 30))
        self.assertIn("40px", drawn["font"])
        self.assertEqual(drawn["colour"], "#ffffff")
        shot = self.browser.screenshot_rgba(0, 0, 100, 100)
        # The disc below the initials, whose width depends on the font.
        self.assertColour(shot.pixel(20, 80)[:3], RED)
        self.assertColour(shot.pixel(40, 88)[:3], RED)
        self.assertColour(shot.pixel(40, 92)[:3], GREEN)  # the ring, outside the disc
        self.assertColour(shot.pixel(2, 12)[:3], PAGE)

    # ------------------------------------------------------------ list tile

    def test_list_tile_places_its_slots_darkens_and_runs_its_handler_once_per_click(self):
        self.open_program('        நெடுவரிசை(\n'
                          '            பட்டியல்_உருப்படி(பின்னணி: "#6496C8", முன்னணி: வட்டபடம்(உரை("க")), '
                          'தலைப்பு: உரை("தலை"), துணைத்_தலைப்பு: உரை("துணை"), அழுத்தினால்: எண் = எண் கூட்டு 1)\n'
                          '            உரை(எண்)\n        )')
        texts = self.frame()
        # The title's and the subtitle's lines, 4 apart, together in the
        # middle of the tile at (0, 0), 200 wide, 72 high or as tall as
        # they are with 12 above and below.
        above, below = base.line_reach(self.browser, texts["தலை"]["font"])
        line = above + below
        tile = max(72, 2 * line + 4 + 24)
        self.assertEqual(texts["தலை"]["x"], 76)
        self.assertAlmostEqual(texts["தலை"]["y"] - above, (tile - (2 * line + 4)) / 2, delta=0.01)
        self.assertEqual(texts["துணை"]["x"], 76)
        self.assertAlmostEqual(texts["துணை"]["y"] - above, (tile - (2 * line + 4)) / 2 + line + 4, delta=0.01)
        # The avatar, 48 across, in the tile's middle.
        self.assertEqual((texts["க"]["x"], texts["க"]["y"]), (16 + 24, math.floor((tile - 48) / 2) + 24 - 12))
        self.assertColour(self.browser.pixel(150, 5)[:3], (100, 150, 200))
        self.pointer(150, 5)
        self.frame()
        self.assertColour(self.browser.pixel(150, 5)[:3], (90, 140, 190))
        self.assertEqual(self.browser.js("document.body.style.cursor"), "pointer")
        self.pointer(150, 5, click=True)
        for _ in range(3):
            texts = self.frame()
        self.assertIn("1", texts)
        self.pointer(199, 71, click=True)
        self.frame()
        self.pointer(201, 71, click=True)
        self.assertIn("2", self.frame())

    # ------------------------------------------------------------ snack bar

    def test_snack_bar_of_a_handler_slides_in_with_its_message_and_colour_and_leaves_after_2_5_s(self):
        self.open_program('        நெடுவரிசை(\n'
                          '            பொத்தான்("காட்டு", அழுத்தினால்: அறிவிப்பு_பட்டை(செய்தி: எண், பின்னணி: "#FF0000"))\n'
                          '            பொத்தான்("தொகுதி", அழுத்தினால்(\n                அச்சிடு("x")\n'
                          '                அறிவிப்பு_பட்டை()\n            ))\n'
                          '            உரை(sb_msg)\n            உரை(active_sb)\n        )',
                          # Names the bar once kept its state under: the program's own.
                          '        sb_msg = "என் செய்தி"\n        active_sb = 5\n')
        # The page's clock stands still but where the test moves it: a loaded
        # machine may take seconds between two steps.
        self.browser.hold_clock()
        self.call("hook_set_integer", "எண்", 7)
        self.pointer(10, 10, click=True)
        self.frame()
        self.pointer(-1, -1)
        self.call("hook_set_integer", "எண்", 8)  # read when the bar was made, at the click
        texts = self.frames(30)
        self.assertIn("7", texts)
        self.assertEqual(texts["7"]["colour"], "#ffffff")
        self.assertIn("என் செய்தி", texts)
        self.assertIn("5", texts)
        width = self.browser.js("window.innerWidth")
        self.assertColour(self.browser.pixel(width // 2 - 140, 45)[:3], RED)
        self.browser.advance_clock(2000)
        self.assertIn("7", self.frame())
        self.browser.advance_clock(700)
        texts = self.frames(30)
        self.assertNotIn("7", texts)
        self.assertColour(self.browser.pixel(width // 2 - 140, 45)[:3], PAGE)

        # Written as a statement of a handler block, it shows when it runs.
        self.pointer(10, 50, click=True)
        self.frame()
        self.pointer(-1, -1)
        texts = self.frames(30)
        self.assertIn("இப்போது இல்லை நீ பிறகு சேர்த்துக்கலாம் ", texts)
        self.assertColour(self.browser.pixel(width // 2 - 140, 45)[:3], (51, 51, 51))


class PicturePreloads(harness.PageTest):
    """The tool's own export carries every picture these widgets name."""

    def test_pictures_of_slots_messages_svg_and_capital_endings_reach_the_file_system(self):
        body = ('        நெடுவரிசை(\n'
                '            பட்டியல்_உருப்படி(முன்னணி: வட்டபடம்(படம்(பாதை: "lead.png")), தலைப்பு: படம்(பாதை: "t.svg"))\n'
                '            பொத்தான்("ச", அழுத்தினால்: அறிவிப்பு_பட்டை(செய்தி: படம்(பாதை: "bar.png")))\n'
                '            படம்(பாதை: "MOVE.GIF")\n        )')
        files = {"lead.png": HALVES_PNG, "t.svg": WIDE_SVG, "bar.png": HALVES_PNG, "MOVE.GIF": RED_GIF}
        page = self.build_page(base.app(body), extra_files=files)
        self.browser.open(page)
        self.browser.wait_frames(3)
        for name in files:
            self.assertTrue(self.browser.js("FS.analyzePath(arguments[0]).exists", name), name)
        gif = "document.querySelector('img.ulvex-input')"
        self.browser.wait_for(gif + " && %s.src.startsWith('blob:') && %s.complete && %s.naturalWidth === 1" %
                              (gif, gif, gif))


if __name__ == "__main__":
    harness.main()
