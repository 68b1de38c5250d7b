// The web backend: each operation becomes one call into JavaScript that
// draws on the layer's 2D canvas, its numbers read from a float block in the
// wasm heap.
//
// Box gradients. A canvas has no gradient shaped like nanovg's feathered
// rounded box, so the gradient is rendered here pixel by pixel into a tile
// (box_gradient.h), kept in an offscreen canvas and used as the fill's
// pattern, which the path being filled clips. The other way, a blurred
// shadow of the rounded box (shadowBlur), was measured against it in
// headless Chromium without a GPU, drawing 200 rounded boxes per frame, each
// with a box-gradient shadow and a label (bench/web_drawing/drawing_bench.cpp);
// time between frames, and drawing plus rasterising one frame (forced by
// reading a pixel back), over several runs:
//   device pixel ratio 1: tiles 16.7 ms (60 frames/s) and 11-13 ms;
//                         shadowBlur 17.2 ms and 14.5 ms
//   device pixel ratio 2: tiles 23-26 ms and 21-24 ms; shadowBlur 31-33 ms and 29-31 ms
// Those tiles lie on the device pixel grid and are copied unfiltered; tiles
// filtered through the paint's transform took 22 and 44 ms between frames,
// so a filtered tile is used only when the paint is rotated or skewed. Tiles
// are also exact: half-way between the colours on the box's edge and a
// straight ramp across the feather under any transform, where a blur's ramp
// is a Gaussian's and ignores rotation and uneven scale. They are cached by
// look and dropped, least recently used first, past a budget.
#ifdef __EMSCRIPTEN__

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "box_gradient.h"
#include "canvas_backend.h"
#include "canvas_web_js.h"
#include "canvas_web_layout.h"

namespace nvg {
namespace {

// Ids for JavaScript's image and tile tables, unique across contexts.
int nextJavaScriptId = 1;

struct CachedTile {
    int id = 0;
    std::size_t pixels = 0;
    unsigned long lastUse = 0;
};

using TileKey = std::array<float, 17>;

constexpr std::size_t kMaxTiles = 128;
constexpr std::size_t kMaxTilePixels = std::size_t(24) << 20;

// Box gradient tiles by look: size, radius, feather, colours, and where the
// tile's pixels fall (BoxTileGrid).
class BoxTileCache {
public:
    int tileFor(const DrawPaint& paint, const BoxTileGrid& grid, unsigned long frame) {
        TileKey key = {paint.extent[0], paint.extent[1], paint.radius,  paint.feather, grid.aligned ? 1.0f : 0.0f,
                       grid.density,    grid.fractionX,  grid.fractionY};
        std::copy(paint.inner.rgba, paint.inner.rgba + 4, key.begin() + 8);
        std::copy(paint.outer.rgba, paint.outer.rgba + 4, key.begin() + 12);
        key[16] = static_cast<float>(grid.width);
        auto found = tiles_.find(key);
        if (found == tiles_.end()) found = tiles_.emplace(key, render(paint, grid)).first;
        found->second.lastUse = frame;
        evict(frame);
        return found->second.id;
    }

private:
    CachedTile render(const DrawPaint& paint, const BoxTileGrid& grid) {
        std::vector<unsigned char> rgba = renderBoxTile(paint, grid);
        CachedTile cached;
        cached.id = nextJavaScriptId++;
        cached.pixels = rgba.size() / 4;
        pixels_ += cached.pixels;
        nvg_js_add_tile(cached.id, grid.width, grid.height, rgba.data());
        return cached;
    }

    // Drops the least recently used tiles, never one used in this frame.
    void evict(unsigned long frame) {
        while (tiles_.size() > kMaxTiles || pixels_ > kMaxTilePixels) {
            auto oldest = tiles_.end();
            for (auto it = tiles_.begin(); it != tiles_.end(); ++it)
                if (it->second.lastUse < frame &&
                    (oldest == tiles_.end() || it->second.lastUse < oldest->second.lastUse))
                    oldest = it;
            if (oldest == tiles_.end()) return;
            nvg_js_delete_tile(oldest->second.id);
            pixels_ -= oldest->second.pixels;
            tiles_.erase(oldest);
        }
    }

    std::map<TileKey, CachedTile> tiles_;
    std::size_t pixels_ = 0;
};

class WebCanvasBackend : public CanvasBackend {
public:
    WebCanvasBackend() { nvg_js_install(); }

    ~WebCanvasBackend() override {
        for (const auto& image : images_) nvg_js_delete_image(image.second);
        nvg_js_destroy();
    }

    // The ratio a program passes describes its GL framebuffer, which GLFW
    // sizes in CSS pixels; this canvas is our own, so it follows the
    // display's ratio to stay sharp.
    void beginFrame(float width, float height, float pixelRatio) override {
        const float display = (float)nvg_js_device_pixel_ratio();
        pixelRatio_ = display > pixelRatio ? display : pixelRatio;
        frame_++;
        nvg_js_begin(width, height, pixelRatio_);
    }

    void endFrame() override {}

    // What was drawn went straight to the canvas; dropping the frame clears it.
    void cancelFrame() override { nvg_js_clear(); }

