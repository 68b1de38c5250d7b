"""The web example of the README, built by the tool's own export and used as
a reader would: its buttons count, its check box ticks, and what is typed
into its text field is shown under it."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_pages_layout import LivePage

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "கணக்கி.உல்வெ")


class ExamplePage(LivePage):

    def blue_pixels(self, label):
        """Pixels of the check box's fill in the square left of its label."""
        shot = self.browser.screenshot_rgba(int(label["x"]) - 45, int(label["y"]) - 15, 40, 40)
        return sum(1 for y in range(shot.height) for x in range(shot.width)
                   if shot.pixel(x, y)[2] > 200 and shot.pixel(x, y)[0] < 100)

    def test_counting_ticking_and_typing(self):
        from selenium.webdriver.common.by import By
        with open(EXAMPLE, encoding="utf-8") as f:
            self.open_source(f.read())
        texts = self.texts()
        self.assertIn("வணக்கம்!", texts)
        self.assertIn("0", texts)
        self.click_label(texts, "கூட்டு")
        self.click_label(texts, "கூட்டு")
        self.assertIn("2", self.texts())
        self.click_label(texts, "சுழி")
        self.assertIn("0", self.texts())
        label = texts["நினைவில் வை"]
        self.assertEqual(self.blue_pixels(label), 0)
        self.click_label(texts, "நினைவில் வை")
        self.browser.wait_frames(2)
        self.assertGreater(self.blue_pixels(label), 100)
        field = self.browser.driver.find_elements(By.CSS_SELECTOR, "input.ulvex-input")
        self.assertEqual(len(field), 1)
        field[0].click()
        field[0].send_keys("கயல்")
        self.assertIn("கயல்", self.texts())


if __name__ == "__main__":
    harness.main()
