// The recording backend of native builds.
#include "canvas_recorder.h"

#include <algorithm>

#include "nvg_context.h"

namespace nvg {
namespace {

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10: "é" is the
// bytes C3 A9 and counts as 1. A combining mark counts separately from its base letter.
int codePoints(const char* text, int length) {
    int count = 0;
    for (int i = 0; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// Paths and texts pile up over all frames, since beginFrame replaces only the size and ratio and
// clears no list. Images follow their handles instead, and deleteImage removes them.
class RecordingBackend : public CanvasBackend {
public:
    Recording recording;

    void beginFrame(float width, float height, float pixelRatio) override {
        recording.framesBegun++;
        recording.width = width, recording.height = height, recording.pixelRatio = pixelRatio;
    }
    void endFrame() override { recording.framesEnded++; }
    void cancelFrame() override { recording.framesCancelled++; }

    void drawPath(const PathDraw& draw) override {
        RecordedPath path;
        path.paint = draw.paint;
        path.scissor = draw.scissor;
        // The draw only points at its commands, so they are copied to outlive the call. pathLength
        // counts floats, not commands.
        path.path.assign(draw.path, draw.path + draw.pathLength);
        path.stroke = draw.stroke;
        path.strokeWidth = draw.strokeWidth;
        path.lineCap = draw.lineCap, path.lineJoin = draw.lineJoin;
        path.miterLimit = draw.miterLimit;
        recording.paths.push_back(std::move(path));
    }

    TextMeasure drawText(const TextDraw& draw) override {
        RecordedText text;
        text.style = draw.style;
        text.color = draw.color;
        text.scissor = draw.scissor;
        std::copy(draw.xform, draw.xform + 6, text.xform);
        text.x = draw.x, text.y = draw.y;
        text.text.assign(draw.text, static_cast<std::size_t>(draw.length));
        recording.texts.push_back(text);
        return measureText(draw.style, draw.text, draw.length);
    }

    TextMeasure measureText(const TextStyle& style, const char* text, int length) override {
        TextMeasure m;
        // Spacing is added after every code point, the last included: 3 code points at size 20
        // with spacing 1 give 3 * (11 + 1) = 36.
        m.advance = static_cast<float>(codePoints(text, length)) * (0.55f * style.size + style.letterSpacing);
        // Indexed by the enum's value, so the order must match Baseline. At size 20, alphabetic
        // gives ascent 16 and descent 4; the two always add up to the size.
        float above[] = {0.0f, 0.5f, 0.8f, 1.0f};  // by Baseline: top, middle, alphabetic, bottom
        m.ascent = above[static_cast<int>(textBaseline(style.align))] * style.size;
        m.descent = style.size - m.ascent;
        return m;
    }

    void createImage(int handle, const unsigned char* bytes, std::size_t size, int flags) override {
        RecordedImage& image = recording.images[handle];
        image.encoded = true;
        image.flags = flags;
        image.bytes.assign(bytes, bytes + size);
    }

    void createImageRGBA(int handle, int width, int height, int flags, const unsigned char* rgba) override {
        RecordedImage& image = recording.images[handle];
        image.width = width, image.height = height, image.flags = flags;
        // The cast comes first so that the whole product is computed in size_t rather than int.
        image.bytes.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    }

    void updateImage(int handle, int width, int height, const unsigned char* rgba) override {
        // The flags given at creation stay as they were; only the pixels, size and encoded mark
        // are replaced.
        RecordedImage& image = recording.images[handle];
        image.encoded = false;
        image.width = width, image.height = height;
        image.bytes.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    }

    void deleteImage(int handle) override { recording.images.erase(handle); }

    // Encoded bytes are stored but not decoded here, so no size becomes known and the outputs stay
    // untouched.
    bool decodedImageSize(int, int*, int*) override { return false; }

    void createFont(int id, const unsigned char*, std::size_t) override { recording.fonts[id] = fontFamilyName(id); }
};

}  // namespace

std::unique_ptr<CanvasBackend> makeCanvasBackend() { return std::make_unique<RecordingBackend>(); }

// The result points into the context's backend, so it is valid only as long as that backend lives,
// and later drawing shows through it.
const Recording* recordingOf(NVGcontext* ctx) {
    if (!ctx) return nullptr;
    auto* backend = dynamic_cast<RecordingBackend*>(ctx->backend.get());
    return backend ? &backend->recording : nullptr;
}

std::vector<RecordedSubpath> subpathsOf(const std::vector<float>& path) {
    std::vector<RecordedSubpath> subpaths;
    for (std::size_t i = 0; i < path.size();) {
        int command = static_cast<int>(path[i]);
        int points = command == kMoveTo || command == kLineTo ? 1 : (command == kBezierTo ? 3 : 0);
        if (command == kMoveTo) subpaths.emplace_back();
        if (command == kClose && !subpaths.empty()) subpaths.back().closed = true;
        // Points before the first move are dropped, having no subpath to join.
        for (int p = 0; p < points && !subpaths.empty(); ++p)
            subpaths.back().points.push_back({path[i + 1 + 2 * p], path[i + 2 + 2 * p]});
        // Steps over the code and its operands: 3 floats for a move or line, 7 for a bezier, 1 for
        // a close, 2 for a winding.
        i += command == kWinding ? 2 : 1 + 2 * points;
    }
    return subpaths;
}

}  // namespace nvg
