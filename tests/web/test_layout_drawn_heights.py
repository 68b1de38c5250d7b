"""Layouts stack their children by the heights the children are drawn at, in
pages of the tool's own export drawn with the set-up's Tamil font: a card is
as tall as its children and what follows it starts below it, a grid's cards
stay in their cells and its rows are as tall as the cards, a hidden widget and
an alert take no room, a list view reserves the room it draws, a tab bar in a
centred column spans the window, and a card's child that takes its width
stays inside it. A text's letters lie inside the line of its font, the first
text's too, at the top of the window. A list tile's title and subtitle lie
inside the tile, a lone title in its middle.

Card and button boxes are read from the canvas pixels; texts through the spy
on the text layer's fillText (with the ink of each, as the browser measures
it in the font it was drawn with)."""
import base64, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_layout_drawn_widths as widths
from test_pages_layout import LivePage, page

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "கணக்கி.உல்வெ")


def is_card_white(pixel):
    # The card's white against the page's grey (245) and the shadow below.
    return min(pixel[:3]) >= 253


def column(body, gap=10, align=""):
    return page("அடுக்கு", "        நெடுவரிசை(%sஇடைவெளி: %d)\n        (\n%s\n        )" % (align, gap, body),
                "        காண் = பொய்\n        திற = பொய்\n")


CARD = column("""            உரை("மேலே உள்ள உரை")
            அட்டை(உரை("அட்டையின் தலைப்பு", பாணி(அளவு: 24)), உரை("அட்டையின் விவரம்"))
            உரை("அட்டைக்குக் கீழே")""")

GRID = column("""            கட்டம்_காட்சி(cols: 2)
            (
                அட்டை(உரை("முதல் அட்டை"))
                அட்டை(உரை("இரண்டாம் அட்டை"))
                அட்டை(உரை("மூன்றாம் அட்டை"))
            )
            உரை("கட்டத்துக்குக் கீழே")""")

HIDDEN = column("""            உரை("முதல்")
            உரை("மறைந்தது", காட்சி_பெயர்: "காண்")
            எச்சரிக்கை(காட்சி_பெயர்: "திற", உரை("உள்ளே"))
            உரை("இரண்டாம்")""")
SIDE_BY_SIDE = column("""            உரை("முதல்")
            உரை("இரண்டாம்")""")

LIST = column("""            பட்டியல்_காட்சி(உரை("ஒன்று"), உரை("இரண்டு"), உரை("மூன்று"))
            உரை("பட்டியலுக்குக் கீழே")""")

TABS = column("""            உரை("தலைப்பு")
            தத்தல்(தத்தல்_உருப்படி("முதல் பக்கம்"), தத்தல்_உருப்படி("விவரங்கள்"))""", align="சீரமைப்பு: மையம், ")

# Vowel signs rising above the em box (கி, ளி, சீ, தீ) and falling below it (பூ, கு).
TOP = column("""            உரை("கிளி சீட்டு தீ")
            உரை("பூங்கொடி கு")""", gap=0)

TILE_COLOUR = (100, 150, 200)
TILES = column("""            பட்டியல்_உருப்படி(பின்னணி: "#6496C8", அகலம்: 400, தலைப்பு: உரை("தனித் தலைப்பு"))
            பட்டியல்_உருப்படி(பின்னணி: "#6496C8", அகலம்: 400, தலைப்பு: உரை("மேல் வரி", பாணி(அளவு: 24)), துணைத்_தலைப்பு: உரை("கீழ் வரி", பாணி(அளவு: 24)))
            உரை("ஓடுகளுக்குக் கீழே")""", gap=20)

CARD_BUTTON = column("""            அட்டை(பொத்தான்("முழு அகலம்"), உரை("கீழே"))""")

