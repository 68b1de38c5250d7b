// Paints: solid colours, gradients and image patterns, and how each becomes
// something a 2D canvas can draw.
#include <algorithm>
#include <cstring>

#include "nvg_context.h"

using nvg::currentState;

namespace nvg {

// Zeroing everything leaves image at 0, which means no image. With both colours equal, canvasPaint
// stops early and draws a flat colour.
void setPaintColor(NVGpaint& paint, NVGcolor color) {
    std::memset(&paint, 0, sizeof(paint));
    nvgTransformIdentity(paint.xform);
    paint.feather = 1.0f;
    paint.innerColor = color;
    paint.outerColor = color;
}

}  // namespace nvg

namespace {

// nanovg's linear gradient is a box this many units wide each way.
constexpr float kLinearExtent = 1e5f;

// Non-finite components and a non-finite global alpha count as 0, so such a colour is still
// drawable.
NVGcolor drawableColor(NVGcolor c, float alpha) {
    NVGcolor out;
    for (int i = 0; i < 4; ++i) out.rgba[i] = std::isfinite(c.rgba[i]) ? nvg::clampf(c.rgba[i], 0.0f, 1.0f) : 0.0f;
    out.a *= std::isfinite(alpha) ? nvg::clampf(alpha, 0.0f, 1.0f) : 0.0f;
    return out;
}

// Compares bytes, after drawableColor has clamped both: 1.5 and 1.0 in the same channel count as
// equal by then.
bool sameColor(const NVGcolor& a, const NVGcolor& b) { return std::memcmp(&a, &b, sizeof(NVGcolor)) == 0; }

// The gradient's ramp sits at the box's far edge in paint y; moving the
// origin there keeps the canvas gradient's numbers small.
void setLinear(const NVGpaint& paint, nvg::DrawPaint& out) {
    out.kind = nvg::PaintKind::Linear;
    float shift[6];
    nvgTransformTranslate(shift, 0.0f, paint.extent[1]);
    // Premultiplying applies the shift in paint space, before the transform. For a gradient 100
    // long, the origin lies 100000 before the start and the shift is 100050, so the new origin is
    // the midpoint and the feather of 100 reaches 50 each way.
    nvgTransformPremultiply(out.xform, shift);
}

// Here extent is reused for the inner and outer radius. Radii 20 and 60 are stored by
// nvgRadialGradient as radius 40 and feather 40, and come back as 40 - 20 and 40 + 20.
void setRadial(const NVGpaint& paint, nvg::DrawPaint& out) {
    out.kind = nvg::PaintKind::Radial;
    out.extent[0] = std::max(0.0f, paint.radius - out.feather * 0.5f);
    out.extent[1] = paint.radius + out.feather * 0.5f;
}

// A square box whose corner radius equals its half side is a circle, whichever function made it.
// The tolerance is relative, so it works at any scale.
bool isCircle(const NVGpaint& paint) {
    float r = paint.extent[0];
    return r > 0 && paint.extent[1] == r && std::fabs(paint.radius - r) <= r * 1e-6f;
}

}  // namespace

namespace nvg {

bool canvasPaint(const NVGpaint& paint, float alpha, DrawPaint& out) {
    out = DrawPaint();
    out.inner = drawableColor(paint.innerColor, alpha);
    out.outer = drawableColor(paint.outerColor, alpha);
    std::memcpy(out.xform, paint.xform, sizeof(out.xform));
    // Checked for every paint, whereas radius and feather are checked only once a gradient is
    // certain: a flat colour or an image does not use them.
    if (!allFinite(out.xform, 6) || !allFinite(paint.extent, 2)) return false;
    out.extent[0] = paint.extent[0];
    out.extent[1] = paint.extent[1];
    if (paint.image != 0) {
        out.kind = PaintKind::Image;
        out.image = paint.image;
        return true;
    }
    if (sameColor(out.inner, out.outer)) return true;
    if (!std::isfinite(paint.radius) || !std::isfinite(paint.feather)) return false;
    out.radius = paint.radius;
    // A paint filled in by hand may have a feather of 0 or less, and the ramp needs some width.
    out.feather = std::max(paint.feather, 1e-3f);
    // A paint does not record which function made it, so a linear gradient is told by its size: a
    // half width of 10000 or more is drawn as one.
    if (paint.extent[0] >= kLinearExtent * 0.1f)
        setLinear(paint, out);
    else if (isCircle(paint))
        setRadial(paint, out);
    else
        out.kind = PaintKind::Box;
    return true;
}

}  // namespace nvg

