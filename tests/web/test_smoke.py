"""The web build and the page it goes into, without the compiler's front end:
a hand-written GLFW program built with the tool's em++ line, shown in the
shared headless Chromium."""
import os
import unittest

import harness

ORANGE = (255, 128, 0, 255)
GL_GREEN = (0, 153, 51, 255)  # glClearColor(0, 0.6, 0.2)
BLUE = (0, 0, 255, 255)

# Draws a GL frame each time round the main loop, prints to both streams,
# lays a 2D canvas with an orange square over the GL canvas at (200, 150) and
# exports the scrolling function under its ASCII name.
GLFW_PROGRAM = r"""
#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <cstdio>

static GLFWwindow* window;

static void scroll_to(int y) { printf("scrolled to %d\n", y); }
EMSCRIPTEN_BINDINGS(smoke) { emscripten::function("ulvex_scroll_to", &scroll_to); }

static void frame() {
    glClearColor(0.0f, 0.6f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
}

int main() {
    glfwInit();
    window = glfwCreateWindow(640, 480, "smoke", nullptr, nullptr);
    glfwMakeContextCurrent(window);
    printf("வணக்கம் from printf\n");
    fprintf(stderr, "from stderr\n");
    EM_ASM({
        console.log("from EM_ASM");
        const layer = document.createElement("canvas");
        layer.width = 100;
        layer.height = 100;
        layer.style.cssText = "position:absolute;left:200px;top:150px;width:100px;height:100px";
        document.body.appendChild(layer);
        const g = layer.getContext("2d");
        g.fillStyle = "rgb(255,128,0)";
        g.fillRect(0, 0, 100, 100);
    });
    emscripten_set_main_loop(frame, 0, 1);
}
"""

TITLE = "புகை சோதனை"

NANOVG_PROGRAM = r"""
#include <GLFW/glfw3.h>
#include <emscripten.h>
#include "nanovg.h"
#define NANOVG_GLES2_IMPLEMENTATION
#include "nanovg_gl.h"

static GLFWwindow* window;
static NVGcontext* vg;

static void frame() {
    int width, height;
    glfwGetFramebufferSize(window, &width, &height);
    nvgBeginFrame(vg, width, height, 1.0f);
    nvgBeginPath(vg);
    nvgRect(vg, 100, 100, 80, 60);
    nvgFillColor(vg, nvgRGBA(0, 0, 255, 255));
    nvgFill(vg);
    nvgEndFrame(vg);
    glfwSwapBuffers(window);
}

int main() {
    glfwInit();
    window = glfwCreateWindow(1024, 768, "nanovg", nullptr, nullptr);
    glfwMakeContextCurrent(window);
    vg = nvgCreateGLES2(NVG_ANTIALIAS | NVG_STENCIL_STROKES);
    emscripten_set_main_loop(frame, 0, 1);
}
"""

# A 64×64 canvas at (10, 20) filled with a pseudo-random pattern and smooth
# ramps; window.noise holds its RGBA values once drawn.
NOISE_PAGE = """<!DOCTYPE html><body style="margin:0">
<canvas id="c" width="64" height="64" style="position:absolute;left:10px;top:20px"></canvas>
<script>
  const g = document.getElementById("c").getContext("2d");
  const image = g.createImageData(64, 64);
  let seed = 12345;
  for (let i = 0; i < image.data.length; i += 4) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    const x = (i / 4) % 64, y = Math.floor(i / 256);
    image.data[i] = seed % 256;
    image.data[i + 1] = (x * 4) & 255;
    image.data[i + 2] = y < 32 ? (x + y) * 3 : (seed >> 8) % 256;
    image.data[i + 3] = 255;
  }
  g.putImageData(image, 0, 0);
  requestAnimationFrame(() => requestAnimationFrame(() => {
    window.noise = Array.from(g.getImageData(0, 0, 64, 64).data);
  }));
</script></body>
"""


