// The native backend: instead of drawing, it records every operation so that
// unit tests can look at what a web program's canvas would have been asked
// to draw. Text is measured with a fixed approximation (0.55 of the font
// size per code point) so that native callers get stable numbers.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "canvas_backend.h"

namespace nvg {

struct RecordedPath {
    DrawPaint paint;
    DrawScissor scissor;
    std::vector<float> path;
    bool stroke = false;
    float strokeWidth = 0;
    int lineCap = 0;
    int lineJoin = 0;
    float miterLimit = 0;
};

struct RecordedText {
    TextStyle style;
    NVGcolor color = {};
    DrawScissor scissor;
    float xform[6] = {};
    float x = 0, y = 0;
    std::string text;
};

struct RecordedImage {
    bool encoded = false;  // true: `bytes` is the file; false: RGBA pixels
    int width = 0, height = 0;
    int flags = 0;
    std::vector<unsigned char> bytes;
};

struct Recording {
    int framesBegun = 0, framesEnded = 0, framesCancelled = 0;
    float width = 0, height = 0, pixelRatio = 0;
    std::vector<RecordedPath> paths;
    std::vector<RecordedText> texts;
    std::map<int, RecordedImage> images;  // live images by handle
    std::map<int, std::string> fonts;     // font id to CSS family
};

// What a context has recorded; null for a null context or one that draws
// on a real canvas.
const Recording* recordingOf(NVGcontext* ctx);

// The points of each subpath of a recorded path, bezier control points
// included, in drawing order.
struct RecordedSubpath {
    std::vector<std::array<float, 2>> points;
    bool closed = false;
};
std::vector<RecordedSubpath> subpathsOf(const std::vector<float>& path);

}  // namespace nvg
