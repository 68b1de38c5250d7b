"""Tamil letters without the network. The page's web font comes from the
network; with that out of reach, the README's example must still draw its
Tamil words with a Tamil face of the system: as wide as in such a face named
alone, not as the row of empty boxes a face without Tamil letters gives."""
import os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_example_page import EXAMPLE
from test_pages_layout import LivePage

WEB_FONTS = ["*fonts.googleapis.com*", "*fonts.gstatic.com*"]

# Widths of a text in a font, and of the same text with every Tamil letter
# a character no font draws, which shows as the font's empty box.
MEASURE = """(() => {
    const c = document.createElement('canvas').getContext('2d');
    const width = (font, text) => { c.font = font; return c.measureText(text).width; };
    const boxes = arguments[2].replace(/[\\u0B80-\\u0BFF]/g, '\\uFFFF');
    return [width(arguments[0], arguments[2]), width(arguments[1], arguments[2]), width(arguments[0], boxes)];
})()"""


class TamilOffline(LivePage):

    def setUp(self):
        super().setUp()
        driver = self.browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": WEB_FONTS})
        self.addCleanup(driver.execute_cdp_cmd, "Network.setBlockedURLs", {"urls": []})

    def test_example_draws_its_tamil_words_in_a_local_tamil_face_with_the_web_font_blocked(self):
        with open(EXAMPLE, encoding="utf-8") as f:
            self.open_source(f.read())
        texts = self.texts()
        for word in ("வணக்கம்!", "கூட்டு", "நினைவில் வை"):
            with self.subTest(word):
                font = texts[word]["font"]
                size = re.match(r"^(.*?px) ", font).group(1)
                page, local, boxes = self.browser.js(MEASURE, font, size + ' "Lohit Tamil"', word)
                self.assertAlmostEqual(page, local, delta=0.1 * local, msg=font)
                self.assertGreater(abs(page - boxes), 0.2 * boxes, "drawn as boxes in " + font)


if __name__ == "__main__":
    harness.main()
