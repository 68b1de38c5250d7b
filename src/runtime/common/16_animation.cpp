// Animation engine: interpolation, easing curves under English and Tamil
// names, and per-widget progress. Console programs carry it too; only web
// programs have a clock for it.
// kela-prelude: standalone begin
#include "14_values_arithmetic.cpp"
// kela-prelude: standalone end
float lerp(float start, float target, float progress);
float easeLinear(float t);
float easeInQuad(float t);
float easeOutQuad(float t);
float easeInOutQuad(float t);
float easeInCubic(float t);
float easeOutCubic(float t);
float easeInOutCubic(float t);
std::function<float(float)> பெறு_அசைவூட்ட_வளைவு(const std::string& curveName);
std::function<float(float)> getEasingFunction(const std::string& curveName);
void updateAnimationProgress(unsigned long long nodeId, float duration);
float applyAnimation(unsigned long long nodeId, float duration, const std::string& curve,
                     float startValue, float targetValue);

#ifndef KELA_PRELUDE_PREBUILT
// Progress is not clamped here: the pull-back and elastic curves leave the range 0 to 1 on
// purpose, so the result may pass either end. From 100 to 200, a progress of 1.1 gives 210.
float lerp(float start, float target, float progress) {
    return start + (target - start) * progress;
}

float easeLinear(float t) { return t; }
float easeInQuad(float t) { return t * t; }
float easeOutQuad(float t) { return t * (2.0f - t); }
// The halves meet at t = 0.5: 2 * 0.25 and -1 + 3 * 0.5 both give 0.5, so the value does not jump
// where the branch changes.
float easeInOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t; }
float easeInCubic(float t) { return t * t * t; }
float easeOutCubic(float t) {
    // u runs from -1 to 0, so its cube is negative and adding 1 lifts the curve to 0..1: t = 0.5
    // gives -0.125 + 1 = 0.875.
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float easeInOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    const float u = t - 1.0f;
    return 1.0f + 4.0f * u * u * u;
}
#endif

// The progress of one node, kept between calls. A default-made state means the node has not
// started yet.
struct AnimationState {
    // In seconds, the unit the duration is divided in.
    double startTime = 0.0;
    bool isRunning = false;
    // The elapsed share of the duration before any easing, at most 1; reaching 1 marks the run as
    // finished.
    float currentProgress = 0.0f;
    bool hasTriggered = false;
};

extern std::map<unsigned long long, AnimationState> g_animationStates;

#ifndef KELA_PRELUDE_PREBUILT
// Keyed by node id and filled on first use. A finished entry stays finished, so running the same
// id again needs its entry reset or removed.
std::map<unsigned long long, AnimationState> g_animationStates;

namespace QelmorathCurves {
const float PI = 3.14159265358979323846f;

// Four parabolas of equal steepness, each with its own low point. They join at height 1 because n
// is d squared (2.75 * 2.75 = 7.5625), so the two must change together. For t = 0.5 the second
// piece applies: u is about -0.045, giving 0.0156 + 0.75 = 0.7656.
float bounceOut(float t) {
    const float n = 7.5625f;
    const float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        const float u = t - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (t < 2.5f / d) {
        const float u = t - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    const float u = t - 2.625f / d;
    return n * u * u + 0.984375f;
}

// The same bounce turned around in both time and height: t = 0.5 gives 1 - 0.7656 = 0.2344.
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }

float elasticIn(float t) {
    // The formula alone would start near -0.0005 instead of 0, so the ends are returned exactly.
    if (t == 0.0f || t == 1.0f) return t;
    // A sine wave of period 0.3 in t, growing towards the end. It swings below 0 on the way: t =
    // 0.85 gives about -0.35.
    return static_cast<float>(-std::pow(2.0, 10.0 * t - 10.0) *
                              std::sin((10.0 * t - 10.75) * (2.0 * PI / 3.0)));
}

float elasticOut(float t) {
    // Here the formula misses the far end, giving about 1.0005 at t = 1.
    if (t == 0.0f || t == 1.0f) return t;
    return static_cast<float>(std::pow(2.0, -10.0 * t) *
                                  std::sin((10.0 * t - 0.75) * (2.0 * PI / 3.0)) +
                              1.0);
}
}  // namespace QelmorathCurves

