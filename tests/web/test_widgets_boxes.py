"""Card, padding widget, wrap, divider, spinner, progress bar and info bar in
the browser, one frame at a time, in the harness's 1024 x 768 window.

Where texts are drawn is read through a spy on the text layer's fillText
(with the fill colour and the drawn width); everything else from screenshot pixels. Each table
row is (what, point, expected) with values worked out from the widgets'
sizes: the card's 15-pixel inset and 10-pixel gap, the compile-time text
height 16 (its font size), and so on."""
import math, os, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets as base

SPY = """
window.boxTexts = [];
if (!window.boxSpyInstalled) {
    window.boxSpyInstalled = true;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function(text, x, y) {
        window.boxTexts.push({text: String(text), x: x, y: y, font: this.font, align: this.textAlign,
                                colour: String(this.fillStyle), width: this.measureText(String(text)).width});
        return fill.apply(this, arguments);
    };
}
return true;
"""

WHITE = (255, 255, 255)
RED = (255, 0, 0)
BLUE = (0, 0, 255)
BAR = (33, 150, 243)
TRACK = (224, 224, 224)
GREY = (158, 158, 158)

# Cards over one another in a stack, each moved by its own offsets.
CARDS = """        அடுக்கி(சீரமைப்பு: மேல்_இடது)
        (
            அட்டை(உரை("அ"), இவெ(உயரம்: 40), நெடுவரிசை(உரை("ஆ")), உரை("இ"))
            அட்டை(அட்டை_பாணி(பின்னணி: "#FF000080", நிழல்: 0), நகர்வு_X: 400)
            அட்டை(நகர்வு_Y: 300, அட்டை(அட்டை_பாணி(பின்னணி: "#0000ff", நிழல்: 0)))
        )"""

# Paddings and wraps down a column without gaps.
LAYOUTS = """        நெடுவரிசை(இடைவெளி: 0)
        (
            உள்_இவே(அளவு: 20)
            (
                உரை("ப1")
                உரை("ப2")
            )
            உள்_இவெ(அளவு: 10)
            (
                நெடுவரிசை(உரை("ப3"))
                உரை("ப4")
            )
            அடுக்கி(சீரமைப்பு: மேல்_வலது)(இவெ(அகலம்: 200, உயரம்: 10), உள்_இவே(அளவு: ௫)(உரை("ப5")))
            மடிப்பு(நெடுவரிசை(உரை("ம1")), உரை("ம2"))
            உரை("பின்")
            அட்டை(அட்டை_பாணி(அகலம்: 300, உயரம்: 100, நிழல்: 0), மடிப்பு(%s))
        )""" % ", ".join(["முன்னேற்றவரி(மதிப்பு: 100, அகலம்: 100)"] * 5)

# Indicators down a column with a gap of 10; each top is the one before
# plus its compile-time height plus 10.
INDICATORS = """        நெடுவரிசை(இடைவெளி: 10)
        (
            பிரிப்பான்(உயரம்: 21, நிறம்: "#ff0000", அகலம்: 50%)
            பிரிப்பான்()
            முன்னேற்றவரி(மதிப்பு: 50, அகலம்: 400, உயரம்: 20)
            முன்னேற்றவரி(மதிப்பு: ௧௫௦, அகலம்: 400, உயரம்: 20)
            முன்னேற்றவரி(மதிப்பு: 1, அகலம்: 400, உயரம்: 20)
            முன்னேற்றவரி(மதிப்பு: எண், அகலம்: 400, உயரம்: 20)
            சுழல்_காட்டி()
            தகவல்பட்டை()
            தகவல்பட்டை(செய்தி: "a\\\\b", பின்னணி: "#FF000080", அகலம்: 200)
        )"""


def over(colour, alpha, background):
    return tuple(round(c * alpha + b * (1 - alpha)) for c, b in zip(colour, background))


