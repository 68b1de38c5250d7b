"""Pages a user writes, built by the tool's own export and run live: a
slider's label written beside it in a row stands on the slider's line, a
text field narrower than its margins keeps the letters typed into it inside
its box while the end of the text stays in view, and a text showing a list
of thousands of numbers stays at its size, cut at the window's edge instead
of squeezed into it.

Texts are read through the spy on the text layer's fillText; the slider's
track, the field and the long text from the canvas pixels."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_pages_layout import LivePage, page

WIDTH = 1280
TRACK_GREY = (224, 224, 224)

SLIDER_ROW = page("ஒலி", """        நெடுவரிசை(இடைவெளி: 10)
        (
            கிடைவரிசை(இடைவெளி: 10)(உரை("ஒலி"), அளவி(அகலம்: 200, மதிப்பு: 0))
        )""")

NARROW_FIELD = page("பெயர்", """        நெடுவரிசை(இடைவெளி: 10)
        (
            உரைபெட்டி(அடையாளம்: "சிறியது", அகலம்: 20)
            உரைபெட்டி(அடையாளம்: "நீளம்", அகலம்: 200)
        )""")

LONG_LIST = page("எண்கள்", """        நெடுவரிசை(இடைவெளி: 10)
        (
            உரை(எண்கள்)
        )""", """        எண்கள் = []
        ஒவ்வொன்றாக i இல் வரம்பு(10000):
            எண்கள்.சேர்(i)
""")

TYPED = "அஆஇஈஉஊ" * 8


def is_ink(pixel):
    return max(pixel[:3]) < 140


class InputsInLine(LivePage):

    def test_a_label_beside_a_slider_is_centred_on_the_track(self):
        self.open_source(SLIDER_ROW, width=WIDTH)
        label = self.texts()["ஒலி"]
        top, bottom = self.line_box(label)
        # The grey track past the thumb, near the slider's right end.
        x = int(label["x"] + label["width"] + 10 + 190)
        shot = self.browser.screenshot_rgba()
        rows = [y for y in range(0, 80) if shot.pixel(x, y)[:3] == TRACK_GREY]
        self.assertTrue(rows, "no track at x %d" % x)
        track = (rows[0] + rows[-1] + 1) / 2.0
        self.assertAlmostEqual(track, (top + bottom) / 2.0, delta=2, msg=(rows, top, bottom))

    def element(self, element_id):
        return self.browser.js(
            "(function(e) { var r = e.getBoundingClientRect(); return {left: r.left, right: r.right,"
            " scrollLeft: e.scrollLeft, clientWidth: e.clientWidth, scrollWidth: e.scrollWidth}; })"
            "(document.getElementById(arguments[0]))", element_id)

    def type_into(self, element_id, text):
        field = self.browser.driver.find_element("id", element_id)
        field.click()
        field.send_keys(text)
        self.browser.wait_frames(3)

    def test_letters_typed_into_a_narrow_field_stay_inside_its_box(self):
        self.open_source(NARROW_FIELD, width=WIDTH)
        self.type_into("சிறியது", TYPED)
        self.assertLessEqual(self.element("சிறியது")["right"], 20)
        shot = self.browser.screenshot_rgba()
        # Nothing dark right of the narrow field's box, along its height.
        ink = [(x, y) for y in range(5, 45, 2) for x in range(22, 400, 2) if is_ink(shot.pixel(x, y))]
        self.assertEqual(ink, [])

    def test_the_end_of_a_long_text_stays_in_view_while_typing(self):
        self.open_source(NARROW_FIELD, width=WIDTH)
        self.type_into("நீளம்", TYPED)
        field = self.element("நீளம்")
        self.assertGreater(field["scrollWidth"], field["clientWidth"])
        self.assertGreaterEqual(field["scrollLeft"] + field["clientWidth"], field["scrollWidth"] - 1)
        # The element stays within the field's 15-pixel margins.
        self.assertGreaterEqual(field["left"], 15)
        self.assertLessEqual(field["right"], 200 - 15 + 4)

    def test_a_list_of_ten_thousand_numbers_stays_readable_and_is_cut_at_the_edge(self):
        self.open_source(LONG_LIST, width=WIDTH)
        self.browser.wait_frames(10)
        shot = self.browser.screenshot_rgba()
        rows = [y for y in range(0, 60) if any(is_ink(shot.pixel(x, y)) for x in range(0, WIDTH - 40, 3))]
        # Digits at 16 pixels are about 12 high; squeezed into the window
        # they would be less than one.
        self.assertTrue(rows)
        self.assertGreaterEqual(rows[-1] - rows[0], 9, rows)
        # Letters reach the room's edge, 20 pixels inside the window, and
        # none is drawn past it.
        right = [x for x in range(WIDTH - 60, WIDTH) for y in rows if is_ink(shot.pixel(x, y))]
        self.assertTrue(right)
        self.assertLessEqual(max(right), WIDTH - 20)


if __name__ == "__main__":
    harness.main()
