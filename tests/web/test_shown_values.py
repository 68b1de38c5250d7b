"""A text showing a long list costs a frame about what a text of a short one
does, since a value that did not change is neither written out nor measured
again; and every change to the list, in place or not, still shows at once."""
import os, statistics, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import large_pages

# Runs in the page before the program: the time of every main-loop callback.
TIMING = """
window.frameTimes = [];
window.timingFrames = false;
(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((stamp) => {
        const start = performance.now();
        callback(stamp);
        if (window.timingFrames) window.frameTimes.push(performance.now() - start);
    });
})();
"""

FRAMES = 90
ROUNDS = 3


def page(count):
    """Numbers 0 to count-1 in a list shown by a text, with buttons that
    append to it, write an element in place and write into a nested map."""
    return ("வலைதளம் எண்பக்கம் (\n    தலைமை (\n        இணைய_தலைப்பு: \"எண்கள்\"\n    )\n    குமரி (\n"
            "        நெடுவரிசை(இடைவெளி: 8)\n        (\n"
            "            பொத்தான்(\"சேர்\", அழுத்தினால்(எண்கள்.சேர்(99999)))\n"
            "            பொத்தான்(\"மாற்று\", அழுத்தினால்(எண்கள்[1] = 42))\n"
            "            பொத்தான்(\"ஆழம்\", அழுத்தினால்(அட்டவணை[\"உள்\"][0] = \"ஆ\"))\n"
            "            உரை(எண்கள்)\n"
            "            உரை(அட்டவணை)\n"
            "        )\n    )\n    வரையறை (\n"
            "        எண்கள் = []\n"
            "        ஒவ்வொன்றாக i இல் வரம்பு(%d):\n"
            "            எண்கள்.சேர்(i)\n"
            "        அட்டவணை = {\"உள்\": [\"அ\"]}\n"
            "    )\n)\n" % count)


def list_text(count, ends=()):
    return "[" + ", ".join([str(i) for i in range(count)] + list(ends)) + "]"


class ShownValues(harness.PageTest):

    @classmethod
    def setUpClass(cls):
        harness.browser().driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TIMING})

    def frame_times(self, page_dir):
        self.browser.open(page_dir)
        self.browser.wait_frames(20)  # fonts and the first measures
        self.browser.js("(window.frameTimes = [], window.timingFrames = true)")
        self.browser.wait_frames(FRAMES)
        times = self.browser.js("(window.timingFrames = false, window.frameTimes)")
        self.browser.close_page()
        return times

    def click(self, label):
        self.assertTrue(large_pages.click_drawn(self.browser, label), label)

    def shown(self, text):
        return large_pages.drawn_in_view(self.browser, text) is not None

    def test_a_long_list_costs_a_frame_within_twice_a_short_one(self):
        long_dir = harness.build_page(page(10000), os.path.join(self.workdir, "long"))
        short_dir = harness.build_page(page(3), os.path.join(self.workdir, "short"))
        long_times, short_times = [], []
        for _ in range(ROUNDS):  # taken in turn, so that a busy moment falls on both
            long_times += self.frame_times(long_dir)
            short_times += self.frame_times(short_dir)
        ratio = statistics.median(long_times) / statistics.median(short_times)
        self.assertLess(ratio, 2.0, "median frame %.3f ms against %.3f ms" % (
            statistics.median(long_times), statistics.median(short_times)))

    def test_every_change_to_a_shown_list_shows_in_the_next_frames(self):
        self.browser.open(self.build_page(page(3)))
        self.browser.driver.execute_script(large_pages.SPY)
        self.browser.wait_frames(10)
        self.assertTrue(self.shown(list_text(3)))
        self.click("சேர்")
        self.assertTrue(self.shown(list_text(3, ["99999"])))
        self.click("சேர்")
        self.assertTrue(self.shown(list_text(3, ["99999", "99999"])))
        self.click("மாற்று")
        self.assertTrue(self.shown("[0, 42, 2, 99999, 99999]"))
        self.assertTrue(self.shown('{"உள்": [அ]}'))
        self.click("ஆழம்")
        self.assertTrue(self.shown('{"உள்": [ஆ]}'))


if __name__ == "__main__":
    harness.main()