NVGpaint nvgLinearGradient(NVGcontext* ctx, float sx, float sy, float ex, float ey, NVGcolor icol, NVGcolor ocol) {
    NVGpaint p;
    std::memset(&p, 0, sizeof(p));
    float dx = ex - sx, dy = ey - sy;
    float d = std::sqrt(dx * dx + dy * dy);
    // When the ends nearly coincide there is no direction to normalise, so the gradient points
    // straight down.
    if (d > 0.0001f) {
        dx /= d, dy /= d;
    } else {
        dx = 0, dy = 1;
    }
    // A rotation that turns paint y onto the gradient's direction. The origin is then set back by
    // the box's extent, so that the far edge falls midway between the two ends.
    p.xform[0] = dy, p.xform[1] = -dx;
    p.xform[2] = dx, p.xform[3] = dy;
    p.xform[4] = sx - dx * kLinearExtent, p.xform[5] = sy - dy * kLinearExtent;
    p.extent[0] = kLinearExtent;
    p.extent[1] = kLinearExtent + d * 0.5f;
    p.feather = std::max(1.0f, d);
    p.innerColor = icol, p.outerColor = ocol;
    return p;
}

NVGpaint nvgRadialGradient(NVGcontext* ctx, float cx, float cy, float inr, float outr, NVGcolor icol, NVGcolor ocol) {
    NVGpaint p;
    std::memset(&p, 0, sizeof(p));
    float r = (inr + outr) * 0.5f;
    nvgTransformTranslate(p.xform, cx, cy);
    p.extent[0] = r, p.extent[1] = r;
    p.radius = r;
    p.feather = std::max(1.0f, outr - inr);
    p.innerColor = icol, p.outerColor = ocol;
    return p;
}

NVGpaint nvgBoxGradient(NVGcontext* ctx, float x, float y, float w, float h, float r, float f, NVGcolor icol,
                        NVGcolor ocol) {
    NVGpaint p;
    std::memset(&p, 0, sizeof(p));
    nvgTransformTranslate(p.xform, x + w * 0.5f, y + h * 0.5f);
    p.extent[0] = w * 0.5f, p.extent[1] = h * 0.5f;
    p.radius = r;
    p.feather = std::max(1.0f, f);
    p.innerColor = icol, p.outerColor = ocol;
    return p;
}

NVGpaint nvgImagePattern(NVGcontext* ctx, float cx, float cy, float w, float h, float angle, int image, float alpha) {
    NVGpaint p;
    std::memset(&p, 0, sizeof(p));
    nvgTransformRotate(p.xform, angle);
    // Set after the rotation, which writes the whole matrix. Unlike in the gradients, extent then
    // holds the full width and height of the image, not half.
    p.xform[4] = cx, p.xform[5] = cy;
    p.extent[0] = w, p.extent[1] = h;
    p.image = image;
    // White leaves the image's own colours alone, so just the alpha has an effect.
    p.innerColor = p.outerColor = nvgRGBAf(1, 1, 1, alpha);
    return p;
}

void nvgFillColor(NVGcontext* ctx, NVGcolor color) {
    if (ctx) nvg::setPaintColor(currentState(ctx).fill, color);
}

void nvgStrokeColor(NVGcontext* ctx, NVGcolor color) {
    if (ctx) nvg::setPaintColor(currentState(ctx).stroke, color);
}

void nvgFillPaint(NVGcontext* ctx, NVGpaint paint) {
    if (!ctx) return;
    nvg::State& state = currentState(ctx);
    state.fill = paint;
    // The transform is baked in now, so later changes to it do not move the paint.
    nvgTransformMultiply(state.fill.xform, state.xform);
}

void nvgStrokePaint(NVGcontext* ctx, NVGpaint paint) {
    if (!ctx) return;
    nvg::State& state = currentState(ctx);
    state.stroke = paint;
    nvgTransformMultiply(state.stroke.xform, state.xform);
}
