"""Layouts place their children by the widths the children are drawn at, in
pages of the tool's own export drawn with the set-up's Tamil font: a row keeps
exactly the gap written between Tamil buttons, a centred column centres a
heading and a variable's text, a wrap breaks its lines where the drawn widths
say, no two boxes of a page with every layout kind (or of the README's
example) overlap, and a picture, a box or a button given a width keeps it in
a card and in a grid's cell.

Button boxes are read from the canvas pixels; texts through a spy on the text
layer's fillText, each as wide as the browser measures it in the font it was
drawn with; text fields from the page's input elements."""
import os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_pages_layout import LivePage, page
from test_widgets import SPY
from test_widgets_pictures import png

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "கணக்கி.உல்வெ")
MONO_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"

BUTTONS = ["அறிவிப்பு காட்டு", "கூடையை அழி", "விவரம் →"]
CHIPS = ["தமிழ்", "இலக்கணம்", "கவிதை", "சிலப்பதிகாரம்", "திருக்குறள்", "புறநானூறு", "அகம்", "கம்பராமாயணம்",
         "நாலடியார்", "ஔவையார்"]


def buttons(labels, indent="            ", style=""):
    return "".join('%sபொத்தான்(உரை("%s"%s))\n' % (indent, label, style) for label in labels)


def row_page(style=""):
    return page("வரிசை", "        கிடைவரிசை(இடைவெளி: 12)\n        (\n%s        )" % buttons(BUTTONS, style=style))


CENTRED = page("முகப்பு", """        நெடுவரிசை(சீரமைப்பு: மையம், இடைவெளி: 16)
        (
            உரை("முகப்புப் பக்கம்", பாணி(அளவு: 28))
            உரை(எண்ணிக்கை)
        )""", "        எண்ணிக்கை = 1234567\n")

WRAP = page("மடிப்பு", "        மடிப்பு(இடைவெளி: 8)\n        (\n%s        )" % buttons(CHIPS))

EVERY_KIND = page("எல்லாம்", """        நெடுவரிசை(இடைவெளி: 12)
        (
            தத்தல்(தத்தல்_உருப்படி("முதல் பக்கம்"), தத்தல்_உருப்படி("விவரங்கள்"))
            நெடுவரிசை(சீரமைப்பு: மையம், இடைவெளி: 12)
            (
                உரை("முகப்புப் பக்கம்", பாணி(அளவு: 28))
                உரை(எண்ணிக்கை)
                கிடைவரிசை(இடைவெளி: 12)
                (
                    பொத்தான்("அறிவிப்பு காட்டு")
                    உரை("இடையில் ஒரு உரை")
                    விரிவாக்கம்(பொத்தான்("கூடையை அழி"))
                )
                அடுக்கி(சீரமைப்பு: மையம்)(பெட்டி(அகலம்: 300, உயரம்: 40), பொத்தான்("அடுக்கின் பொத்தான்"))
                பெட்டி(சீரமைப்பு: மையம்)(பெட்டி_பாணி(அகலம்: 360, உயரம்: 50), பொத்தான்("பெட்டியின் நடுவில்"))
                அட்டை(அட்டை_பாணி(அகலம்: 360, உயரம்: 110), உரை("அட்டையின் தலைப்பு"), கிடைவரிசை(இடைவெளி: 12)(பொத்தான்("சரி"), பொத்தான்("வேண்டாம்")))
                உள்_இவெ(அளவு: 10)(தேர்வுபெட்டி(உரை("நினைவில் வை")))
                உரைபெட்டி(குறிப்பு: "உன் பெயர்")
            )
            மடிப்பு(இடைவெளி: 8)
            (
%s            )
            அடிப்பகுதி(அடி_உருப்படி(உரை("முகப்பு")), அடி_உருப்படி(உரை("தேடல்")))
        )""" % buttons(CHIPS[:6], " " * 16),
                  "        எண்ணிக்கை = 1234567\n")
EVERY_KIND_BUTTONS = {"அறிவிப்பு காட்டு", "கூடையை அழி", "அடுக்கின் பொத்தான்", "பெட்டியின் நடுவில்", "சரி",
                      "வேண்டாம்"} | set(CHIPS[:6])


