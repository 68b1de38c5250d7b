// Building paths. Every point is carried into window coordinates by the
// transform current when its command is given, as nanovg does; shapes are
// built from lines and beziers first, so any transform bends them correctly.
#include <algorithm>

#include "nvg_context.h"

using nvg::currentState;

namespace {

// Length in floats, counting the command itself. A close, or any unknown code, takes one.
int commandSize(int command) {
    switch (command) {
        case nvg::kMoveTo:
        case nvg::kLineTo:
            return 3;
        case nvg::kBezierTo:
            return 7;
        case nvg::kWinding:
            return 2;
        default:
            return 1;
    }
}

// Zero counts as positive.
float signOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Squared distance of (px,py) from the segment p-q.
float distanceToSegmentSq(float x, float y, float px, float py, float qx, float qy) {
    float dx = qx - px, dy = qy - py;
    float d = dx * dx + dy * dy;
    float t = dx * (x - px) + dy * (y - py);
    // When both ends coincide t stays 0, and the result is the distance to that single point.
    if (d > 0) t /= d;
    t = nvg::clampf(t, 0.0f, 1.0f);
    dx = px + t * dx - x;
    dy = py + t * dy - y;
    return dx * dx + dy * dy;
}

bool closeTo(float x1, float y1, float x2, float y2, float tol) {
    float dx = x2 - x1, dy = y2 - y1;
    return dx * dx + dy * dy < tol * tol;
}

// A vector too short to have a reliable direction is left as it is.
void normalizeVector(float& x, float& y) {
    float d = std::sqrt(x * x + y * y);
    if (d > 1e-6f) x /= d, y /= d;
}

}  // namespace

namespace nvg {

// A command whose numbers are not all finite is dropped whole: a canvas
// would ignore it too, and it must not poison the path's orientation.
void appendCommands(NVGcontext* ctx, float* values, int count) {
    // Transforms the caller's array in place, so the values are no longer usable afterwards. It
    // does not test for a null context; callers do.
    State& state = currentState(ctx);
    for (int i = 0; i < count;) {
        int command = static_cast<int>(values[i]);
        int size = std::min(commandSize(command), count - i);
        float* v = values + i;
        i += size;
        // These carry no coordinates, and transforming a winding's number would corrupt it.
        if (command == kWinding || command == kClose) {
            ctx->commands.insert(ctx->commands.end(), v, v + size);
            continue;
        }
        if (!allFinite(v + 1, size - 1)) continue;
        // Saved before the loop below overwrites v, because nvgQuadTo and nvgArcTo compute in the
        // untransformed space. Saving transformed values would apply the transform twice.
        ctx->commandX = v[size - 2];
        ctx->commandY = v[size - 1];
        for (int j = 1; j + 1 < size; j += 2) nvgTransformPoint(&v[j], &v[j + 1], state.xform, v[j], v[j + 1]);
        // Finite input can still overflow in the transform, so the result is tested again.
        if (!allFinite(v + 1, size - 1)) continue;
        ctx->commands.insert(ctx->commands.end(), v, v + size);
    }
}

}  // namespace nvg

void nvgBeginPath(NVGcontext* ctx) {
    // Only the commands go; commandX and commandY keep the last point.
    if (ctx) ctx->commands.clear();
}

void nvgMoveTo(NVGcontext* ctx, float x, float y) {
    float values[] = {nvg::kMoveTo, x, y};
    if (ctx) nvg::appendCommands(ctx, values, 3);
}

void nvgLineTo(NVGcontext* ctx, float x, float y) {
    float values[] = {nvg::kLineTo, x, y};
    if (ctx) nvg::appendCommands(ctx, values, 3);
}

void nvgBezierTo(NVGcontext* ctx, float c1x, float c1y, float c2x, float c2y, float x, float y) {
    float values[] = {nvg::kBezierTo, c1x, c1y, c2x, c2y, x, y};
    if (ctx) nvg::appendCommands(ctx, values, 7);
}

void nvgQuadTo(NVGcontext* ctx, float cx, float cy, float x, float y) {
    if (!ctx) return;
    // Raises the quadratic to a cubic by moving two thirds of the way from each end to the control
    // point. From 0 via 30 to 60, the new controls are at 20 and 40.
    float x0 = ctx->commandX, y0 = ctx->commandY;
    float values[] = {nvg::kBezierTo,
                      x0 + 2.0f / 3.0f * (cx - x0),
                      y0 + 2.0f / 3.0f * (cy - y0),
                      x + 2.0f / 3.0f * (cx - x),
                      y + 2.0f / 3.0f * (cy - y),
                      x,
                      y};
    nvg::appendCommands(ctx, values, 7);
}

void nvgClosePath(NVGcontext* ctx) {
    float values[] = {nvg::kClose};
    if (ctx) nvg::appendCommands(ctx, values, 1);
}

