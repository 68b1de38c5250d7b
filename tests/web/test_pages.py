"""Pages of web programs in the browser: the background of the current page
(colour, picture, video, the light grey), the tab's title, and the frame
head's blocking of background input while an alert is open.

Programs are built with a few test hooks appended, which switch the page,
step single frames and register alerts the way alert widgets do."""
import base64, os, struct, sys, time, zlib
from urllib.parse import unquote

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness

HOOKS = r"""
#include <emscripten.h>
extern "C" {
EMSCRIPTEN_KEEPALIVE void hook_pause() { emscripten_pause_main_loop(); }
EMSCRIPTEN_KEEPALIVE void hook_frame() { render_frame(); }
EMSCRIPTEN_KEEPALIVE void hook_go(const char* page) { g_currentPage = page; }
EMSCRIPTEN_KEEPALIVE void hook_register_alert(const char* name) { g_alert_names.insert(name); }
EMSCRIPTEN_KEEPALIVE void hook_set_bool(const char* name, int value) { global_vars[name] = value != 0; }
EMSCRIPTEN_KEEPALIVE void hook_set_integer(const char* name, double value) { global_vars[name] = (long long)value; }
}
"""

VIDEO_LOADED = "காணொளி வெற்றிகரமாக லோட் செய்யப்பட்டது!"
VIDEO_FAILED = "காணொளி பிழை:"
GREY = (245, 245, 245)
ORANGE = (255, 128, 0)
# Points over the whole window: corners and centre.
SPOTS = [(3, 3), (1020, 3), (512, 384), (3, 764), (1020, 764)]


def app(name, *header):
    """A web app with an empty body and the given header lines."""
    lines = "".join("        %s\n" % line for line in header)
    return "வலைதளம் %s (\n    தலைமை (\n%s    )\n    குமரி ()\n    வரையறை (\n    )\n)\n" % (name, lines)


def png(rgba, width=4, height=4):
    """A PNG of one colour."""
    raw = (b"\x00" + bytes(rgba) * width) * height

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


_videos = {}


def recorded_video(browser, css_colour):
    """A short video of one colour, recorded by the browser itself from a
    canvas (MP4 where the browser records it, else WebM): no encoder is
    needed on the machine."""
    if css_colour not in _videos:
        browser.driver.get("about:blank")
        data = browser.driver.execute_async_script("""
            const colour = arguments[0], done = arguments[arguments.length - 1];
            const mime = ['video/mp4;codecs=avc1', 'video/webm;codecs=vp8'].find(t => MediaRecorder.isTypeSupported(t));
            const canvas = document.createElement('canvas');
            canvas.width = 64; canvas.height = 48;
            document.body.appendChild(canvas);
            const g = canvas.getContext('2d');
            const recorder = new MediaRecorder(canvas.captureStream(30), {mimeType: mime});
            const parts = [];
            recorder.ondataavailable = e => parts.push(e.data);
            recorder.onstop = async () => {
                const bytes = new Uint8Array(await new Blob(parts).arrayBuffer());
                let text = '';
                for (const b of bytes) text += String.fromCharCode(b);
                done(btoa(text));
            };
            let frames = 0;
            const draw = () => {
                g.fillStyle = colour; g.fillRect(0, 0, 64, 48);
                if (++frames < 40) requestAnimationFrame(draw); else recorder.stop();
            };
            recorder.start(100);
            draw();""", css_colour)
        _videos[css_colour] = base64.b64decode(data)
    return _videos[css_colour]


