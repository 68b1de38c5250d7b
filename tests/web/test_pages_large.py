"""A page of a thousand widgets builds with the tool's export, loads with no
console error and draws its first and its last widget. Past about 500
widgets of the same kinds, a page once built to a module Chromium refused
("local count too large"); bench/web_scale goes to 2,000 and beyond."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import large_pages

WIDGETS = 1000


class LargePages(harness.PageTest):

    def test_a_thousand_mixed_widgets_load_and_draw_the_first_and_the_last(self):
        page = self.build_page(large_pages.mixed_column(WIDGETS))
        self.browser.open(page)
        self.browser.driver.execute_script(large_pages.SPY)
        first, last = large_pages.label_of(0), large_pages.label_of(WIDGETS - 1)
        self.assertIsNotNone(large_pages.drawn_in_view(self.browser, first), first)
        # Texts and buttons out of the column's view are passed over: of the
        # 750 widgets that draw a text, the check boxes' 250 labels and the
        # few dozen the window shows.
        self.assertLess(self.browser.js("Object.keys(window.drawnTexts).length"), 400)
        large_pages.scroll_to_end(self.browser)
        self.assertIsNotNone(large_pages.drawn_in_view(self.browser, last), last)
        self.assertEqual(large_pages.console_errors(self.browser), [])

    def test_a_long_list_view_draws_only_what_the_window_shows(self):
        count = 2000
        page = self.build_page(large_pages.text_list(count))
        self.browser.open(page)
        self.browser.driver.execute_script(large_pages.SPY)
        self.assertIsNotNone(large_pages.drawn_in_view(self.browser, "உரை 0"))
        # A text is 16 px high: the window holds a few dozen of them.
        drawn = self.browser.js("Object.keys(window.drawnTexts).length")
        self.assertLess(drawn, 100)
        large_pages.scroll_to_end(self.browser)
        self.assertIsNotNone(large_pages.drawn_in_view(self.browser, "உரை %d" % (count - 1)))
        self.assertIsNone(large_pages.drawn_in_view(self.browser, "உரை 0"))
        self.assertEqual(large_pages.console_errors(self.browser), [])


if __name__ == "__main__":
    harness.main()
