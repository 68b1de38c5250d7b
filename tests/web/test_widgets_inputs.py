"""Text field, password field and search bar in the browser: the element each
keeps over the canvas (one per id, made once, placed on the widget's box,
hidden on another page, while an alert is open and back with its text),
WebDriver typing reaching the program's variable, messages under the box,
and the search bar's clear button."""
import os, sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_pages import HOOKS as PAGE_HOOKS, png
from test_widgets import SPY

# The page hooks (frames, pages, variables) and what these tests read.
HOOKS = PAGE_HOOKS + r"""
extern "C" {
EMSCRIPTEN_KEEPALIVE void hook_set_error(const char* key, const char* text) { g_inputErrors[key] = text; }
EMSCRIPTEN_KEEPALIVE double hook_x(const char* id) { return g_widgetPositions[id].x; }
EMSCRIPTEN_KEEPALIVE double hook_y(const char* id) { return g_widgetPositions[id].y; }
EMSCRIPTEN_KEEPALIVE const char* hook_value(const char* id) {
    static std::string value;
    value = g_inputValues[id];
    return value.c_str();
}
}
"""

# The colour of the password field holds a quote: it reaches the page's
# script as an argument and must not break the build.
PROGRAM = r"""வலைதளம் முதல் (
    தலைமை (
        இணைய_தலைப்பு: "சோதனை"
        பக்கம்: "ஒன்று"
    )
    குமரி (
        நெடுவரிசை(இடைவெளி: 10)
        (
            உரைபெட்டி(அடையாளம்: "பெயர்", குறிப்பு: "பெயர் \\ எழுது")
            உரை(பெயர்.உரைதரவு)
            பொத்தான்("சரிபார்", அடையாளம்: "பொ", அழுத்தினால்(
                பெயர்.பிழைசெய்தி("பெயர் தேவை")
            ))
            உரைபெட்டி(குறிப்பு: "அடையாளம் இல்லை")
            கடவுமறை(அடையாளம்: "கடவு", குறிப்பு: "கடவுச்சொல்", பின்னணி: "#eeeeee", நிறம்: "#f'00")
            தேடல்_பட்டை(அடையாளம்: "தேடு", அகலம்: ௩௦௦)
            உரைபெட்டி(அடையாளம்: "மறை", காட்சி_பெயர்: "காட்டு")
            உரைபெட்டி(அடையாளம்: "பல", பலவரி: மெய், முன்னணி: இவெ(அகலம்: 24, உயரம்: 24))
            எச்சரிக்கை(காட்சி_பெயர்: "எச்")
        )
    )
    வரையறை (
    )
)
வலைதளம் இரண்டாம் (
    தலைமை (
        பக்கம்: "இரண்டு"
    )
    குமரி (
        உரை("இரண்டாம் பக்கம்")
    )
    வரையறை (
    )
)
"""


