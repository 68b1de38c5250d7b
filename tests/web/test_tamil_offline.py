"""Tamil letters without the network. The page's web font comes from the
network; with every address but this machine's out of reach, the README's
example (examples/கணக்கி.உல்வெ, exported) must still draw its Tamil words with
a Tamil face of the system: as wide as in such a face named alone, not as the
row of empty boxes a face without Tamil letters gives."""
import os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_example_page import EXAMPLE
from test_pages_layout import LivePage

# The page's own server on loopback is reached; every other address is not.
OFFLINE = [{"urlPattern": "http://127.0.0.1:*/*", "block": False}, {"urlPattern": "*://*:*/*", "block": True}]

# Widths of a text in a font, and of the same text with every Tamil letter
# a character no font draws, which shows as the font's empty box.
MEASURE = """(() => {
    const c = document.createElement('canvas').getContext('2d');
    const width = (font, text) => { c.font = font; return c.measureText(text).width; };
    const boxes = arguments[2].replace(/[\\u0B80-\\u0BFF]/g, '\\uFFFF');
    return [width(arguments[0], arguments[2]), width(arguments[1], arguments[2]), width(arguments[0], boxes)];
})()"""

# The width of the ink of a text drawn alone in a font, and of the same text
# as boxes, on a canvas of the page's own.
INK = """(() => {
    const c = document.createElement('canvas');
    c.width = 800;
    c.height = 160;
    const g = c.getContext('2d');
    const ink = (text) => {
        g.clearRect(0, 0, c.width, c.height);
        g.font = arguments[0];
        g.textBaseline = 'top';
        g.fillText(text, 20, 20);
        const alpha = g.getImageData(0, 0, c.width, c.height).data;
        let left = c.width, right = -1;
        for (let y = 0; y < c.height; y++)
            for (let x = 0; x < c.width; x++)
                if (alpha[(y * c.width + x) * 4 + 3] > 96) { left = Math.min(left, x); right = Math.max(right, x); }
        return right - left + 1;
    };
    return [ink(arguments[1]), ink(arguments[1].replace(/[\\u0B80-\\u0BFF]/g, '\\uFFFF'))];
})()"""


class TamilOffline(LivePage):

    def setUp(self):
        super().setUp()
        driver = self.browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urlPatterns": OFFLINE})
        self.addCleanup(driver.execute_cdp_cmd, "Network.setBlockedURLs", {"urlPatterns": []})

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

    def test_the_example_shows_its_heading_in_tamil_letters_on_the_screen(self):
        """What reaches the screen, not what the page asked for: the ink of
        the heading in a screenshot spans the width of the word drawn in a
        Tamil face, not that of its boxes."""
        with open(EXAMPLE, encoding="utf-8") as f:
            self.open_source(f.read())
        self.assertFalse(self.browser.js("fetch('https://fonts.googleapis.com/').then(() => true, () => false)"),
                         "the network is reachable")
        heading = self.texts()["வணக்கம்!"]
        weight_and_size = re.match(r"^(.*?px) ", heading["font"]).group(1)
        letters, boxes = self.browser.js(INK, weight_and_size + ' "Lohit Tamil"', "வணக்கம்!")
        self.assertGreater(abs(letters - boxes), 0.2 * letters, "the face draws no Tamil letters")
        shot = self.browser.screenshot_rgba(int(heading["x"]) - 20, int(heading["y"]) - 5, 2 * boxes, 45)
        background = shot.pixel(0, 0)
        inked = [x for x in range(shot.width) for y in range(shot.height)
                 if sum(abs(a - b) for a, b in zip(shot.pixel(x, y)[:3], background[:3])) > 150]
        self.assertTrue(inked, "the heading is not on the screen")
        self.assertAlmostEqual(max(inked) - min(inked) + 1, letters, delta=0.05 * letters)


if __name__ == "__main__":
    harness.main()
