// The image and the circle avatar. An image's file is opened once per
// widget and its handle kept in a static of the frame: raster files are
// decoded by the drawing layer, SVG files rasterised at the box size; in the
// browser a GIF is an <img> over the canvas, which animates it. An avatar's
// picture is opened once per file for the whole run. A file that cannot be
// read draws nothing and says nothing. The settings of both are settled
// while generating; their drawing is the prelude's.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_boxes.h"
#include "runtime/web/kind_picture.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {


bool endsWith(const std::string& text, const char* ending) {
    const std::string tail(ending);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The text of a string literal property, decoded; `fallback` otherwise.
std::string literalText(const Expression* value, const std::string& fallback) {
    auto* literal = as<StringLiteral>(value);
    return literal ? decodeTextLiteral(literal->value) : fallback;
}

}  // namespace

void imageWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexPictureStyle base;
    static const std::string basePath = quoted(base.path), baseRadius = defaultFloat(base.radius);
    const std::string path = literalText(property(node, word::kPath), base.path);
    const char* format = endsWith(path, ".gif") || endsWith(path, ".GIF") ? "ULVEX_PICTURE_GIF"
                         : endsWith(path, ".svg")                         ? "ULVEX_PICTURE_SVG"
                                                                          : "ULVEX_PICTURE_RASTER";
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    auto* radius = as<NumberLiteral>(property(node, word::kCornerRadius));
    const std::vector<SettingsField> fields = {
        {quoted(path), basePath.c_str()},
        {format, "ULVEX_PICTURE_RASTER"},
        {radius != nullptr ? integerDigits(g, radius) + ".0f" : baseRadius, baseRadius.c_str()},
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

// The ring's colour, the runtime's until written, each channel cut to a
// whole 0..255: "{r, g, b, a}".
std::string ringColour(const WidgetNode* node, const std::string& byDefault) {
    std::string text;
    bool isHex = false;
    if (!colourText(firstPresent(node, word::kStyleBorderColour, word::kBorderColour), text, isHex)) return byDefault;
    const UlvexColor ring = parseUlvexColor(text, isHex);
    std::string channels;
    for (float part : {ring.r, ring.g, ring.b, ring.a}) {
        channels += (channels.empty() ? "{" : ", ") + std::to_string(static_cast<int>(part * 255.0f));
    }
    return channels + "}";
}

// The disc's colour as the runtime's float channels.
std::string fillText(float r, float g, float b, float a) {
    return "{" + to_fstr(r) + ", " + to_fstr(g) + ", " + to_fstr(b) + ", " + to_fstr(a) + "}";
}

// The avatar's settings, in the order of UlvexAvatarStyle: its picture and
// initials are its children's, a picture and a text written as literals.
std::vector<SettingsField> avatarLook(WidgetContext& g, const WidgetNode* node) {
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
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexAvatarStyle base;
    static const std::string baseFill = fillText(base.fill[0], base.fill[1], base.fill[2], base.fill[3]);
    static const std::string baseRing = std::to_string(static_cast<int>(base.ring));
    static const std::string baseRingColour = channelsText(channelsOf(base.ringColour));
    static const std::string basePicture = quoted(base.picture), baseInitials = quoted(base.initials);
    UlvexColor background;
    std::string fill = baseFill;
    if (avatarBackground(g, firstPresent(node, word::kStyleBackground, word::kBackground), background)) {
        fill = fillText(background.r, background.g, background.b, background.a);
    }
    auto* ringWidth = as<NumberLiteral>(firstPresent(node, word::kStyleBorderSize, word::kBorderSize));
    return {{fill, baseFill.c_str()},
            {ringWidth != nullptr ? integerDigits(g, ringWidth) + ".0f" : baseRing, baseRing.c_str()},
            {ringColour(node, baseRingColour), baseRingColour.c_str()},
            {quoted(picture), basePicture.c_str()},
            {quoted(initials), baseInitials.c_str()}};
}

}  // namespace

void circleAvatarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::vector<SettingsField> fields = avatarLook(g, node);
    const std::string diameter = avatarDiameter(g, node);
    std::ostream& out = g.out;
    out << "    {\n";
    emitWindowReads(g, diameter);
    out << "        static const UlvexAvatarStyle kAvatar = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        ulvex_avatar(kAvatar, " << x << ", " << y << ", forcedW, forcedH"
        << (diameter.empty() ? std::string() : ", " + diameter) << ");\n";
    out << "    }\n";
}

const KindDescription kImageKind = {
    word::kImage, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kPath}, {word::kCornerRadius, SettingValue::WholeNumber}},
    kUlvexPictureSize, kUlvexPictureSize, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, imageWidget,
};

const KindDescription kCircleImageKind = {
    word::kCircleImage, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kBackground}, {word::kBorderSize, SettingValue::WholeNumber},
     {word::kBorderColour},
     {word::kCornerRadius, SettingValue::WholeNumber}},
    kUlvexAvatarDiameter, kUlvexAvatarDiameter, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr,
    circleAvatarWidget,
};

}  // namespace widgets
