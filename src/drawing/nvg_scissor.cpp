// Scissoring: a rectangle kept as a transform and a half size, so that it
// follows rotation and scale like nanovg's.
#include <algorithm>
#include <cstring>

#include "nvg_context.h"

using nvg::currentState;

namespace nvg {

DrawScissor canvasScissor(const Scissor& scissor) {
    DrawScissor out;
    std::memcpy(out.xform, scissor.xform, sizeof(out.xform));
    out.extent[0] = scissor.extent[0];
    out.extent[1] = scissor.extent[1];
    // A scissor that cannot be placed clips everything away.
    if (out.active() && (!allFinite(out.xform, 6) || !allFinite(out.extent, 2))) {
        nvgTransformIdentity(out.xform);
        out.extent[0] = out.extent[1] = 0.0f;
    }
    return out;
}

}  // namespace nvg

void nvgScissor(NVGcontext* ctx, float x, float y, float w, float h) {
    if (!ctx) return;
    nvg::State& state = currentState(ctx);
    w = std::max(0.0f, w);
    h = std::max(0.0f, h);
    nvgTransformTranslate(state.scissor.xform, x + w * 0.5f, y + h * 0.5f);
    nvgTransformMultiply(state.scissor.xform, state.xform);
    state.scissor.extent[0] = w * 0.5f;
    state.scissor.extent[1] = h * 0.5f;
}

// The previous rectangle is carried into the current transform's space and
// replaced by its axis-aligned bounds there; under a change of rotation the
// result is therefore a little larger than the true intersection.
void nvgIntersectScissor(NVGcontext* ctx, float x, float y, float w, float h) {
    if (!ctx) return;
    nvg::State& state = currentState(ctx);
    if (state.scissor.extent[0] < 0) {
        nvgScissor(ctx, x, y, w, h);
        return;
    }
    float previous[6], inverse[6];
    std::memcpy(previous, state.scissor.xform, sizeof(previous));
    nvgTransformInverse(inverse, state.xform);
    nvgTransformMultiply(previous, inverse);
    float ex = state.scissor.extent[0], ey = state.scissor.extent[1];
    float tex = ex * std::fabs(previous[0]) + ey * std::fabs(previous[2]);
    float tey = ex * std::fabs(previous[1]) + ey * std::fabs(previous[3]);
    float minx = std::max(previous[4] - tex, x), miny = std::max(previous[5] - tey, y);
    float maxx = std::min(previous[4] + tex, x + w), maxy = std::min(previous[5] + tey, y + h);
    nvgScissor(ctx, minx, miny, std::max(0.0f, maxx - minx), std::max(0.0f, maxy - miny));
}

void nvgResetScissor(NVGcontext* ctx) {
    if (!ctx) return;
    nvg::State& state = currentState(ctx);
    std::memset(state.scissor.xform, 0, sizeof(state.scissor.xform));
    state.scissor.extent[0] = -1.0f;
    state.scissor.extent[1] = -1.0f;
}