class InputWidgets(harness.PageTest):

    def setUp(self):
        super().setUp()
        program = os.path.join(self.workdir, harness.PROGRAM_NAME)
        with open(program, "w", encoding="utf-8") as f:
            f.write(PROGRAM)
        unit = harness.emit_unit(program, os.path.join(self.workdir, "unit.cpp"), self.workdir)
        self.browser.open(self.build_cpp_page(unit + HOOKS))
        self.browser.wait_frames(2)
        self.call("hook_pause")
        self.browser.driver.execute_script(SPY)
        self.pointer(-1, -1)
        self.frame()

    def call(self, name, *args, returns="number"):
        types = ["number" if isinstance(a, (int, float)) else "string" for a in args]
        return self.browser.js("Module.ccall(arguments[0], arguments[3], arguments[1], arguments[2])",
                               name, types, list(args), returns)

    def frame(self):
        """Runs one frame; the texts it drew, by text."""
        self.browser.js("(window.drawnTexts = [], true)")
        self.call("hook_frame")
        return {t["text"]: t for t in self.browser.js("window.drawnTexts")}

    def pointer(self, x, y, click=False):
        self.browser.js("(window.mouseX = arguments[0], window.mouseY = arguments[1], "
                        "window.mouseClicked = arguments[2], true)", x, y, 1 if click else 0)

    def element(self, element_id):
        return self.browser.js("""(() => { const el = document.getElementById(arguments[0]);
            if (!el) return null;
            const r = el.getBoundingClientRect();
            return {tag: el.tagName, type: el.type, display: el.style.display, value: el.value,
                    placeholder: el.placeholder, left: r.left, top: r.top, width: parseFloat(el.style.width), height: parseFloat(el.style.height),
                    marked: el.ulvexMark || 0}; })()""", element_id)

    def canvas_origin(self):
        return self.browser.js("(() => { const r = document.getElementById('canvas').getBoundingClientRect(); "
                               "return [r.left + window.scrollX, r.top + window.scrollY]; })()")

    def type_into(self, element_id, text):
        self.browser.driver.find_element(By.ID, element_id).send_keys(text)

    def text_field_id(self):
        return self.browser.js("Array.from(document.getElementsByClassName('ulvex-input'))"
                               ".map(e => e.id).filter(id => id.startsWith('text_'))[0]")

    # ------------------------------------------------------------------

    def test_one_element_per_input_made_once_and_placed_on_its_widget(self):
        self.browser.js("(document.getElementById('பெயர்').ulvexMark = 7, true)")
        for _ in range(5):
            self.frame()
        # Every input drawn, the guarded one too (its variable is unset).
        self.assertEqual(self.browser.js("document.getElementsByClassName('ulvex-input').length"), 6)
        self.assertEqual(self.element("பெயர்")["marked"], 7)
        left, top = self.canvas_origin()
        width = self.browser.js("window.innerWidth")
        cases = [
            # id, left, top offsets from the widget, width, height
            ("பெயர்", 15, 0, min(320, width - 40) - 30, 50),
            ("கடவு", 0, 0, min(320, width - 40), 60),
            ("தேடு", 45, 0, 300 - 80, 50),
            # A leading widget 24 wide moves the element 36 right; multi-line is 20 less high.
            ("பல", 15 + 36, 0, min(320, width - 40) - 30 - 36, 30),
        ]
        for element_id, dx, dy, w, h in cases:
            x, y = self.call("hook_x", element_id), self.call("hook_y", element_id)
            box = self.element(element_id)
            self.assertEqual(box["display"], "block", element_id)
            self.assertAlmostEqual(box["left"], left + int(x) + dx, delta=0.5, msg=element_id)
            self.assertAlmostEqual(box["top"], top + int(y) + dy, delta=0.5, msg=element_id)
            self.assertAlmostEqual(box["width"], w, delta=0.5, msg=element_id)
            self.assertAlmostEqual(box["height"], h, delta=0.5, msg=element_id)
        self.assertEqual(self.element("பெயர்")["placeholder"], "பெயர் \\ எழுது")
        self.assertEqual(self.element("பல")["tag"], "TEXTAREA")
        # The password field moves the column on by its own height.
        self.assertEqual(self.call("hook_y", "தேடு"), self.call("hook_y", "கடவு") + 60 + 10)

    def test_password_field_is_a_password_input_and_its_text_is_stored_under_its_id(self):
        box = self.element("கடவு")
        self.assertEqual((box["tag"], box["type"]), ("INPUT", "password"))
        self.type_into("கடவு", "ரகசியம்1")
        self.assertEqual(self.call("hook_value", "கடவு", returns="string"), "ரகசியம்1")

    def test_typing_reaches_the_variable_shown_by_a_text_widget(self):
        self.assertEqual((self.element("பெயர்")["tag"], self.element("பெயர்")["type"]), ("INPUT", "text"))
        self.type_into("பெயர்", "வணக்கம்")
        self.assertIn("வணக்கம்", self.frame())
        self.assertEqual(self.call("hook_value", "பெயர்", returns="string"), "வணக்கம்")

    def test_a_multi_line_field_takes_line_breaks_and_backspace(self):
        self.type_into("பல", "அ\nஆஇ" + Keys.BACKSPACE)
        self.assertEqual(self.call("hook_value", "பல", returns="string"), "அ\nஆ")

    def test_a_message_shows_under_the_box_until_typing_clears_it(self):
        x, y = self.call("hook_x", "பொ"), self.call("hook_y", "பொ")
        self.pointer(x + 10, y + 10, click=True)
        self.frame()
        self.pointer(-1, -1)
        drawn = self.frame()
        self.assertIn("பெயர் தேவை", drawn)
        message = drawn["பெயர் தேவை"]
        self.assertAlmostEqual(message["x"], int(self.call("hook_x", "பெயர்")), delta=0.5)
        self.assertAlmostEqual(message["y"], int(self.call("hook_y", "பெயர்")) + 50 + 4, delta=0.5)
        self.assertIn("12px", message["font"])
        self.assertIn("பெயர் தேவை", self.frame())
        self.type_into("பெயர்", "அ")
        self.assertNotIn("பெயர் தேவை", self.frame())

    def test_a_field_without_id_keys_its_message_by_its_element_id(self):
        element_id = self.text_field_id()
        self.call("hook_set_error", "default_id", "பகிர்ந்த செய்தி")
        self.assertNotIn("பகிர்ந்த செய்தி", self.frame())
        self.call("hook_set_error", element_id, "சொந்த செய்தி")
        self.assertIn("சொந்த செய்தி", self.frame())
        self.type_into(element_id, "ஆ")
        self.assertNotIn("சொந்த செய்தி", self.frame())
        self.assertEqual(self.call("hook_value", element_id, returns="string"), "ஆ")

    def test_clear_button_empties_store_and_element(self):
        self.type_into("தேடு", "தேடல்")
        self.frame()
        self.assertEqual(self.call("hook_value", "தேடு", returns="string"), "தேடல்")
        x, y = self.call("hook_x", "தேடு"), self.call("hook_y", "தேடு")
        clear_x, clear_y = int(x) + 300 - 25, int(y) + 25
        # Just outside the button's reach nothing happens.
        self.pointer(clear_x + 16, clear_y, click=True)
        self.frame()
        self.assertEqual(self.element("தேடு")["value"], "தேடல்")
        self.pointer(clear_x + 15, clear_y, click=True)
        self.frame()
        self.assertEqual(self.call("hook_value", "தேடு", returns="string"), "")
        self.assertEqual(self.element("தேடு")["value"], "")

    def test_hidden_on_another_page_or_behind_a_closed_guard_and_back_with_its_text(self):
        self.type_into("பெயர்", "நிலை")
        self.type_into("மறை", "மறைந்தது")
        self.call("hook_go", "இரண்டு")
        self.assertIn("இரண்டாம் பக்கம்", self.frame())
        for element_id in ("பெயர்", "கடவு", "தேடு", "மறை"):
            self.assertEqual(self.element(element_id)["display"], "none", element_id)
        self.call("hook_go", "ஒன்று")
        self.frame()
        self.assertEqual(self.element("பெயர்")["display"], "block")
        self.assertEqual(self.element("பெயர்")["value"], "நிலை")
        self.call("hook_set_bool", "காட்டு", 0)
        self.frame()
        self.assertEqual(self.element("மறை")["display"], "none")
        self.assertEqual(self.element("பெயர்")["display"], "block")
        self.call("hook_set_bool", "காட்டு", 1)
        self.frame()
        self.assertEqual((self.element("மறை")["display"], self.element("மறை")["value"]), ("block", "மறைந்தது"))
        self.assertEqual(self.browser.js("document.getElementsByClassName('ulvex-input').length"), 6)

    def test_an_open_alert_hides_the_page_inputs_and_takes_their_focus(self):
        self.browser.js("(document.getElementById('பெயர்').focus(), true)")
        self.call("hook_set_bool", "எச்", 1)
        self.frame()
        for element_id in ("பெயர்", "கடவு", "தேடு"):
            self.assertEqual(self.element(element_id)["display"], "none", element_id)
        self.assertNotEqual(self.browser.js("document.activeElement.id"), "பெயர்")
        self.call("hook_set_bool", "எச்", 0)
        self.frame()
        for element_id in ("பெயர்", "கடவு", "தேடு"):
            self.assertEqual(self.element(element_id)["display"], "block", element_id)

    def test_search_bar_icons_from_svg_and_png_files_beside_the_program(self):
        # The files are outside assets/: only the build's list of pictures
        # carries them.
        red_svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">'
                   '<rect width="20" height="20" fill="#ff0000"/></svg>')
        source = ('வலைதளம் அ (\n    தலைமை (\n        இணைய_தலைப்பு: "அ"\n    )\n    குமரி (\n'
                  '        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                  '            தேடல்_பட்டை(அடையாளம்: "ஒன்று", தேடல்_படம்: "find.svg", அழி_படம்: "clear.svg")\n'
                  '            தேடல்_பட்டை(தேடல்_படம்: "find.png")\n'
                  '        )\n    )\n    வரையறை (\n    )\n)\n')
        page = self.build_page(source, extra_files={"find.svg": red_svg, "clear.svg": red_svg,
                                                    "find.png": png((255, 0, 0, 255), 20, 20)})
        self.browser.open(page)
        self.type_into("ஒன்று", "அ")
        self.browser.wait_frames(5)
        shot = self.browser.screenshot_rgba()
        # Red at half strength over the bar's (240, 244, 250).
        half_red = (248, 122, 125)
        for name, spot in (("svg icon", (20, 25)), ("png icon", (20, 75)), ("svg clear icon", (350 - 25, 25))):
            self.assertColour(shot.pixel(*spot)[:3], half_red, tolerance=3)


if __name__ == "__main__":
    harness.main()