class BoxWidgets(base.SteppedPage):

    def open_program(self, body):
        self.open_stepped(body)
        self.browser.driver.execute_script(SPY)

    def frame(self):
        self.browser.js("(window.boxTexts = [], true)")
        self.call("hook_frame")
        return {t["text"]: t for t in self.browser.js("window.boxTexts")}

    def line(self, texts):
        """Above and the height of the line the page's default texts are
        drawn in (every text of these pages is in that font)."""
        above, below = base.line_reach(self.browser, next(iter(texts.values()))["font"])
        return above, above + below

    def background(self, shot):
        return shot.pixel(1000, 740)[:3]

    def assertTexts(self, texts, table):
        for text, (x, y) in table:
            self.assertIn(text, texts)
            self.assertAlmostEqual(texts[text]["x"], x, delta=0.05, msg=text)
            self.assertAlmostEqual(texts[text]["y"], y, delta=0.01, msg=text)

    def assertPixels(self, shot, table):
        for what, (x, y), colour in table:
            with self.subTest(what):
                self.assertColour(shot.pixel(x, y)[:3], colour, tolerance=3)

    # ------------------------------------------------------------ card

    def test_card_children_stand_15_in_and_a_column_moves_the_cursor_once(self):
        self.open_program(CARDS)
        texts = self.frame()
        above, line = self.line(texts)
        # அ's line at the inset; its line, the spacer's 40 and two gaps; the
        # column writes back its end and the card adds only its gap.
        self.assertTexts(texts, [("அ", (15, 15 + above)), ("ஆ", (15, 75 + line + above)),
                                 ("இ", (15, 85 + 2 * line + above))])

    def test_card_panel_shadow_colour_and_clip(self):
        self.open_program(CARDS)
        _, line = self.line(self.frame())
        shot = self.browser.screenshot_rgba()
        bg = self.background(shot)
        # As tall as its children: 15 + three lines + 40 + 3 gaps of 10 + 15.
        bottom = int(100 + 3 * line)
        self.assertPixels(shot, [
            ("default white panel", (200, 100), WHITE),
            ("near its bottom right corner", (345, bottom - 5), WHITE),
            ("below it", (200, bottom + 37), bg),
            ("beyond the shadow", (200, bottom + 87), bg),
            # A colour's alpha is dropped; no elevation, no shadow.
            ("opaque red", (550, 100), RED),
            ("no shadow under it", (550, 205), bg),
            # The inner card takes the outer one's inner width from 15 in,
            # and the outer card is as tall as the inner one and its margins.
            ("inner card", (330, 400), BLUE),
            ("inner card near the inset", (40, 340), BLUE),
            ("outer card left of the inset", (10, 400), WHITE),
            ("outer card right of the inner one", (342, 400), WHITE),
            ("outer card below the inner one", (200, 522), WHITE),
        ])
        # The elevation-4 shadow darkens the page just under the card.
        self.assertLess(sum(shot.pixel(200, bottom + 4)[:3]), sum(bg) - 15)
        self.assertNotEqual(shot.pixel(355, 400)[:3], BLUE)

    def test_progress_bar_in_a_card_stands_at_its_inset_and_moves_its_cursor(self):
        self.open_program('        அட்டை(அட்டை_பாணி(அகலம்: 600, உயரம்: 300, நிழல்: 0), '
                          'முன்னேற்றவரி(மதிப்பு: 50, அகலம்: 400, உயரம்: 20), உரை("பின்"))')
        texts = self.frame()
        shot = self.browser.screenshot_rgba()
        # Like every child of a card, the bar takes the card's inner width
        # (600 less two margins of 15) from the inset 15, and its own height;
        # half of it filled, its middle at 25.
        self.assertPixels(shot, [
            ("above the bar", (100, 10), WHITE),
            ("left of the bar", (10, 25), WHITE),
            ("filled", (100, 25), BAR),
            ("filled to 300", (295, 25), BAR),
            ("track beyond", (305, 25), TRACK),
            ("track to 585", (580, 25), TRACK),
            ("below the bar", (100, 38), WHITE),
        ])
        # The text's line after the bar's own height 20 and the card's gap.
        self.assertTexts(texts, [("பின்", (15, 45 + self.line(texts)[0]))])

    # ------------------------------------------------------------ padding and wrap

    def test_padding_moves_every_child_to_one_origin_and_wraps_keep_their_rows(self):
        self.open_program(LAYOUTS)
        texts = self.frame()
        above, line = self.line(texts)
        # Each padding widget takes twice its padding and its first child's
        # height (a text's line) in the column.
        self.assertTexts(texts, [
            ("ப1", (20, 20 + above)), ("ப2", (20, 20 + above)),
            # A column child moves only its own copy of the origin.
            ("ப3", (10, 50 + line + above)), ("ப4", (10, 50 + line + above)),
            # Inside a stack the padding reads the stack's childX and childY:
            # right-aligned in 200, it is 2 x 5 and its text's drawn width wide.
            ("ப5", (200 - 10 - texts["ப5"]["width"] + 5, 65 + 2 * line + above)),
            # A column in a wrap leaves the row's top where it was; the wrap
            # moves the outer column past its row (a line).
            ("ம1", (0, 70 + 3 * line + above)),
            ("பின்", (0, 70 + 4 * line + above)),
        ])
        self.assertAlmostEqual(texts["ம2"]["y"], 70 + 3 * line + above, delta=0.01)
        self.assertGreater(texts["ம2"]["x"], 10)

    def test_wrap_flows_to_a_new_row_within_the_imposed_width(self):
        self.open_program(LAYOUTS)
        _, line = self.line(self.frame())
        shot = self.browser.screenshot_rgba()
        # The card, below five lines of text, imposes its inner 270: bars of
        # 100 at x 15 and 125, the third would end at 335 > 285; rows 6 + 10
        # apart from 15 into the card.
        top = int(85 + 5 * line)
        self.assertPixels(shot, [
            ("row 1, first", (65, top + 3), BAR),
            ("row 1, second", (175, top + 3), BAR),
            ("row 1 has no third", (260, top + 3), WHITE),
            ("row 2, first", (65, top + 19), BAR),
            ("row 2, second", (175, top + 19), BAR),
            ("between rows", (65, top + 11), WHITE),
            ("row 3, the fifth alone", (65, top + 35), BAR),
            ("row 3 has no second", (175, top + 35), WHITE),
        ])

    # ------------------------------------------------------------ indicators

    def test_dividers_and_progress_bars(self):
        self.open_program(INDICATORS)
        self.frame()
        shot = self.browser.screenshot_rgba()
        bg = self.background(shot)
        self.assertPixels(shot, [
            # 21 high: the one-pixel line fills row 10; half the window wide.
            ("red line", (100, 10), RED),
            ("red line's end", (508, 10), RED),
            ("past half the window", (516, 10), bg),
            ("above the line", (100, 7), bg),
            # Half of 400 filled from the bar's top 61.
            ("half filled", (100, 71), BAR),
            ("filled to 200", (195, 71), BAR),
            ("track beyond", (205, 71), TRACK),
            ("track", (300, 71), TRACK),
            ("150 fills it all", (390, 101), BAR),
            ("1 draws only the track", (10, 131), TRACK),
            ("1 draws only the track, middle", (200, 131), TRACK),
        ])
        # The grey one-pixel line of the default divider, centred at 41.
        self.assertLess(sum(shot.pixel(100, 41)[:3]) + sum(shot.pixel(100, 40)[:3]), 2 * sum(bg) - 40)

    def test_indeterminate_bar_slides_a_third_of_its_width(self):
        self.open_program(INDICATORS)
        starts = set()
        for _ in range(6):
            self.frame()
            shot = self.browser.screenshot_rgba()
            blue = [x for x in range(0, 420) if shot.pixel(x, 161)[:3] == BAR]
            self.assertTrue(blue, "no sliding bar")
            # 30 % of 400, less what the rounded ends leave at mid height.
            self.assertAlmostEqual(len(blue), 120, delta=4)
            self.assertGreaterEqual(blue[0], 0)
            self.assertLessEqual(blue[-1], 400)
            starts.add(blue[0])
            time.sleep(0.15)
        self.assertGreater(len(starts), 1)

    def test_spinner_is_three_quarters_of_a_circle_that_turns(self):
        self.open_program(INDICATORS)
        sets = []
        # On a loaded machine the page may draw no new frame for a while, or
        # a turn may land on the same sampled angles: look a few times.
        for _ in range(6):
            self.frame()
            shot = self.browser.screenshot_rgba()
            # Box 40 at y 181: centre (20, 201), arc radius 16.
            on = tuple(a for a in range(0, 360, 10)
                       if self.is_bar(shot.pixel(int(20.5 + 16 * math.cos(math.radians(a))),
                                                 int(201.5 + 16 * math.sin(math.radians(a))))))
            self.assertAlmostEqual(len(on), 27, delta=3)
            sets.append(on)
            if on != sets[0]:
                break
            time.sleep(0.37)
        self.assertNotEqual(sets[0], sets[-1])

    def is_bar(self, pixel):
        return all(abs(a - b) < 40 for a, b in zip(pixel[:3], BAR))

    def test_info_bars(self):
        self.open_program(INDICATORS)
        texts = self.frame()
        shot = self.browser.screenshot_rgba()
        bg = self.background(shot)
        # Dark grey at 230/255 over the page; the red keeps its own alpha.
        self.assertPixels(shot, [
            ("default bar", (20, 251), over((50, 50, 50), 230 / 255, bg)),
            ("default bar's right end", (290, 251), over((50, 50, 50), 230 / 255, bg)),
            ("past 300", (310, 251), bg),
            ("red bar", (20, 301), over(RED, 128 / 255, bg)),
            ("past 200", (215, 301), bg),
        ])
        for text, x, y in [("தகவல்", 150, 243), ("a\\b", 100, 293)]:
            drawn = texts[text]
            self.assertEqual((drawn["x"], drawn["y"], drawn["align"], drawn["colour"]), (x, y, "center", "#ffffff"))
            self.assertIn("16px", drawn["font"])


if __name__ == "__main__":
    harness.main()
