// Anti-aliased rasteriser for images from nanosvg.h, with the nanosvg
// interface. The implementation is compiled where NANOSVGRAST_IMPLEMENTATION
// is defined before inclusion (exactly one translation unit).
//
// Coverage is exact area, not sampled: every edge adds its signed area to a
// row of cells and a running sum over the row gives each pixel's mean winding
// number, which the fill rule turns into coverage. Strokes are widened into
// polygons of one orientation and filled by the non-zero rule. Output is
// straight (not premultiplied) RGBA, composited source-over onto the buffer.
#ifndef NANOSVGRAST_H
#define NANOSVGRAST_H

#include "nanosvg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NSVGrasterizer NSVGrasterizer;

NSVGrasterizer* nsvgCreateRasterizer(void);

// Draws the image into w x h RGBA pixels, rows `stride` bytes apart. A point
// (x, y) of the image lands on pixel (x * scale + tx, y * scale + ty).
void nsvgRasterize(NSVGrasterizer* r, NSVGimage* image, float tx, float ty, float scale, unsigned char* dst, int w,
                   int h, int stride);

void nsvgDeleteRasterizer(NSVGrasterizer* r);

#ifdef __cplusplus
}
#endif

#endif  // NANOSVGRAST_H

#if defined(NANOSVGRAST_IMPLEMENTATION) && !defined(NANOSVGRAST_IMPLEMENTATION_INCLUDED)
#define NANOSVGRAST_IMPLEMENTATION_INCLUDED

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace nsvg_detail_raster {

constexpr float kFar = 1e7f;          // pixel coordinates are clamped here so all arithmetic stays finite
constexpr float kFlatness = 0.05f;    // pixels a control point may stray from a straight cubic
constexpr int kMaxSubdivision = 10;   // at most 1024 lines per cubic
constexpr int kBandRows = 16;         // rows accumulated at once
constexpr double kMaxDashes = 1e5;    // more dashes than this on a path: drawn solid

struct Point {
    float x, y;
};

struct Contour {
    size_t first, count;
    bool closed;
};

struct Edge {
    float x0, y0, x1, y1;  // y0 < y1, inside the target
    float dir;             // +1 where the original ran downwards
};

struct Polylines {
    std::vector<Point> points;
    std::vector<Contour> contours;
    void clear() {
        points.clear();
        contours.clear();
    }
};

// Where the flattened geometry must be exact; curves wholly outside it are
// replaced by their chords, which changes nothing that is drawn inside.
struct View {
    float tx, ty, scale;
    float left, top, right, bottom;
};

// ---------------------------------------------------------------- flattening

inline bool outside(const View& v, const Point* p) {
    auto all = [&](auto test) { return test(p[0]) && test(p[1]) && test(p[2]) && test(p[3]); };
    return all([&](Point q) { return q.x < v.left; }) || all([&](Point q) { return q.x > v.right; }) ||
           all([&](Point q) { return q.y < v.top; }) || all([&](Point q) { return q.y > v.bottom; });
}

inline float squaredDistance(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// A cubic is flat enough when its control points lie near the thirds of its
// chord; unlike a distance to the chord line this also holds for loops whose
// ends meet.
inline bool flat(const Point* p) {
    Point third{p[0].x + (p[3].x - p[0].x) / 3, p[0].y + (p[3].y - p[0].y) / 3};
    Point twoThirds{p[3].x - (p[3].x - p[0].x) / 3, p[3].y - (p[3].y - p[0].y) / 3};
    float limit = kFlatness * kFlatness;
    return squaredDistance(p[1], third) <= limit && squaredDistance(p[2], twoThirds) <= limit;
}

inline Point mid(Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

inline void flattenCubic(const View& v, const Point* p, int depth, std::vector<Point>& out) {
    if (depth >= kMaxSubdivision || flat(p) || outside(v, p)) {
        out.push_back(p[3]);
        return;
    }
    Point ab = mid(p[0], p[1]), bc = mid(p[1], p[2]), cd = mid(p[2], p[3]);
    Point abc = mid(ab, bc), bcd = mid(bc, cd), centre = mid(abc, bcd);
    Point first[4] = {p[0], ab, abc, centre}, second[4] = {centre, bcd, cd, p[3]};
    flattenCubic(v, first, depth + 1, out);
    flattenCubic(v, second, depth + 1, out);
}

inline bool toPixels(const View& v, const float* pt, Point& out) {
    float x = pt[0] * v.scale + v.tx, y = pt[1] * v.scale + v.ty;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out = Point{std::max(-kFar, std::min(kFar, x)), std::max(-kFar, std::min(kFar, y))};
    return true;
}

// A path with a point that is not a number is left out whole.
inline void flattenPath(const View& v, const NSVGpath* path, Polylines& out) {
    if (!path->pts || path->npts < 1) return;
    size_t first = out.points.size();
    Point p[4];
    if (!toPixels(v, path->pts, p[0])) return;
    out.points.push_back(p[0]);
    for (int i = 1; i + 2 < path->npts; i += 3) {
        for (int k = 1; k <= 3; ++k) {
            if (!toPixels(v, path->pts + 2 * (i + k - 1), p[k])) {
                out.points.resize(first);
                return;
            }
        }
        flattenCubic(v, p, 0, out.points);
        p[0] = p[3];
    }
    out.contours.push_back(Contour{first, out.points.size() - first, path->closed != 0});
}

// ------------------------------------------------------------------- edges

// Clips to the target: rows outside it never matter, a part left of it acts
// as if on its left border, and a part right of it covers nothing visible.
inline void addEdge(std::vector<Edge>& out, Point a, Point b, int w, int h) {
    // Anything not a number would wreck the row arithmetic further on.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    float dir = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    if (b.y - a.y < 1e-6f || b.y <= 0 || a.y >= float(h)) return;
    float dxdy = (b.x - a.x) / (b.y - a.y);
    if (a.y < 0) a = Point{a.x - a.y * dxdy, 0};
    if (b.y > float(h)) b = Point{b.x - (b.y - float(h)) * dxdy, float(h)};
    // Split where the edge crosses the left and right borders, in order along it.
    float ts[4] = {0, 1, 1, 1};
    int n = 1;
    if (a.x != b.x) {
        float left = -a.x / (b.x - a.x), right = (float(w) - a.x) / (b.x - a.x);
        if (left > right) std::swap(left, right);
        if (left > 0 && left < 1) ts[n++] = left;
        if (right > 0 && right < 1) ts[n++] = right;
    }
    ts[n++] = 1;
    for (int i = 0; i + 1 < n; ++i) {
        float y0 = a.y + (b.y - a.y) * ts[i], y1 = a.y + (b.y - a.y) * ts[i + 1];
        float x0 = a.x + (b.x - a.x) * ts[i], x1 = a.x + (b.x - a.x) * ts[i + 1];
        float middle = (x0 + x1) / 2;
        if (y1 <= y0 || middle >= float(w)) continue;
        x0 = std::max(0.0f, std::min(float(w), x0));
        x1 = std::max(0.0f, std::min(float(w), x1));
        out.push_back(Edge{x0, y0, x1, y1, dir});
    }
}

inline void addPolygon(std::vector<Edge>& out, const Point* p, size_t n, int w, int h) {
    for (size_t i = 0; i < n; ++i) addEdge(out, p[i], p[(i + 1) % n], w, h);
}

// ---------------------------------------------------------------- strokes

inline Point operator+(Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return Point{a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, float k) { return Point{a.x * k, a.y * k}; }
inline float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline float length(Point a) { return std::sqrt(dot(a, a)); }
inline Point normal(Point d) { return Point{-d.y, d.x}; }

// Consecutive repeats carry no direction and would break joins.
inline void cleanPolyline(const Point* p, size_t n, bool closed, std::vector<Point>& out) {
    out.clear();
    for (size_t i = 0; i < n; ++i)
        if (out.empty() || length(p[i] - out.back()) > 1e-4f) out.push_back(p[i]);
    if (closed && out.size() > 1 && length(out.back() - out.front()) <= 1e-4f) out.pop_back();
}

struct Pen {
    float half;  // half the stroke width, in pixels
    char join, cap;
    float miterLimit;
};

// Strokes are built from small polygons that overlap; giving them all the same
// orientation makes overlaps add up instead of cancelling out.
class Stroker {
public:
    Stroker(const Pen& pen, std::vector<Edge>& out, int w, int h) : pen_(pen), out_(out), w_(w), h_(h) {}

    void polyline(const Point* raw, size_t count, bool closed) {
        cleanPolyline(raw, count, closed, clean_);
        const std::vector<Point>& pts = clean_;
        size_t n = pts.size();
        if (n == 0) return;
        if (n == 1) return spot(pts[0]);
        if (n < 3) closed = false;
        for (size_t i = 0; i + 1 < n; ++i) segment(pts[i], pts[i + 1]);
        if (closed) segment(pts[n - 1], pts[0]);
        for (size_t i = 1; i + 1 < n; ++i) join(pts[i - 1], pts[i], pts[i + 1]);
        if (closed) {
            join(pts[n - 2], pts[n - 1], pts[0]);
            join(pts[n - 1], pts[0], pts[1]);
        } else {
            cap(pts[0], pts[0] - pts[1]);
            cap(pts[n - 1], pts[n - 1] - pts[n - 2]);
        }
    }

private:
    Pen pen_;
    std::vector<Edge>& out_;
    int w_, h_;
    std::vector<Point> poly_, clean_;

    void emit() {
        double area = 0;
        for (size_t i = 0; i < poly_.size(); ++i) area += cross(poly_[i], poly_[(i + 1) % poly_.size()]);
        if (area < 0) std::reverse(poly_.begin(), poly_.end());
        if (area != 0) addPolygon(out_, poly_.data(), poly_.size(), w_, h_);
        poly_.clear();
    }

    void segment(Point a, Point b) {
        Point n = normal((b - a) * (1 / length(b - a))) * pen_.half;
        poly_ = {a + n, b + n, b - n, a - n};
        emit();
    }

    int arcSteps(float angle) const {
        float step = 2 * std::acos(std::max(-1.0f, 1 - 0.25f / std::max(pen_.half, 0.25f)));
        return std::max(1, std::min(64, int(std::ceil(angle / std::max(step, 0.01f)))));
    }

    // Points on the pen's circle around c, from direction `from` turning by `angle`.
    void arc(Point c, Point from, float angle) {
        int steps = arcSteps(std::fabs(angle));
        for (int i = 0; i <= steps; ++i) {
            float t = angle * float(i) / float(steps), cs = std::cos(t), sn = std::sin(t);
            poly_.push_back(c + Point{from.x * cs - from.y * sn, from.x * sn + from.y * cs} * pen_.half);
        }
    }

    void join(Point prev, Point at, Point next) {
        Point d0 = (at - prev) * (1 / length(at - prev)), d1 = (next - at) * (1 / length(next - at));
        float turn = cross(d0, d1);
        if (std::fabs(turn) < 1e-6f && dot(d0, d1) > 0) return;
        float side = turn > 0 ? -1.0f : 1.0f;  // the outer side of the corner
        Point n0 = normal(d0) * side, n1 = normal(d1) * side;
        poly_ = {at, at + n0 * pen_.half};
        if (pen_.join == NSVG_JOIN_ROUND) {
            poly_.pop_back();
            arc(at, n0, std::atan2(cross(n0, n1), dot(n0, n1)));
        } else if (pen_.join == NSVG_JOIN_MITER && length(n0 + n1) > 1e-6f) {
            Point m = (n0 + n1) * (1 / length(n0 + n1));
            float ratio = 1 / dot(m, n0);
            if (ratio <= pen_.miterLimit) poly_.push_back(at + m * (pen_.half * ratio));
        }
        if (pen_.join != NSVG_JOIN_ROUND) poly_.push_back(at + n1 * pen_.half);
        emit();
    }

    // `out` points away from the line.
    void cap(Point end, Point out) {
        if (pen_.cap == NSVG_CAP_BUTT) return;
        Point d = out * (1 / length(out)), n = normal(d) * pen_.half;
        if (pen_.cap == NSVG_CAP_SQUARE) {
            Point e = d * pen_.half;
            poly_ = {end + n, end + n + e, end - n + e, end - n};
        } else {
            arc(end, normal(d), -3.14159265f);
        }
        emit();
    }

    // A zero-length subpath shows only its caps.
    void spot(Point c) {
        if (pen_.cap == NSVG_CAP_ROUND) {
            arc(c, Point{1, 0}, 6.2831853f);
            poly_.pop_back();
        } else if (pen_.cap == NSVG_CAP_SQUARE) {
            float r = pen_.half;
            poly_ = {c + Point{-r, -r}, c + Point{r, -r}, c + Point{r, r}, c + Point{-r, r}};
        }
        emit();
    }
};

class Dasher {
public:
    Dasher(const float* dashes, int count, float offset, Stroker& stroker)
        : dashes_(dashes), count_(count), stroker_(stroker) {
        float total = 0;
        for (int i = 0; i < count; ++i) total += dashes[i];
        left_ = dashes_[0];
        for (float rest = std::fmod(offset, total) + (offset < 0 ? total : 0); rest > 0;) {
            if (rest < left_) {
                left_ -= rest;
                break;
            }
            rest -= left_;
            advance();
        }
    }

    void polyline(const std::vector<Point>& pts, bool closed) {
        piece_.clear();
        if (on_) piece_.push_back(pts[0]);
        size_t n = pts.size();
        for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) walk(pts[i], pts[(i + 1) % n]);
        if (on_ && piece_.size() > 1) stroker_.polyline(piece_.data(), piece_.size(), false);
    }

private:
    const float* dashes_;
    int count_, index_ = 0;
    float left_;
    bool on_ = true;
    Stroker& stroker_;
    std::vector<Point> piece_;

    void advance() {
        index_ = (index_ + 1) % count_;
        left_ = dashes_[index_];
        on_ = !on_;
    }

    void walk(Point a, Point b) {
        float len = length(b - a), pos = 0;
        while (len - pos > left_) {
            pos += left_;
            Point q = a + (b - a) * (pos / len);
            if (on_) {
                piece_.push_back(q);
                stroker_.polyline(piece_.data(), piece_.size(), false);
                piece_.clear();
            } else {
                piece_.assign(1, q);
            }
            advance();
        }
        left_ -= len - pos;
        if (on_) piece_.push_back(b);
    }
};

inline double polylineLength(const std::vector<Point>& pts, bool closed) {
    double total = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) total += length(pts[i + 1] - pts[i]);
    if (closed && pts.size() > 1) total += length(pts.front() - pts.back());
    return total;
}

// The pattern's length in pixels, or 0 when the pattern cannot be followed.
inline float dashPattern(const NSVGshape* shape, float scale, float* dashes) {
    int count = shape->strokeDashCount;
    if (count <= 0 || count > 8) return 0;
    float total = 0;
    for (int i = 0; i < count; ++i) {
        dashes[i] = shape->strokeDashArray[i] * scale;
        if (!(dashes[i] >= 0) || !std::isfinite(dashes[i])) return 0;
        total += dashes[i];
    }
    return total > 1e-3f && std::isfinite(total) ? total : 0;
}

// ------------------------------------------------------------- coverage

inline float ramp(float t) { return t <= 0 ? 0 : t < 1 ? t * t / 2 : t - 0.5f; }

// Adds one edge piece lying within a single row. Cell i receives the change
// in the area right of the piece between columns i-1 and i, so that a running
// sum along the row gives each pixel's signed area.
inline void accumulate(float* cells, float xa, float xb, float d, int& minCell) {
    float lo = std::min(xa, xb), hi = std::max(xa, xb);
    if (hi - lo < 1e-3f) {
        float xm = (lo + hi) / 2;
        int c = int(xm);
        float f = xm - float(c);
        cells[c] += d * (1 - f);
        cells[c + 1] += d * f;
        minCell = std::min(minCell, c);
        return;
    }
    int first = int(lo), last = int(std::ceil(hi));
    float inverse = 1 / (hi - lo), before = 0;
    for (int i = first; i <= last; ++i) {
        float right = float(i + 1);
        float share = (ramp(right - lo) - ramp(right - hi)) * inverse;
        cells[i] += d * (share - before);
        before = share;
    }
    minCell = std::min(minCell, first);
}

inline void drawEdge(const Edge& e, int top, int bottom, float* cells, int w, int& minCell) {
    float dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
    float xMin = std::min(e.x0, e.x1), xMax = std::max(e.x0, e.x1);
    int from = std::max(top, int(e.y0)), to = std::min(bottom, int(std::ceil(e.y1)));
    for (int row = from; row < to; ++row) {
        float ya = std::max(e.y0, float(row)), yb = std::min(e.y1, float(row + 1));
        if (yb <= ya) continue;
        float xa = std::max(xMin, std::min(xMax, e.x0 + (ya - e.y0) * dxdy));
        float xb = std::max(xMin, std::min(xMax, e.x0 + (yb - e.y0) * dxdy));
        accumulate(cells + size_t(row - top) * size_t(w + 2), xa, xb, e.dir * (yb - ya), minCell);
    }
}

struct Target {
    unsigned char* pixels;
    int w, h, stride;
};

inline unsigned char toByte(float v) { return static_cast<unsigned char>(std::max(0.0f, std::min(255.0f, v)) + 0.5f); }

// Source over, straight alpha.
inline void blend(unsigned char* px, const float* rgb, float sa) {
    float da = px[3] / 255.0f, oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    float ks = sa / oa, kd = da * (1 - sa) / oa;
    for (int c = 0; c < 3; ++c) px[c] = toByte(rgb[c] * ks + px[c] * kd);
    px[3] = toByte(oa * 255);
}

inline float coverage(float winding, bool evenOdd) {
    winding = std::fabs(winding);
    if (!evenOdd) return std::min(1.0f, winding);
    float f = std::fmod(winding, 2.0f);
    return f > 1 ? 2 - f : f;
}

struct Fill {
    float rgb[3];
    float alpha;
    bool evenOdd;
};

inline void resolveRow(const float* cells, int from, unsigned char* row, int w, const Fill& fill) {
    float winding = 0;
    for (int x = from; x < w; ++x) {
        winding += cells[x];
        float a = coverage(winding, fill.evenOdd) * fill.alpha;
        if (a >= 1.0f / 512) blend(row + 4 * size_t(x), fill.rgb, std::min(a, 1.0f));
    }
}

}  // namespace nsvg_detail_raster

struct NSVGrasterizer {
    std::vector<nsvg_detail_raster::Edge> edges;
    std::vector<const nsvg_detail_raster::Edge*> active;
    std::vector<float> cells;
    nsvg_detail_raster::Polylines lines;
    std::vector<nsvg_detail_raster::Point> scratch;
};

namespace nsvg_detail_raster {

inline void fillEdges(NSVGrasterizer& r, const Target& t, const Fill& fill) {
    std::vector<Edge>& edges = r.edges;
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    float lowest = 0;
    for (const Edge& e : edges) lowest = std::max(lowest, e.y1);
    size_t rowCells = size_t(t.w) + 2, next = 0;
    r.cells.assign(rowCells * kBandRows, 0.0f);
    r.active.clear();
    int end = std::min(t.h, int(std::ceil(lowest)));
    for (int top = int(edges[0].y0); top < end; top += kBandRows) {
        int bottom = std::min(top + kBandRows, end);
        for (; next < edges.size() && edges[next].y0 < float(bottom); ++next) r.active.push_back(&edges[next]);
        r.active.erase(std::remove_if(r.active.begin(), r.active.end(),
                                      [&](const Edge* e) { return e->y1 <= float(top); }),
                       r.active.end());
        int minCell = t.w;
        for (const Edge* e : r.active) drawEdge(*e, top, bottom, r.cells.data(), t.w, minCell);
        for (int row = top; row < bottom; ++row) {
            float* cells = r.cells.data() + size_t(row - top) * rowCells;
            resolveRow(cells, minCell, t.pixels + size_t(row) * size_t(t.stride), t.w, fill);
            std::fill(cells, cells + rowCells, 0.0f);
        }
    }
}

inline Fill paintFill(unsigned int color, float opacity, bool evenOdd) {
    Fill f{{float(color & 0xFF), float((color >> 8) & 0xFF), float((color >> 16) & 0xFF)},
           float(color >> 24) / 255.0f * std::max(0.0f, std::min(1.0f, opacity)), evenOdd};
    return f;
}

inline void fillShape(NSVGrasterizer& r, const NSVGshape* shape, const View& v, const Target& t) {
    r.lines.clear();
    r.edges.clear();
    for (const NSVGpath* p = shape->paths; p; p = p->next) flattenPath(v, p, r.lines);
    for (const Contour& c : r.lines.contours)
        if (c.count > 1) addPolygon(r.edges, &r.lines.points[c.first], c.count, t.w, t.h);
    fillEdges(r, t, paintFill(shape->fill.color, shape->opacity, shape->fillRule == NSVG_FILLRULE_EVENODD));
}

inline void strokeShape(NSVGrasterizer& r, const NSVGshape* shape, View v, const Target& t) {
    float half = shape->strokeWidth * v.scale / 2;
    if (!(half > 1e-4f)) return;
    Pen pen{std::min(half, kFar), shape->strokeLineJoin, shape->strokeLineCap, std::max(1.0f, shape->miterLimit)};
    float margin = pen.half * std::min(pen.miterLimit, 100.0f) + 2;
    v.left -= margin;
    v.top -= margin;
    v.right += margin;
    v.bottom += margin;
    r.lines.clear();
    r.edges.clear();
    for (const NSVGpath* p = shape->paths; p; p = p->next) flattenPath(v, p, r.lines);
    Stroker stroker(pen, r.edges, t.w, t.h);
    float dashes[8];
    float pattern = dashPattern(shape, v.scale, dashes);
    for (const Contour& c : r.lines.contours) {
        cleanPolyline(&r.lines.points[c.first], c.count, c.closed, r.scratch);
        if (r.scratch.empty()) continue;
        if (pattern > 0 && polylineLength(r.scratch, c.closed) / pattern <= kMaxDashes) {
            Dasher(dashes, shape->strokeDashCount, shape->strokeDashOffset * v.scale, stroker)
                .polyline(r.scratch, c.closed);
        } else {
            stroker.polyline(r.scratch.data(), r.scratch.size(), c.closed);
        }
    }
    fillEdges(r, t, paintFill(shape->stroke.color, shape->opacity, false));
}

}  // namespace nsvg_detail_raster

NSVGrasterizer* nsvgCreateRasterizer(void) { return new NSVGrasterizer(); }

void nsvgDeleteRasterizer(NSVGrasterizer* r) { delete r; }

void nsvgRasterize(NSVGrasterizer* r, NSVGimage* image, float tx, float ty, float scale, unsigned char* dst, int w,
                   int h, int stride) {
    using namespace nsvg_detail_raster;
    if (!r || !image || !dst || w <= 0 || h <= 0 || stride < w * 4) return;
    if (!std::isfinite(tx) || !std::isfinite(ty) || !std::isfinite(scale)) return;
    View view{tx, ty, scale, -1, -1, float(w) + 1, float(h) + 1};
    Target target{dst, w, h, stride};
    for (const NSVGshape* shape = image->shapes; shape; shape = shape->next) {
        if (!(shape->flags & NSVG_FLAGS_VISIBLE)) continue;
        if (shape->fill.type == NSVG_PAINT_COLOR) fillShape(*r, shape, view, target);
        if (shape->stroke.type == NSVG_PAINT_COLOR) strokeShape(*r, shape, view, target);
    }
}

#endif  // NANOSVGRAST_IMPLEMENTATION