# A card's picture, a grid cell's picture and a card's box, each its own
# colour, each written 120 wide; a button written 120 wide in the card.
KEPT_WIDTHS = page("படங்கள்", """        நெடுவரிசை(இடைவெளி: 12)
        (
            அட்டை(படம்(பாதை: "assets/red.png", அகலம்: 120, உயரம்: 120), பெட்டி(பெட்டி_பாணி(அகலம்: 120, உயரம்: 40, வளைவு: 8, பெட்டிபின்னணி: "#00FF00")), பொத்தான்("சிறிய", அகலம்: 120))
            கட்டம்_காட்சி(cols: 2)(படம்(பாதை: "assets/magenta.png", அகலம்: 120, உயரம்: 120), உரை("அடுத்த கட்டம்"))
        )""")
KEPT_PICTURES = {"red.png": png(1, 1, lambda x, y: (255, 0, 0)), "magenta.png": png(1, 1, lambda x, y: (255, 0, 255))}


def is_colour(colour):
    return lambda pixel: all(abs(a - b) <= 3 for a, b in zip(pixel[:3], colour))


def is_button_blue(pixel):
    # The fill (33, 150, 243) and its darker shade under the pointer, against
    # white, grey shadows and the white label; an edge pixel counts when it is
    # more than half covered.
    r, g, b = pixel[:3]
    return r < 144 and b > 170 and b - r > 80


def runs(shot, y, test=is_button_blue):
    """The [left, right) spans of pixels on line y that pass `test`."""
    spans, start = [], None
    for x in range(shot.width):
        inside = test(shot.pixel(x, y))
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            spans.append((start, x))
            start = None
    if start is not None:
        spans.append((start, shot.width))
    return spans


def span_at(shot, x, y):
    """The run of button pixels through (x, y) on line y, or None."""
    for left, right in runs(shot, y):
        if left <= x < right:
            return left, right
    return None


def overlap(a, b):
    # Boxes are (left, top, right, bottom); touching edges do not overlap.
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5


