"""The container in the browser, one frame at a time: its box by pixels, its
children placed inside it, a picture from assets/, its click handler and its
cursor."""
import os, struct, sys, zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets as base

RED = (255, 0, 0)
GREEN = (0, 200, 0)
PAGE = (245, 245, 245)


def solid_png(width, height, rgb):
    """A PNG of one colour, as bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


class ContainerWidget(base.SteppedPage):

    def open_program(self, body, logic="", assets=None):
        program = os.path.join(self.workdir, harness.PROGRAM_NAME)
        with open(program, "w", encoding="utf-8") as f:
            f.write(base.app(body, logic))
        unit = harness.emit_unit(program, os.path.join(self.workdir, "unit.cpp"), self.workdir)
        self.browser.open(self.build_cpp_page(unit + base.HOOKS, assets=assets))
        self.browser.wait_frames(2)
        self.call("hook_pause")
        self.browser.driver.execute_script(base.SPY)
        self.pointer(-1, -1)

    def text_width(self, drawn):
        return self.browser.js("""(() => { const c = document.getElementById('textCanvas').getContext('2d');
            c.save(); c.font = arguments[0]; const w = c.measureText(arguments[1]).width; c.restore(); return w; })()""",
                               drawn["font"], drawn["text"])

    def test_box_colour_size_and_corners_and_children_clipped_to_it(self):
        self.open_program('        பெட்டி(சீரமைப்பு: மேல்_இடது)(பெட்டி_பாணி(அகலம்: ௨௦௦, உயரம்: 120, '
                          'பெட்டிபின்னணி: "#ff0000", வளைவு: ௩௦), '
                          'பெட்டி(பெட்டி_பாணி(அகலம்: 400, உயரம்: 20, பெட்டிபின்னணி: நிறம்.நீலம்)))')
        self.frame()
        shot = self.browser.screenshot_rgba()
        cases = [
            ("inside", (100, 60), RED),
            ("right of the box", (205, 60), PAGE),
            ("below the box", (100, 125), PAGE),
            ("cut corner", (2, 117), PAGE),
            ("beside the cut corner", (40, 117), RED),
            ("child cut at the right edge", (250, 10), PAGE),
            ("child inside", (150, 10), (0, 0, 255)),
        ]
        for name, (x, y), colour in cases:
            with self.subTest(name):
                self.assertColour(shot.pixel(x, y)[:3], colour)

    def test_text_children_placed_by_alignment_with_their_measured_width(self):
        self.open_program('        பெட்டி(சீரமைப்பு: மையம்)(பெட்டி_பாணி(அகலம்: 300, உயரம்: 200), '
                          'உரை("நடுவில் உரை", பாணி(அளவு: 20, தடிமன்: "bold")), '
                          'உரை("மூலை", சீரமைப்பு: கீழ்_வலது))')
        texts = self.frame()
        middle, corner = texts["நடுவில் உரை"], texts["மூலை"]
        self.assertTrue(middle["font"].startswith("bold "), middle["font"])
        self.assertAlmostEqual(middle["x"], (300 - self.text_width(middle)) / 2, delta=0.5)
        # Each text's line, its font's ascent and descent, is what is aligned.
        above, below = base.line_reach(self.browser, middle["font"])
        self.assertAlmostEqual(middle["y"] - above, (200 - above - below) / 2, delta=0.5)
        self.assertAlmostEqual(corner["x"] + self.text_width(corner), 300, delta=0.5)
        above, below = base.line_reach(self.browser, corner["font"])
        self.assertAlmostEqual(corner["y"] + below, 200, delta=0.5)

    def test_picture_from_assets_is_drawn_once_loaded_and_loaded_once(self):
        self.open_program('        பெட்டி(சீரமைப்பு: மேல்_இடது)(பெட்டி_பாணி(அகலம்: 100, உயரம்: 100, '
                          'பெட்டிபின்னணி: "#ff0000", பின்னணிபடம்: "assets/pic.png"))',
                          assets={"pic.png": solid_png(4, 4, GREEN)})
        for _ in range(60):
            self.frame()
            if self.browser.js("Object.values(Module.nvgLayer.images).some(i => i.src)"):
                break
        self.frame()
        self.assertColour(self.browser.screenshot_rgba().pixel(50, 50)[:3], GREEN)
        self.assertEqual(self.browser.js("Object.keys(Module.nvgLayer.images).length"), 1)

    def test_click_runs_the_handler_once_per_click_and_hover_shows_the_pointer(self):
        self.open_program('        பெட்டி(அகலம்: 200, உயரம்: 100, அழுத்தினால்: எண் = எண் கூட்டு 1, உரை(எண்))')
        self.pointer(300, 50, click=True)
        self.frame()
        self.assertEqual(self.browser.js("document.body.style.cursor"), "default")
        self.pointer(150, 50, click=True)
        self.frame()
        self.assertEqual(self.browser.js("document.body.style.cursor"), "pointer")
        self.frame()
        self.assertIn("1", self.frame())
        self.pointer(150, 50, click=True)
        self.frame()
        self.pointer(-1, -1)
        self.assertIn("2", self.frame())
        self.assertEqual(self.browser.js("document.body.style.cursor"), "default")

    def test_hover_colour_swaps_at_once(self):
        self.open_program('        பெட்டி(பெட்டி_பாணி(பெட்டிபின்னணி: "#ff0000", மேம்படுத்தப்பட்ட_நிறம்: "#00c800"))')
        self.frame()
        self.assertColour(self.browser.screenshot_rgba().pixel(50, 50)[:3], RED)
        self.pointer(50, 50)
        self.frame()
        self.assertColour(self.browser.screenshot_rgba().pixel(50, 50)[:3], GREEN)
        self.assertEqual(self.browser.js("document.body.style.cursor"), "pointer")

    def test_hover_animation_runs_with_its_trigger_written_bare(self):
        for word in ("சுட்டி_மேல்", "மவுஸ்_மேலே"):
            with self.subTest(word):
                self.open_program('        பெட்டி(பெட்டி_பாணி(அகலம்: 100, உயரம்: 100, பெட்டிபின்னணி: "#ff0000"), '
                                  'அசைவூட்டம்(நிலைமை: %s, காலம்: 100, இலக்கு: (பின்னணி: "#00c800")))' % word)
                # Seven frames are more than the 100 ms fade (six at 60 a
                # second); away first, as the pointer may have been over
                # the box before the page was paused.
                for x, y, colour in [(300, 300, RED), (50, 50, GREEN), (300, 300, RED)]:
                    self.pointer(x, y)
                    for _ in range(7):
                        self.frame()
                    self.assertColour(self.browser.screenshot_rgba().pixel(50, 50)[:3], colour)
                    if colour == GREEN:
                        self.assertEqual(self.browser.js("document.body.style.cursor"), "pointer")

    def test_failing_handler_is_reported_on_the_console(self):
        self.open_program('        பெட்டி(அழுத்தினால்: எண் = 1 வகு சுழி, உரை("பின்"))', logic="        சுழி = 0\n")
        self.browser.console_lines()
        self.pointer(5, 5, click=True)
        self.assertIn("பின்", self.frame())
        lines = [str(line) for line in self.browser.console_lines()]
        self.assertTrue(any("பெட்டி செயல் பிழை" in line for line in lines), lines)


if __name__ == "__main__":
    harness.main()
