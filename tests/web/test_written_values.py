"""Labels, hints and bar items given as values of the program show those
values, in every form the parser takes, drawn as a written text would be;
and a shown value that fails at run time spoils only its own widget: its box
names its own line once, and the widgets after it are drawn and answer."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import large_pages

PAGE = """வலைதளம் எழுதியவை (
    தலைமை ( இணைய_தலைப்பு: "எழுதியவை" )
    குமரி (
        நெடுவரிசை(இடைவெளி: 10)
        (
            உரைபொத்தான்(உரை பெயர்1, உரைபொ_பாணி(நிறம்: "#1E88E5"))
            உரைபொத்தான்(உரை: பெயர்2, உரைபொ_பாணி(நிறம்: "#1E88E5"))
            உரைபொத்தான்(உரை(பெயர்3), உரைபொ_பாணி(நிறம்: "#1E88E5"))
            உரைபொத்தான்(பெயர்4, உரைபொ_பாணி(நிறம்: "#1E88E5"))
            உரைபொத்தான்(உரை("எழுதியது"), உரைபொ_பாணி(நிறம்: "#1E88E5"))
            உரைபெட்டி(அடையாளம்: "அ", குறிப்பு: குறி1)
            கடவுமறை(அடையாளம்: "ஆ", குறிப்பு: குறி2)
            தேடல்_பட்டை(அடையாளம்: "இ", தேடல்_குறிப்பு: குறி3)
            உரை(10 வகு சுழியம்)
            உரை(ஆழம்(200))
            பொத்தான்("கூட்டு", அழுத்தினால்(எண் = எண் கூட்டு 1))
            உரை("எண் " இணை எண்)
            அடிப்பகுதி(அடி_உருப்படி(உரை(பெயர்1)), அடி_உருப்படி("எழுத்தில்"))
        )
    )
    வரையறை (
        எண் = 0
        பெயர்1 = "ஒன்று"
        பெயர்2 = "இரண்டு"
        பெயர்3 = "மூன்று"
        பெயர்4 = "நான்கு"
        குறி1 = "பெயர் எழுது"
        குறி2 = "கடவுச்சொல் எழுது"
        குறி3 = "தேடு இங்கே"
        சுழியம் = 0
    )
)

செயல் ஆழம்(n):
    திரும்பு ஆழம்(n கூட்டு 1)
"""

# fillText of the text layer: where and in which colour each text was drawn.
SPY = """
window.drawnTexts = {};
const fill = CanvasRenderingContext2D.prototype.fillText;
CanvasRenderingContext2D.prototype.fillText = function(text, x, y) {
    window.drawnTexts[String(text)] = {x: x, y: y, colour: this.fillStyle};
    return fill.apply(this, arguments);
};
"""


class WrittenValues(harness.PageTest):

    @classmethod
    def setUpClass(cls):
        cls.spy = harness.browser().driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SPY})

    @classmethod
    def tearDownClass(cls):
        harness.browser().driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                                 {"identifier": cls.spy["identifier"]})

    def open_page(self):
        self.browser.open(self.build_page(PAGE))
        self.browser.js("(window.mouseX = -100, window.mouseY = -100, true)")
        self.browser.wait_frames(10)

    def drawn(self):
        self.browser.js("(window.drawnTexts = {}, true)")
        self.browser.wait_frames(3)
        return self.browser.js("window.drawnTexts")

    def test_labels_hints_and_items_show_the_values_they_are_given(self):
        self.open_page()
        texts = self.drawn()
        for label in ("ஒன்று", "இரண்டு", "மூன்று", "நான்கு", "எழுதியது"):
            with self.subTest(label):
                self.assertIn(label, texts)
        # A label from a value is drawn as the written one is: its style's colour.
        self.assertEqual(texts["இரண்டு"]["colour"], texts["எழுதியது"]["colour"])
        self.assertEqual(texts["எழுதியது"]["colour"], "#1e88e5")
        self.assertNotIn("Home", texts)
        hints = self.browser.js("Array.from(document.querySelectorAll('.ulvex-input')).map(e => e.placeholder)")
        self.assertEqual(sorted(hints), sorted(["பெயர் எழுது", "கடவுச்சொல் எழுது", "தேடு இங்கே"]))
        # The bar's items along the window's bottom edge: a text's value and a written text.
        height = self.browser.js("window.innerHeight")
        self.assertIn("எழுத்தில்", texts)
        self.assertGreater(texts["எழுத்தில்"]["y"], height - 64)

    def test_failing_values_show_their_box_once_and_the_rest_of_the_page_answers(self):
        self.open_page()
        self.assertIn("எண் 0", self.drawn())
        self.assertTrue(large_pages.click_drawn(self.browser, "கூட்டு"))
        self.assertIn("எண் 1", self.drawn())
        lines = self.browser.wait_console("கெல-335")
        texts = [str(line) for line in lines]
        # The division's own line, not that of the zero's assignment.
        self.assertTrue(any("14 |" in t and "வகு சுழியம்" in t for t in texts), texts)
        self.assertFalse(any("சுழியம் = 0" in t for t in texts), texts)
        self.assertEqual(sum("🚨" in t for t in texts), 2, texts)
        self.assertEqual(large_pages.console_errors(self.browser), [])


if __name__ == "__main__":
    harness.main()