class DrawnWidths(LivePage):

    def open_source(self, source, width=1024, **options):
        self.browser.open(self.build_page(source, **options))
        self.resize(width)
        self.browser.driver.execute_script(SPY)

    def text_box(self, drawn):
        size = float(re.search(r"([\d.]+)px", drawn["font"]).group(1))
        left = {"center": drawn["x"] - drawn["width"] / 2, "right": drawn["x"] - drawn["width"]}.get(
            drawn["align"], drawn["x"])
        return left, drawn["y"], left + drawn["width"], drawn["y"] + size

    def button_box(self, shot, label):
        """The box of the button whose label is drawn as `label`: its fill's
        run on a line above the label's letters, and its height there."""
        x, y = int(label["x"]), int(label["y"]) - 4
        span = span_at(shot, x, y)
        self.assertIsNotNone(span, "no button under %r" % label["text"])
        top = y
        while top > 0 and is_button_blue(shot.pixel(span[0] + 10, top - 1)):
            top -= 1
        bottom = y
        while bottom + 1 < shot.height and is_button_blue(shot.pixel(span[0] + 10, bottom + 1)):
            bottom += 1
        return span[0], top, span[1], bottom + 1

    def assert_row_of_buttons(self, labels, gap):
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        boxes = [self.button_box(shot, texts[label]) for label in labels]
        for label, box in zip(labels, boxes):
            # The label is centred in its box: the box is the one measured.
            self.assertAlmostEqual((box[0] + box[2]) / 2, texts[label]["x"], delta=1, msg=label)
            self.assertGreaterEqual(box[2] - box[0], texts[label]["width"] + 31, label)
        for left, right in zip(boxes, boxes[1:]):
            self.assertAlmostEqual(right[0] - left[2], gap, delta=1, msg=(left, right))

    def test_a_row_keeps_the_gap_written_between_tamil_buttons(self):
        self.open_source(row_page())
        self.assert_row_of_buttons(BUTTONS, 12)

    def test_a_row_keeps_its_gap_in_a_font_file_the_program_names(self):
        # Latin letters in a monospace face are far wider than in the page's
        # font: the widths measured before the file had loaded are dropped.
        labels = ["Save கோப்பு", "Mono மொழி", "wide WWW"]
        with open(MONO_FONT, "rb") as f:
            font = f.read()
        source = page("எழுத்து", "        கிடைவரிசை(இடைவெளி: 12)\n        (\n%s        )" % buttons(
            labels, style=', பாணி(எழுத்துரு: "assets/font/mono.ttf")'))
        self.open_source(source, assets={"font/mono.ttf": font})
        self.browser.wait_for("Array.from(document.fonts).some(f => f.family.includes('Font_assetsfontmonottf') "
                              "&& f.status === 'loaded')")
        self.browser.wait_frames(3)
        self.assertIn("Font_assetsfontmonottf", self.texts()["wide WWW"]["font"])
        self.assert_row_of_buttons(labels, 12)

    def test_a_centred_column_centres_a_heading_and_a_variables_text_at_every_width(self):
        self.open_source(CENTRED)
        for width in (640, 1280, 2000):
            self.resize(width)
            texts = self.texts()
            for text in ("முகப்புப் பக்கம்", "1234567"):
                left, _, right, _ = self.text_box(texts[text])
                self.assertAlmostEqual((left + right) / 2, width / 2, delta=1, msg=(text, width))

    def test_a_wrap_of_tamil_chips_breaks_its_lines_where_the_drawn_widths_say(self):
        width, gap = 400, 8
        self.open_source(WRAP, width)
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        boxes = [self.button_box(shot, texts[chip]) for chip in CHIPS]
        lines = 1
        for chip, before, box in zip(CHIPS[1:], boxes, boxes[1:]):
            if box[1] == before[1]:
                self.assertAlmostEqual(box[0] - before[2], gap, delta=1, msg=chip)
            else:
                lines += 1
                self.assertGreater(box[1], before[1], chip)
                self.assertAlmostEqual(box[0], 0, delta=1, msg=chip)
                # It starts a line because it would not have fitted after the
                # chip before it.
                self.assertGreater(before[2] + gap + (box[2] - box[0]), width - 1, chip)
        self.assertGreater(lines, 2, boxes)
        self.assertTrue(all(box[2] <= width + 1 for box in boxes), boxes)

    def assert_no_boxes_overlap(self, button_labels):
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        boxes = {}
        for text, drawn in texts.items():
            if text in button_labels:
                boxes["button " + text] = self.button_box(shot, drawn)
            else:
                boxes["text " + text] = self.text_box(drawn)
        for i, rect in enumerate(self.browser.js(
                "Array.from(document.querySelectorAll('input')).map(e => e.getBoundingClientRect())"
                ".map(r => [r.left, r.top, r.right, r.bottom])")):
            boxes["input %d" % i] = tuple(rect)
        names = sorted(boxes)
        clashes = [(a, boxes[a], b, boxes[b]) for i, a in enumerate(names) for b in names[i + 1:]
                   if overlap(boxes[a], boxes[b])]
        self.assertEqual(clashes, [])
        return boxes

    def test_no_two_boxes_overlap_on_a_page_of_every_layout_kind(self):
        self.open_source(EVERY_KIND)
        boxes = self.assert_no_boxes_overlap(EVERY_KIND_BUTTONS)
        self.assertTrue(EVERY_KIND_BUTTONS <= {name.split(" ", 1)[1] for name in boxes}, sorted(boxes))
        # The stack centres its button, the container its own, and the
        # column both, with the heading and the check box's padding.
        centre = lambda box: (box[0] + box[2]) / 2
        column_centre = centre(boxes["text முகப்புப் பக்கம்"])
        for name in ("button அடுக்கின் பொத்தான்", "button பெட்டியின் நடுவில்", "text 1234567"):
            self.assertAlmostEqual(centre(boxes[name]), column_centre, delta=1, msg=name)

    def test_a_written_width_is_kept_in_a_card_and_in_a_grid_cell(self):
        self.open_source(KEPT_WIDTHS, assets=KEPT_PICTURES)
        self.browser.wait_frames(10)  # the pictures decode
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        red, magenta, green = (255, 0, 0), (255, 0, 255), (0, 255, 0)
        for colour in (red, magenta, green):
            ys = [y for y in range(0, shot.height, 2) if runs(shot, y, is_colour(colour))]
            self.assertTrue(ys, colour)
            # Measured on the shape's middle line, clear of rounded corners.
            spans = runs(shot, ys[len(ys) // 2], is_colour(colour))
            self.assertEqual([right - left for left, right in spans], [120], colour)
        button = self.button_box(shot, texts["சிறிய"])
        self.assertAlmostEqual(button[2] - button[0], 120, delta=1)
        self.assertGreaterEqual(texts["அடுத்த கட்டம்"]["x"], 120)

    def test_no_two_boxes_overlap_on_the_readme_example(self):
        with open(EXAMPLE, encoding="utf-8") as f:
            self.open_source(f.read())
        boxes = self.assert_no_boxes_overlap({"கூட்டு", "சுழி"})
        self.assertIn("input 0", boxes)


if __name__ == "__main__":
    harness.main()
