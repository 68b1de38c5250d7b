"""The alert in the browser, one frame at a time: hidden until its variable is
true, drawn in the overlay pass over a dimmed page, its own button working
while the page's does not, released when it closes; an alert opened inside
an open alert lies above it; the page's HTML elements take no input and do
not show above the dimming or through the box."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
from test_widgets import SteppedPage

# The page's button and count; the alert's closing button at the box's
# corner; an inner alert, black and 100 px square, in the window's centre.
PROGRAM = """        நெடுவரிசை(இடைவெளி: 0)
        (
            பொத்தான்("பின்", அழுத்தினால்(எண் = எண் கூட்டு 1))
            உரை(எண்)
            எச்சரிக்கை(காட்சி_பெயர்: "திற", நெடுவரிசை(இடைவெளி: 0)(பொத்தான்("மூடு", அழுத்தினால்(திற = பொய்)), உரை("உள்ளே")), எச்சரிக்கை(காட்சி_பெயர்: "உள்", எச்சரிக்கை_பாணி(அகலம்: 100, உயரம்: 100, பின்னணி: "கருப்பு", நிழல்: 0)))
        )"""
LOGIC = "        திற = பொய்\n        உள் = பொய்\n"

PAGE = 245
DIM = 0.37  # what the text layer's rgba(0,0,0,0.63) leaves of a colour


class AlertWidget(SteppedPage):

    def open_program(self, body, logic=""):
        self.open_stepped(body, logic)

    def setUp(self):
        super().setUp()
        self.open_program(PROGRAM, LOGIC)
        self.width, self.height = self.browser.js("[window.innerWidth, window.innerHeight]")
        self.box = ((self.width - 400) / 2, (self.height - 280) / 2)

    def grey(self, x, y):
        return self.browser.pixel(x, y)[:3]

    def click(self, x, y):
        self.pointer(x, y, click=True)
        self.frame()
        self.pointer(-1, -1)
        return self.frame()

    def test_shown_only_on_true_blocks_the_page_and_closes_from_its_own_button(self):
        corner = (5, self.height - 5)
        inside = (self.box[0] + 300, self.box[1] + 250)
        for name, setter, value in [("no value yet", None, None), ("the integer 1", "hook_set_integer", 1),
                                    ("false", "hook_set_bool", 0)]:
            if setter:
                self.call(setter, "திற", value)
            self.assertNotIn("உள்ளே", self.frame(), name)
            self.assertColour(self.grey(*corner), (PAGE,) * 3)

        self.call("hook_set_bool", "திற", 1)
        self.assertIn("உள்ளே", self.frame())
        self.assertColour(self.grey(*corner), (round(PAGE * DIM),) * 3)
        self.assertColour(self.grey(*inside), (255, 255, 255))

        # The page's button does not take the click; the alert's does.
        self.assertIn("0", self.click(10, 10))
        texts = self.click(self.box[0] + 10, self.box[1] + 10)
        self.assertNotIn("உள்ளே", texts)
        self.assertColour(self.grey(*corner), (PAGE,) * 3)
        self.assertIn("1", self.click(10, 10))

    def test_an_alert_opened_inside_an_open_alert_lies_above_it(self):
        self.call("hook_set_bool", "திற", 1)
        self.call("hook_set_bool", "உள்", 1)
        self.frame()
        centre = (self.width / 2, self.height / 2)
        self.assertColour(self.grey(*centre), (0, 0, 0))
        # The outer box is dimmed once more by the inner alert, the page twice.
        self.assertColour(self.grey(self.box[0] + 20, self.box[1] + 250), (round(255 * DIM),) * 3)
        self.assertColour(self.grey(5, self.height - 5), (round(PAGE * DIM * DIM),) * 3, tolerance=3)

    def test_page_elements_take_no_input_and_show_neither_above_the_dimming_nor_through_the_box(self):
        # Elements as the input widgets keep them, placed earlier in the frame:
        # one beside the box, one under it, one above the text layer.
        self.browser.js("""(() => {
            window.place = (id, left, top, z) => {
                let e = document.getElementById(id);
                if (!e) {
                    e = document.createElement('input');
                    e.id = id; e.className = 'ulvex-input';
                    e.style.position = 'absolute'; e.style.zIndex = z;
                    e.style.width = '100px'; e.style.height = '30px';
                    document.body.appendChild(e);
                }
                e.style.left = left + 'px'; e.style.top = top + 'px';
                e.style.display = 'block'; e.dataset.touched = '1';
            };
            window.placeAll = () => { place('beside', 20, 600, '100'); place('under', innerWidth / 2, innerHeight / 2, '100');
                                      place('above', 20, 700, '2000'); };
            placeAll();
            document.getElementById('beside').focus();
            return true; })()""")
        self.call("hook_set_bool", "திற", 1)
        self.frame()
        shown = self.browser.js("['beside', 'under', 'above'].map(id => document.getElementById(id).style.display)")
        self.assertEqual(shown, ["block", "none", "none"])
        self.assertNotEqual(self.browser.js("document.activeElement.id"), "beside")
        hit = "document.elementFromPoint(arguments[0], arguments[1]).id"
        self.assertEqual(self.browser.js(hit, 70, 615), "ulvexAlertPane")
        self.assertNotEqual(self.browser.js(hit, self.box[0] + 300, self.box[1] + 250), "ulvexAlertPane")

        # Closed, the pane goes with the first frame that does not draw it.
        self.call("hook_set_bool", "திற", 0)
        self.browser.js("(placeAll(), true)")
        self.frame()
        self.assertEqual(self.browser.js(hit, 70, 615), "beside")
        self.assertEqual(self.browser.js("document.getElementById('ulvexAlertPane').style.display"), "none")


if __name__ == "__main__":
    harness.main()