// Powers in double precision, returned as float like every curve.
inline float fn_curve_pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Returns a copy of the curve, which captures nothing and so can be kept freely. The curves are
// meant for t from 0 to 1; outside it the circular ones can take the root of a negative number.
std::function<float(float)> பெறு_அசைவூட்ட_வளைவு(const std::string& curveName) {
    using namespace QelmorathCurves;
    using Curve = std::function<float(float)>;
    // Built once, on the first call. Names match byte for byte, so a Tamil name typed with
    // differently composed vowel signs is not found.
    static const std::unordered_map<std::string, Curve> curveMap = {
        {"சாதாரண", [](float t) { return t; }},
        {"இயல்பான", [](float t) { return t * t * (3.0f - 2.0f * t); }},
        {"மெது_தொடக்கம்", [](float t) { return t * t; }},
        {"மெது_முடிவு", [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); }},
        {"மெது_மாற்றம்", [](float t) {
             return t < 0.5f ? 2.0f * t * t : 1.0f - fn_curve_pow(2.0f - 2.0f * t, 2.0f) / 2.0f;
         }},
        {"அலை_தொடக்கம்", [](float t) { return 1.0f - static_cast<float>(std::cos(t * PI / 2.0)); }},
        {"அலை_முடிவு", [](float t) { return static_cast<float>(std::sin(t * PI / 2.0)); }},
        {"அலை_மாற்றம்", [](float t) { return static_cast<float>(-(std::cos(PI * t) - 1.0) / 2.0); }},
        {"அழுத்த_தொடக்கம்", [](float t) { return t * t; }},
        {"அழுத்த_முடிவு", [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); }},
        {"அழுத்த_மாற்றம்", [](float t) {
             return t < 0.5f ? 2.0f * t * t : 1.0f - fn_curve_pow(2.0f - 2.0f * t, 2.0f) / 2.0f;
         }},
        {"கன_தொடக்கம்", [](float t) { return t * t * t; }},
        {"கன_முடிவு", [](float t) { return 1.0f - fn_curve_pow(1.0f - t, 3.0f); }},
        {"கன_மாற்றம்", [](float t) {
             return t < 0.5f ? 4.0f * t * t * t : 1.0f - fn_curve_pow(2.0f - 2.0f * t, 3.0f) / 2.0f;
         }},
        {"வேக_தொடக்கம்", [](float t) { return t * t * t * t; }},
        {"வேக_முடிவு", [](float t) { return 1.0f - fn_curve_pow(1.0f - t, 4.0f); }},
        {"வேக_மாற்றம்", [](float t) {
             // The factor 8 makes the first half end at 8 / 16 = 0.5, where the second half
             // begins. A power n needs 2 to the n - 1 here, hence 16 for the fifth power below.
             return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - fn_curve_pow(2.0f - 2.0f * t, 4.0f) / 2.0f;
         }},
        {"அதிவேக_தொடக்கம்", [](float t) { return t * t * t * t * t; }},
        {"அதிவேக_முடிவு", [](float t) { return 1.0f - fn_curve_pow(1.0f - t, 5.0f); }},
        {"அதிவேக_மாற்றம்", [](float t) {
             return t < 0.5f ? 16.0f * t * t * t * t * t
                             : 1.0f - fn_curve_pow(2.0f - 2.0f * t, 5.0f) / 2.0f;
         }},
        {"பாய்_தொடக்கம்", [](float t) { return t == 0.0f ? 0.0f : fn_curve_pow(2.0f, 10.0f * t - 10.0f); }},
        {"பாய்_முடிவு", [](float t) { return t == 1.0f ? 1.0f : 1.0f - fn_curve_pow(2.0f, -10.0f * t); }},
        {"பாய்_மாற்றம்", [](float t) {
             // Powers of two never reach 0, so without these two checks the curve would start at
             // about 0.0005 and end at about 0.9995.
             if (t == 0.0f) return 0.0f;
             if (t == 1.0f) return 1.0f;
             return t < 0.5f ? fn_curve_pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                             : (2.0f - fn_curve_pow(2.0f, 10.0f - 20.0f * t)) / 2.0f;
         }},
        {"வட்ட_தொடக்கம்", [](float t) { return 1.0f - static_cast<float>(std::sqrt(1.0 - t * t)); }},
        {"வட்ட_முடிவு", [](float t) {
             return static_cast<float>(std::sqrt(1.0 - (t - 1.0) * (t - 1.0)));
         }},
        {"வட்ட_மாற்றம்", [](float t) {
             if (t < 0.5f) return static_cast<float>((1.0 - std::sqrt(1.0 - (2.0 * t) * (2.0 * t))) / 2.0);
             // u falls from 1 to 0 over the second half, which keeps the root real: t = 0.75 gives
             // u = 0.5 and a result of about 0.933.
             const double u = 2.0 - 2.0 * t;
             return static_cast<float>((std::sqrt(1.0 - u * u) + 1.0) / 2.0);
         }},
        {"பின்வாங்கல்_தொடக்கம்", [](float t) {
             // A larger s pulls further back before moving forward; this one dips to about -0.1
             // near t = 0.42.
             const float s = 1.70158f;
             return t * t * ((s + 1.0f) * t - s);
         }},
        {"பின்வாங்கல்_முடிவு", [](float t) {
             const float s = 1.70158f;
             const float u = t - 1.0f;
             return u * u * ((s + 1.0f) * u + s) + 1.0f;
         }},
        {"பின்வாங்கல்_மாற்றம்", [](float t) {
             // Each half is scaled by 0.5 below, which would also halve the dip; the larger s
             // keeps it at about 0.1.
             const float s = 1.70158f * 1.525f;
             const float u = 2.0f * t;
             if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
             const float v = u - 2.0f;
             return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
         }},
        {"துள்ளல்_தொடக்கம்", [](float t) { return bounceIn(t); }},
        {"துள்ளல்", [](float t) { return bounceOut(t); }},
        {"துள்ளல்_மாற்றம்", [](float t) {
             // Each half plays a whole bounce at double speed and half height, the second raised
             // by 0.5 so that they join.
             return t < 0.5f ? 0.5f * bounceIn(2.0f * t) : 0.5f * bounceOut(2.0f * t - 1.0f) + 0.5f;
         }},
        {"மீட்சி_தொடக்கம்", [](float t) { return elasticIn(t); }},
        {"மீட்சி", [](float t) { return elasticOut(t); }},
        {"மீட்சி_மாற்றம்", [](float t) {
             return t < 0.5f ? 0.5f * elasticIn(2.0f * t) : 0.5f * elasticOut(2.0f * t - 1.0f) + 0.5f;
         }},
        {"வேகம்_குறை", [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); }},
        {"வேக_மெது", [](float t) {
             return t < 0.5f ? 4.0f * t * t * t : 1.0f - fn_curve_pow(2.0f - 2.0f * t, 3.0f) / 2.0f;
         }},
        {"நடு_மெது", [](float t) {
             return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
         }},
        {"பாய்ந்து_அமர்", [](float t) { return bounceOut(t); }},
        {"நிதான_முடிவு", [](float t) { return static_cast<float>(std::sin(t * PI / 2.0)); }},
        {"நிதான_தொடக்கம்", [](float t) { return 1.0f - static_cast<float>(std::cos(t * PI / 2.0)); }},
        {"மின்_வேகம்", [](float t) { return fn_curve_pow(t, 2.5f); }},
        {"சீறு", [](float t) { return t * t * t * t; }},
    };
    auto found = curveMap.find(curveName);
    // An unknown or empty name moves evenly instead of failing, so a misspelt curve shows only in
    // the motion.
    if (found == curveMap.end()) {
        return [](float t) { return t; };
    }
    return found->second;
}

