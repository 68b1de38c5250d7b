"""Text, button and column widgets in the browser, one frame at a time.

Each program is built with hooks that stop the frame loop, run one frame and
set program variables; the text layer's fillText is spied on, so where every
text is drawn, in which font, how wide and how opaque, is read exactly."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness

HOOKS = r"""
#include <emscripten.h>
extern "C" {
EMSCRIPTEN_KEEPALIVE void hook_pause() { emscripten_pause_main_loop(); }
EMSCRIPTEN_KEEPALIVE void hook_frame() { render_frame(); }
EMSCRIPTEN_KEEPALIVE void hook_set_integer(const char* name, double value) { global_vars[name] = (long long)value; }
EMSCRIPTEN_KEEPALIVE void hook_set_bool(const char* name, int value) { global_vars[name] = value != 0; }
EMSCRIPTEN_KEEPALIVE int hook_alert_names() { return (int)g_alert_names.size(); }
EMSCRIPTEN_KEEPALIVE void hook_scroll_to(const char* id) { g_scrollToId = id; }
EMSCRIPTEN_KEEPALIVE int hook_scroll_pending() { return g_scrollToId.empty() ? 0 : 1; }
}
"""

SPY = """
window.drawnTexts = [];
if (!window.spyInstalled) {
    window.spyInstalled = true;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function(text, x, y) {
        const m = this.measureText(String(text));
        window.drawnTexts.push({text: String(text), x: x, y: y, font: this.font, align: this.textAlign,
                                alpha: this.globalAlpha, width: m.width,
                                inkTop: y - m.actualBoundingBoxAscent, inkBottom: y + m.actualBoundingBoxDescent});
        return fill.apply(this, arguments);
    };
}
return true;
"""

BLUE = (33, 150, 243)


def line_reach(browser, font):
    """How far the line of `font` reaches above the point a text is drawn at
    (the top of its em box) and below it: the font's ascent and descent."""
    return tuple(browser.js(
        "(function(font) { var c = document.createElement('canvas').getContext('2d'); c.font = font;"
        " c.textBaseline = 'top'; var m = c.measureText(''); return [m.fontBoundingBoxAscent,"
        " m.fontBoundingBoxDescent]; })(arguments[0])", font))


def app(body, logic=""):
    return ("வலைதளம் சோதனை (\n    தலைமை (\n        இணைய_தலைப்பு: \"சோதனை\"\n    )\n    குமரி (\n" + body +
            "\n    )\n    வரையறை (\n        எண் = 0\n" + logic + "    )\n)\n")


class SteppedPage(harness.PageTest):
    """A widget program built with the hooks, its frame loop stopped, run one
    frame at a time with the pointer set by the test."""

    def open_stepped(self, body, logic="", hooks="", **options):
        program = os.path.join(self.workdir, harness.PROGRAM_NAME)
        with open(program, "w", encoding="utf-8") as f:
            f.write(app(body, logic))
        unit = harness.emit_unit(program, os.path.join(self.workdir, "unit.cpp"), self.workdir)
        self.browser.open(self.build_cpp_page(unit + HOOKS + hooks, **options))
        self.browser.wait_frames(2)
        self.call("hook_pause")
        self.browser.driver.execute_script(SPY)
        self.pointer(-1, -1)

    def call(self, name, *args):
        types = ["number" if isinstance(a, (int, float)) else "string" for a in args]
        return self.browser.js("Module.ccall(arguments[0], 'number', arguments[1], arguments[2])",
                               name, types, list(args))

    def frame(self):
        """Runs one frame; the texts it drew, by text."""
        self.browser.js("(window.drawnTexts = [], true)")
        self.call("hook_frame")
        return {t["text"]: t for t in self.browser.js("window.drawnTexts")}

    def pointer(self, x, y, click=False, wheel=0):
        self.browser.js("(window.mouseX = arguments[0], window.mouseY = arguments[1], "
                        "window.mouseClicked = arguments[2], window.wheelDelta = arguments[3], true)",
                        x, y, 1 if click else 0, wheel)


