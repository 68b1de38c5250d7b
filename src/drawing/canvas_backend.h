// What the drawing layer hands to a canvas: finished operations in window
// coordinates (CSS pixels), with paints already classified and global alpha
// applied. The state machine stays in C++; a backend only draws. The web
// backend draws on a 2D canvas through EM_JS, the native one records.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "nanovg.h"

namespace nvg {

// nanovg's command codes; a path is a flat float list of them.
enum PathCommand { kMoveTo = 0, kLineTo = 1, kBezierTo = 2, kClose = 3, kWinding = 4 };

enum class PaintKind { Solid = 0, Linear = 1, Radial = 2, Box = 3, Image = 4 };

// A paint in the terms a canvas understands. Per kind:
//   Solid:  inner is the colour.
//   Linear: colour goes from inner at paint y = -feather/2 to outer at +feather/2.
//   Radial: from inner at radius extent[0] to outer at radius extent[1].
//   Box:    nanovg's feathered rounded box (half size extent, radius, feather).
//   Image:  the image `image` stretched over (0,0)-(extent), tinted by inner.a.
struct DrawPaint {
    PaintKind kind = PaintKind::Solid;
    float xform[6] = {1, 0, 0, 1, 0, 0};  // paint space to window
    float extent[2] = {0, 0};
    float radius = 0;
    float feather = 1;
    NVGcolor inner = {};
    NVGcolor outer = {};
    int image = 0;
    int imageFlags = 0;
};

// Clip rectangle centred on the origin of its own space; off when extent < 0.
struct DrawScissor {
    float xform[6] = {0, 0, 0, 0, 0, 0};
    float extent[2] = {-1, -1};
    bool active() const { return extent[0] >= 0 && extent[1] >= 0; }
};

struct PathDraw {
    DrawPaint paint;
    DrawScissor scissor;
    const float* path = nullptr;  // commands, filled nonzero after orientation
    int pathLength = 0;
    bool stroke = false;
    float strokeWidth = 1;  // window units
    int lineCap = NVG_BUTT;
    int lineJoin = NVG_MITER;
    float miterLimit = 10;
};

struct TextStyle {
    std::string font;  // CSS font shorthand, e.g. "16px nvgfont0, sans-serif"
    float size = 16;   // the font size in that shorthand
    float letterSpacing = 0;
    int align = NVG_ALIGN_LEFT | NVG_ALIGN_BASELINE;
    float blur = 0;
};

struct TextDraw {
    TextStyle style;
    NVGcolor color = {};
    DrawScissor scissor;
    float xform[6] = {1, 0, 0, 1, 0, 0};  // text space to window
    float x = 0, y = 0;
    const char* text = nullptr;  // UTF-8, `length` bytes
    int length = 0;
};

// How much of a text's advance lies left of its x: the first of left,
// right and centre that is set wins, as in nanovg.
inline float alignShift(int align) {
    if (align & NVG_ALIGN_LEFT) return 0.0f;
    if (align & NVG_ALIGN_RIGHT) return 1.0f;
    if (align & NVG_ALIGN_CENTER) return 0.5f;
    return 0.0f;
}

enum class Baseline { Top, Middle, Alphabetic, Bottom };

inline Baseline textBaseline(int align) {
    if (align & NVG_ALIGN_TOP) return Baseline::Top;
    if (align & NVG_ALIGN_MIDDLE) return Baseline::Middle;
    if (align & NVG_ALIGN_BASELINE) return Baseline::Alphabetic;
    if (align & NVG_ALIGN_BOTTOM) return Baseline::Bottom;
    return Baseline::Alphabetic;
}

// Distances from the aligned y to the top and bottom of the font's box.
struct TextMeasure {
    float advance = 0;
    float ascent = 0;
    float descent = 0;
};

class CanvasBackend {
public:
    virtual ~CanvasBackend() = default;
    virtual void beginFrame(float width, float height, float pixelRatio) = 0;
    virtual void endFrame() = 0;
    virtual void cancelFrame() = 0;
    virtual void drawPath(const PathDraw& draw) = 0;
    // Draws and returns the measure of what was drawn.
    virtual TextMeasure drawText(const TextDraw& draw) = 0;
    virtual TextMeasure measureText(const TextStyle& style, const char* text, int length) = 0;
    // Encoded PNG/JPEG/GIF/WebP bytes; decoding may finish later.
    virtual void createImage(int handle, const unsigned char* bytes, std::size_t size, int flags) = 0;
    // Straight (not premultiplied) RGBA rows.
    virtual void createImageRGBA(int handle, int width, int height, int flags, const unsigned char* rgba) = 0;
    virtual void updateImage(int handle, int width, int height, const unsigned char* rgba) = 0;
    virtual void deleteImage(int handle) = 0;
    // The size known once an encoded image is decoded; false before.
    virtual bool decodedImageSize(int handle, int* width, int* height) = 0;
    // The font is known to the canvas as the family fontFamilyName(id).
    virtual void createFont(int id, const unsigned char* bytes, std::size_t size) = 0;
};

// The CSS family a font id is registered under. Built from the id alone: a
// font's own name may hold quotes or anything else.
inline std::string fontFamilyName(int id) { return "nvgfont" + std::to_string(id); }

// The backend of this build: the web canvas under Emscripten, else a recorder.
std::unique_ptr<CanvasBackend> makeCanvasBackend();

}  // namespace nvg
