// Shared by the nanovg tests: a context drawing into the native recording,
// with a frame begun, and ways to read back what it recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "canvas_recorder.h"
#include "nanovg.h"

using Points = std::vector<std::array<float, 2>>;

// The shoelace area with y pointing down: a subpath that turns
// counter-clockwise on screen (nanovg's solid direction) is negative.
inline double shoelaceArea(const Points& points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        area += static_cast<double>(a[0]) * b[1] - static_cast<double>(b[0]) * a[1];
    }
    return area * 0.5;
}

struct Bounds {
    float minX, minY, maxX, maxY;
};

inline Bounds boundsOf(const Points& points) {
    Bounds b = {1e30f, 1e30f, -1e30f, -1e30f};
    for (const auto& p : points) {
        b.minX = std::min(b.minX, p[0]), b.minY = std::min(b.minY, p[1]);
        b.maxX = std::max(b.maxX, p[0]), b.maxY = std::max(b.maxY, p[1]);
    }
    return b;
}

class NanovgTest : public ::testing::Test {
protected:
    NanovgTest() : vg(nvgCreateCanvas2D(0)) { nvgBeginFrame(vg, 640, 480, 1); }
    ~NanovgTest() override { nvgDeleteCanvas2D(vg); }

    const nvg::Recording& recording() const { return *nvg::recordingOf(vg); }

    const nvg::RecordedPath& lastPath() const {
        static const nvg::RecordedPath none;
        const auto& paths = recording().paths;
        return paths.empty() ? none : paths.back();
    }

    std::vector<nvg::RecordedSubpath> lastSubpaths() const { return nvg::subpathsOf(lastPath().path); }

    // Every point of the last drawn path, control points included.
    Points lastPoints() const {
        Points all;
        for (const auto& sub : lastSubpaths()) all.insert(all.end(), sub.points.begin(), sub.points.end());
        return all;
    }

    const nvg::RecordedText& lastText() const {
        static const nvg::RecordedText none;
        const auto& texts = recording().texts;
        return texts.empty() ? none : texts.back();
    }

    NVGcontext* vg;
};

inline bool containsPoint(const Points& points, float x, float y, float tolerance = 1e-3f) {
    for (const auto& p : points)
        if (std::abs(p[0] - x) <= tolerance && std::abs(p[1] - y) <= tolerance) return true;
    return false;
}

inline void expectPointsNear(const Points& actual, const Points& expected, float tolerance = 1e-4f) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i][0], expected[i][0], tolerance) << "point " << i;
        EXPECT_NEAR(actual[i][1], expected[i][1], tolerance) << "point " << i;
    }
}
