// The search bar: a bar with rounded ends, a search icon at its left end, a
// transparent element over the rest, and while it holds text a clear button
// at its right end that empties both the stored text and the element. Its
// look is settled while generating; the program's sizes are its own, the
// drawing, the element and the clear button the prelude's.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_fields.h"
#include "widgets/input_element.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/toggles.h"

namespace widgets {

namespace {

// A picture file's path as a C++ literal, or "" for none.
std::string imageField(const WidgetNode* node, const char* first, const char* second) {
    auto* path = as<StringLiteral>(firstPresent(node, first, second));
    return path ? quoted(decodeTextLiteral(path->value)) : "\"\"";
}

// The fields of the prelude's UlvexSearchStyle in order.
std::vector<SettingsField> searchLook(WidgetContext& g, const WidgetNode* node) {
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexSearchStyle base;
    static const Channels baseFill = channelsOf(base.fill);
    static const std::string radius = defaultFloat(base.radius), fontSize = defaultFloat(base.fontSize),
                             fill = channelsText(baseFill), searchImage = quoted(base.searchImage),
                             clearImage = quoted(base.clearImage);
    const std::string writtenRadius = numberDigits(g, node, word::kStyleCornerRadius, nullptr);
    const std::string writtenFont = numberDigits(g, node, word::kStyleFontSize, nullptr);
    return {{writtenRadius.empty() ? radius : writtenRadius + ".0f", radius.c_str()},
            {writtenFont.empty() ? fontSize : writtenFont + ".0f", fontSize.c_str()},
            {channelsText(colourChannels(g, node, word::kStyleFieldBackground, nullptr, baseFill)), fill.c_str()},
            {imageField(node, word::kSearchImage, word::kStyleSearchImage), searchImage.c_str()},
            {imageField(node, word::kClearImage, word::kStyleClearImage), clearImage.c_str()}};
}

}  // namespace

void searchBarWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexSearchStyle kSearch = " << settingsInitialiser(searchLook(g, node), 0) << ";\n";
    out << "        static UlvexSearchIcons icons;\n";
    out << "        UlvexSearchBar bar = ulvex_search_place(" << x << ", " << y << ");\n";
    emitWindowNames(g, width + height, "bar");
    if (!width.empty()) out << "        bar.w = " << width << ";\n";
    if (!height.empty()) out << "        bar.h = " << height << ";\n";
    out << "        ulvex_search_settle(bar, forcedW, forcedH);\n";
    const Expression* hint = firstPresent(node, word::kSearchHint, word::kHint);
    const std::string shown = shownLabel(g, hint, "Search...", "hintText", "        ");
    out << "        ulvex_search_draw(kSearch, bar, icons, " << quoted(elementId(g, node, "search_")) << ", " << shown
        << ");\n";
    out << kCloseBlock;
}

const KindDescription kSearchBarKind = {
    word::kSearchBar, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kHint}, {word::kSearchHint}, {word::kSearchImage}, {word::kClearImage}},
    kUlvexSearchBarWidth, kUlvexSearchBarHeight, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr,
    searchBarWidget,
};

// The same bar under another word, whose estimate takes a plain width alone.
const KindDescription kSearchFieldKind = {
    word::kSearchField, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kHint}, {word::kSearchHint}, {word::kSearchImage}, {word::kClearImage}},
    kUlvexSearchBarWidth, kUlvexSearchBarHeight,
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupSize(w, {word::kWidth}).value_or(kind.boxWidth);
    },
    metric::writtenHeight, nullptr, nullptr, searchBarWidget,
};

}  // namespace widgets