class Smoke(harness.PageTest):
    def test_program_output_reaches_the_console_with_its_level(self):
        self.browser.open(self.build_cpp_page(GLFW_PROGRAM, title=TITLE))
        lines = self.browser.wait_console("from EM_ASM")  # the last of the three
        for text, level in [("வணக்கம் from printf", "INFO"), ("from stderr", "SEVERE"), ("from EM_ASM", "INFO")]:
            with self.subTest(text=text):
                matching = [l for l in lines if l == text]
                self.assertTrue(matching, "no console line %r in %r" % (text, lines))
                self.assertEqual(matching[0].level, level)

    def test_page_shows_the_gl_canvas_and_a_2d_layer_over_it(self):
        self.browser.open(self.build_cpp_page(GLFW_PROGRAM, title=TITLE))
        self.browser.wait_frames(3)
        self.assertEqual(self.browser.js("document.title"), TITLE)
        self.assertEqual(self.browser.js("document.body.firstElementChild.id"), "canvas")
        self.assertColour(self.browser.pixel(250, 200), ORANGE)
        # The GL canvas fills the window from its top-left corner.
        for x, y in [(5, 5), (1018, 762), (150, 600)]:
            with self.subTest(x=x, y=y):
                self.assertColour(self.browser.pixel(x, y), GL_GREEN)

    def test_device_scale_two(self):
        self.browser.open(self.build_cpp_page(GLFW_PROGRAM), device_scale=2)
        self.browser.wait_frames(3)
        self.assertEqual(self.browser.js("window.devicePixelRatio"), 2)
        # Across the square's left edge: CSS x 198..199 is the GL canvas and
        # 200..201 the square, device pixels 0..3 and 4..7 of each row.
        shot = self.browser.screenshot_rgba(198, 150, 4, 2)
        self.assertEqual((shot.width, shot.height), (8, 4))
        self.assertColour(shot.pixel(3, 1), GL_GREEN)
        self.assertColour(shot.pixel(4, 1), ORANGE)

    def test_scrolling_function_is_reachable_by_its_tamil_name(self):
        self.browser.open(self.build_cpp_page(GLFW_PROGRAM))
        self.browser.js('Module["நகர்த்து"](42)')
        self.browser.wait_console("scrolled to 42")

    def test_front_end_failures_stop_the_build_with_their_report(self):
        for program, code in [("அச்சிடு (\n", "கெல-201"), ("அச்சிடு உள்ளீடு(1, 2)\n", "கெல-331")]:
            with self.subTest(program=program):
                with self.assertRaises(harness.BuildError) as failure:
                    self.build_page(program)
                self.assertIn(code, str(failure.exception))

    def test_screenshot_pixels_are_the_pages_pixels(self):
        # Noise makes Chromium's PNG encoder choose the harder row filters
        # (Sub, Paeth); what the harness decodes must be what the canvas holds.
        with open(os.path.join(self.workdir, "index.html"), "w") as page:
            page.write(NOISE_PAGE)
        self.browser.open(self.workdir, wait=False)
        expected = self.browser.wait_for("window.noise")
        shot = self.browser.screenshot_rgba()
        self.assertEqual((shot.width, shot.height), harness.VIEWPORT)
        decoded = [c for y in range(64) for x in range(64) for c in shot.pixel(10 + x, 20 + y)]
        self.assertEqual(decoded, expected)

    @unittest.skipUnless(harness.has_drawing_layer(),
                         "the drawing layer's object (திரட்டு/nanovg_web.o) is not built: src/drawing/web_unity.cpp is missing")
    def test_nanovg_rectangle(self):
        self.browser.open(self.build_cpp_page(NANOVG_PROGRAM))
        self.browser.wait_frames(3)
        self.assertColour(self.browser.pixel(140, 130), BLUE)
        self.assertNotEqual(self.browser.pixel(90, 90)[:3], BLUE[:3])


if __name__ == "__main__":
    harness.main()
