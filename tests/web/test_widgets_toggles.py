"""Check box, radio button and switch in the browser, one frame at a time:
clicks on the control and on its label, the binding of a check box to its
variable and its message, radio groups, disabling and change handlers."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import test_widgets as base

# Reads of program variables and the messages of input fields.
TOGGLE_HOOKS = r"""
extern "C" {
EMSCRIPTEN_KEEPALIVE int hook_truth(const char* name) {
    auto found = global_vars.find(name);
    if (found == global_vars.end()) return -2;
    if (found->second.type() != typeid(bool)) return -1;
    return std::any_cast<bool>(found->second) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void hook_set_message(const char* name, const char* text) { g_inputErrors[name] = text; }
EMSCRIPTEN_KEEPALIVE int hook_has_message(const char* name) { return g_inputErrors.count(name) ? 1 : 0; }
}
"""

BLUE = base.BLUE
PAGE = (245, 245, 245)
WHITE = (255, 255, 255)
TRACK_OFF = (224, 224, 224)


class ToggleWidgets(base.SteppedPage):

    def open_program(self, body, logic=""):
        self.open_stepped(body, logic, TOGGLE_HOOKS)

    def click(self, x, y):
        """One frame with a click at (x, y), then one with the pointer away."""
        self.pointer(x, y, click=True)
        self.frame()
        self.pointer(-1, -1)
        return self.frame()

    def colour_at(self, x, y):
        return self.browser.screenshot_rgba().pixel(x, y)[:3]

    def text_width(self, drawn, text):
        return self.browser.js("""(() => { const c = document.getElementById('textCanvas').getContext('2d');
            c.save(); c.font = arguments[0]; const w = c.measureText(arguments[1]).width; c.restore(); return w; })()""",
                               drawn["font"], text)

    # ------------------------------------------------------------ check box

    def test_check_box_follows_its_variable_and_a_click_on_box_or_label_stores_a_truth_value(self):
        label = "விதிகளை ஏற்கிறேன்"
        self.open_program('        தேர்வுபெட்டி(அடையாளம்: "ஏற்பு", உரை("%s", பாணி(அளவு: 20, தடிமன்: "bold")))' % label)
        drawn = self.frame()[label]
        self.assertEqual(self.call("hook_truth", "ஏற்பு"), 0, "the variable is created from the state")
        self.assertColour(self.colour_at(12, 4), PAGE)
        self.call("hook_set_bool", "ஏற்பு", 1)
        self.frame()
        self.assertColour(self.colour_at(12, 4), BLUE)
        # Not a truth value: unchecked, and the frame goes on.
        self.call("hook_set_integer", "ஏற்பு", 5)
        self.assertIn(label, self.frame())
        self.assertColour(self.colour_at(12, 4), PAGE)
        self.click(12, 12)
        self.assertEqual(self.call("hook_truth", "ஏற்பு"), 1)
        self.assertColour(self.colour_at(12, 4), BLUE)
        # The label, measured in its own bold font, takes the click to its end.
        right = drawn["x"] + self.text_width(drawn, label)
        self.click(int(right) - 2, 12)
        self.assertEqual(self.call("hook_truth", "ஏற்பு"), 0)
        self.click(int(right) + 8, 12)
        self.assertEqual(self.call("hook_truth", "ஏற்பு"), 0)

    def test_check_box_shows_the_message_of_its_variable_until_clicked(self):
        self.open_program('        தேர்வுபெட்டி(அடையாளம்: "ஏற்பு", உரை("ஏற்கிறேன்"))')
        self.frame()
        self.call("hook_set_message", "ஏற்பு", "ஏற்க வேண்டும்")
        message = self.frame()["ஏற்க வேண்டும்"]
        self.assertEqual((message["x"], message["y"]), (0, 30))
        self.assertColour(self.colour_at(12, 26), (244, 67, 54), tolerance=40)
        self.click(40, 12)
        self.assertEqual(self.call("hook_has_message", "ஏற்பு"), 0)
        self.assertNotIn("ஏற்க வேண்டும்", self.frame())

    def test_check_box_scrolled_out_of_its_view_keeps_its_binding_but_draws_nothing_and_takes_no_click(self):
        label = "கீழே உள்ளது"
        self.open_program(
            '        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
            '            பெட்டி(அகலம்: 400, உயரம்: 200, பெட்டிபின்னணி: நிறம்.சிவப்பு)\n'
            '            நெடுவரிசை(இடைவெளி: 0, உருளும்பட்டை: மெய்)\n            (\n'
            '                இவெ(உயரம்: 100)\n'
            '                தேர்வுபெட்டி(அடையாளம்: "கீழ்", உரை("%s"))\n'
            '                இவெ(உயரம்: 2000)\n            )\n        )' % label)
        self.assertEqual(self.frame()[label]["y"] // 100, 3, "drawn below the header, in the scrolling view")
        self.assertEqual(self.call("hook_truth", "கீழ்"), 0)
        # Scrolled up 250 px: the box would stand at y 50, over the header,
        # outside the view's clip.
        self.pointer(10, 400, wheel=250)
        self.frame()
        self.pointer(-1, -1)
        self.assertNotIn(label, self.frame())
        self.click(12, 62)
        self.assertEqual(self.call("hook_truth", "கீழ்"), 0, "a click over the header is not the hidden box's")
        self.call("hook_set_bool", "கீழ்", 1)
        self.frame()
        self.pointer(10, 400, wheel=-250)
        self.frame()
        self.pointer(-1, -1)
        self.assertIn(label, self.frame())
        self.assertColour(self.colour_at(12, 304), BLUE)

    # ------------------------------------------------------------ radio button

    def test_radio_group_selects_by_value_and_a_click_runs_only_the_handler(self):
        radios = "".join('            வட்டத்தேர்வு(உரை: "தேர்வு %d", மதிப்பு: %d, குழு_மதிப்பு: எண், '
                         'மாறியதால்: () => எண் = %d)\n' % (n, n, n) for n in (1, 2, 3))
        self.open_program('        நெடுவரிசை(இடைவெளி: 0)\n        (\n' + radios +
                          '            வட்டத்தேர்வு(உரை: "முடக்கம்", மதிப்பு: 4, குழு_மதிப்பு: எண், '
                          'மாறியதால்: () => எண் = 4, செயலிழப்பு: பொய்)\n        )')
        self.call("hook_set_integer", "எண்", 2)
        texts = self.frame()
        # Each label's line is centred on its 20-pixel ring.
        ring_top = lambda drawn: drawn["y"] + sum(base.line_reach(self.browser, drawn["font"])) / 2 - 10
        tops = [ring_top(texts["தேர்வு %d" % n]) for n in (1, 2, 3)] + [ring_top(texts["முடக்கம்"])]
        self.assertEqual([self.colour_at(10, int(top) + 10) == BLUE for top in tops], [False, True, False, False])
        # A click at the end of the label, measured as drawn: the handler sets the group.
        first = texts["தேர்வு 1"]
        self.click(int(first["x"] + self.text_width(first, "தேர்வு 1")) - 2, int(tops[0]) + 5)
        self.assertEqual([self.colour_at(10, int(top) + 10) == BLUE for top in tops], [True, False, False, False])
        self.click(10, int(tops[3]) + 10)
        self.assertEqual([self.colour_at(10, int(top) + 10) == BLUE for top in tops], [True, False, False, False])

    def test_standalone_radio_flips_itself(self):
        self.open_program('        வட்டத்தேர்வு(உரை: "தனி")')
        self.frame()
        self.assertColour(self.colour_at(10, 10), PAGE)
        self.click(10, 10)
        self.assertColour(self.colour_at(10, 10), BLUE)

    # ------------------------------------------------------------ switch

    def test_switch_toggles_near_its_track_and_runs_its_handler_once_per_click(self):
        self.open_program('        நெடுவரிசை(இடைவெளி: 10)\n        (\n'
                          '            மாற்றி(மாறியதால்: () => எண் = எண் கூட்டு 1)\n'
                          '            உரை(எண்)\n        )')
        self.frame()
        self.assertColour(self.colour_at(40, 14), TRACK_OFF)
        self.assertColour(self.colour_at(14, 14), WHITE)
        self.click(52, 14)  # four pixels right of the track
        self.assertIn("1", self.frame())
        self.assertColour(self.colour_at(40, 14), WHITE)
        self.assertColour(self.colour_at(8, 14), BLUE)
        self.click(20, 14)
        self.assertIn("2", self.frame())
        self.assertColour(self.colour_at(40, 14), TRACK_OFF)

    def test_disabled_switch_ignores_clicks_and_a_failing_handler_is_reported(self):
        self.open_program('        நெடுவரிசை(இடைவெளி: 10)\n        (\n'
                          '            மாற்றி(ஆரம்ப_நிலை: மெய், செயலிழப்பு: மெய்)\n'
                          '            மாற்றி(மாறியதால்: () => எண் = 1 வகு சுழி)\n'
                          '            உரை("பின்")\n        )', logic="        சுழி = 0\n")
        self.frame()
        self.assertColour(self.colour_at(40, 14), WHITE)
        self.click(20, 14)
        self.assertColour(self.colour_at(40, 14), WHITE)
        self.browser.console_lines()
        self.pointer(20, 52, click=True)
        self.assertIn("பின்", self.frame())
        lines = [str(line) for line in self.browser.console_lines()]
        self.assertTrue(any("மாற்றி செயல் பிழை" in line for line in lines), lines)


if __name__ == "__main__":
    harness.main()
