// Colour constructors. Components are floats 0..1; integer forms are 0..255.
#include <cmath>

#include "nvg_context.h"

namespace {

float byteToUnit(int v) { return static_cast<float>(v < 0 ? 0 : (v > 255 ? 255 : v)) / 255.0f; }

// Gives one RGB channel as a ramp up from m1 to m2, a plateau, a ramp down, then m1. A single wrap
// each way is enough because callers pass a hue in 0..1 shifted by at most a third.
float hueChannel(float h, float m1, float m2) {
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    if (h < 1.0f / 6.0f) return m1 + (m2 - m1) * h * 6.0f;
    if (h < 3.0f / 6.0f) return m2;
    if (h < 4.0f / 6.0f) return m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
    return m1;
}

}  // namespace

NVGcolor nvgRGB(int r, int g, int b) { return nvgRGBA(r, g, b, 255); }

NVGcolor nvgRGBf(float r, float g, float b) { return nvgRGBAf(r, g, b, 1.0f); }

NVGcolor nvgRGBA(int r, int g, int b, int a) {
    return nvgRGBAf(byteToUnit(r), byteToUnit(g), byteToUnit(b), byteToUnit(a));
}

NVGcolor nvgRGBAf(float r, float g, float b, float a) {
    NVGcolor color;
    color.r = r, color.g = g, color.b = b, color.a = a;
    return color;
}

NVGcolor nvgTransRGBA(NVGcolor c, int a) {
    c.a = byteToUnit(a);
    return c;
}

NVGcolor nvgTransRGBAf(NVGcolor c, float a) {
    c.a = a;
    return c;
}

NVGcolor nvgLerpRGBA(NVGcolor c0, NVGcolor c1, float u) {
    u = nvg::clampf(u, 0.0f, 1.0f);
    NVGcolor color;
    for (int i = 0; i < 4; ++i) color.rgba[i] = c0.rgba[i] * (1.0f - u) + c1.rgba[i] * u;
    return color;
}

NVGcolor nvgHSL(float h, float s, float l) { return nvgHSLA(h, s, l, 255); }

NVGcolor nvgHSLA(float h, float s, float l, int a) {
    // The sign of h survives fmod, so a negative hue needs one more turn: -0.25 becomes 0.75.
    h = std::fmod(h, 1.0f);
    if (h < 0.0f) h += 1.0f;
    s = nvg::clampf(s, 0.0f, 1.0f);
    l = nvg::clampf(l, 0.0f, 1.0f);
    // m2 is the highest channel and m1 the lowest. For h = 0, s = 1, l = 0.5 they are 1 and 0: red
    // reads hue 1/3 and gets 1, green reads 0 and gets 0, which is pure red.
    float m2 = l <= 0.5f ? (l * (1 + s)) : (l + s - l * s);
    float m1 = 2 * l - m2;
    return nvgRGBAf(nvg::clampf(hueChannel(h + 1.0f / 3.0f, m1, m2), 0.0f, 1.0f),
                    nvg::clampf(hueChannel(h, m1, m2), 0.0f, 1.0f),
                    nvg::clampf(hueChannel(h - 1.0f / 3.0f, m1, m2), 0.0f, 1.0f), byteToUnit(a));
}
