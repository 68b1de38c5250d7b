"""A page taller than its window, in pages of the tool's own export: the
column at its root starts at the window's top (centred only where it fits),
and the wheel, the keys and a finger dragged over the page reach its last
text and bring its first back to the top, whether the column was told to
scroll or not. Texts are read through the spy on the text layer's fillText;
only what lies in the window is drawn there."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_pages_layout import LivePage, page
from test_widgets import SPY

WINDOW = (1024, 700)
LINES = ["வரி %d" % i for i in range(15)]


def tall_column(scrolls):
    body = "\n".join('            உரை("%s", பாணி(அளவு: 40))' % line for line in LINES)
    return page("நீண்டது", "        நெடுவரிசை(சீரமைப்பு: மையம், %sஇடைவெளி: 10)\n        (\n%s\n        )" % (scrolls, body))


class TallPages(LivePage):

    def open_tall(self, scrolls):
        self.browser.open(self.build_page(tall_column(scrolls)))
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": WINDOW[0], "height": WINDOW[1], "deviceScaleFactor": 1, "mobile": False})
        self.browser.wait_for("window.innerHeight === %d" % WINDOW[1])
        self.browser.wait_frames(2)
        self.browser.driver.execute_script(SPY)

    def wheel(self, delta):
        self.browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseWheel", "x": WINDOW[0] // 2, "y": WINDOW[1] // 2, "deltaX": 0, "deltaY": delta})
        self.browser.wait_frames(3)

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": name, "code": name, "windowsVirtualKeyCode": code})
        self.browser.wait_frames(3)

    def drag(self, from_y, to_y):
        x = WINDOW[0] // 2
        send = lambda kind, points: self.browser.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        send("touchStart", [{"x": x, "y": from_y}])
        for step in range(1, 11):
            send("touchMove", [{"x": x, "y": from_y + (to_y - from_y) * step // 10}])
        send("touchEnd", [])
        self.browser.wait_frames(3)

    def assert_first_at_the_top(self, how):
        texts = self.texts()
        self.assertIn(LINES[0], texts, how)
        self.assertAlmostEqual(self.line_box(texts[LINES[0]])[0], 0, delta=0.01, msg=how)
        self.assertNotIn(LINES[-1], texts, how)

    def assert_last_in_view(self, how):
        texts = self.texts()
        self.assertIn(LINES[-1], texts, how)
        top, bottom = self.line_box(texts[LINES[-1]])
        self.assertGreaterEqual(top, 0, how)
        self.assertLessEqual(bottom, WINDOW[1], how)
        self.assertNotIn(LINES[0], texts, how)

    def test_a_centred_column_taller_than_the_window_starts_at_the_top_and_is_reached_to_both_ends(self):
        self.browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        self.addCleanup(self.browser.driver.execute_cdp_cmd, "Emulation.setTouchEmulationEnabled", {"enabled": False})
        for scrolls in ("", "உருளும்பட்டை: மெய், "):
            self.open_tall(scrolls)
            self.assert_first_at_the_top(("opened", scrolls))
            self.wheel(5000)
            self.assert_last_in_view(("wheel down", scrolls))
            self.wheel(-5000)
            self.assert_first_at_the_top(("wheel up", scrolls))
            self.key("End", 35)
            self.assert_last_in_view(("End", scrolls))
            self.key("Home", 36)
            self.assert_first_at_the_top(("Home", scrolls))
            for _ in range(3):
                self.drag(650, 50)
            self.assert_last_in_view(("drag up", scrolls))
            for _ in range(3):
                self.drag(50, 650)
            self.assert_first_at_the_top(("drag down", scrolls))

    def test_the_wheel_turned_past_either_end_is_not_kept(self):
        for scrolls in ("", "உருளும்பட்டை: மெய், "):
            self.open_tall(scrolls)
            # Two turns up at the top, then one down as long as both: the
            # page moves at once, to its end.
            self.wheel(-300)
            self.wheel(-300)
            self.assert_first_at_the_top(("up at the top", scrolls))
            self.wheel(600)
            self.assert_last_in_view(("down after turns up at the top", scrolls))
            # The same past the end.
            self.wheel(300)
            self.wheel(300)
            self.wheel(-600)
            self.assert_first_at_the_top(("up after turns down at the end", scrolls))


if __name__ == "__main__":
    harness.main()
