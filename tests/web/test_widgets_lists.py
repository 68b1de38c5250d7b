"""The list view and the grid view in the browser, one frame at a time: where
their texts are drawn (read through a spy on the text layer's fillText), how
the list takes the wheel and steers, and how the grid reflows when the
window narrows."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets  # its class is not imported by name, or its tests would run here too

# The list starts this far down the page, below a spacer of its column.
LIST_TOP = 100


def texts(prefix, count, attributes=None, indent="            "):
    attributes = attributes or {}
    return "".join('%sஉரை("%s %d"%s)\n' % (indent, prefix, i, attributes.get(i, "")) for i in range(count))


def list_below_spacer(children):
    return ("        நெடுவரிசை(\n            இவெ(உயரம்: %d)\n            பட்டியல்_காட்சி(\n%s            )\n        )"
            % (LIST_TOP, children))


class ListsWidgets(test_widgets.SteppedPage):
    """One frame at a time, as the text and column tests step them."""

    def open_program(self, body, logic=""):
        self.open_stepped(body, logic)

    def window_width(self, width):
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": harness.VIEWPORT[1], "deviceScaleFactor": 1, "mobile": False})
        self.browser.wait_for("window.innerWidth == %d" % width)

    # ------------------------------------------------------------ list view

    def test_list_children_stack_one_under_another_centred_in_the_window(self):
        self.open_program('        பட்டியல்_காட்சி(\n            உரை("மேல்")\n            உரை("கீழ்")\n        )')
        plain = self.frame()
        self.open_program('        பட்டியல்_காட்சி(\n            உரை("மேல்")\n            இவெ(உயரம்: 100)\n'
                          '            உரை("கீழ்")\n        )')
        spaced = self.frame()
        step = plain["கீழ்"]["y"] - plain["மேல்"]["y"]
        self.assertGreater(step, 0)
        self.assertEqual(plain["கீழ்"]["x"], plain["மேல்"]["x"])
        # A spacer between them adds exactly its height.
        self.assertAlmostEqual(spaced["கீழ்"]["y"] - spaced["மேல்"]["y"], step + 100, delta=0.5)
        self.assertTrue(300 < plain["மேல்"]["x"] < 512, plain["மேல்"])

    def test_list_takes_the_wheel_only_while_hovered_and_scrolls_its_last_child_into_view(self):
        count = 60
        self.open_program(list_below_spacer(texts("உருப்படி", count, indent=" " * 16)))
        first, last = "உருப்படி 0", "உருப்படி %d" % (count - 1)
        # Children far out of view are not drawn: the scrolling is read
        # from one that stays in view.
        probe = "உருப்படி 15"
        still = self.frame()
        step = still["உருப்படி 1"]["y"] - still[first]["y"]
        inside = still[first]["y"] - LIST_TOP  # the baseline's depth in its box
        self.assertNotIn(last, still)
        # Above the list the wheel moves nothing, and no view keeps it.
        self.pointer(500, LIST_TOP / 2, wheel=120)
        self.assertEqual(self.frame()[probe]["y"], still[probe]["y"])
        self.assertEqual(self.browser.js("window.wheelDelta"), 0)
        self.pointer(500, 400, wheel=120)
        self.assertAlmostEqual(self.frame()[probe]["y"], still[probe]["y"] - 120, delta=0.5)
        self.assertEqual(self.browser.js("window.wheelDelta"), 0)
        # At the largest offset the last child ends at the window's bottom.
        self.pointer(500, 400, wheel=100000)
        bottom = self.frame()[last]["y"] - inside + step
        self.assertAlmostEqual(bottom, harness.VIEWPORT[1], delta=1)

    def test_list_steers_to_an_id(self):
        self.open_program(list_below_spacer(texts("உருப்படி", 60, {20: ', id: "இலக்கு"'}, " " * 16)))
        inside = self.frame()["உருப்படி 0"]["y"] - LIST_TOP
        self.call("hook_scroll_to", "இலக்கு")
        for _ in range(200):
            self.frame()
            if not self.call("hook_scroll_pending"):
                break
        self.assertEqual(self.call("hook_scroll_pending"), 0)
        self.assertAlmostEqual(self.frame()["உருப்படி 20"]["y"] - inside, LIST_TOP + 50, delta=3)

    # ------------------------------------------------------------ grid view

    def test_grid_reflows_to_fewer_columns_on_narrow_windows_and_fills_rows(self):
        # The second child is a spacer 50 high, taller than any text.
        children = texts("கட்டம்", 6).replace('            உரை("கட்டம் 1")', "            இவெ(உயரம்: 50)")
        self.open_program("        கட்டம்_காட்சி(cols: 4, அகலம்: 800)\n        (\n" + children + "        )")
        shown = [0, 2, 3, 4, 5]
        cases = [
            # window width, columns, cell pitch (cell width + gap)
            (1024, 4, (800 - 3 * 10) / 4 + 10),
            (769, 4, (800 - 3 * 10) / 4 + 10),
            (768, 2, (800 - 10) / 2 + 10),
            (481, 2, (800 - 10) / 2 + 10),
            (480, 1, 0),
        ]
        for width, columns, pitch in cases:
            self.window_width(width)
            drawn = self.frame()
            cells = {i: drawn["கட்டம் %d" % i] for i in shown}
            left, top = cells[0]["x"], cells[0]["y"]
            row_tops = {}
            for i, cell in cells.items():
                self.assertAlmostEqual(cell["x"], left + (i % columns) * pitch, delta=0.5, msg=(width, i))
                row_tops.setdefault(i // columns, cell["y"])
                self.assertEqual(cell["y"], row_tops[i // columns], (width, i))
            rows = [row_tops[r] for r in sorted(row_tops)]
            self.assertEqual(rows, sorted(set(rows)), width)
            if columns == 4:
                # The first row is as tall as its spacer, then the vertical gap.
                self.assertAlmostEqual(cells[4]["y"] - top, 60, delta=0.5)

if __name__ == "__main__":
    harness.main()