class DrawnHeights(LivePage):
    # The width tests' readings, not their tests.
    open_source = widths.DrawnWidths.open_source
    text_box = widths.DrawnWidths.text_box
    button_box = widths.DrawnWidths.button_box
    assert_no_boxes_overlap = widths.DrawnWidths.assert_no_boxes_overlap

    def white_runs(self, shot, y):
        return widths.runs(shot, y, is_card_white)

    def white_column(self, shot, x, y):
        """The top and bottom (exclusive) of the white run through (x, y)."""
        top = bottom = y
        while top > 0 and is_card_white(shot.pixel(x, top - 1)):
            top -= 1
        while bottom + 1 < shot.height and is_card_white(shot.pixel(x, bottom + 1)):
            bottom += 1
        return top, bottom + 1

    def test_a_card_is_as_tall_as_its_children_and_the_next_text_starts_below_it(self):
        self.open_source(CARD)
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        title, detail, after = texts["அட்டையின் தலைப்பு"], texts["அட்டையின் விவரம்"], texts["அட்டைக்குக் கீழே"]
        # Along the card's right side, clear of its texts.
        top, bottom = self.white_column(shot, 340, int(title["y"]) + 2)
        self.assertLess(top, title["inkTop"])
        self.assertGreater(bottom, detail["inkBottom"])
        self.assertAlmostEqual(bottom - detail["inkBottom"], title["inkTop"] - top, delta=8)
        self.assertGreaterEqual(after["inkTop"], bottom, (top, bottom, after))
        self.assertLess(after["y"], bottom + 40, (top, bottom, after))
        self.assertLessEqual(texts["மேலே உள்ள உரை"]["inkBottom"], top)

    def test_three_cards_in_a_grid_stay_in_their_cells_and_the_text_after_it_is_below_them(self):
        self.open_source(GRID)
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        first, second, third = (texts[name] for name in ("முதல் அட்டை", "இரண்டாம் அட்டை", "மூன்றாம் அட்டை"))
        self.assertEqual(first["y"], second["y"])
        upper = self.white_runs(shot, int(first["y"]) - 5)
        self.assertEqual(len(upper), 2, upper)
        self.assertGreater(upper[1][0], upper[0][1])
        for (left, right), label in zip(upper, (first, second)):
            self.assertGreaterEqual(label["x"], left)
            self.assertLessEqual(label["x"] + label["width"], right)
        _, row_bottom = self.white_column(shot, upper[0][0] + 3, int(first["y"]))
        self.assertGreater(third["inkTop"], row_bottom)
        lower = self.white_runs(shot, int(third["y"]) - 5)
        self.assertEqual(len(lower), 1, lower)
        self.assertLessEqual(third["x"] + third["width"], lower[0][1])
        _, grid_bottom = self.white_column(shot, lower[0][0] + 3, int(third["y"]))
        self.assertGreaterEqual(texts["கட்டத்துக்குக் கீழே"]["inkTop"], grid_bottom)

    def test_a_hidden_text_and_an_alert_take_no_room_and_no_gap(self):
        self.open_source(SIDE_BY_SIDE)
        texts = self.texts()
        step = texts["இரண்டாம்"]["y"] - texts["முதல்"]["y"]
        self.open_source(HIDDEN)
        texts = self.texts()
        self.assertNotIn("மறைந்தது", texts)
        self.assertNotIn("உள்ளே", texts)
        self.assertAlmostEqual(self.line_box(texts["முதல்"])[0], 0, delta=0.01)
        self.assertEqual(texts["இரண்டாம்"]["y"] - texts["முதல்"]["y"], step)

    def test_a_list_view_reserves_the_room_its_items_take(self):
        self.open_source(LIST)
        texts = self.texts()
        last = texts["மூன்று"]
        after = texts["பட்டியலுக்குக் கீழே"]
        self.assertGreaterEqual(after["inkTop"], last["inkBottom"])
        self.assertLess(after["y"] - last["y"], 80)

    def test_a_tab_bar_in_a_centred_column_spans_the_window_from_its_left_edge(self):
        for width in (1024, 640):
            self.open_source(TABS, width)
            texts = self.texts()
            for label in ("முதல் பக்கம்", "விவரங்கள்"):
                left, _, right, _ = self.text_box(texts[label])
                self.assertGreaterEqual(left, 0, (label, width))
                self.assertLessEqual(right, width, (label, width))
            tab_y = int(texts["முதல் பக்கம்"]["y"]) - 8
            self.assertEqual(widths.runs(self.browser.screenshot_rgba(), tab_y), [(0, width)], width)

    def test_the_first_text_at_the_top_of_the_window_is_drawn_whole_inside_its_line(self):
        self.open_source(TOP)
        texts = self.texts()
        first, second = texts["கிளி சீட்டு தீ"], texts["பூங்கொடி கு"]
        top, bottom = self.line_box(first)
        self.assertAlmostEqual(top, 0, delta=0.01)
        self.assertAlmostEqual(self.line_box(second)[0], bottom, delta=0.01)
        for drawn in (first, second):
            box_top, box_bottom = self.line_box(drawn)
            self.assertGreaterEqual(drawn["inkTop"], box_top, drawn)
            self.assertLessEqual(drawn["inkBottom"], box_bottom, drawn)
        # On the screen: the letters' tops are where the browser measures
        # their ink, below the window's top edge, not cut off at it.
        shot = self.browser.screenshot_rgba()
        inked = [y for y in range(int(bottom))
                 if any(max(shot.pixel(x, y)[:3]) < 128 for x in range(int(first["x"]), int(first["x"] + first["width"]) + 1))]
        self.assertTrue(inked)
        self.assertGreater(inked[0], 0)
        self.assertAlmostEqual(inked[0], first["inkTop"], delta=1)

    def test_a_button_that_takes_a_cards_width_stays_inside_the_card(self):
        self.open_source(CARD_BUTTON)
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        label = texts["முழு அகலம்"]
        button = self.button_box(shot, label)
        card = [run for run in self.white_runs(shot, button[1] - 5) if run[0] <= button[0]][0]
        self.assertEqual((button[0] - card[0], card[1] - button[2]), (15, 15), (card, button))
        # Clear of the card's rounded corner, left of the button.
        card_top, card_bottom = self.white_column(shot, card[0] + 13, button[1] - 5)
        self.assertEqual(button[1] - card_top, 15)
        self.assertLess(texts["கீழே"]["inkBottom"], card_bottom)

    def test_a_list_tiles_lines_lie_inside_it_and_a_lone_title_in_its_middle(self):
        self.open_source(TILES)
        # Off the tiles, which darken under the pointer.
        self.browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": 1000, "y": 760})
        texts = self.texts()
        shot = self.browser.screenshot_rgba()
        is_tile = lambda pixel: all(abs(a - b) <= 2 for a, b in zip(pixel[:3], TILE_COLOUR))

        def tile_of(drawn):
            # Near the tile's right end, clear of its texts and its rounded
            # corners (8 across).
            x, y = 390, int(drawn["y"])
            self.assertTrue(is_tile(shot.pixel(x, y)), drawn["text"])
            top = bottom = y
            while top > 0 and is_tile(shot.pixel(x, top - 1)):
                top -= 1
            while is_tile(shot.pixel(x, bottom + 1)):
                bottom += 1
            return top, bottom + 1

        top, bottom = tile_of(texts["தனித் தலைப்பு"])
        line_top, line_bottom = self.line_box(texts["தனித் தலைப்பு"])
        self.assertAlmostEqual((line_top + line_bottom) / 2, (top + bottom) / 2, delta=1)
        top, bottom = tile_of(texts["மேல் வரி"])
        self.assertEqual(tile_of(texts["கீழ் வரி"]), (top, bottom))
        for name in ("மேல் வரி", "கீழ் வரி"):
            line_top, line_bottom = self.line_box(texts[name])
            self.assertGreaterEqual(line_top, top, name)
            self.assertLessEqual(line_bottom, bottom, name)
        self.assertGreaterEqual(self.line_box(texts["கீழ் வரி"])[0], self.line_box(texts["மேல் வரி"])[1])
        # The page goes on below the tile that grew to hold its lines.
        self.assertGreaterEqual(self.line_box(texts["ஓடுகளுக்குக் கீழே"])[0], bottom)

    def test_screenshots_of_a_page_of_cards_and_of_the_readme_example_show_no_overlap(self):
        # Saved for a reader to look at; the boxes are checked here too.
        folder = os.environ.get("KELA_SCREENSHOT_DIR")
        with open(EXAMPLE, encoding="utf-8") as f:
            example = f.read()
        for name, source in (("cards", CARD), ("example", example)):
            self.open_source(source)
            boxes = self.assert_no_boxes_overlap({"கூட்டு", "சுழி"} if name == "example" else set())
            self.assertTrue(boxes)
            if folder:
                shot = self.browser.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
                with open(os.path.join(folder, name + ".png"), "wb") as f:
                    f.write(base64.b64decode(shot["data"]))


if __name__ == "__main__":
    harness.main()
