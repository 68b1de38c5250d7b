"""The row widget in the browser, one frame at a time: where its texts are
drawn (read through a spy on the text layer's fillText) and how a scrolling
row takes the wheel."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_widgets import SteppedPage


class RowWidget(SteppedPage):

    def open_program(self, body):
        self.open_stepped(body)

    def pointer(self, x, y, wheel=0, wheel_x=0):
        self.browser.js("(window.mouseX = arguments[0], window.mouseY = arguments[1], window.mouseClicked = 0, "
                        "window.wheelDelta = arguments[2], window.wheelDeltaX = arguments[3], true)",
                        x, y, wheel, wheel_x)

    def wheels_left(self):
        return self.browser.js("[window.wheelDelta, window.wheelDeltaX]")

    def test_children_line_up_left_to_right_with_gaps_spacers_and_bottom_alignment(self):
        plain = ('        கிடைவரிசை(இடைவெளி: 10, உயரம்: 200)\n        (\n'
                 '            உரை("அ")\n            உரை("ஆ")\n        )')
        spaced = ('        கிடைவரிசை(இடைவெளி: 10, உயரம்: 200, சீரமைப்பு: கீழ்_இடது)\n        (\n'
                  '            உரை("அ")\n            இவெ(அகலம்: 100)\n            உரை("ஆ")\n        )')
        self.open_program(plain)
        before = self.frame()
        self.open_program(spaced)
        after = self.frame()
        self.assertGreater(before["ஆ"]["x"], before["அ"]["x"])
        self.assertEqual(before["ஆ"]["y"], before["அ"]["y"])
        # The spacer takes its width plus one gap; the texts drop to the bottom.
        self.assertAlmostEqual(after["ஆ"]["x"] - after["அ"]["x"], before["ஆ"]["x"] - before["அ"]["x"] + 110,
                               delta=0.5)
        self.assertEqual(after["அ"]["x"], before["அ"]["x"])
        self.assertGreater(after["அ"]["y"], before["அ"]["y"] + 100)

    def test_scrolling_row_takes_the_horizontal_wheel_first_only_while_hovered_and_steers_to_an_id(self):
        items = "".join('            உரை("உருப்படி %d"%s)\n' % (i, ', id: "இலக்கு"' if i == 40 else "")
                        for i in range(100))
        self.open_program('        கிடைவரிசை(உருளும்பட்டை: மெய், உயரம்: 60, இடைவெளி: 10)\n        (\n' + items +
                          '        )')
        # A text scrolled wholly out of the row is not drawn: the scrolling
        # is read from one that stays in view.
        texts = self.frame()
        left, probe = texts["உருப்படி 0"]["x"], texts["உருப்படி 5"]["x"]
        self.pointer(100, 300, wheel=120, wheel_x=80)
        self.assertEqual(self.frame()["உருப்படி 5"]["x"], probe)
        self.pointer(100, 20, wheel=120, wheel_x=80)
        self.assertAlmostEqual(self.frame()["உருப்படி 5"]["x"], probe - 80, delta=0.5)
        self.assertEqual(self.wheels_left(), [0, 0])
        self.pointer(100, 20, wheel=120, wheel_x=0)
        self.assertAlmostEqual(self.frame()["உருப்படி 5"]["x"], probe - 200, delta=0.5)
        self.pointer(-1, -1)
        self.call("hook_scroll_to", "இலக்கு")
        for _ in range(150):
            self.frame()
            if not self.call("hook_scroll_pending"):
                break
        self.assertEqual(self.call("hook_scroll_pending"), 0)
        # The target's left edge comes to 50 pixels from the row's.
        self.assertAlmostEqual(self.frame()["உருப்படி 40"]["x"], left + 50, delta=3)


if __name__ == "__main__":
    harness.main()