// Affects the subpath begun last, so it belongs after the shape it describes and before the next
// one.
void nvgPathWinding(NVGcontext* ctx, int dir) {
    float values[] = {nvg::kWinding, static_cast<float>(dir)};
    if (ctx) nvg::appendCommands(ctx, values, 2);
}

void nvgArc(NVGcontext* ctx, float cx, float cy, float r, float a0, float a1, int dir) {
    if (!ctx) return;
    const float fullTurn = NVG_PI * 2.0f;
    // The sweep is made to run in the asked direction: from 0 to -90 degrees clockwise becomes
    // +270, and counter-clockwise stays -90. A difference of a full turn or more becomes exactly
    // one turn, which also keeps the loops below short.
    float da = a1 - a0;
    if (dir == NVG_CW) {
        if (std::fabs(da) >= fullTurn)
            da = fullTurn;
        else
            while (da < 0.0f) da += fullTurn;
    } else {
        if (std::fabs(da) >= fullTurn)
            da = -fullTurn;
        else
            while (da > 0.0f) da -= fullTurn;
    }
    // A NaN passes through every comparison above and must not reach the cast to int below.
    if (!std::isfinite(da)) return;
    // At most a quarter turn per bezier, at most five of them.
    int divisions = std::max(1, std::min(static_cast<int>(std::fabs(da) / (NVG_PI * 0.5f) + 0.5f), 5));
    float hda = (da / static_cast<float>(divisions)) / 2.0f;
    // Handle length as a share of the radius. For a quarter turn, hda is 45 degrees and this gives
    // 4/3 * 0.4142 = 0.5523, the same as kKappa90. A sweep of almost zero would divide 0 by 0, so
    // it gets no handles.
    float kappa = std::fabs(hda) > 1e-6f ? std::fabs(4.0f / 3.0f * (1.0f - std::cos(hda)) / std::sin(hda)) : 0.0f;
    if (dir == NVG_CCW) kappa = -kappa;

    // Room for the opening move or line, then five beziers of seven floats.
    float values[3 + 5 * 7];
    int count = 0;
    float px = 0, py = 0, ptanx = 0, ptany = 0;
    for (int i = 0; i <= divisions; ++i) {
        float a = a0 + da * (static_cast<float>(i) / static_cast<float>(divisions));
        float dx = std::cos(a), dy = std::sin(a);
        float x = cx + dx * r, y = cy + dy * r;
        float tanx = -dy * r * kappa, tany = dx * r * kappa;
        if (i == 0) {
            // In a path that already has commands, the arc is joined to the current point by a
            // line.
            values[count++] = static_cast<float>(ctx->commands.empty() ? nvg::kMoveTo : nvg::kLineTo);
            values[count++] = x, values[count++] = y;
        } else {
            // The first handle leaves the previous point along its tangent and the second arrives
            // against the new one, so neighbouring pieces meet smoothly.
            float segment[] = {nvg::kBezierTo, px + ptanx, py + ptany, x - tanx, y - tany, x, y};
            std::copy(segment, segment + 7, values + count);
            count += 7;
        }
        px = x, py = y, ptanx = tanx, ptany = tany;
    }
    nvg::appendCommands(ctx, values, count);
}

void nvgArcTo(NVGcontext* ctx, float x1, float y1, float x2, float y2, float radius) {
    if (!ctx || ctx->commands.empty()) return;
    float x0 = ctx->commandX, y0 = ctx->commandY;
    float tol = ctx->distTol;
    // With coinciding points, a corner lying on the line between the ends, or a tiny radius, there
    // is no usable circle, so a plain line to the corner is drawn. Writing the radius test as a
    // negation catches NaN as well.
    if (closeTo(x0, y0, x1, y1, tol) || closeTo(x1, y1, x2, y2, tol) ||
        distanceToSegmentSq(x1, y1, x0, y0, x2, y2) < tol * tol || !(radius >= tol)) {
        nvgLineTo(ctx, x1, y1);
        return;
    }
    // The circle tangent to both lines (x0,y0)-(x1,y1) and (x1,y1)-(x2,y2).
    float dx0 = x0 - x1, dy0 = y0 - y1;
    float dx1 = x2 - x1, dy1 = y2 - y1;
    normalizeVector(dx0, dy0);
    normalizeVector(dx1, dy1);
    // a is the angle at the corner and d the distance from the corner to each tangent point. From
    // (0,0) round (10,0) towards (10,10) with radius 5, a is 90 degrees and d is 5, so the centre
    // is (5,5) and the arc runs clockwise from (5,0) to (10,5).
    float a = std::acos(nvg::clampf(dx0 * dx1 + dy0 * dy1, -1.0f, 1.0f));
    float d = radius / std::tan(a / 2.0f);
    // Lines that nearly double back put the tangent points extremely far away. The negation also
    // catches NaN.
    if (!(d <= 10000.0f)) {
        nvgLineTo(ctx, x1, y1);
        return;
    }
    // The sign of the cross product tells which side the path turns to, and so where the centre
    // lies and which way the arc runs.
    if (dx1 * dy0 - dx0 * dy1 > 0.0f) {
        float cx = x1 + dx0 * d + dy0 * radius, cy = y1 + dy0 * d - dx0 * radius;
        nvgArc(ctx, cx, cy, radius, std::atan2(dx0, -dy0), std::atan2(-dx1, dy1), NVG_CW);
    } else {
        float cx = x1 + dx0 * d - dy0 * radius, cy = y1 + dy0 * d + dx0 * radius;
        nvgArc(ctx, cx, cy, radius, std::atan2(-dx0, dy0), std::atan2(dx1, -dy1), NVG_CCW);
    }
}

