"""The slider and the drop-down in the browser, one frame at a time: the
slider follows the held button, the drop-down's menu lies above the widgets
under it and takes the clicks that fall on it."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets as base

# A program variable as a number, to see what the handlers did.
NUMBER_HOOK = r"""
extern "C" {
EMSCRIPTEN_KEEPALIVE double hook_number(const char* name) { return fn_get_double(global_vars[name]); }
}
"""

# The text layer's fills and clears, in the order they happen.
LAYER_SPY = """
window.layerCalls = [];
if (!window.layerSpyInstalled) {
    window.layerSpyInstalled = true;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function(text, x, y) {
        if (this.canvas.id === 'textCanvas') window.layerCalls.push({fill: String(text), x: x, y: y});
        return fill.apply(this, arguments);
    };
    const clear = CanvasRenderingContext2D.prototype.clearRect;
    CanvasRenderingContext2D.prototype.clearRect = function(x, y, w, h) {
        if (this.canvas.id === 'textCanvas') window.layerCalls.push({clear: [x, y, w, h]});
        return clear.apply(this, arguments);
    };
}
return true;
"""

WHITE = (255, 255, 255)
ITEMS = ["ஒன்று", "இரண்டு", "மூன்று", "நான்கு"]

# A stack of two columns drawn over one another: the first (drawn before the
# drop-down) has a button and a slider where the menu will open, the second
# the drop-down with a wide button right under its box (drawn after it).
MENU_PAGE = """        அடுக்கி(சீரமைப்பு: மேல்_இடது)
        (
            நெடுவரிசை(இடைவெளி: 0)
            (
                இவெ(உயரம்: 110)
                பொத்தான்("முன்", அகலம்: 300, அழுத்தினால்(
                    முன்_எண் = முன்_எண் கூட்டு 1
                ))
                அளவி(அகலம்: 300, மாறியதால்: அளவி_எண் = அளவி_எண் கூட்டு 1)
            )
            நெடுவரிசை(இடைவெளி: 0)
            (
                கீழ்வரி(பட்டியல்: [%s], மாறியதால்: தேர்_எண் = தேர்_எண் கூட்டு 1)
                பொத்தான்("பின்", அகலம்: 300, அழுத்தினால்(
                    பின்_எண் = பின்_எண் கூட்டு 1
                ))
            )
        )""" % ", ".join('"%s"' % item for item in ITEMS)
MENU_LOGIC = "        முன்_எண் = 0\n        பின்_எண் = 0\n        அளவி_எண் = 0\n        தேர்_எண் = 0\n"


class SliderAndDropdown(base.SteppedPage):

    def open_program(self, body, logic=""):
        self.open_stepped(body, logic, NUMBER_HOOK)

    def pointer(self, x, y, click=False, held=False):
        self.browser.js("(window.mouseX = arguments[0], window.mouseY = arguments[1], "
                        "window.mouseClicked = arguments[2], window.mouseDownState = arguments[3], true)",
                        x, y, 1 if click else 0, 1 if held else 0)

    def number(self, name):
        return self.call("hook_number", name)

    # ------------------------------------------------------------ slider

    def test_slider_follows_the_held_button_proportionally_and_holds_at_its_ends(self):
        self.open_program('        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                          '            அளவி(குறைந்தபட்சம்: ௧௦, அதிகபட்சம்: ௫௦, மாறியதால்: எண் = எண் கூட்டு 1)\n'
                          '        )')
        # Track from x 0 to 200 at the top; the value shows above the thumb
        # only while the button is held.
        cases = [
            ("middle", 100, "30", 100),
            ("quarter", 50, "20", 50),
            ("past the right end", 205, "50", 200),
            ("past the left end", -5, "10", 0),
        ]
        for name, x, shown, thumb_x in cases:
            self.pointer(x, 10, held=True)
            texts = self.frame()
            self.assertIn(shown, texts, name)
            self.assertAlmostEqual(texts[shown]["x"], thumb_x, delta=0.5, msg=name)
        self.assertEqual(self.number("எண்"), len(cases))
        # A click without the held button, or the pointer away, moves nothing.
        self.pointer(150, 10, click=True)
        self.assertFalse({"40", "10"} & set(self.frame()))
        self.pointer(150, 60, held=True)
        self.frame()
        self.assertEqual(self.number("எண்"), len(cases))
        self.pointer(150, 10, held=True)
        self.assertIn("40", self.frame())

    def test_bare_slider_shows_fifty_at_its_middle_and_reports_a_failing_handler(self):
        self.open_program('        அளவி(மாறியதால்: எண் = 1 வகு சுழி)', logic="        சுழி = 0\n")
        self.browser.console_lines()
        self.pointer(100, 10, held=True)
        self.assertIn("50", self.frame())
        lines = [str(line) for line in self.browser.console_lines()]
        self.assertTrue(any("அளவி மாற்றச் செயல் பிழை" in line for line in lines), lines)

    # ------------------------------------------------------------ drop-down

    def box_at(self, texts):
        placeholder = texts["தேர்ந்தெடு..."]
        return placeholder["x"] - 15, placeholder["y"] + 8 - 20

    def test_dropdown_opens_above_later_widgets_and_a_choice_closes_it(self):
        self.open_program(MENU_PAGE, MENU_LOGIC)
        box_x, box_y = self.box_at(self.frame())
        self.assertEqual((box_x, box_y), (0, 0))
        # The later button stands right under the box and is blue.
        self.assertColour(self.browser.screenshot_rgba().pixel(180, 60)[:3], base.BLUE)

        self.pointer(100, 20, click=True)
        texts = self.frame()
        self.pointer(-1, -1)
        self.frame()
        self.assertColour(self.browser.screenshot_rgba().pixel(180, 60)[:3], WHITE)
        for i, item in enumerate(ITEMS):
            self.assertEqual(texts[item]["y"], 44 + 40 * i + 20 - 8, item)

        # The menu clears the later button's label from the text layer
        # before it draws its items.
        self.browser.driver.execute_script(LAYER_SPY)
        self.frame()
        calls = self.browser.js("window.layerCalls")
        label = max(i for i, c in enumerate(calls) if c.get("fill") == "பின்")
        clears = [i for i, c in enumerate(calls) if "clear" in c and c["clear"][1] <= 44 and c["clear"][3] >= 160]
        self.assertTrue(clears and clears[-1] > label, calls)
        self.assertGreater(min(i for i, c in enumerate(calls) if c.get("fill") == ITEMS[0]), clears[-1])

        # Choosing the second item closes the menu at once and shows it.
        self.pointer(150, 100, click=True)
        texts = self.frame()
        self.assertEqual(self.number("தேர்_எண்"), 1)
        self.pointer(-1, -1)
        texts = self.frame()
        self.assertIn(ITEMS[1], texts)
        self.assertNotIn(ITEMS[0], texts)
        self.assertColour(self.browser.screenshot_rgba().pixel(180, 60)[:3], base.BLUE)

    def test_a_click_on_the_menu_reaches_neither_an_earlier_nor_a_later_widget_under_it(self):
        self.open_program(MENU_PAGE, MENU_LOGIC)
        cases = [
            # name, where the click falls, the item it chooses
            ("later button", (180, 60), 0),
            ("earlier button", (180, 130), 2),
        ]
        for name, (x, y), item in cases:
            self.pointer(100, 20, click=True)
            self.frame()
            self.pointer(x, y, click=True)
            self.frame()
            self.pointer(-1, -1)
            self.assertIn(ITEMS[item], self.frame(), name)
        self.assertEqual(self.number("முன்_எண்"), 0)
        self.assertEqual(self.number("பின்_எண்"), 0)
        self.assertEqual(self.number("தேர்_எண்"), 2)
        # Closed again, the same clicks reach the buttons.
        for x, y in ((180, 60), (180, 130)):
            self.pointer(x, y, click=True)
            self.frame()
        self.assertEqual((self.number("பின்_எண்"), self.number("முன்_எண்")), (1, 1))

    def test_a_press_that_starts_on_the_menu_does_not_drag_a_slider_under_it(self):
        self.open_program(MENU_PAGE, MENU_LOGIC)
        self.pointer(100, 20, click=True)
        self.frame()
        # The fourth row lies over the earlier column's slider.
        self.pointer(180, 170, click=True, held=True)
        texts = self.frame()
        self.assertEqual(self.number("தேர்_எண்"), 1)
        for _ in range(3):
            self.pointer(180, 170, held=True)
            texts = self.frame()
        self.assertEqual(self.number("அளவி_எண்"), 0, texts)
        # Released and pressed again, the slider is free.
        self.pointer(180, 170)
        self.frame()
        self.pointer(180, 170, click=True, held=True)
        self.frame()
        self.assertEqual(self.number("அளவி_எண்"), 1)

    def test_a_click_outside_closes_the_menu_and_a_disabled_dropdown_never_opens(self):
        self.open_program(MENU_PAGE, MENU_LOGIC)
        self.pointer(100, 20, click=True)
        self.assertIn(ITEMS[0], self.frame())
        self.pointer(600, 400, click=True)
        self.assertIn(ITEMS[0], self.frame())
        self.pointer(-1, -1)
        self.assertNotIn(ITEMS[0], self.frame())

        self.open_program('        கீழ்வரி(பட்டியல்: ["அ"], செயலிழப்பு: மெய்)')
        self.pointer(100, 20, click=True)
        self.frame()
        self.pointer(-1, -1)
        self.assertNotIn("அ", self.frame())


if __name__ == "__main__":
    harness.main()
