// The search bar: a bar with rounded ends, a search icon at its left end, a
// transparent element over the rest, and while it holds text a clear button
// at its right end that empties both the stored text and the element. Its
// look is settled while generating; the program's sizes are its own, the
// drawing, the element and the clear button the prelude's.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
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
    const std::string radius = numberDigits(g, node, word::kStyleCornerRadius, nullptr);
    const std::string font = numberDigits(g, node, word::kStyleFontSize, nullptr);
    const Channels fill = channelsOf(colourOf(g, colourWord(node, word::kStyleFieldBackground, nullptr, "#F0F4FA")));
    return {{radius.empty() ? "25" : radius + ".0f", "25"},
            {font.empty() ? "16" : font + ".0f", "16"},
            {channelsText(fill), "{240, 244, 250, 255}"},
            {imageField(node, word::kSearchImage, word::kStyleSearchImage), "\"\""},
            {imageField(node, word::kClearImage, word::kStyleClearImage), "\"\""}};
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
    350, 50, metric::writtenWidth, metric::writtenHeight, nullptr, nullptr, searchBarWidget,
};

// The same bar under another word, whose estimate takes a plain width alone.
const KindDescription kSearchFieldKind = {
    word::kSearchField, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kHint}, {word::kSearchHint}, {word::kSearchImage}, {word::kClearImage}},
    350, 50,
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupSize(w, {word::kWidth}).value_or(kind.boxWidth);
    },
    metric::writtenHeight, nullptr, nullptr, searchBarWidget,
};

}  // namespace widgets