class Widgets(SteppedPage):

    def open_program(self, body, logic=""):
        self.open_stepped(body, logic)

    # ------------------------------------------------------------ frame

    def test_visibility_name_hides_on_false_or_a_non_truth_value(self):
        self.open_program('        உரை("தெரியும்", காட்சி_பெயர்: "கா")')
        cases = [
            ("no variable", None, True),
            ("true", ("hook_set_bool", 1), True),
            ("false", ("hook_set_bool", 0), False),
            ("the integer 1", ("hook_set_integer", 1), False),
        ]
        for name, setter, shown in cases:
            if setter:
                self.call(setter[0], "கா", setter[1])
            self.assertEqual("தெரியும்" in self.frame(), shown, name)
        # Only alerts block the page behind them.
        self.assertEqual(self.call("hook_alert_names"), 0)

    # ------------------------------------------------------------ text

    def test_text_bound_to_a_variable_follows_it(self):
        self.open_program("        உரை(எண்)")
        self.assertIn("0", self.frame())
        self.call("hook_set_integer", "எண்", 42)
        self.assertIn("42", self.frame())

    def test_text_wider_than_the_window_is_shrunk_to_fit_in_its_own_font(self):
        long_text = "அகலமான உரை " * 14
        self.open_program('        உரை("%s", பாணி(அளவு: 20, தடிமன்: "bold"))' % long_text)
        drawn = self.frame()[long_text]
        width = self.browser.js("""(() => { const c = document.getElementById('textCanvas').getContext('2d');
            c.save(); c.font = arguments[0]; const w = c.measureText(arguments[1]).width; c.restore(); return w; })()""",
                                drawn["font"], long_text)
        window_width = self.browser.js("window.innerWidth")
        self.assertTrue(drawn["font"].startswith("bold "), drawn["font"])
        # Font sizes do not scale widths exactly; it must fit, not much smaller.
        self.assertLessEqual(width, window_width - 20 + 1)
        self.assertGreater(width, window_width - 40)

    def test_count_up_ends_on_its_value(self):
        self.open_program('        உரை("மொத்தம் 100 பேர்", அசைவூட்டம்(நிலைமை: "தானாக", காலம்: 100, '
                          'இலக்கு: (மதிப்பு: 100)))')
        first = list(self.frame())
        for _ in range(10):
            texts = self.frame()
        self.assertTrue(first[0].startswith("மொத்தம் ") and first[0].endswith(" பேர்"), first)
        self.assertIn("மொத்தம் 100 பேர்", texts)

    # ------------------------------------------------------------ button

    def test_labels_titles_and_messages_from_values_show_them_each_frame_at_their_drawn_width(self):
        self.open_program('        நெடுவரிசை(\n'
                          '            கிடைவரிசை(பொத்தான்(உரை(அ)), உரை("பின்"))\n'
                          '            கிடைவரிசை(உரைபொத்தான்(உரை(ஆ)), உரை("அடுத்து"))\n'
                          '            தகவல்பட்டை(செய்தி: இ)\n'
                          '            வட்டத்தேர்வு(ஈ)\n'
                          '            தத்தல்(தத்தல்_உருப்படி(உ))\n'
                          '        )',
                          "        அ = 5\n        ஆ = 2\n        இ = 3\n        ஈ = 4\n        உ = 6\n")
        texts = self.frame()
        for shown in ["5", "2", "3", "4", "6"]:
            self.assertIn(shown, texts)
        after_button, after_text_button = texts["பின்"]["x"], texts["அடுத்து"]["x"]
        for name, value in [("அ", 123456789), ("ஆ", 987654321), ("இ", 30), ("ஈ", 40), ("உ", 60)]:
            self.call("hook_set_integer", name, value)
        texts = self.frame()
        for shown in ["123456789", "987654321", "30", "40", "60"]:
            self.assertIn(shown, texts)
        for old in ["5", "2", "3", "4", "6"]:
            self.assertNotIn(old, texts)
        # The longer labels are measured as drawn: what follows them moves on.
        self.assertGreater(texts["பின்"]["x"], after_button + 15)
        self.assertGreater(texts["அடுத்து"]["x"], after_text_button + 40)

    def test_button_is_at_least_80_by_36_darkens_under_the_pointer_and_runs_its_handler(self):
        self.open_program('        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                          '            பொத்தான்("ச", அழுத்தினால்(\n                எண் = எண் கூட்டு 1\n            ))\n'
                          '            உரை(எண்)\n        )')
        self.frame()
        shot = self.browser.screenshot_rgba()
        self.assertColour(shot.pixel(75, 31)[:3], BLUE)
        self.assertColour(shot.pixel(10, 18)[:3], BLUE)
        self.assertNotEqual(shot.pixel(83, 18)[:3], BLUE)
        self.pointer(10, 18)
        self.frame()
        self.assertColour(self.browser.screenshot_rgba().pixel(10, 18)[:3], (13, 130, 223))
        self.pointer(10, 18, click=True)
        self.frame()
        self.assertIn("1", self.frame())

    def test_a_failing_handler_is_reported_on_the_console_and_the_frame_goes_on(self):
        self.open_program('        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                          '            பொத்தான்("ச", அழுத்தினால்(\n                எண் = 1 வகு சுழி\n            ))\n'
                          '            உரை("பின்")\n        )', logic="        சுழி = 0\n")
        self.browser.console_lines()
        self.pointer(10, 18, click=True)
        self.assertIn("பின்", self.frame())
        lines = [str(line) for line in self.browser.console_lines()]
        self.assertTrue(any("பொத்தான் செயல் பிழை" in line and "வகுக்க" in line for line in lines), lines)

    def test_a_long_label_fits_its_button(self):
        label = "மிக நீண்ட பொத்தான் உரை"
        self.open_program('        பொத்தான்("%s")' % label)
        drawn = self.frame()[label]
        width = self.browser.js("""(() => { const c = document.getElementById('textCanvas').getContext('2d');
            c.save(); c.font = arguments[0]; const w = c.measureText(arguments[1]).width; c.restore(); return w; })()""",
                                drawn["font"], label)
        shot = self.browser.screenshot_rgba()
        right = int(drawn["x"] + width / 2)
        self.assertColour(shot.pixel(right + 4, 10)[:3], BLUE)

    # ------------------------------------------------------------ column

    def test_a_nested_column_moves_the_cursor_once(self):
        flat = ('        நெடுவரிசை(இடைவெளி: 10)\n        (\n            உரை("அ")\n            உரை("ஆ")\n        )')
        nested = ('        நெடுவரிசை(இடைவெளி: 10)\n        (\n            நெடுவரிசை(அகலம்: 200)\n            (\n'
                  '                உரை("அ")\n            )\n            உரை("ஆ")\n        )')
        self.open_program(flat)
        flat_texts = self.frame()
        self.open_program(nested)
        nested_texts = self.frame()
        self.assertGreater(flat_texts["ஆ"]["y"], flat_texts["அ"]["y"])
        self.assertEqual(nested_texts["ஆ"]["y"], flat_texts["ஆ"]["y"])

    def test_scrolling_column_takes_the_wheel_only_while_hovered_and_steers_to_an_id(self):
        # Two hundred rows: a page this long must still load in the browser.
        rows = "".join('            உரை("வரி %d"%s)\n' % (i, ', id: "இலக்கு"' if i == 60 else "") for i in range(200))
        self.open_program('        நெடுவரிசை(உருளும்பட்டை: மெய், அகலம்: 300)\n        (\n' + rows + '        )')
        # Rows far out of view are not drawn: the scrolling is read from one
        # that stays in view.
        still = self.frame()
        self.assertNotIn("வரி 199", still)
        top = still["வரி 15"]["y"]
        self.pointer(600, 100, wheel=120)
        self.assertEqual(self.frame()["வரி 15"]["y"], top)
        self.pointer(100, 100, wheel=120)
        self.assertAlmostEqual(self.frame()["வரி 15"]["y"], top - 120, delta=0.5)
        self.pointer(-1, -1)
        self.call("hook_scroll_to", "இலக்கு")
        for _ in range(120):
            texts = self.frame()
            if not self.call("hook_scroll_pending"):
                break
        self.assertEqual(self.call("hook_scroll_pending"), 0)
        self.assertAlmostEqual(self.frame()["வரி 60"]["y"], 50, delta=25)


if __name__ == "__main__":
    harness.main()
