"""Text button and stack widgets in the browser, one frame at a time."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets as base

# The colour every text is filled with, besides where and in which font.
COLOUR_SPY = """
window.spyColours = window.spyColours || [];
if (!window.colourSpyInstalled) {
    window.colourSpyInstalled = true;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function(text, x, y) {
        window.spyColours.push({text: String(text), colour: String(this.fillStyle)});
        return fill.apply(this, arguments);
    };
}
return true;
"""

RED = (255, 0, 0)


class MoreWidgets(base.SteppedPage):

    def open_program(self, body, logic=""):
        self.open_stepped(body, logic)

    def colours(self):
        self.browser.js("(window.spyColours = [], true)")
        texts = self.frame()
        return texts, {c["text"]: c["colour"] for c in self.browser.js("window.spyColours")}

    def text_width(self, drawn, text):
        return self.browser.js("""(() => { const c = document.getElementById('textCanvas').getContext('2d');
            c.save(); c.font = arguments[0]; const w = c.measureText(arguments[1]).width; c.restore(); return w; })()""",
                               drawn["font"], text)

    # ------------------------------------------------------------ text button

    def test_text_button_is_a_link_blue_home_turning_green_sized_with_the_window_as_every_text(self):
        self.open_program('        உரைபொத்தான்()')
        self.browser.driver.execute_script(COLOUR_SPY)
        texts, colours = self.colours()
        self.assertEqual(colours["Home"], "#1e88e5")
        # 16 at a window 1280 wide: the page's 1024 make it 12.8.
        self.assertIn("12.8px", texts["Home"]["font"])
        self.assertFalse(texts["Home"]["font"].startswith("bold"), texts["Home"]["font"])
        self.pointer(5, 20)
        texts, colours = self.colours()
        self.assertEqual(colours["Home"], "#3aad68")
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 500, "height": 700, "deviceScaleFactor": 1, "mobile": False})
        self.browser.wait_for("window.innerWidth === 500")
        self.pointer(-1, -1)
        texts, _ = self.colours()
        # Never below 0.65 of it.
        self.assertIn("10.4px", texts["Home"]["font"])

    def test_text_button_hit_area_is_its_drawn_label_plus_16_and_runs_its_handler(self):
        label = "மிக நீண்ட இணைப்பு உரை"
        self.open_program('        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                          '            உரைபொத்தான்(உரை "%s", அழுத்தினால்(\n                எண் = எண் கூட்டு 1\n'
                          '            ))\n            உரை(எண்)\n        )' % label)
        drawn = self.frame()[label]
        right = self.text_width(drawn, label) + 16
        self.pointer(int(right) + 3, 20, click=True)
        self.assertIn("0", self.frame())
        self.pointer(int(right) - 2, 20, click=True)
        self.frame()
        self.pointer(-1, -1)
        self.assertIn("1", self.frame())

    def test_text_button_failing_handler_is_reported_on_the_console(self):
        self.open_program('        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                          '            உரைபொத்தான்(உரை "அ", அழுத்தினால்(\n                எண் = 1 வகு சுழி\n'
                          '            ))\n            உரை("பின்")\n        )', logic="        சுழி = 0\n")
        self.browser.console_lines()
        self.pointer(5, 20, click=True)
        self.assertIn("பின்", self.frame())
        lines = [str(line) for line in self.browser.console_lines()]
        self.assertTrue(any("உரைபொத்தான் செயல் பிழை" in line for line in lines), lines)

    # ------------------------------------------------------------ stack

    def test_stack_draws_later_children_over_earlier_ones_and_moves_them_by_offsets(self):
        self.open_program('        அடுக்கி(சீரமைப்பு: மேல்_இடது)(பொத்தான்("மிக நீண்ட பொத்தான் உரை இங்கே"), '
                          'பொத்தான்("ச", பொ_பாணி(பொபின்னணி: "#ff0000"), நகர்வு_X: 100))')
        self.frame()
        shot = self.browser.screenshot_rgba()
        self.assertColour(shot.pixel(10, 10)[:3], base.BLUE)
        self.assertColour(shot.pixel(110, 10)[:3], RED)

    def test_stack_imposes_no_size_on_its_children(self):
        # The expanded slot of a tall column would stretch a button it held
        # directly; inside a stack the button keeps its own height.
        self.open_program('        நெடுவரிசை(உயரம்: 300)\n        (\n'
                          '            விரிவாக்கம்(அடுக்கி(சீரமைப்பு: மேல்_இடது)(உரை("அ"), '
                          'பொத்தான்("ஆ", பொ_பாணி(பொபின்னணி: "#ff0000"))))\n        )')
        texts = self.frame()
        self.assertIn("அ", texts)
        self.assertIn("ஆ", texts)
        shot = self.browser.screenshot_rgba()
        self.assertColour(shot.pixel(5, 18)[:3], RED)
        self.assertNotEqual(shot.pixel(5, 150)[:3], RED)

if __name__ == "__main__":
    harness.main()
