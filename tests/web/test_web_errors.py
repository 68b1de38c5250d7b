"""Run-time errors of web programs in the browser: an error that nothing
catches, in the definition section or in every frame, shows on the browser
console the error box a console program prints, and the page goes on
drawing. An error met in every frame shows its box once, then at most one
line a second that counts its repeats.

Programs are built with the tool's own export; the page's clock is held, so
what happens in a second of the page is decided by the test, not by the
machine's speed."""
import os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import large_pages

BOX_TITLE = "பொருள் பிழை (இயக்கநேரம்)"
REPEATS = re.compile(r"🔁 \[ (கெல-\d+) \] வரி (\d+): இதே பிழை மீண்டும் வருகிறது \((\d+) முறை\)")
ORANGE = (255, 128, 0)


def app(body, logic):
    """A program whose page is orange; `logic` is the definition section."""
    return ("வலைதளம் சோதனை (\n    தலைமை (\n        பின்னணி: \"#FF8000\"\n    )\n    குமரி (\n" + body +
            "\n    )\n    வரையறை (\n" + logic + "    )\n)\n")


class WebErrors(harness.PageTest):

    def texts(self):
        self.browser.console_lines()
        return [str(line) for line in self.browser.console_history]

    def boxes(self):
        return [t for t in self.texts() if BOX_TITLE in t]

    def repeats(self):
        return [REPEATS.search(t).groups() for t in self.texts() if REPEATS.search(t)]

    def assertNoRuntimeExit(self):
        texts = self.texts()
        for bad in ("EXIT_RUNTIME", "unhandledrejection", "Aborted"):
            self.assertFalse(any(bad in t for t in texts), "%s in:\n%s" % (bad, "\n".join(texts)))

    def test_error_in_the_definition_section_shows_its_box_and_the_page_runs(self):
        # Line 10 divides by zero; line 11 is never run.
        source = app('        உரை("பக்கம்")', "        சுழி = 0\n        எண் = 7 வகு சுழி\n        பின் = 1\n")
        self.browser.open(self.build_page(source))
        self.browser.wait_console(BOX_TITLE)
        self.browser.wait_frames(5)
        texts = self.texts()
        self.assertEqual(len(self.boxes()), 1, texts)
        self.assertTrue(any("[ " in t and "கெல-301" in t and BOX_TITLE in t for t in texts), texts)
        self.assertTrue(any(re.search(r"இடம்.*: வரி 10$", t) for t in texts), texts)
        # The page has no source file, yet shows the line as written.
        self.assertIn("    10 |          எண் = 7 வகு சுழி", texts)
        self.assertTrue(any("சரி செய்யும் முறை" in t for t in texts), texts)
        self.assertNoRuntimeExit()
        self.assertColour(self.browser.pixel(512, 600)[:3], ORANGE)

    def test_box_on_the_console_has_no_colour_codes_and_shows_control_bytes_as_pictures(self):
        # The failing line holds an escape sequence and a DEL in a text.
        source = app('        உரை("பக்கம்")', '        சுழி = 0\n        எண் = நீளம்("\x1b[31mசிவப்பு\x7f") வகு சுழி\n')
        self.browser.open(self.build_page(source))
        self.browser.wait_console(BOX_TITLE)
        self.browser.wait_frames(3)
        texts = self.texts()
        self.assertEqual(len(self.boxes()), 1, texts)
        for raw in ("\x1b", "\\u001b", "[0m", "[1;31m", "\x7f"):
            self.assertFalse(any(raw in t for t in texts), "%r in:\n%s" % (raw, "\n".join(texts)))
        self.assertIn("  🚨 [ கெல-301 ] :: " + BOX_TITLE, texts)
        self.assertIn('    10 |          எண் = நீளம்("␛[31mசிவப்பு␡") வகு சுழி', texts)
        self.assertNoRuntimeExit()

    def test_error_in_every_frame_shows_one_box_then_a_counted_line_a_second(self):
        source = app("        உரை(பட்டி[5])", "        பட்டி = [1, 2, 3]\n")
        self.browser.open(self.build_page(source))
        self.browser.wait_console(BOX_TITLE)
        self.browser.hold_clock()
        self.browser.wait_frames(2)
        before = len(self.repeats())
        # No time passes on the page's clock: the frames fail, silently.
        self.browser.wait_frames(30)
        self.assertEqual(len(self.repeats()), before)
        counts = []
        for second in range(2):
            self.browser.advance_clock(1000)
            self.browser.wait_frames(30)
            lines = self.repeats()
            self.assertEqual(len(lines), before + second + 1, self.texts())
            code, line, count = lines[-1]
            self.assertEqual((code, line), ("கெல-311", "6"))
            counts.append(int(count))
        # Every frame met the error: at least the 30 frames waited for.
        self.assertGreaterEqual(counts[1] - counts[0], 30)
        self.assertEqual(len(self.boxes()), 1, self.texts())
        self.assertNoRuntimeExit()
        self.assertColour(self.browser.pixel(512, 600)[:3], ORANGE)

    def test_a_frame_that_fails_inside_a_scrolling_view_leaves_no_clip_behind(self):
        body = ('        நெடுவரிசை(இடைவெளி: 0)\n        (\n            உரை("மேலே")\n'
                '            பெட்டி(அகலம்: 100, உயரம்: 200)\n'
                '            நெடுவரிசை(அகலம்: 300, இடைவெளி: 0, உருளும்பட்டை: மெய்)\n            (\n'
                '                உரை(பட்டி[5])\n            )\n        )')
        self.browser.open(self.build_page(app(body, "        பட்டி = [1, 2, 3]\n")))
        self.browser.wait_console(BOX_TITLE)
        self.browser.driver.execute_script(large_pages.SPY)
        # Drawn in every frame, above the view whose text fails.
        self.assertIsNotNone(large_pages.drawn_in_view(self.browser, "மேலே"))

    def test_error_in_a_handler_shows_one_line_naming_the_widget_and_the_handler_runs_again(self):
        source = app('        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                     '            பொத்தான்("ச", அழுத்தினால்(எண் = பட்டி[5]))\n        )', "        பட்டி = [1, 2, 3]\n")
        self.browser.open(self.build_page(source))
        self.browser.wait_frames(3)
        click = ("(window.dispatchEvent(new MouseEvent('mousemove', {clientX: 10, clientY: 18})),"
                 " window.dispatchEvent(new MouseEvent('mousedown', {clientX: 10, clientY: 18})),"
                 " window.dispatchEvent(new MouseEvent('mouseup', {clientX: 10, clientY: 18})), true)")
        self.browser.js(click)
        self.browser.wait_console("பொத்தான் செயல் பிழை")
        self.browser.wait_frames(3)
        lines = [t for t in self.texts() if "பொத்தான் செயல் பிழை" in t]
        self.assertEqual(len(lines), 1, self.texts())
        self.assertIn("பொத்தான் செயல் பிழை: [ கெல-311 ] வரி 8: பட்டியல் எல்லை மீறல்", lines[0])
        # One line in place of the box, as web.md promises.
        self.assertEqual(self.boxes(), [], self.texts())
        # A second click a second later meets the same error at the same
        # line: counted, not told again.
        self.browser.hold_clock()
        self.browser.advance_clock(1000)
        self.browser.wait_frames(3)
        self.browser.js(click)
        self.browser.wait_console("🔁")
        self.assertEqual(self.repeats(), [("கெல-311", "8", "2")])
        self.assertEqual(len([t for t in self.texts() if "பொத்தான் செயல் பிழை" in t]), 1, self.texts())
        self.assertNoRuntimeExit()


if __name__ == "__main__":
    harness.main()
