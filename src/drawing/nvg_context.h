// The drawing context shared by the implementation files: the state stack,
// the path being built, and the image and font tables.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas_backend.h"
#include "nanovg.h"

namespace nvg {

constexpr int kMaxStates = 32;
constexpr float kKappa90 = 0.5522847493f;  // bezier handle length of a quarter circle

struct Scissor {
    float xform[6];
    float extent[2];  // half size; negative when there is no scissor
};

struct State {
    NVGpaint fill;
    NVGpaint stroke;
    bool shapeAntiAlias;
    float strokeWidth;
    float miterLimit;
    int lineJoin;
    int lineCap;
    float alpha;
    float xform[6];
    Scissor scissor;
    float fontSize;
    float letterSpacing;
    float lineHeight;
    float fontBlur;
    int textAlign;
    int fontId;
};

struct ImageInfo {
    int width;
    int height;
    int flags;
};

struct FontInfo {
    std::string name;
    std::vector<int> fallbacks;
};

}  // namespace nvg

struct NVGcontext {
    std::unique_ptr<nvg::CanvasBackend> backend;
    nvg::State states[nvg::kMaxStates];
    int stateCount = 0;
    std::vector<float> commands;       // window coordinates
    float commandX = 0, commandY = 0;  // last point as given, untransformed
    float pixelRatio = 1;
    float distTol = 0.01f;
    float fringeWidth = 1;
    bool inFrame = false;
    std::map<int, nvg::ImageInfo> images;
    int nextImage = 1;
    std::vector<nvg::FontInfo> fonts;
    std::vector<float> drawPath;  // scratch for the oriented path
};

namespace nvg {

inline State& currentState(NVGcontext* ctx) { return ctx->states[ctx->stateCount - 1]; }

inline bool allFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// nanovg's measure of how much a transform scales lengths.
inline float averageScale(const float* t) {
    float sx = std::sqrt(t[0] * t[0] + t[2] * t[2]);
    float sy = std::sqrt(t[1] * t[1] + t[3] * t[3]);
    return (sx + sy) * 0.5f;
}

// nvg_state.cpp
void resetState(State& state);

// nvg_paint.cpp
void setPaintColor(NVGpaint& paint, NVGcolor color);
// A paint as the canvas draws it, alpha multiplied in; false when it cannot
// be drawn (non-finite transform or geometry).
bool canvasPaint(const NVGpaint& paint, float alpha, DrawPaint& out);

// nvg_scissor.cpp
DrawScissor canvasScissor(const Scissor& scissor);

// nvg_path.cpp
void appendCommands(NVGcontext* ctx, float* values, int count);

// nvg_fill.cpp: the path as drawn; for a fill (orient), each subpath turned
// the way its winding asks. A stroke looks the same either way round.
void orientedPath(const std::vector<float>& commands, std::vector<float>& out, bool orient);

}  // namespace nvg
