// The image and the circle avatar. A picture file is opened once per widget
// and its handle kept in a static of the frame: raster files are decoded by
// the drawing layer, SVG files rasterised at the box size; in the browser a
// GIF is an <img> over the canvas, which animates it. A file that cannot be
// read draws nothing and says nothing. The image's settings are settled
// while generating; its drawing is the prelude's.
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
    const char* format = endsWith(path, ".gif") || endsWith(path, ".GIF") ? "ULVEX_PICTURE_GIF"
                         : endsWith(path, ".svg")                         ? "ULVEX_PICTURE_SVG"
                                                                          : "ULVEX_PICTURE_RASTER";
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    auto* radius = as<NumberLiteral>(property(node, word::kCornerRadius));
    const std::vector<SettingsField> fields = {
        {quoted(path), "\"logo.png\""},
        {format, "ULVEX_PICTURE_RASTER"},
        {radius != nullptr ? integerDigits(g, radius) + ".0f" : "0", "0"},
        // A written width is kept within the room offered; without one the
        // picture takes the room.
        {width.empty() ? "false" : "true", "false"},
    };
    const std::string id = std::to_string(identity(g, node));

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexPictureStyle kPicture = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        static int img_" << id << " = -1;\n";
    out << "        UlvexPicture picture = ulvex_picture_place(" << x << ", " << y << ");\n";
    emitWindowNames(g, width + height, "picture");
    if (!width.empty()) out << "        picture.w = " << width << ";\n";
    if (!height.empty()) out << "        picture.h = " << height << ";\n";
    out << "        ulvex_picture_settle(kPicture, picture, forcedW, forcedH);\n";
    out << "        ulvex_picture_draw(kPicture, picture, img_" << id << ", \"gif_" << id << "\");\n";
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
