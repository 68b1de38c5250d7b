"""Animations in the browser, one frame at a time: a button's hover scale
under three named curves, a container's hover size and colour fade, and a
text's fade-slide, each sampled frame by frame against its curve's formula.

An animation moves on by one step a frame, as if frames came at sixty a
second, so a run of stepped frames gives the same samples on any machine:
with a duration of 500 ms, frame k stands at progress k / 30."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets as base

FRAMES = 30  # 500 ms at sixty frames a second

# Standard easing formulas, written out here from their definitions.
def bounce(t):
    n, d = 7.5625, 2.75
    if t < 1 / d:
        return n * t * t
    if t < 2 / d:
        t -= 1.5 / d
        return n * t * t + 0.75
    if t < 2.5 / d:
        t -= 2.25 / d
        return n * t * t + 0.9375
    t -= 2.625 / d
    return n * t * t + 0.984375


def ease_in_out_quad(t):
    return 2 * t * t if t < 0.5 else 1 - (2 - 2 * t) ** 2 / 2


def back_out(t):
    s = 1.70158
    return 1 + (s + 1) * (t - 1) ** 3 + s * (t - 1) ** 2


CURVES = [("துள்ளல்", bounce), ("மெது_மாற்றம்", ease_in_out_quad), ("பின்வாங்கல்_முடிவு", back_out)]

# Frames the page drew before the test paused its loop have moved automatic
# animations on; each test starts them again from nothing.
RESTART = r"""
extern "C" EMSCRIPTEN_KEEPALIVE void hook_restart_animations() { g_animationStates.clear(); }
"""


def is_blue(pixel):
    return pixel[2] > 200 and pixel[0] < 120


def is_box(pixel):
    """The container's fill, red turning blue: anything but the grey page."""
    return abs(pixel[0] - pixel[1]) > 60 or abs(pixel[2] - pixel[1]) > 60


class Animation(base.SteppedPage):

    def open_program(self, body):
        self.open_stepped(body, hooks=RESTART)
        self.call("hook_restart_animations")

    def row(self, y):
        """The pixels of one row of the page."""
        shot = self.browser.screenshot_rgba(0, y, harness.VIEWPORT[0], 1)
        return [shot.pixel(x, 0) for x in range(shot.width)]

    def span(self, y, inside):
        """First and one past the last x of the row whose pixel is `inside`."""
        xs = [x for x, pixel in enumerate(self.row(y)) if inside(pixel)]
        if not xs:
            self.fail("nothing drawn on row %d" % y)
        return xs[0], xs[-1] + 1

    def blue_rows(self):
        shot = self.browser.screenshot_rgba()
        ys = [y for y in range(0, shot.height, 2)
              if any(is_blue(shot.pixel(x, y)) for x in range(0, shot.width, 4))]
        return ys[0], ys[-1]

    def test_button_grows_about_its_centre_under_the_pointer_along_each_named_curve_and_back(self):
        for name, curve in CURVES:
            with self.subTest(name):
                self.open_program('        நெடுவரிசை(சீரமைப்பு: மையம்)\n        (\n'
                                  '            பொத்தான்("அ", அகலம்: 100, உயரம்: 40, அசைவூட்டம்(நிலைமை: "hover", '
                                  'காலம்: 500, வகை: "%s", இலக்கு: (விரிவு: 1.5)))\n        )' % name)
                self.frame()
                top, bottom = self.blue_rows()
                middle = (top + bottom) // 2
                left, right = self.span(middle, is_blue)
                self.assertAlmostEqual(right - left, 100, delta=2)
                centre = (left + right) / 2
                self.pointer(centre, middle)
                for k in range(1, FRAMES + 1):
                    self.frame()
                    width = 100 * (1 + 0.5 * curve(k / FRAMES))
                    left, right = self.span(middle, is_blue)
                    self.assertAlmostEqual(right - left, width, delta=2, msg="frame %d" % k)
                    self.assertAlmostEqual((left + right) / 2, centre, delta=1.5, msg="frame %d" % k)
                # Off the button, it shrinks back along the same samples.
                self.pointer(-1, -1)
                for k in range(FRAMES - 1, FRAMES - 6, -1):
                    self.frame()
                    left, right = self.span(middle, is_blue)
                    self.assertAlmostEqual(right - left, 100 * (1 + 0.5 * curve(k / FRAMES)), delta=2,
                                           msg="leaving, frame %d" % k)

    def test_container_under_the_pointer_widens_and_fades_to_its_hover_colour(self):
        self.open_program('        பெட்டி(பெட்டி_பாணி(அகலம்: 100, உயரம்: 60, பெட்டிபின்னணி: "#ff0000", '
                          'மேம்படுத்தப்பட்ட_நிறம்: "#0000ff"), அசைவூட்டம்(நிலைமை: "hover", காலம்: 500, '
                          'இலக்கு: (அகலம்: 300)))')
        self.frame()
        left, right = self.span(30, is_box)
        self.assertEqual(left, 0)
        self.assertAlmostEqual(right, 100, delta=1)
        self.pointer(20, 30)
        for k in range(1, FRAMES + 1):
            self.frame()
            t = k / FRAMES  # no curve named: progress itself
            left, right = self.span(30, is_box)
            self.assertAlmostEqual(right - left, 100 + 200 * t, delta=2, msg="frame %d" % k)
            colour = self.row(30)[50][:3]
            self.assertColour(colour, (round(255 * (1 - t)), 0, round(255 * t)), tolerance=3)

    def test_text_fades_in_and_slides_up_with_the_progress_once_in_view(self):
        self.open_program('        உரை("மங்கல்", அசைவூட்டம்(நிலைமை: "தானாக", காலம்: 500, இலக்கு: (மங்குநழுவு: 1)))')
        samples = [self.frame()["மங்கல்"] for _ in range(FRAMES + 5)]
        rest_y = samples[-1]["y"]
        for k, sample in enumerate(samples, 1):
            p = min(1.0, k / FRAMES)
            self.assertAlmostEqual(sample["alpha"], p, delta=1e-3, msg="frame %d" % k)
            self.assertAlmostEqual(sample["y"] - rest_y, 30 * (1 - p), delta=0.05, msg="frame %d" % k)


if __name__ == "__main__":
    harness.main()
