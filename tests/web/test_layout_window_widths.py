"""A newcomer's shopping list, built by the tool's own export and run live
at a phone's width and at two desktop widths: its list view inside the
centred column draws its rows in the window, lined up on one left edge;
its row of two text fields and a button shares a narrow window; its text
button is drawn in a colour that reads on the page; every text kind,
radio labels included, follows the window by one rule; a text too long for
its room ends with a whole letter. Texts are read through a spy on the text
layer's fillText, and each text's colour through the text button tests' own;
the fields are the page's input elements."""
import os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets_more  # its class is not imported by name, or its tests would run here too
from test_pages_layout import LivePage, page
from test_widgets import SPY

WIDTHS = (390, 1280, 1920)

ITEMS = ("பால்", "அரிசி மூட்டை", "தேங்காய் எண்ணெய் ஒரு லிட்டர்")

SHOPPING = page("கடை", """        நெடுவரிசை(சீரமைப்பு: மையம், இடைவெளி: 12)
        (
            உரை("பொருட்கள்", பாணி(அளவு: 24))
            கிடைவரிசை(இடைவெளி: 8)
            (
                உரைபெட்டி(அடையாளம்: "பொருள்", குறிப்பு: "பொருள்")
                உரைபெட்டி(அடையாளம்: "விலை", குறிப்பு: "விலை")
                பொத்தான்("சேர்", அழுத்தினால்(சேர்த்தவை = சேர்த்தவை கூட்டு 1))
            )
            பட்டியல்_காட்சி(உயரம்: 200)
            (
%s
            )
            உரைபொத்தான்(உரை "அடுத்த பக்கம்")
            வட்டத்தேர்வு(உரை: "விரைவு", மதிப்பு: 1, குழு_மதிப்பு: வழி, மாறியதால்: வழி = 1)
            உரை("சேர்த்தவை " இணை சேர்த்தவை)
        )""" % "\n".join('                கிடைவரிசை(இடைவெளி: 8)(தேர்வுபெட்டி(அடையாளம்: "க%d"), உரை("%s"))' % (i, item)
                   for i, item in enumerate(ITEMS)),
    "        சேர்த்தவை = 0\n        வழி = 0\n")

# A text far longer than a phone's window, of letters that each join a
# consonant and a vowel sign: two characters that only together are one.
LETTER = "கொ"
LONG_TEXT = page("நீளம்", '        நெடுவரிசை(இடைவெளி: 0)(உரை("%s"))' % (LETTER * 200))