// Goes down the left side first, which is counter-clockwise on screen for positive sizes, the
// direction of a solid shape.
void nvgRect(NVGcontext* ctx, float x, float y, float w, float h) {
    // clang-format off
    float values[] = {nvg::kMoveTo, x, y,
                      nvg::kLineTo, x, y + h,
                      nvg::kLineTo, x + w, y + h,
                      nvg::kLineTo, x + w, y,
                      nvg::kClose};
    // clang-format on
    if (ctx) nvg::appendCommands(ctx, values, 13);
}

void nvgRoundedRect(NVGcontext* ctx, float x, float y, float w, float h, float r) {
    nvgRoundedRectVarying(ctx, x, y, w, h, r, r, r, r);
}

// Each corner is a circular quarter whose radius is at most half the shorter
// side; the signs of w and h say which way the corners turn.
void nvgRoundedRectVarying(NVGcontext* ctx, float x, float y, float w, float h, float radTopLeft, float radTopRight,
                           float radBottomRight, float radBottomLeft) {
    if (!ctx) return;
    // Corners too small to see, and negative radii, give a plain rectangle, but only if all four
    // are like that.
    if (radTopLeft < 0.1f && radTopRight < 0.1f && radBottomRight < 0.1f && radBottomLeft < 0.1f) {
        nvgRect(ctx, x, y, w, h);
        return;
    }
    // Two corners on one side can then never overlap: a 40 by 20 box asked for radius 15 gets 10.
    float limit = std::min(std::fabs(w), std::fabs(h)) * 0.5f;
    float sx = signOf(w), sy = signOf(h);
    auto clampRadius = [limit](float r) { return std::max(0.0f, std::min(r, limit)); };
    float tl = clampRadius(radTopLeft), tr = clampRadius(radTopRight);
    float br = clampRadius(radBottomRight), bl = clampRadius(radBottomLeft);
    // Measured from the corner rather than from the tangent point: with radius 10 each control
    // point lies about 4.48 from the corner.
    const float k = 1.0f - nvg::kKappa90;
    // clang-format off
    float values[] = {
        nvg::kMoveTo,   x,     y + tl * sy,
        nvg::kLineTo,   x,     y + h - bl * sy,
        nvg::kBezierTo, x,     y + h - bl * sy * k, x + bl * sx * k, y + h, x + bl * sx, y + h,
        nvg::kLineTo,   x + w - br * sx, y + h,
        nvg::kBezierTo, x + w - br * sx * k, y + h, x + w, y + h - br * sy * k, x + w, y + h - br * sy,
        nvg::kLineTo,   x + w, y + tr * sy,
        nvg::kBezierTo, x + w, y + tr * sy * k, x + w - tr * sx * k, y, x + w - tr * sx, y,
        nvg::kLineTo,   x + tl * sx, y,
        nvg::kBezierTo, x + tl * sx * k, y, x, y + tl * sy * k, x, y + tl * sy,
        nvg::kClose};
    // clang-format on
    nvg::appendCommands(ctx, values, sizeof(values) / sizeof(values[0]));
}

void nvgEllipse(NVGcontext* ctx, float cx, float cy, float rx, float ry) {
    // Four quarter curves, from the left point through bottom, right and top, the same way round
    // as nvgRect. Scaling the handle by rx and ry separately stretches a circle into the ellipse.
    const float k = nvg::kKappa90;
    // clang-format off
    float values[] = {
        nvg::kMoveTo,   cx - rx, cy,
        nvg::kBezierTo, cx - rx, cy + ry * k, cx - rx * k, cy + ry, cx, cy + ry,
        nvg::kBezierTo, cx + rx * k, cy + ry, cx + rx, cy + ry * k, cx + rx, cy,
        nvg::kBezierTo, cx + rx, cy - ry * k, cx + rx * k, cy - ry, cx, cy - ry,
        nvg::kBezierTo, cx - rx * k, cy - ry, cx - rx, cy - ry * k, cx - rx, cy,
        nvg::kClose};
    // clang-format on
    if (ctx) nvg::appendCommands(ctx, values, sizeof(values) / sizeof(values[0]));
}

void nvgCircle(NVGcontext* ctx, float cx, float cy, float r) { nvgEllipse(ctx, cx, cy, r, r); }
