// Frame time of the web drawing layer: 200 rounded boxes per frame, each with
// a box-gradient drop shadow (a rect with the box cut out as a hole, the
// usual nanovg idiom) and a text label, drawn the way generated programs
// draw (GLFW window, nvgCreateGLES2, emscripten_set_main_loop).
//
// Built with em++ against nanovg_web.o and opened in a page with
// <canvas id="canvas">. After WARMUP_FRAMES it measures MEASURED_FRAMES
// frames and sets Module.drawingBench to a JSON object:
//   drawMs   mean time spent in the drawing calls of a frame
//   frameMs  mean time between frames (requestAnimationFrame)
//   maxDrawMs, boxes, pixelRatio
// With ?flush in the page's address, every frame ends by reading a pixel
// back, which makes the canvas finish rasterising inside drawMs.
#include <GLFW/glfw3.h>
#include <emscripten.h>

#include <cmath>
#include <cstdio>

#include "nanovg.h"
#define NANOVG_GLES2_IMPLEMENTATION
#include "nanovg_gl.h"

EM_JS(void, bench_publish, (const char* json), { Module.drawingBench = JSON.parse(UTF8ToString(json)); });
EM_JS(int, bench_wants_flush, (), { return location.search.indexOf("flush") >= 0 ? 1 : 0; });
EM_JS(void, bench_flush, (), { document.getElementById("nvgCanvas").getContext("2d").getImageData(0, 0, 1, 1); });

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kColumns = 10;
constexpr int kRows = 20;
constexpr int kWarmupFrames = 60;
constexpr int kMeasuredFrames = 300;

NVGcontext* vg = nullptr;
bool flushEachFrame = false;
int frame = 0;
double drawTotal = 0, drawMax = 0, firstMeasuredStart = 0;

void drawBox(float x, float y, float w, float h, int index) {
    const float radius = 6;
    NVGpaint shadow = nvgBoxGradient(vg, x, y + 2, w, h, radius * 2, 10, nvgRGBA(0, 0, 0, 128), nvgRGBA(0, 0, 0, 0));
    nvgBeginPath(vg);
    nvgRect(vg, x - 10, y - 10, w + 20, h + 30);
    nvgRoundedRect(vg, x, y, w, h, radius);
    nvgPathWinding(vg, NVG_HOLE);
    nvgFillPaint(vg, shadow);
    nvgFill(vg);

    nvgBeginPath(vg);
    nvgRoundedRect(vg, x, y, w, h, radius);
    nvgFillColor(vg, nvgRGBA(40 + index % 7 * 20, 90, 160, 255));
    nvgFill(vg);

    char label[32];
    std::snprintf(label, sizeof(label), "பெட்டி %d", index);
    nvgFontSize(vg, 14);
    nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 230));
    nvgText(vg, x + w / 2, y + h / 2, label, nullptr);
}

void drawScene(double time) {
    const float cellW = static_cast<float>(kWidth) / kColumns, cellH = static_cast<float>(kHeight) / kRows;
    for (int i = 0; i < kColumns * kRows; ++i) {
        float wobble = 3.0f * static_cast<float>(std::sin(time * 0.002 + i));
        float x = (i % kColumns) * cellW + 6 + wobble, y = (i / kColumns) * cellH + 4;
        drawBox(x, y, cellW - 14, cellH - 14, i);
    }
}

void report(double now) {
    double frameMs = (now - firstMeasuredStart) / kMeasuredFrames;
    char json[256];
    std::snprintf(json, sizeof(json),
                  "{\"drawMs\":%.3f,\"maxDrawMs\":%.3f,\"frameMs\":%.3f,\"boxes\":%d,\"pixelRatio\":%.2f}",
                  drawTotal / kMeasuredFrames, drawMax, frameMs, kColumns * kRows, emscripten_get_device_pixel_ratio());
    std::printf("drawing_bench %s\n", json);
    bench_publish(json);
}

void frameLoop() {
    double start = emscripten_get_now();
    if (frame == kWarmupFrames) firstMeasuredStart = start;
    if (frame == kWarmupFrames + kMeasuredFrames) {
        report(start);
        emscripten_cancel_main_loop();
        return;
    }
    nvgBeginFrame(vg, kWidth, kHeight, static_cast<float>(emscripten_get_device_pixel_ratio()));
    drawScene(start);
    nvgEndFrame(vg);
    if (flushEachFrame) bench_flush();
    double spent = emscripten_get_now() - start;
    if (frame >= kWarmupFrames) {
        drawTotal += spent;
        if (spent > drawMax) drawMax = spent;
    }
    ++frame;
}

}  // namespace

int main() {
    if (!glfwInit()) return 1;
    GLFWwindow* window = glfwCreateWindow(kWidth, kHeight, "drawing bench", nullptr, nullptr);
    if (!window) return 1;
    glfwMakeContextCurrent(window);
    vg = nvgCreateGLES2(NVG_ANTIALIAS | NVG_STENCIL_STROKES | NVG_DEBUG);
    flushEachFrame = bench_wants_flush() != 0;
    emscripten_set_main_loop(frameLoop, 0, 1);
    return 0;
}