class WindowWidths(LivePage):

    def open_at(self, source, width):
        self.browser.open(self.build_page(source))
        self.resize(width)
        self.browser.driver.execute_script(SPY)
        self.browser.driver.execute_script(test_widgets_more.COLOUR_SPY)

    def fields(self):
        """The shown input elements' left and right edges, in order."""
        return self.browser.js(
            "Array.from(document.getElementsByClassName('ulvex-input'))"
            ".filter(e => e.style.display !== 'none')"
            ".map(e => { const r = e.getBoundingClientRect(); return [r.left, r.right]; })")

    def test_a_list_view_in_a_centred_column_draws_its_rows_in_the_window_on_one_left_edge(self):
        for width in WIDTHS:
            self.open_at(SHOPPING, width)
            texts = self.texts()
            for item in ITEMS:
                self.assertIn(item, texts, (width, item))
                drawn = texts[item]
                self.assertGreaterEqual(drawn["x"], 0, (width, item))
                self.assertLessEqual(drawn["x"] + drawn["width"], width, (width, item))
            # The rows, centred together as one block, start on one edge
            # (their check boxes, the labels 32 to their right).
            lefts = {round(texts[item]["x"], 2) for item in ITEMS}
            self.assertEqual(len(lefts), 1, (width, lefts))
            # And the block stands about the window's middle (by the widths
            # estimated while building), not half a window to its right.
            longest = texts[ITEMS[-1]]
            middle = (longest["x"] - 32 + longest["x"] + longest["width"]) / 2
            self.assertTrue(width / 4 < middle < width * 3 / 4, (width, middle))

    def test_a_row_of_two_fields_and_a_button_shares_a_narrow_window(self):
        own = None  # a field's element where the row has room enough
        for width in (1920, 1280, 500, 390):
            self.open_at(SHOPPING, width)
            texts = self.texts()
            fields = self.fields()
            self.assertEqual(len(fields), 2, (width, fields))
            (first_left, first_right), (second_left, second_right) = fields
            self.assertGreaterEqual(first_left, 0, width)
            self.assertLess(first_right, second_left, width)
            button = texts["சேர்"]
            self.assertLess(second_right, button["x"] - button["width"] / 2, width)
            self.assertLessEqual(button["x"] + button["width"] / 2, width, width)
            # The two are alike: their own width where there is room enough,
            # else each a like share of what the button leaves.
            self.assertAlmostEqual(first_right - first_left, second_right - second_left, delta=1, msg=width)
            own = own or first_right - first_left
            if width >= 1280:
                self.assertAlmostEqual(first_right - first_left, own, delta=0.5, msg=width)
            else:
                self.assertLess(first_right - first_left, own - 100, width)
        # The button, reached at a phone's width, adds.
        self.open_at(SHOPPING, 390)
        button = self.texts()["சேர்"]
        self.assertIn("சேர்த்தவை 1", self.click(int(button["x"]), int(button["y"]) + 5))

    def test_what_still_does_not_fit_a_row_is_reached_by_scrolling_it_sideways(self):
        # At 300 pixels two fields of 120 and the button are wider than
        # the window.
        self.open_at(SHOPPING, 300)
        button = self.texts()["சேர்"]
        self.assertGreater(button["x"] + button["width"] / 2, 300)
        top = self.browser.js("document.getElementsByClassName('ulvex-input')[0].getBoundingClientRect().top")
        for kind, more in (("mouseMoved", {}), ("mouseWheel", {"deltaX": 200, "deltaY": 0})):
            self.browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", dict(type=kind, x=150, y=int(top) + 5,
                                                                                 **more))
            self.browser.wait_frames(2)
        self.browser.wait_frames(3)
        button = self.texts()["சேர்"]
        self.assertLessEqual(button["x"] + button["width"] / 2, 300)
        self.assertIn("சேர்த்தவை 1", self.click(int(button["x"]), int(button["y"]) + 5))

    def test_a_text_button_without_a_style_is_drawn_in_a_link_colour(self):
        self.open_at(SHOPPING, 1280)
        self.texts()
        colours = {c["text"]: c["colour"] for c in self.browser.js("window.spyColours")}
        self.assertEqual(colours["அடுத்த பக்கம்"].lower(), "#1e88e5")

    def test_every_text_kind_follows_the_window_by_one_rule(self):
        size = lambda drawn: float(re.search(r"([\d.]+)px", drawn["font"]).group(1))
        for width, scale in ((390, 0.65), (1280, 1.0), (1920, 1.3)):
            self.open_at(SHOPPING, width)
            texts = self.texts()
            self.assertAlmostEqual(size(texts["பால்"]), 16 * scale, places=3, msg=width)
            self.assertAlmostEqual(size(texts["விரைவு"]), 18 * scale, places=3, msg=width)
            self.assertAlmostEqual(size(texts["அடுத்த பக்கம்"]), 16 * scale, places=3, msg=width)

    def test_a_text_too_long_for_its_room_ends_with_a_whole_letter(self):
        self.open_at(LONG_TEXT, 390)
        drawn = self.texts()
        shown = [t for t in drawn.values() if t["text"].startswith(LETTER)]
        self.assertEqual(len(shown), 1, drawn.keys())
        text = shown[0]
        self.assertLessEqual(text["width"], 390 - 20)
        self.assertGreater(text["width"], 390 - 20 - 40)
        self.assertEqual(len(text["text"]) % len(LETTER), 0, text["text"][-4:])


if __name__ == "__main__":
    harness.main()