// The aliases are tried before the Tamil curve table, so a name present in both would take the
// alias.
std::function<float(float)> getEasingFunction(const std::string& curveName) {
    static const std::pair<const char*, float (*)(float)> aliases[] = {
        {"ease_in", easeInQuad},
        {"easeIn", easeInQuad},
        {"மெதுவா_தொடங்கு", easeInQuad},
        {"ease_out", easeOutQuad},
        {"easeOut", easeOutQuad},
        {"மெதுவா_முடி", easeOutQuad},
        {"ease_in_out", easeInOutQuad},
        {"easeInOut", easeInOutQuad},
        {"மெதுவா_தொடங்கி_முடி", easeInOutQuad},
        {"ease_in_cubic", easeInCubic},
        {"easeInCubic", easeInCubic},
        {"ease_out_cubic", easeOutCubic},
        {"easeOutCubic", easeOutCubic},
        {"ease_in_out_cubic", easeInOutCubic},
        {"easeInOutCubic", easeInOutCubic},
    };
    for (const auto& alias : aliases) {
        if (curveName == alias.first) return alias.second;
    }
    return பெறு_அசைவூட்ட_வளைவு(curveName);
}

void updateAnimationProgress(unsigned long long nodeId, float duration) {
    // Avoids a division by zero. The progress stays as it was, which for a new node is 0.
    if (duration <= 0.0f) return;
    AnimationState& state = g_animationStates[nodeId];
    // A finished node is not timed again: later calls with other end values give the new target at
    // once.
    if (state.currentProgress >= 1.0f) return;
#ifdef __EMSCRIPTEN__
    const double now = emscripten_get_now() / 1000.0;
#else
    // With a clock fixed at 0 no time passes, so progress stays at 0.
    const double now = 0.0;
#endif
    // Time counts from the first update of the node, which therefore gives progress 0.
    if (!state.isRunning) {
        state.startTime = now;
        state.isRunning = true;
    }
    // Subtracted as doubles before narrowing, to keep short steps exact late in a long session.
    // Started at 2.0 with a duration of 0.5, a time of 2.2 gives 0.4, and 3.0 gives 2, cut to 1.
    state.currentProgress = std::min(1.0f, static_cast<float>((now - state.startTime) / duration));
}

// Called once per frame for a value. Calls with the same node id share one clock, whatever their
// curves and end values.
float applyAnimation(unsigned long long nodeId, float duration, const std::string& curve,
                     float startValue, float targetValue) {
    updateAnimationProgress(nodeId, duration);
    // Read after the update to get this frame's progress; the lookup also makes the entry when the
    // update returned early.
    const float progress = g_animationStates[nodeId].currentProgress;
    // Easing applies only to the value returned; the stored progress stays linear.
    return lerp(startValue, targetValue, getEasingFunction(curve)(progress));
}
#endif

