"""The tab bar and the bottom navigation in the browser, one frame at a time:
where their labels are drawn, in which size and colour (a spy on the text
layer), the tab a click selects and keeps, the cursor the tab bar moves once,
and the bottom navigation's handler and fixed selection."""
import os, subprocess, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_widgets import SteppedPage, app, line_reach

PROGRAM = """        நெடுவரிசை(இடைவெளி: 10)
        (
            தத்தல்(தத்தல்_தேர்வு: 2, தத்தல்_உருப்படி("ஒன்று"), தத்தல்_உருப்படி("இரண்டு"), தத்தல்_உருப்படி("மூன்று"), அழுத்தினால்(எண் = எண் கூட்டு 1))
            உரை("கீழ்")
            உரை(எண்)
            உரை(பத்து)
            அடிப்பகுதி(அடிப்பகுதிதேர்வு: 1, அடி_உருப்படி(உரை("முகப்பு")), அடி_உருப்படி(உரை("தேடல்")), அடி_உருப்படி(உரை("கணக்கு")), அழுத்தினால்(பத்து = பத்து கூட்டு 10))
        )"""
LOGIC = "        பத்து = 0\n"

# The colour each text is filled with, added to what the shared spy records.
FILL_SPY = """
if (!window.fillSpyInstalled) {
    window.fillSpyInstalled = true;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function() {
        const result = fill.apply(this, arguments);
        window.drawnTexts[window.drawnTexts.length - 1].fill = this.fillStyle;
        return result;
    };
}
return true;
"""

TABS = ["ஒன்று", "இரண்டு", "மூன்று"]
ITEMS = ["முகப்பு", "தேடல்", "கணக்கு"]


class Navigation(SteppedPage):

    def open_program(self, body, logic=""):
        self.open_stepped(body, logic)

    def setUp(self):
        super().setUp()
        self.open_program(PROGRAM, LOGIC)
        self.browser.driver.execute_script(FILL_SPY)
        self.width, self.height = self.browser.js("[window.innerWidth, window.innerHeight]")

    def click(self, x, y):
        self.pointer(x, y, click=True)
        self.frame()
        self.pointer(-1, -1)
        return self.frame()

    def selected_tab(self, texts):
        return [name for name in TABS if "15px" in texts[name]["font"] and texts[name]["fill"] == "#ffffff"]

    def test_tabs_share_the_width_switch_on_click_and_move_the_column_once(self):
        texts = self.frame()
        share = self.width / 3
        for i, name in enumerate(TABS):
            self.assertAlmostEqual(texts[name]["x"], share * i + share / 2, delta=0.01)
            self.assertEqual(texts[name]["y"], 25)
        self.assertEqual(self.selected_tab(texts), ["மூன்று"])
        self.assertEqual(texts["ஒன்று"]["fill"], "#e0e0e0")
        self.assertIn("14px", texts["ஒன்று"]["font"])
        # The bar, 50 high, then the column's gap of 10: once, not twice;
        # the text's line starts there.
        self.assertAlmostEqual(texts["கீழ்"]["y"] - line_reach(self.browser, texts["கீழ்"]["font"])[0], 60, delta=0.01)
        self.assertColour(self.browser.pixel(share * 2 + 5, 48)[:3], (255, 255, 255))

        texts = self.click(share / 4, 10)
        self.assertEqual(self.selected_tab(texts), ["ஒன்று"])
        self.assertIn("1", texts)
        self.assertColour(self.browser.pixel(5, 48)[:3], (255, 255, 255))
        self.assertColour(self.browser.pixel(share * 2 + 5, 48)[:3], (33, 150, 243))
        # The selection stays; a click beside the bar changes nothing.
        texts = self.click(share * 2 + 5, 60)
        self.assertEqual(self.selected_tab(texts), ["ஒன்று"])
        self.assertIn("1", texts)

    def test_bottom_navigation_runs_its_handler_for_an_item_and_keeps_its_selection(self):
        texts = self.frame()
        share = self.width / 3
        for i, name in enumerate(ITEMS):
            self.assertAlmostEqual(texts[name]["x"], share * i + share / 2, delta=0.01)
            self.assertEqual(texts[name]["y"], self.height - 64 + 44)
        self.assertEqual([name for name in ITEMS if texts[name]["fill"] == "#2196f3"], ["தேடல்"])
        self.assertEqual(texts["முகப்பு"]["fill"], "#757575")
        self.assertColour(self.browser.pixel(5, self.height - 5)[:3], (255, 255, 255))
        self.assertColour(self.browser.pixel(5, self.height - 80)[:3], (245, 245, 245))

        self.assertNotIn("10", self.click(share * 2.5, self.height - 70))  # above the bar
        texts = self.click(share * 2.5, self.height - 5)
        self.assertIn("10", texts)
        self.assertEqual([name for name in ITEMS if texts[name]["fill"] == "#2196f3"], ["தேடல்"])

    def test_a_handler_on_an_item_is_warned_of_once_at_its_line_and_only_the_bar_s_runs(self):
        body = PROGRAM.replace('அடி_உருப்படி(உரை("கணக்கு"))', 'அடி_உருப்படி(உரை("கணக்கு"), அழுத்தினால்(எண் = 99))')
        text = app(body, LOGIC)
        line = text.split("\n").index(body.split("\n")[-2]) + 1
        # The front end's warnings come before em++ runs; an em++ that fails
        # at once keeps this part quick.
        with tempfile.TemporaryDirectory(prefix="kela-warn-") as work:
            with open(os.path.join(work, harness.PROGRAM_NAME), "w", encoding="utf-8") as f:
                f.write(text)
            for name in ("em++", "emcc"):
                with open(os.path.join(work, name), "w") as f:
                    f.write("#!/bin/sh\nexit 1\n")
                os.chmod(os.path.join(work, name), 0o755)
            run = subprocess.run([os.path.join(harness.tool_dir(), "கெல"), "--ஏற்றுமதி", harness.PROGRAM_NAME],
                                 cwd=work, capture_output=True,
                                 env=dict(os.environ, TMPDIR=work, PATH=work + os.pathsep + os.environ["PATH"]))
        warnings = [l for l in run.stderr.decode("utf-8").splitlines() if "எச்சரிக்கை" in l]
        self.assertEqual(len(warnings), 1, warnings)
        self.assertTrue(warnings[0].startswith("⚠️ எச்சரிக்கை (வரி %d): 'அழுத்தினால்': 'அடி_உருப்படி'" % line),
                        warnings[0])

        self.open_program(body, LOGIC)
        self.browser.driver.execute_script(FILL_SPY)
        share = self.width / 3
        texts = self.click(share * 2.5, self.height - 5)
        self.assertIn("10", texts)
        self.assertNotIn("99", texts)


if __name__ == "__main__":
    harness.main()
