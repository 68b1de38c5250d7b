// The image and the circle avatar. A picture file is opened once per widget
// and its handle kept in a static of the frame: raster files are decoded by
// the drawing layer, SVG files rasterised at the box size; in the browser a
// GIF is an <img> over the canvas, which animates it. A file that cannot be
// read draws nothing and says nothing.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {


bool endsWith(const std::string& text, const char* ending) {
    const std::string tail(ending);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The GIF's element: found by id or made once, its source the file's bytes
// from the program's file system (the path as an address when they cannot
// be had). Near the pointer it starts again from a fresh address of the same
// bytes. Every text reaches the script as an argument.
const char* const kGifScript = R"JS(EM_ASM({
                var id = UTF8ToString($0);
                var path = UTF8ToString($1);
                var img = document.getElementById(id);
                if (!img) {
                    img = document.createElement('img');
                    img.id = id;
                    img.className = 'ulvex-input';
                    img.style.position = 'absolute';
                    img.style.pointerEvents = 'none';
                    img.style.objectFit = 'cover';
                    img.style.zIndex = '1500';
                    img.dataset.isHoveredState = 'false';
                    img.onerror = function() { img.style.visibility = 'hidden'; };
                    img.onload = function() { img.style.visibility = ''; };
                    var source = path;
                    try {
                        if (typeof FS !== 'undefined' && FS.analyzePath(path).exists) {
                            img.ulvexBytes = new Blob([FS.readFile(path)], {type: 'image/gif'});
                            source = URL.createObjectURL(img.ulvexBytes);
                        }
                    } catch (e) {
                        source = path;
                    }
                    img.dataset.rawSrc = source;
                    img.src = source;
                    document.body.appendChild(img);
                }
                var near = $7 !== 0;
                if (near && img.dataset.isHoveredState !== 'true') {
                    img.dataset.isHoveredState = 'true';
                    if (img.ulvexBytes) {
                        if (img.ulvexRestart) URL.revokeObjectURL(img.ulvexRestart);
                        img.ulvexRestart = URL.createObjectURL(img.ulvexBytes);
                        img.src = img.ulvexRestart;
                    } else {
                        var raw = img.dataset.rawSrc;
                        img.src = raw + (raw.indexOf('?') < 0 ? '?' : '&') + 't=' + Date.now();
                    }
                } else if (!near && img.dataset.isHoveredState !== 'false') {
                    img.dataset.isHoveredState = 'false';
                    img.src = img.dataset.rawSrc;
                }
                var canvas = document.getElementById('canvas');
                var rect = canvas ? canvas.getBoundingClientRect() : ({left: 0, top: 0});
                img.style.display = 'block';
                img.style.left = (rect.left + window.scrollX + $2) + 'px';
                img.style.top = (rect.top + window.scrollY + $3) + 'px';
                img.style.width = $4 + 'px';
                img.style.height = $5 + 'px';
                img.style.borderRadius = $6 + 'px';
                img.dataset.touched = '1';
            }, imgId.c_str(), path.c_str(), imgX, imgY, tw, th, r, isImgHover ? 1 : 0);
)JS";

void emitGifBranch(WidgetContext& g, const WidgetNode* node) {
    std::ostream& out = g.out;
    out << "        std::string imgId = " << quoted("gif_" + std::to_string(identity(g, node))) << ";\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        bool isImgHover = mx >= imgX - 10 && mx <= imgX + tw + 10 && my >= imgY - 10 && "
           "my <= imgY + th + 10;\n";
    out << "        " << kGifScript;
}

// The picture drawn by nanovg into the box; the handle is tried again while
// it is -1 (an SVG file that could not be read yet), never after a raster
// load failed (0).
void emitCanvasBranch(WidgetContext& g, const WidgetNode* node, const std::string& path) {
    const std::string handle = "img_" + std::to_string(identity(g, node));
    std::ostream& out = g.out;
    out << "        static int " << handle << " = -1;\n";
    out << "        if (" << handle << " == -1) {\n";
    if (endsWith(path, ".svg")) {
        out << "            " << handle << " = loadSVGImage(vg, path.c_str(), tw, th);\n";
    } else {
        out << "            " << handle
            << " = nvgCreateImage(vg, path.c_str(), NVG_IMAGE_GENERATE_MIPMAPS | NVG_IMAGE_NEAREST);\n";
    }
    out << "        }\n";
    out << "        if (" << handle << " > 0) {\n";
    out << "            NVGpaint imgPaint = nvgImagePattern(vg, imgX, imgY, tw, th, 0, " << handle << ", 1);\n";
    out << "            nvgBeginPath(vg);\n";
    out << "            if (r > 0.1f) nvgRoundedRect(vg, imgX, imgY, tw, th, r);\n";
    out << "            else nvgRect(vg, imgX, imgY, tw, th);\n";
    out << "            nvgFillPaint(vg, imgPaint);\n";
    out << "            nvgFill(vg);\n";
    out << "        }\n";
}

