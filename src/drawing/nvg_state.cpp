// The context's life, its frames and its state stack with the render styles.
#include <new>

#include "nvg_context.h"

namespace nvg {

// Puts the defaults in place of all earlier settings, transform and scissor included; other states
// on the stack keep theirs.
void resetState(State& state) {
    setPaintColor(state.fill, nvgRGBA(255, 255, 255, 255));
    setPaintColor(state.stroke, nvgRGBA(0, 0, 0, 255));
    state.shapeAntiAlias = true;
    state.strokeWidth = 1.0f;
    state.miterLimit = 10.0f;
    state.lineCap = NVG_BUTT;
    state.lineJoin = NVG_MITER;
    state.alpha = 1.0f;
    nvgTransformIdentity(state.xform);
    for (float& v : state.scissor.xform) v = 0.0f;
    // A negative extent means that no scissor is set: nvgIntersectScissor tests for it and then
    // takes the new rectangle as it is. Zero here would be an empty scissor instead.
    state.scissor.extent[0] = -1.0f;
    state.scissor.extent[1] = -1.0f;
    state.fontSize = 16.0f;
    state.letterSpacing = 0.0f;
    state.lineHeight = 1.0f;
    state.fontBlur = 0.0f;
    state.textAlign = NVG_ALIGN_LEFT | NVG_ALIGN_BASELINE;
    // Id 0 is the first font registered. Until there is one, validFont rejects it and text is set
    // in sans-serif.
    state.fontId = 0;
}

}  // namespace nvg

using nvg::currentState;

NVGcontext* nvgCreateCanvas2D(int flags) {
    NVGcontext* ctx = new (std::nothrow) NVGcontext();
    if (!ctx) return nullptr;
    ctx->backend = nvg::makeCanvasBackend();
    // The save has to come first, as it puts on the stack the state that nvgReset fills.
    nvgSave(ctx);
    nvgReset(ctx);
    return ctx;
}

void nvgDeleteCanvas2D(NVGcontext* ctx) { delete ctx; }

void nvgBeginFrame(NVGcontext* ctx, float windowWidth, float windowHeight, float devicePixelRatio) {
    if (!ctx) return;
    // Drops states left over from unmatched saves, so that the frame starts with a single default
    // state. Fonts are kept.
    ctx->stateCount = 0;
    nvgSave(ctx);
    nvgReset(ctx);
    // A ratio that is not finite or not above zero counts as 1, so the divisions below are sound.
    // A ratio of 2 gives a distTol of 0.005 and a fringeWidth of 0.5.
    float ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? nvg::clampf(devicePixelRatio, 0.1f, 16) : 1;
    ctx->pixelRatio = ratio;
    ctx->distTol = 0.01f / ratio;
    ctx->fringeWidth = 1.0f / ratio;
    float width = std::isfinite(windowWidth) ? nvg::clampf(windowWidth, 0, 16384) : 0;
    float height = std::isfinite(windowHeight) ? nvg::clampf(windowHeight, 0, 16384) : 0;
    ctx->backend->beginFrame(width, height, ratio);
    ctx->inFrame = true;
}

void nvgCancelFrame(NVGcontext* ctx) {
    if (!ctx || !ctx->inFrame) return;
    ctx->backend->cancelFrame();
    ctx->inFrame = false;
}

void nvgEndFrame(NVGcontext* ctx) {
    if (!ctx || !ctx->inFrame) return;
    ctx->backend->endFrame();
    ctx->inFrame = false;
}

void nvgSave(NVGcontext* ctx) {
    if (!ctx || ctx->stateCount >= nvg::kMaxStates) return;
    // The first state has none below it to copy, so whoever pushes it must call nvgReset next.
    if (ctx->stateCount > 0) ctx->states[ctx->stateCount] = ctx->states[ctx->stateCount - 1];
    ctx->stateCount++;
}

void nvgRestore(NVGcontext* ctx) {
    // The bottom state is never popped, since the setters need a current state to write to.
    if (!ctx || ctx->stateCount <= 1) return;
    ctx->stateCount--;
}

void nvgReset(NVGcontext* ctx) {
    if (!ctx) return;
    nvg::resetState(currentState(ctx));
}

void nvgShapeAntiAlias(NVGcontext* ctx, int enabled) {
    if (ctx) currentState(ctx).shapeAntiAlias = enabled != 0;
}

void nvgStrokeWidth(NVGcontext* ctx, float width) {
    if (ctx) currentState(ctx).strokeWidth = width;
}

void nvgMiterLimit(NVGcontext* ctx, float limit) {
    if (ctx) currentState(ctx).miterLimit = limit;
}

void nvgLineCap(NVGcontext* ctx, int cap) {
    if (ctx) currentState(ctx).lineCap = cap;
}

void nvgLineJoin(NVGcontext* ctx, int join) {
    if (ctx) currentState(ctx).lineJoin = join;
}

void nvgGlobalAlpha(NVGcontext* ctx, float alpha) {
    if (ctx) currentState(ctx).alpha = alpha;
}