    void drawPath(const PathDraw& draw) override {
        block_.assign(web::kPathStart + draw.pathLength, 0.0f);
        float* b = block_.data();
        if (!writePaint(draw.paint, b)) return;
        writeScissor(draw.scissor, b + web::kScissorXform);
        b[web::kIsStroke] = draw.stroke ? 1.0f : 0.0f;
        b[web::kStrokeWidth] = draw.strokeWidth;
        b[web::kLineCap] = static_cast<float>(draw.lineCap);
        b[web::kLineJoin] = static_cast<float>(draw.lineJoin);
        b[web::kMiterLimit] = draw.miterLimit;
        b[web::kPathLength] = static_cast<float>(draw.pathLength);
        std::copy(draw.path, draw.path + draw.pathLength, b + web::kPathStart);
        nvg_js_draw_path(b);
    }

    TextMeasure drawText(const TextDraw& draw) override {
        float b[web::kTextSlots] = {};
        writeTextStyle(draw.style, b);
        std::copy(draw.xform, draw.xform + 6, b + web::kTextXform);
        b[web::kTextX] = draw.x, b[web::kTextY] = draw.y;
        std::copy(draw.color.rgba, draw.color.rgba + 4, b + web::kTextColor);
        writeScissor(draw.scissor, b + web::kTextScissorXform);
        float out[3] = {};
        nvg_js_draw_text(b, draw.text, draw.length, draw.style.font.c_str(), out);
        return TextMeasure{out[0], out[1], out[2]};
    }

    TextMeasure measureText(const TextStyle& style, const char* text, int length) override {
        float b[web::kTextSlots] = {};
        writeTextStyle(style, b);
        float out[3] = {};
        nvg_js_measure_text(b, text, length, style.font.c_str(), out);
        return TextMeasure{out[0], out[1], out[2]};
    }

    void createImage(int handle, const unsigned char* bytes, std::size_t size, int flags) override {
        nvg_js_add_image(javaScriptImage(handle), bytes, static_cast<int>(size));
    }

    void createImageRGBA(int handle, int width, int height, int flags, const unsigned char* rgba) override {
        nvg_js_set_pixels(javaScriptImage(handle), width, height, rgba);
    }

    void updateImage(int handle, int width, int height, const unsigned char* rgba) override {
        auto found = images_.find(handle);
        if (found != images_.end()) nvg_js_set_pixels(found->second, width, height, rgba);
    }

    void deleteImage(int handle) override {
        auto found = images_.find(handle);
        if (found == images_.end()) return;
        nvg_js_delete_image(found->second);
        images_.erase(found);
    }

    bool decodedImageSize(int handle, int* width, int* height) override {
        auto found = images_.find(handle);
        int size[2] = {0, 0};
        if (found == images_.end() || !nvg_js_image_size(found->second, size)) return false;
        *width = size[0], *height = size[1];
        return true;
    }

    void createFont(int id, const unsigned char* bytes, std::size_t size) override {
        nvg_js_add_font(fontFamilyName(id).c_str(), bytes, static_cast<int>(size));
    }

private:
    int javaScriptImage(int handle) {
        int id = nextJavaScriptId++;
        images_[handle] = id;
        return id;
    }

    bool writePaint(const DrawPaint& paint, float* b) {
        b[web::kPaintKind] = static_cast<float>(paint.kind);
        std::copy(paint.xform, paint.xform + 6, b + web::kPaintXform);
        b[web::kPaintExtent] = paint.extent[0], b[web::kPaintExtent + 1] = paint.extent[1];
        b[web::kPaintRadius] = paint.radius;
        b[web::kPaintFeather] = paint.feather;
        std::copy(paint.inner.rgba, paint.inner.rgba + 4, b + web::kPaintInner);
        std::copy(paint.outer.rgba, paint.outer.rgba + 4, b + web::kPaintOuter);
        b[web::kPaintFlags] = static_cast<float>(paint.imageFlags);
        if (paint.kind == PaintKind::Image) {
            auto found = images_.find(paint.image);
            if (found == images_.end()) return false;
            b[web::kPaintSource] = static_cast<float>(found->second);
        } else if (paint.kind == PaintKind::Box) {
            writeBoxTile(paint, b);
        }
        return true;
    }

    void writeBoxTile(const DrawPaint& paint, float* b) {
        BoxTileGrid grid = placeBoxTile(paint, pixelRatio_);
        b[web::kPaintSource] = static_cast<float>(tiles_.tileFor(paint, grid, frame_));
        b[web::kTileAligned] = grid.aligned ? 1.0f : 0.0f;
        b[web::kTileOrigin] = grid.aligned ? static_cast<float>(grid.deviceX) : grid.x0;
        b[web::kTileOrigin + 1] = grid.aligned ? static_cast<float>(grid.deviceY) : grid.y0;
        b[web::kTileStep] = grid.stepX, b[web::kTileStep + 1] = grid.stepY;
    }

    static void writeScissor(const DrawScissor& scissor, float* b) {
        std::copy(scissor.xform, scissor.xform + 6, b);
        b[6] = scissor.active() ? scissor.extent[0] : -1.0f;
        b[7] = scissor.active() ? scissor.extent[1] : -1.0f;
    }

    static void writeTextStyle(const TextStyle& style, float* b) {
        b[web::kTextAlignShift] = alignShift(style.align);
        b[web::kTextBaseline] = static_cast<float>(textBaseline(style.align));
        b[web::kTextSpacing] = style.letterSpacing;
        b[web::kTextBlur] = style.blur;
    }

    std::vector<float> block_;
    std::map<int, int> images_;  // handle to JavaScript id
    BoxTileCache tiles_;
    float pixelRatio_ = 1;
    unsigned long frame_ = 0;
};

}  // namespace

std::unique_ptr<CanvasBackend> makeCanvasBackend() { return std::make_unique<WebCanvasBackend>(); }

}  // namespace nvg

#endif
