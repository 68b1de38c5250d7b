"""Programs of many widgets, and how a test sees their first and last one
drawn: shared by the browser test of large pages and bench/web_scale."""

# One of each in turn: a text, a button with a handler, a coloured box and a
# check box with its label; widget i shows "... i" where it shows a text.
_MIXED = [
    lambda i: '            உரை("உரை %d")' % i,
    lambda i: '            பொத்தான்("பொத்தான் %d", அழுத்தினால்(\n                எண் = எண் கூட்டு 1\n            ))' % i,
    lambda i: '            பெட்டி(பெட்டி_பாணி(அகலம்: 120, உயரம்: 30, பெட்டிபின்னணி: நிறம்.நீலம்))',
    lambda i: '            தேர்வுபெட்டி(அடையாளம்: "தேர்வு%d", உரை("தேர்வு %d"))' % (i, i),
]
_LABELS = ["உரை %d", "பொத்தான் %d", None, "தேர்வு %d"]


def _program(body):
    return ("வலைதளம் பெரியது (\n    தலைமை (\n        இணைய_தலைப்பு: \"பெரியது\"\n    )\n    குமரி (\n" + body +
            "\n    )\n    வரையறை (\n        எண் = 0\n    )\n)\n")


def mixed_column(count):
    """A scrolling column of `count` mixed widgets."""
    return _program("        நெடுவரிசை(இடைவெளி: 4, உருளும்பட்டை: மெய்)\n        (\n" +
                    "\n".join(_MIXED[i % 4](i) for i in range(count)) + "\n        )")


def text_list(count):
    """A list view of `count` texts."""
    return _program("        பட்டியல்_காட்சி(\n" + "\n".join('            உரை("உரை %d")' % i for i in range(count)) +
                    "\n        )")


def text_row(count):
    """A row of `count` texts, nearly all of them beyond the window's right
    edge."""
    return _program("        கிடைவரிசை(இடைவெளி: 8)\n        (\n" +
                    "\n".join('            உரை("உரை %d")' % i for i in range(count)) + "\n        )")


def label_of(index):
    """The text widget `index` of a mixed column draws, or of the last
    widget before it that draws one."""
    while _LABELS[index % 4] is None:
        index -= 1
    return _LABELS[index % 4] % index


# fillText of the text layer, recorded by text.
SPY = """
window.drawnTexts = {};
if (!window.spyInstalled) {
    window.spyInstalled = true;
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function(text, x, y) {
        window.drawnTexts[String(text)] = {x: x, y: y};
        return fill.apply(this, arguments);
    };
}
return true;
"""


def drawn_in_view(browser, text, frames=3):
    """Where `text` was drawn on the text layer in the next frames, if it was
    drawn inside the window; else None."""
    browser.js("(window.drawnTexts = {}, true)")
    browser.wait_frames(frames)
    place = browser.js("window.drawnTexts[arguments[0]] || null", text)
    height = browser.js("window.innerHeight")
    return place if place and 0 <= place["y"] <= height else None


def click_drawn(browser, text):
    """Clicks just inside the top left of where `text` is drawn in view;
    False, with nothing clicked, when it is not drawn there."""
    place = drawn_in_view(browser, text)
    if place is None:
        return False
    x, y = int(place["x"]) + 5, int(place["y"]) + 8
    events = ",".join("window.dispatchEvent(new MouseEvent('%s', {clientX: %d, clientY: %d}))" % (kind, x, y)
                      for kind in ("mousemove", "mousedown", "mouseup"))
    browser.js("(%s, true)" % events)
    browser.wait_frames(5)
    return True


def scroll_to_end(browser, frames=5):
    """Turns the wheel over the top left of the window far enough for any
    page to reach its end."""
    browser.js("(window.mouseX = 20, window.mouseY = 20, window.wheelDelta = 1e7, true)")
    browser.wait_frames(frames)


def console_errors(browser):
    """The page's console errors so far, but for the network's reports: the
    web font and the icon are out of reach where the tests run."""
    browser.console_lines()
    return [str(line) for line in browser.console_history if line.level == "SEVERE" and line.source != "network"]
