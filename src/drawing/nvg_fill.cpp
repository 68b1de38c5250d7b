// Filling and stroking the current path. Before a path goes to the canvas,
// each subpath is turned to run the way its winding asks (solid one way,
// holes the other), so that the canvas's nonzero rule cuts the holes out.
#include <algorithm>

#include "nvg_context.h"

using nvg::currentState;

namespace {

// One edge of a subpath. Its start is not stored: it is the end of the segment before it, or the
// subpath's start for the first one.
struct Segment {
    bool curve;
    float p[6];  // line: end; curve: control 1, control 2, end
};

// A run of `count` segments beginning at index `first` in a vector shared by the whole path. The
// runs stay contiguous because segments are appended just to the newest subpath.
struct Subpath {
    float start[2];
    std::size_t first = 0, count = 0;
    bool closed = false;
    int winding = NVG_CCW;
};

// Signed area of the triangle formed by the origin, a and b. Summed around a closed outline, the
// parts outside the outline cancel.
double crossArea(double ax, double ay, double bx, double by) { return (ax * by - bx * ay) * 0.5; }

// The curve's share of the enclosed area, (x dy - y dx) / 2 along it. The
// integrand is a degree-5 polynomial, which 3-point Gauss-Legendre
// quadrature integrates exactly.
double curveArea(const float* from, const float* p) {
    // The standard nodes 0 and ±sqrt(3/5), moved from -1..1 to 0..1. The weights are halved to
    // match, so they add up to 1.
    static const double nodes[3] = {0.5 - 0.5 * 0.7745966692414834, 0.5, 0.5 + 0.5 * 0.7745966692414834};
    static const double weights[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
    double area = 0;
    for (int i = 0; i < 3; ++i) {
        double t = nodes[i], u = 1 - t;
        double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        double d0 = -3 * u * u, d1 = 3 * u * u - 6 * u * t, d2 = 6 * u * t - 3 * t * t, d3 = 3 * t * t;
        double x = b0 * from[0] + b1 * p[0] + b2 * p[2] + b3 * p[4];
        double y = b0 * from[1] + b1 * p[1] + b2 * p[3] + b3 * p[5];
        double dx = d0 * from[0] + d1 * p[0] + d2 * p[2] + d3 * p[4];
        double dy = d0 * from[1] + d1 * p[1] + d2 * p[3] + d3 * p[5];
        area += weights[i] * (x * dy - y * dx) * 0.5;
    }
    return area;
}

const float* segmentEnd(const Segment& s) { return s.curve ? s.p + 4 : s.p; }

// Signed area with y pointing down: negative for a subpath that turns
// counter-clockwise on screen, as nanovg's solid shapes do.
double signedArea(const Subpath& sub, const std::vector<Segment>& segments) {
    // For the corners (0,0), (0,10), (10,10), (10,0), the order nvgRect uses, the edges give 0,
    // -50, -50 and the closing edge 0. The total of -100 marks a solid shape that already runs the
    // right way.
    double area = 0;
    const float* from = sub.start;
    for (std::size_t i = sub.first; i < sub.first + sub.count; ++i) {
        const Segment& s = segments[i];
        area += s.curve ? curveArea(from, s.p) : crossArea(from[0], from[1], s.p[0], s.p[1]);
        from = segmentEnd(s);
    }
    // The edge back to the start is counted even when the subpath was left open, since a fill
    // closes it implicitly.
    return area + crossArea(from[0], from[1], sub.start[0], sub.start[1]);
}

void parseSubpaths(const std::vector<float>& commands, std::vector<Subpath>& subs, std::vector<Segment>& segments) {
    for (std::size_t i = 0; i < commands.size();) {
        // Commands and coordinates share one float array, so each branch must advance by exactly
        // the command's length, or coordinates would be read as commands.
        int command = static_cast<int>(commands[i]);
        if (command == nvg::kMoveTo) {
            Subpath sub;
            sub.start[0] = commands[i + 1], sub.start[1] = commands[i + 2];
            sub.first = segments.size();
            subs.push_back(sub);
            i += 3;
        } else if (command == nvg::kLineTo || command == nvg::kBezierTo) {
            int n = command == nvg::kLineTo ? 2 : 6;
            // Edges given before any move have no start point and are dropped, but their numbers
            // are still stepped over below.
            if (!subs.empty()) {
                Segment s = {command == nvg::kBezierTo, {}};
                std::copy(commands.begin() + i + 1, commands.begin() + i + 1 + n, s.p);
                segments.push_back(s);
                subs.back().count++;
            }
            i += 1 + n;
        } else if (command == nvg::kWinding) {
            // A winding applies to the subpath begun last, wherever it stands among that subpath's
            // edges. The last one given wins.
            if (!subs.empty()) subs.back().winding = static_cast<int>(commands[i + 1]);
            i += 2;
        } else {
            if (!subs.empty()) subs.back().closed = true;
            i += 1;
        }
    }
}

void emitForward(const Subpath& sub, const std::vector<Segment>& segments, std::vector<float>& out) {
    out.insert(out.end(), {static_cast<float>(nvg::kMoveTo), sub.start[0], sub.start[1]});
    for (std::size_t i = sub.first; i < sub.first + sub.count; ++i) {
        const Segment& s = segments[i];
        out.push_back(static_cast<float>(s.curve ? nvg::kBezierTo : nvg::kLineTo));
        out.insert(out.end(), s.p, s.p + (s.curve ? 6 : 2));
    }
}

// Walks the segments backwards from the last end point, so a subpath A, B, C comes out as C, B, A.
// A curve also swaps its two control points to keep its shape. The subpath must hold at least one
// segment, because the last one is read first.
void emitReversed(const Subpath& sub, const std::vector<Segment>& segments, std::vector<float>& out) {
    const float* last = segmentEnd(segments[sub.first + sub.count - 1]);
    out.insert(out.end(), {static_cast<float>(nvg::kMoveTo), last[0], last[1]});
    // The index is unsigned, so it is compared before it is decremented. The body then sees the
    // last segment down to `first` without stepping below zero.
    for (std::size_t i = sub.first + sub.count; i-- > sub.first;) {
        const Segment& s = segments[i];
        const float* to = i == sub.first ? sub.start : segmentEnd(segments[i - 1]);
        if (s.curve)
            out.insert(out.end(), {static_cast<float>(nvg::kBezierTo), s.p[2], s.p[3], s.p[0], s.p[1], to[0], to[1]});
        else
            out.insert(out.end(), {static_cast<float>(nvg::kLineTo), to[0], to[1]});
    }
}

// Which image flags a paint draws with; false when its image is unknown.
bool drawablePaint(NVGcontext* ctx, const NVGpaint& paint, float alpha, nvg::DrawPaint& out) {
    // canvasPaint knows nothing of the image table, so the handle is looked up here. A paint may
    // still name an image that has since been deleted, and then nothing is drawn.
    if (!nvg::canvasPaint(paint, alpha, out)) return false;
    if (out.kind != nvg::PaintKind::Image) return true;
    auto image = ctx->images.find(out.image);
    if (image == ctx->images.end()) return false;
    out.imageFlags = image->second.flags;
    return true;
}

// Fills in what fills and strokes have in common. draw.path points into ctx->drawPath, which the
// next call rewrites, so the draw must be handed to the backend before another is prepared.
// Returns false when no subpath has an edge.
bool preparePathDraw(NVGcontext* ctx, const NVGpaint& paint, bool stroke, nvg::PathDraw& draw) {
    nvg::State& state = currentState(ctx);
    if (!drawablePaint(ctx, paint, state.alpha, draw.paint)) return false;
    draw.scissor = nvg::canvasScissor(state.scissor);
    nvg::orientedPath(ctx->commands, ctx->drawPath, !stroke);
    draw.path = ctx->drawPath.data();
    draw.pathLength = static_cast<int>(ctx->drawPath.size());
    return draw.pathLength > 0;
}

}  // namespace

namespace nvg {

void orientedPath(const std::vector<float>& commands, std::vector<float>& out, bool orient) {
    std::vector<Subpath> subs;
    std::vector<Segment> segments;
    parseSubpaths(commands, subs, segments);
    out.clear();
    for (const Subpath& sub : subs) {
        // A move with no edge after it draws nothing, and emitReversed could not handle it.
        if (sub.count == 0) continue;
        // A stroke uses area 0, which fails both tests below and keeps the order given. A fill
        // whose area is exactly zero is left as it is too.
        double area = orient ? signedArea(sub, segments) : 0.0;
        bool reverse = (sub.winding == NVG_CCW && area > 0) || (sub.winding == NVG_CW && area < 0);
        if (reverse)
            emitReversed(sub, segments, out);
        else
            emitForward(sub, segments, out);
        // The close goes out after the edges in either direction, so that a stroke joins the two
        // ends instead of capping them.
        if (sub.closed) out.push_back(static_cast<float>(kClose));
    }
}

}  // namespace nvg

void nvgFill(NVGcontext* ctx) {
    if (!ctx || !ctx->inFrame) return;
    nvg::PathDraw draw;
    if (!preparePathDraw(ctx, currentState(ctx).fill, false, draw)) return;
    ctx->backend->drawPath(draw);
}

// Widths are scaled by the transform like nanovg's; a stroke thinner than a
// device pixel is drawn one pixel wide and fainter, as nanovg does.
void nvgStroke(NVGcontext* ctx) {
    if (!ctx || !ctx->inFrame) return;
    nvg::State& state = currentState(ctx);
    float width = state.strokeWidth * nvg::averageScale(state.xform);
    // Must come before the clamp: a NaN fails both of clampf's comparisons and would pass through
    // unchanged.
    if (!std::isfinite(width)) return;
    width = nvg::clampf(width, 0.0f, 200.0f);
    // A copy, so that fading a thin line leaves the colour in the state alone for later strokes.
    NVGpaint paint = state.stroke;
    if (width < ctx->fringeWidth) {
        // With a fringe of 1, a width of 0.5 gives coverage 0.5 and keeps a quarter of the alpha.
        float coverage = nvg::clampf(width / ctx->fringeWidth, 0.0f, 1.0f);
        paint.innerColor.a *= coverage * coverage;
        paint.outerColor.a *= coverage * coverage;
        width = ctx->fringeWidth;
    }
    nvg::PathDraw draw;
    if (!preparePathDraw(ctx, paint, true, draw)) return;
    draw.stroke = true;
    draw.strokeWidth = width;
    // The setters take plain ints, so a value that does not fit a cap or a join falls back to butt
    // here and to miter below.
    draw.lineCap = state.lineCap == NVG_ROUND || state.lineCap == NVG_SQUARE ? state.lineCap : NVG_BUTT;
    draw.lineJoin = state.lineJoin == NVG_ROUND || state.lineJoin == NVG_BEVEL ? state.lineJoin : NVG_MITER;
    draw.miterLimit = std::isfinite(state.miterLimit) ? std::max(1.0f, state.miterLimit) : 10.0f;
    ctx->backend->drawPath(draw);
}