class Pages(harness.PageTest):

    def open_program(self, source, assets=None, extra_files=None, background=harness.DEFAULT_BACKGROUND):
        """Builds the program with the hooks and opens it. The files are in
        place before the front end runs, which checks a video's path."""
        files = {os.path.join("assets", name): data for name, data in (assets or {}).items()}
        files.update(extra_files or {})
        files[harness.PROGRAM_NAME] = source.encode("utf-8")
        for name, data in files.items():
            path = os.path.join(self.workdir, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        program = os.path.join(self.workdir, harness.PROGRAM_NAME)
        unit = harness.emit_unit(program, os.path.join(self.workdir, "unit.cpp"), self.workdir)
        page = self.build_cpp_page(unit + HOOKS, background=background)
        self.browser.open(page)
        self.browser.wait_frames(3)

    def call(self, name, *args):
        types = ["number" if isinstance(a, (int, float)) else "string" for a in args]
        return self.browser.js("Module.ccall(arguments[0], 'number', arguments[1], arguments[2])",
                               name, types, list(args))

    def go(self, page):
        self.call("hook_go", page)
        self.browser.wait_frames(3)

    def assertWindow(self, colour, tolerance=2):
        for x, y in SPOTS:
            self.assertColour(self.browser.pixel(x, y)[:3], colour, tolerance)

    def wait_colour(self, x, y, colour, tolerance=2, timeout=20):
        """The pixel once it has the colour, or after the timeout (pictures
        and videos are decoded while the frames go on)."""
        deadline = time.monotonic() + timeout
        while True:
            shown = self.browser.pixel(x, y)[:3]
            if all(abs(a - e) <= tolerance for a, e in zip(shown, colour)) or time.monotonic() > deadline:
                return shown
            time.sleep(0.1)

    def texts(self):
        self.browser.console_lines()
        return [str(line) for line in self.browser.console_history]

    # ------------------------------------------------------------ colours

    def test_page_without_background_is_light_grey_on_a_white_page(self):
        self.open_program(app("அ", 'இணைய_தலைப்பு: "அ"'), background="#ffffff")
        self.assertWindow(GREY)

    def test_start_page_shows_its_own_colour_over_the_template(self):
        source = (app("முதல்", 'பக்கம்: "ஒன்று"', 'பின்னணி: "#0000FF"') +
                  app("இரண்டாம்", 'பக்கம்: "இரண்டு"', 'பின்னணி: "#FF8000"', "ஆரம்ப_பக்கம்: மெய்"))
        self.open_program(source, background="#00ff00")
        self.assertWindow(ORANGE)
        self.go("ஒன்று")
        self.assertWindow((0, 0, 255))

    def test_translucent_colour_is_filled_once(self):
        # Half-transparent red over the white page: filled twice it would be
        # (255, 64, 64).
        self.open_program(app("அ", 'பின்னணி: "#FF000080"'), background="#ffffff")
        self.assertWindow((255, 127, 127), tolerance=3)

    def test_page_name_that_needs_escaping(self):
        self.open_program(app("அ", 'பக்கம்: "a\\\\b\\"', 'பின்னணி: "#FF8000"'))
        self.assertWindow(ORANGE)

    def test_page_named_with_escapes_is_reached_by_its_decoded_name(self):
        # (name in the source, the name the program's text holds); a text
        # runs to the next double quote, and a lone backslash stays.
        cases = [('a\\\\b', 'a\\b'), ('a\\\\b\\', 'a\\b\\'), ("a'b", "a'b")]
        for written, name in cases:
            with self.subTest(name):
                source = app("அ", 'பக்கம்: "%s"' % written, 'பின்னணி: "#FF8000"') + (
                    'வலைதளம் ஆ (\n    தலைமை (\n        பக்கம்: "ஒன்று"\n        பின்னணி: "#0000FF"\n'
                    '        ஆரம்ப_பக்கம்: மெய்\n    )\n    குமரி ()\n'
                    '    வரையறை (\n        செல்க("%s")\n    )\n)\n' % written)
                self.open_program(source)
                self.assertWindow(ORANGE)
                self.go("ஒன்று")
                self.assertWindow((0, 0, 255))
                self.go(name)
                self.assertWindow(ORANGE)

    # ------------------------------------------------------------ pictures

    def test_picture_covers_the_window_over_the_colour(self):
        # Half the window's size: only stretched does it reach the far corner.
        self.open_program(app("அ", 'பின்னணி: "#FF8000"', 'பின்னணிபடம்: "assets/bg.png"'),
                          assets={"bg.png": png((0, 0, 255, 255), 512, 384)})
        self.wait_colour(512, 384, (0, 0, 255))
        self.assertWindow((0, 0, 255))

    def test_tiny_picture_stretched_keeps_its_colour_to_the_window_edges(self):
        # Two pixels stretched over the window: sampling past the picture's
        # edge would blend the orange beneath into the last few hundred pixels.
        self.open_program(app("அ", 'பின்னணி: "#FF8000"', 'பின்னணிபடம்: "assets/bg.png"'),
                          assets={"bg.png": png((0, 0, 255, 255), 2, 2)})
        self.wait_colour(512, 384, (0, 0, 255))
        for x, y in SPOTS + [(0, 0), (1023, 767), (1010, 760)]:
            self.assertColour(self.browser.pixel(x, y)[:3], (0, 0, 255))

    def test_missing_or_broken_picture_falls_back(self):
        cases = [
            ("missing, with a colour", 'பின்னணிபடம்: "assets/none.png"', 'பின்னணி: "#FF8000"', ORANGE),
            ("not a picture, with a colour", 'பின்னணிபடம்: "assets/bg.png"', 'பின்னணி: "#FF8000"', ORANGE),
            ("missing, without a colour", 'பின்னணிபடம்: "assets/none.png"', 'இணைய_தலைப்பு: "அ"', GREY),
        ]
        for name, picture, other, colour in cases:
            with self.subTest(name):
                self.open_program(app("அ", picture, other), assets={"bg.png": b"not a picture"})
                self.browser.wait_frames(10)
                self.assertWindow(colour)

    # ------------------------------------------------------------ title

    def test_title_follows_the_current_page(self):
        source = (app("அ", 'பக்கம்: "ஒன்று"', 'இணைய_தலைப்பு: "முதல் பக்கம்"') +
                  app("ஆ", 'பக்கம்: "இரண்டு"', 'இணைய_தலைப்பு: "இரண்டாம் பக்கம்"'))
        self.open_program(source)
        self.assertEqual(self.browser.js("document.title"), "முதல் பக்கம்")
        self.go("இரண்டு")
        self.assertEqual(self.browser.js("document.title"), "இரண்டாம் பக்கம்")
        self.go("ஒன்று")
        self.assertEqual(self.browser.js("document.title"), "முதல் பக்கம்")

    # ------------------------------------------------------------ videos

    def test_video_behind_a_transparent_canvas(self):
        video = recorded_video(self.browser, "#00ff00")
        self.open_program(app("அ", 'பின்னணிகாணொளி: "assets/v.mp4"'), assets={"v.mp4": video})
        self.browser.wait_console(VIDEO_LOADED)
        b = self.browser
        # The video loops: seeking back to its start it has no current frame
        # for a moment, which a loaded machine can make the moment of reading:
        # having had a frame once is what is checked, not having one now.
        b.wait_for("document.getElementById('ulvexVideo').readyState >= 2")
        style = b.js("(function(){var v = document.getElementById('ulvexVideo'); var s = v.style;"
                     "return [v.parentElement === document.body, s.position, s.top, s.left, s.width, s.height,"
                     " s.objectFit, s.zIndex, v.muted, v.autoplay, v.loop];})()")
        self.assertEqual(style, [True, "fixed", "0px", "0px", "100vw", "100vh", "cover", "-1",
                                 True, True, True])
        self.assertEqual(b.js("document.querySelectorAll('video').length"), 1)
        self.assertColour(self.wait_colour(512, 384, (0, 255, 0), tolerance=24), (0, 255, 0), tolerance=24)
        b.wait_frames(10)
        texts = self.texts()
        self.assertEqual(texts.count(VIDEO_LOADED), 1, texts)
        self.assertFalse(any(VIDEO_FAILED in t for t in texts), texts)

    def test_video_that_cannot_be_read_or_decoded(self):
        cases = [
            # In the virtual file system, but no video.
            ("undecodable", "assets/v.mp4", {"v.mp4": b"this is not a video"}, None),
            # Beside the program, so the build accepts it, but not preloaded.
            ("not preloaded", "v.mp4", {"x.txt": b"x"}, {"v.mp4": b"x"}),
        ]
        for name, path, assets, extra in cases:
            with self.subTest(name):
                self.open_program(app("அ", 'பின்னணிகாணொளி: "%s"' % path), assets=assets, extra_files=extra)
                self.browser.wait_console(VIDEO_FAILED)
                self.browser.wait_frames(30)
                texts = self.texts()
                self.assertNotIn(VIDEO_LOADED, texts)
                self.assertEqual(sum(VIDEO_FAILED in t for t in texts), 1, texts)

    def test_each_page_shows_its_own_video(self):
        green = recorded_video(self.browser, "#00ff00")
        blue = recorded_video(self.browser, "#0000ff")
        source = (app("அ", 'பக்கம்: "ஒன்று"', 'பின்னணிகாணொளி: "assets/green.mp4"') +
                  app("ஆ", 'பக்கம்: "இரண்டு"', 'பின்னணிகாணொளி: "assets/blue.mp4"') +
                  app("இ", 'பக்கம்: "மூன்று"', 'பின்னணி: "#FF8000"'))
        self.open_program(source, assets={"green.mp4": green, "blue.mp4": blue})
        steps = [("ஒன்று", (0, 255, 0)), ("இரண்டு", (0, 0, 255)), ("மூன்று", ORANGE),
                 ("ஒன்று", (0, 255, 0)), ("இரண்டு", (0, 0, 255))]
        for page, colour in steps:
            self.go(page)
            self.assertColour(self.wait_colour(512, 384, colour, tolerance=24), colour, tolerance=24)
        self.assertEqual(self.browser.js("document.querySelectorAll('video').length"), 1)

    # ------------------------------------------------------------ all together

    def test_every_background_kind_in_one_program(self):
        """Built as the tool builds it, without hooks: a start page with a
        name that needs escaping, a colour, a picture over it, a video and a
        title, and a second page of each kind."""
        video = recorded_video(self.browser, "#00ff00")
        source = (app("அ", 'பக்கம்: "a\\\\b\\"', "ஆரம்ப_பக்கம்: மெய்", 'பின்னணி: "#FF8000"',
                      'பின்னணிபடம்: "assets/bg.png"', 'பின்னணிகாணொளி: "assets/v.mp4"', 'இணைய_தலைப்பு: "எல்லாம்"') +
                  app("ஆ", 'பக்கம்: "நிறம்"', 'பின்னணி: "#00FF0080"') +
                  app("இ", 'பக்கம்: "படம்"', 'பின்னணிபடம்: "assets/bg.png"') +
                  app("ஈ", 'பக்கம்: "காணொளி"', 'பின்னணிகாணொளி: "assets/v.mp4"'))
        page = self.build_page(source, assets={"bg.png": png((0, 0, 255, 255), 512, 384), "v.mp4": video})
        self.browser.open(page)
        self.browser.wait_console(VIDEO_LOADED)
        # The picture covers the colour, and the video lies behind both.
        self.assertColour(self.wait_colour(512, 384, (0, 0, 255)), (0, 0, 255))
        self.assertEqual(self.browser.js("document.title"), "எல்லாம்")

    # ------------------------------------------------------------ alerts

    def test_alerts_block_input_only_while_registered_and_shown(self):
        self.open_program(app("அ", 'இணைய_தலைப்பு: "அ"'))
        self.call("hook_pause")
        self.browser.wait_frames(2)

        def frame(register=None):
            if register:
                self.call("hook_register_alert", register)
            self.call("hook_frame")
            return self.browser.js("window.modalActive")

        self.call("hook_set_bool", "எச்சரிக்கை", 1)
        self.assertTrue(frame(register="எச்சரிக்கை"))
        # Not drawn in the frame before (its page left): no longer blocking.
        self.assertFalse(frame())
        self.assertTrue(frame(register="எச்சரிக்கை"))
        self.call("hook_set_bool", "எச்சரிக்கை", 0)
        self.assertFalse(frame(register="எச்சரிக்கை"))
        # Only a truth value blocks.
        self.call("hook_set_integer", "எண்", 1)
        self.assertFalse(frame(register="எண்"))
        self.assertFalse(frame(register="இல்லாதது"))


class ExportedPage(harness.PageTest):
    """The page as the tool exports it: its style sheet and what it asks
    the server for."""

    def test_the_style_sheet_has_the_canvas_colour_for_every_colour_form(self):
        for written, colour in [("நிறம்.நீலம்", (0, 0, 255)), ('"#f80"', (255, 136, 0)),
                                ('"சிவப்பு"', (255, 0, 0))]:
            with self.subTest(written):
                page = self.build_page(app("அ", "பின்னணி: " + written))
                self.browser.open(page)
                self.browser.wait_frames(3)
                body = self.browser.js("getComputedStyle(document.body).backgroundColor")
                self.assertEqual(body, "rgb(%d, %d, %d)" % colour)
                self.assertColour(self.browser.pixel(512, 384)[:3], colour)

    def test_a_page_without_an_icon_asks_for_no_icon_file(self):
        page = self.build_page(app("அ", 'இணைய_தலைப்பு: "அ"'))
        self.browser.open(page)
        self.browser.wait_frames(3)
        time.sleep(0.5)  # the icon is asked for after the page's own files
        asked = harness.requested_paths(page)
        self.assertIn("/index.wasm", asked)
        self.assertEqual([path for path in asked if "icon" in path], [])
        missing = [p for p in asked if not os.path.exists(os.path.join(page, unquote(p.lstrip("/").split("?")[0])))]
        self.assertEqual(missing, [])


if __name__ == "__main__":
    harness.main()