// The block of a picture widget, its corner on whole pixels as `xName` and
// `yName`, and the window's size.
void openPictureBlock(std::ostream& out, const char* xName, const char* yName, const std::string& x,
                      const std::string& y) {
    out << kOpenBlock;
    out << "        float " << xName << " = floorf(" << x << ");\n";
    out << "        float " << yName << " = floorf(" << y << ");\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winHeight;\n";
}

// The text of a string literal property, decoded; `fallback` otherwise.
std::string literalText(const Expression* value, const std::string& fallback) {
    auto* literal = as<StringLiteral>(value);
    return literal ? decodeTextLiteral(literal->value) : fallback;
}

}  // namespace

void imageWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string path = literalText(property(node, word::kPath), "logo.png");
    const bool isGif = endsWith(path, ".gif") || endsWith(path, ".GIF");

    std::ostream& out = g.out;
    openPictureBlock(out, "imgX", "imgY", x, y);
    out << "        float tw = " << unitText(kImageKind.boxWidth) << ", th = " << unitText(kImageKind.boxHeight)
        << ", r = 0.0f;\n";
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    if (!width.empty()) out << "        tw = " << width << ";\n";
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    if (!height.empty()) out << "        th = " << height << ";\n";
    if (auto* radius = as<NumberLiteral>(property(node, word::kCornerRadius))) {
        out << "        r = " << integerDigits(g, radius) << ".0f;\n";
    }
    // A written width is kept within the room offered; without one the
    // picture takes the room.
    out << (width.empty() ? "        if (forcedW > 0.0f) tw = forcedW;\n" : "        tw = ulvex_within(tw, forcedW);\n");
    out << "        if (forcedH > 0.0f) th = forcedH;\n";
    out << "        tw = responsiveW(tw, winWidth, 0.0f);\n";
    out << "        std::string path = " << quoted(path) << ";\n";
    if (isGif) {
        out << "#ifdef __EMSCRIPTEN__\n";
        emitGifBranch(g, node);
        out << "#else\n";
        emitCanvasBranch(g, node, path);
        out << "#endif\n";
    } else {
        emitCanvasBranch(g, node, path);
    }
    out << kCloseBlock;
}

namespace {

// The avatar's disc colour: a table colour written நிறம்.word, a text or a
// colour literal; false leaves the grey.
bool avatarBackground(WidgetContext& g, const Expression* value, UlvexColor& colour) {
    if (auto* member = as<GetExpression>(value)) {
        auto* object = as<VariableAccess>(member->object.get());
        if (object == nullptr || object->name != word::kColour) return false;
        auto found = ulvex_colors.find(member->member.value);
        if (found == ulvex_colors.end()) return false;
        colour = found->second;
        return true;
    }
    std::string text;
    bool isHex = false;
    if (!colourText(value, text, isHex)) return false;
    colour = parseUlvexColor(text, isHex);
    return true;
}

// The diameter: the first present of the size words decides, even when its
// value is no size; else twice a corner radius.
std::string avatarDiameter(WidgetContext& g, const WidgetNode* node) {
    const struct {
        const char* word;
        const char* reference;
    } chain[] = {{word::kStyleWidth, kWidthReference},
                 {word::kWidth, kWidthReference},
                 {word::kStyleHeight, kHeightReference},
                 {word::kHeight, kHeightReference}};
    for (const auto& link : chain) {
        if (node->properties.count(link.word)) return sizeText(g, property(node, link.word), link.reference);
    }
    if (auto* radius = as<NumberLiteral>(firstPresent(node, word::kStyleCornerRadius, word::kCornerRadius))) {
        return integerDigits(g, radius) + ".0f * 2.0f";
    }
    return "";
}

}  // namespace

void circleAvatarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::string picture;
    std::string initials;
    for (const StatementPtr& child : node->children) {
        auto* widget = as<WidgetNode>(child.get());
        if (widget == nullptr) continue;
        auto* path = as<StringLiteral>(property(widget, word::kPath));
        if (widget->kind == word::kImage && path != nullptr) picture = decodeTextLiteral(path->value);
        auto* text = as<StringLiteral>(property(widget, word::kText));
        if (widget->kind == word::kText && text != nullptr) initials = decodeTextLiteral(text->value);
    }
    const bool hasPicture = !picture.empty();
    UlvexColor background;
    const bool hasBackground =
        avatarBackground(g, firstPresent(node, word::kStyleBackground, word::kBackground), background);
    auto* ringWidth = as<NumberLiteral>(firstPresent(node, word::kStyleBorderSize, word::kBorderSize));
    UlvexColor ring = colourOf(g, "#000000");
    std::string ringText;
    bool ringHex = false;
    if (colourText(firstPresent(node, word::kStyleBorderColour, word::kBorderColour), ringText, ringHex)) {
        ring = parseUlvexColor(ringText, ringHex);
    }

    std::ostream& out = g.out;
    openPictureBlock(out, "caX", "caY", x, y);
    out << "        float diameter = " << unitText(kCircleImageKind.boxWidth) << ";\n";
    const std::string diameter = avatarDiameter(g, node);
    if (!diameter.empty()) out << "        diameter = " << diameter << ";\n";
    if (diameter.empty()) {
        out << "        if (forcedW > 0.0f) diameter = forcedW;\n";
        out << "        if (forcedH > 0.0f) diameter = forcedH;\n";
    } else {
        // A written size stays a disc within the room offered.
        out << "        diameter = ulvex_within(ulvex_within(diameter, forcedW), forcedH);\n";
    }
    out << "        diameter = responsiveW(diameter, winWidth, 0.0f);\n";
    out << "        float radius = diameter / 2.0f;\n";
    out << "        float br = " << to_fstr(200.0f / 255.0f) << ", bg = " << to_fstr(200.0f / 255.0f)
        << ", bb = " << to_fstr(200.0f / 255.0f) << ", ba = 1.000f;\n";
    if (hasBackground) {
        out << "        br = " << to_fstr(background.r) << "; bg = " << to_fstr(background.g) << "; bb = "
            << to_fstr(background.b) << "; ba = " << to_fstr(background.a) << ";\n";
    }
    const std::string handle = "avatarImg_" + std::to_string(identity(g, node));
    if (hasPicture) {
        out << "        static int " << handle << " = -1;\n";
        out << "        if (" << handle << " == -1) " << handle << " = nvgCreateImage(vg, " << quoted(picture)
            << ", 0);\n";
    }
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgCircle(vg, caX + radius, caY + radius, radius);\n";
    if (hasPicture) {
        out << "        if (" << handle << " > 0) nvgFillPaint(vg, nvgImagePattern(vg, caX, caY, diameter, diameter, 0, "
            << handle << ", 1));\n";
        out << "        else nvgFillColor(vg, nvgRGBAf(br, bg, bb, ba));\n";
    } else {
        out << "        nvgFillColor(vg, nvgRGBAf(br, bg, bb, ba));\n";
    }
    out << "        nvgFill(vg);\n";
    if (ringWidth != nullptr) {
        // Stroked on its middle line, the ring lies just outside the disc.
        out << "        float ringW = " << integerDigits(g, ringWidth) << ".0f;\n";
        out << "        nvgBeginPath(vg);\n";
        out << "        nvgCircle(vg, caX + radius, caY + radius, radius + ringW / 2.0f);\n";
        out << "        nvgStrokeColor(vg, " << nvgRGBAText(ring) << ");\n";
        out << "        nvgStrokeWidth(vg, ringW);\n";
        out << "        nvgStroke(vg);\n";
    }
    if (!initials.empty() && !hasPicture) {
        out << "#ifdef __EMSCRIPTEN__\n";
        // The text layer draws from the text's top: half the size above the
        // centre puts the initials on it.
        out << "        drawFixedText(caX + radius, caY + radius - radius / 2.0f, " << quoted(initials)
            << ", \"#FFFFFF\", radius, \"center\");\n";
        out << "#else\n";
        out << "        nvgFontSize(vg, radius);\n";
        out << "        nvgFontFace(vg, \"sans\");\n";
        out << "        nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);\n";
        out << "        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n";
        out << "        nvgText(vg, caX + radius, caY + radius, " << quoted(initials) << ", NULL);\n";
        out << "#endif\n";
    }
    out << kCloseBlock;
}

const KindDescription kImageKind = {
    word::kImage, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kPath}, {word::kCornerRadius, SettingValue::WholeNumber}},
    100, 100, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, imageWidget,
};

const KindDescription kCircleImageKind = {
    word::kCircleImage, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kBackground}, {word::kBorderSize, SettingValue::WholeNumber},
     {word::kBorderColour},
     {word::kCornerRadius, SettingValue::WholeNumber}},
    48, 48, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, circleAvatarWidget,
};

}  // namespace widgets
