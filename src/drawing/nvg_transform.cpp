// Affine transforms: the matrix helpers and the context's current transform.
#include <cstring>

#include "nvg_context.h"

using nvg::currentState;

// The six floats are a 2x3 matrix stored by columns: t[0], t[1] is the image of the x axis, t[2],
// t[3] that of the y axis, and t[4], t[5] the shift.
void nvgTransformIdentity(float* t) {
    if (!t) return;
    t[0] = 1.0f, t[1] = 0.0f;
    t[2] = 0.0f, t[3] = 1.0f;
    t[4] = 0.0f, t[5] = 0.0f;
}

void nvgTransformTranslate(float* t, float tx, float ty) {
    if (!t) return;
    nvgTransformIdentity(t);
    t[4] = tx, t[5] = ty;
}

void nvgTransformScale(float* t, float sx, float sy) {
    if (!t) return;
    nvgTransformIdentity(t);
    t[0] = sx, t[3] = sy;
}

// The angle is in radians. A quarter turn takes (1, 0) to (0, 1), which is clockwise on a canvas
// whose y grows downwards.
void nvgTransformRotate(float* t, float a) {
    if (!t) return;
    float cs = std::cos(a), sn = std::sin(a);
    t[0] = cs, t[1] = sn;
    t[2] = -sn, t[3] = cs;
    t[4] = 0.0f, t[5] = 0.0f;
}

void nvgTransformSkewX(float* t, float a) {
    if (!t) return;
    nvgTransformIdentity(t);
    t[2] = std::tan(a);
}

void nvgTransformSkewY(float* t, float a) {
    if (!t) return;
    nvgTransformIdentity(t);
    t[1] = std::tan(a);
}

// Leaves in t the transform that applies t first and then s: a shift by 10 followed by a scale of
// 2 has a shift of 20. s must not be t itself, since t is overwritten while s is still read.
void nvgTransformMultiply(float* t, const float* s) {
    if (!t || !s) return;
    // These three are held back because the lines for t[1], t[3] and t[5] still read the old t[0],
    // t[2] and t[4].
    float t0 = t[0] * s[0] + t[1] * s[2];
    float t2 = t[2] * s[0] + t[3] * s[2];
    float t4 = t[4] * s[0] + t[5] * s[2] + s[4];
    t[1] = t[0] * s[1] + t[1] * s[3];
    t[3] = t[2] * s[1] + t[3] * s[3];
    t[5] = t[4] * s[1] + t[5] * s[3] + s[5];
    t[0] = t0, t[2] = t2, t[4] = t4;
}

// Here s applies first and then the old t. The product is built in a copy, as nvgTransformMultiply
// overwrites its first argument and s must stay unchanged.
void nvgTransformPremultiply(float* t, const float* s) {
    if (!t || !s) return;
    float s2[6];
    std::memcpy(s2, s, sizeof(s2));
    nvgTransformMultiply(s2, t);
    std::memcpy(t, s2, sizeof(s2));
}

int nvgTransformInverse(float* inv, const float* t) {
    if (!inv || !t) return 0;
    // Worked out in double, because the difference of two close products would lose most of its
    // digits in float.
    double det = static_cast<double>(t[0]) * t[3] - static_cast<double>(t[2]) * t[1];
    if (!(det < -1e-6 || det > 1e-6)) {  // also catches NaN
        // A matrix that flattens the plane has no inverse. The identity is still written, so a
        // caller that ignores the result, as nvgIntersectScissor does, reads defined values.
        nvgTransformIdentity(inv);
        return 0;
    }
    double invdet = 1.0 / det;
    inv[0] = static_cast<float>(t[3] * invdet);
    inv[2] = static_cast<float>(-t[2] * invdet);
    // The shift has to be undone in the inverse's own scale: for a scale of 2 and a shift of 10,
    // det is 4 and inv[4] is -20 / 4 = -5. inv must not be t, whose entries are read until the
    // end.
    inv[4] = static_cast<float>((static_cast<double>(t[2]) * t[5] - static_cast<double>(t[3]) * t[4]) * invdet);
    inv[1] = static_cast<float>(-t[1] * invdet);
    inv[3] = static_cast<float>(t[0] * invdet);
    inv[5] = static_cast<float>((static_cast<double>(t[1]) * t[4] - static_cast<double>(t[0]) * t[5]) * invdet);
    return 1;
}

void nvgTransformPoint(float* dx, float* dy, const float* t, float sx, float sy) {
    if (!dx || !dy || !t) return;
    *dx = sx * t[0] + sy * t[2] + t[4];
    *dy = sx * t[1] + sy * t[3] + t[5];
}

float nvgDegToRad(float deg) { return deg / 180.0f * NVG_PI; }

float nvgRadToDeg(float rad) { return rad / NVG_PI * 180.0f; }

namespace {

// Later transforms apply first, in the space the earlier ones set up.
void premultiplyCurrent(NVGcontext* ctx, const float* t) {
    // After nvgTranslate by 10 and nvgScale by 2, the point x = 1 is scaled to 2 and then shifted
    // to 12.
    if (ctx) nvgTransformPremultiply(currentState(ctx).xform, t);
}

}  // namespace

void nvgResetTransform(NVGcontext* ctx) {
    if (ctx) nvgTransformIdentity(currentState(ctx).xform);
}

void nvgTransform(NVGcontext* ctx, float a, float b, float c, float d, float e, float f) {
    float t[6] = {a, b, c, d, e, f};
    premultiplyCurrent(ctx, t);
}

void nvgTranslate(NVGcontext* ctx, float x, float y) {
    float t[6];
    nvgTransformTranslate(t, x, y);
    premultiplyCurrent(ctx, t);
}

void nvgRotate(NVGcontext* ctx, float angle) {
    float t[6];
    nvgTransformRotate(t, angle);
    premultiplyCurrent(ctx, t);
}

void nvgSkewX(NVGcontext* ctx, float angle) {
    float t[6];
    nvgTransformSkewX(t, angle);
    premultiplyCurrent(ctx, t);
}

void nvgSkewY(NVGcontext* ctx, float angle) {
    float t[6];
    nvgTransformSkewY(t, angle);
    premultiplyCurrent(ctx, t);
}

void nvgScale(NVGcontext* ctx, float x, float y) {
    float t[6];
    nvgTransformScale(t, x, y);
    premultiplyCurrent(ctx, t);
}

void nvgCurrentTransform(NVGcontext* ctx, float* xform) {
    if (!ctx || !xform) return;
    std::memcpy(xform, currentState(ctx).xform, sizeof(float) * 6);
}
