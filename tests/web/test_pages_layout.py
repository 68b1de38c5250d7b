"""Pages laid out by the layout kinds, built by the tool's own export and run
live in the browser: texts placed by the widths they are drawn at in a root
row and column, text sizes following the window width, one click running a
handler once, and alerts holding the page's input back only while they are
shown on the current page. Clicks are the browser's own mouse events; texts
are read through a spy on the text layer's fillText."""
import os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_widgets import SPY, line_reach


def page(name, body, logic="", header=""):
    return ("வலைதளம் %s (\n    தலைமை (\n        இணைய_தலைப்பு: \"%s\"\n%s    )\n    குமரி (\n%s\n    )\n"
            "    வரையறை (\n%s    )\n)\n" % (name, name, header, body, logic))


TAMIL_20 = 'உரை("தமிழ்", பாணி(அளவு: 20))'
LETTER_20 = 'உரை("அ", பாணி(அளவு: 20))'

COLUMN = page("நெடு", "        நெடுவரிசை(சீரமைப்பு: மையம், இடைவெளி: 10)(%s, %s)" % (TAMIL_20, LETTER_20))
ROW = page("கிடை", "        கிடைவரிசை(சீரமைப்பு: மையம்)(%s)" % TAMIL_20)

# Home: a counting button, a text shown through a visibility name, an alert
# whose button leaves for a second page without closing it.
BLOCKING = page("முதல்", """        நெடுவரிசை(இடைவெளி: 10)
        (
            பொத்தான்("எண்ணு", அழுத்தினால்(எண் = எண் கூட்டு 1))
            பொத்தான்("காட்டு", அழுத்தினால்(காண் = மெய்))
            பொத்தான்("திற", அழுத்தினால்(திற = மெய்))
            உரை(எண்)
            உரை("தெரியும்", காட்சி_பெயர்: "காண்")
            எச்சரிக்கை(காட்சி_பெயர்: "திற", நெடுவரிசை(இடைவெளி: 0)(பொத்தான்("போ", அழுத்தினால்(செல்க("இரண்டு"))), உரை("உள்ளே")))
        )""", "        எண் = 0\n        காண் = பொய்\n        திற = பொய்\n", '        பக்கம்: "home"\n') + page("இரண்டாம்", """        நெடுவரிசை(இடைவெளி: 0)
        (
            பொத்தான்("கூட்டு", அழுத்தினால்(எண் = எண் கூட்டு 1))
            உரை(எண்)
        )""", header='        பக்கம்: "இரண்டு"\n')


class LivePage(harness.PageTest):
    """A page of the tool's export running live: opened at a width, its
    texts read through the spy, clicked with the browser's own events."""

    def open_source(self, source, width=1024):
        self.browser.open(self.build_page(source))
        self.resize(width)
        self.browser.driver.execute_script(SPY)

    def resize(self, width):
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 768, "deviceScaleFactor": 1, "mobile": False})
        self.browser.wait_for("window.innerWidth === %d" % width)
        self.browser.wait_frames(2)

    def texts(self):
        """The texts of the last frames, each where it was last drawn."""
        self.browser.js("(window.drawnTexts = [], true)")
        self.browser.wait_frames(3)
        return {t["text"]: t for t in self.browser.js("window.drawnTexts")}

    def line_box(self, drawn):
        """The top and bottom of the line a text is drawn in: its font's
        ascent above the point it is drawn at, its descent below."""
        above, below = line_reach(self.browser, drawn["font"])
        return drawn["y"] - above, drawn["y"] + below

    def click(self, x, y):
        def send(kind, **more):
            event = dict(type=kind, x=x, y=y)
            event.update(more)
            self.browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", event)
        send("mouseMoved")
        self.browser.wait_frames(2)
        send("mousePressed", button="left", clickCount=1)
        send("mouseReleased", button="left", clickCount=1)
        self.browser.wait_frames(2)
        send("mouseMoved", x=1, y=760)  # off every button again
        return self.texts()

    def click_label(self, texts, label):
        drawn = texts[label]
        return self.click(drawn["x"], drawn["y"] + 5)


class PagesLayout(LivePage):

    @staticmethod
    def size_of(font):
        return float(re.search(r"([\d.]+)px", font).group(1))

    def test_texts_stand_where_their_drawn_widths_put_them_at_every_width(self):
        cases = [(640, 13.0), (1280, 20.0), (2000, 26.0)]
        self.open_source(COLUMN)
        for width, size in cases:
            self.resize(width)
            texts = self.texts()
            self.assertAlmostEqual(texts["தமிழ்"]["x"], (width - texts["தமிழ்"]["width"]) / 2, delta=0.01, msg=width)
            self.assertAlmostEqual(texts["அ"]["x"], (width - texts["அ"]["width"]) / 2, delta=0.01, msg=width)
            # Two lines of the font and the gap, in the middle of the window.
            top, bottom = self.line_box(texts["தமிழ்"])
            second_top, second_bottom = self.line_box(texts["அ"])
            self.assertAlmostEqual(second_top, bottom + 10, delta=0.01, msg=width)
            self.assertAlmostEqual(top, (768 - (second_bottom - top)) / 2, delta=0.01, msg=width)
            self.assertAlmostEqual(self.size_of(texts["தமிழ்"]["font"]), size, places=3, msg=width)
        self.open_source(ROW)
        for width, size in cases:
            self.resize(width)
            texts = self.texts()
            self.assertAlmostEqual(texts["தமிழ்"]["x"], (width - texts["தமிழ்"]["width"]) / 2, delta=0.01, msg=width)
            top, bottom = self.line_box(texts["தமிழ்"])
            self.assertAlmostEqual(top, (768 - (bottom - top)) / 2, delta=0.01, msg=width)
            self.assertAlmostEqual(self.size_of(texts["தமிழ்"]["font"]), size, places=3, msg=width)

    def test_a_click_runs_a_handler_once_and_only_shown_alerts_of_the_current_page_block(self):
        self.open_source(BLOCKING)
        home = self.texts()
        self.assertNotIn("தெரியும்", home)
        self.click_label(home, "எண்ணு")
        self.browser.wait_frames(10)
        texts = self.texts()
        self.assertIn("1", texts)
        self.assertNotIn("2", texts)

        # A widget shown through its name holds nothing back.
        self.assertIn("தெரியும்", self.click_label(home, "காட்டு"))
        self.assertIn("2", self.click_label(home, "எண்ணு"))

        # An open alert does; its own button still works.
        texts = self.click_label(home, "திற")
        self.assertIn("உள்ளே", texts)
        self.assertIn("2", self.click_label(home, "எண்ணு"))
        self.assertNotIn("3", self.texts())

        # Left open on a page no longer shown, it holds nothing back there.
        second = self.click_label(texts, "போ")
        self.assertEqual(self.browser.js("document.title"), "இரண்டாம்")
        self.assertNotIn("உள்ளே", second)
        self.assertIn("3", self.click_label(second, "கூட்டு"))


if __name__ == "__main__":
    harness.main()
