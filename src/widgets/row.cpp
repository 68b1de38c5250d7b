// The row: children side by side from left to right. Like the column's, its
// code measures its children's drawn sizes; the prelude sizes it, has its
// fields share a room too narrow for them, scrolls it sideways as a viewport
// where it is told to or where it still overflows, and its line gives each
// child its spot: placed down by the row's alignment, a share of the width
// left for a flexible child. It hands nothing back to its parent.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"
#include "widgets/toggles.h"

namespace widgets {

namespace {

// A gap's percentage is of the row's imposed width, else of its own.
const char* const kGapReference = "(forcedW > 0.0f ? forcedW : row.w)";

// A child in the row's line: a gap or a spacer moves the cursor, and every
// other child stands at its spot, a share of the width imposed on a child
// that takes one. A child that moves the y it is given moves only its spot.
void emitRowChild(WidgetContext& g, const WidgetNode* child, std::size_t i) {
    if (child->kind == word::kSpacer || child->kind == word::kGap) {
        const std::string width =
            child->kind == word::kSpacer ? "line.share" : sizeText(g, property(child, word::kWidth), kGapReference);
        g.out << "        line.skip(" << (width.empty() ? "0" : width) << ");\n";
        return;
    }
    const bool share = child->kind == word::kExpanded || child->kind == word::kFlexible;
    const std::string index = std::to_string(i);
    emitSpotChild(g, child, share ? "line.flex(" + index + ", " + std::to_string(flexOf(child)) + ")"
                                  : "line.take(" + index + ")",
                  true, false);
}

// A field gives up width when the row is too narrow for its children.
bool sharesRoom(const WidgetNode* child) {
    return child->kind == word::kTextField || child->kind == word::kSearchBar || child->kind == word::kSearchField;
}

// The layout's parts, each field marked 's' among them.
std::string rowRoles(const std::vector<const WidgetNode*>& children) {
    std::string parts = layoutRoles(children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!sharesRoom(children[i])) continue;
        if (parts.empty()) parts.assign(children.size(), '.');
        parts[i] = 's';
    }
    return parts;
}

}  // namespace

void rowWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const LineMeasure line = measureLine(g, node, false);
    const std::vector<const WidgetNode*>& children = line.children;
    const bool isRootX = isLiteralPosition(x);
    const bool scrolls = isTrue(property(node, word::kScrollBar));
    // A row of fields scrolls where its fields, shared, still do not fit.
    const std::string parts = rowRoles(children);
    const bool mayScroll = scrolls || parts.find('s') != std::string::npos;
    const std::string scroll = "ulvex_scroll_offset(" + std::to_string(identity(g, node)) + "ULL)";
    const std::pair<float, float> align = getAlignmentCoords(node->alignment);
    std::vector<SettingsField> fields = {
        {line.gapNumber != nullptr ? integerDigits(g, line.gapNumber) : "0", "0"},
        {"NAN", "NAN"}, {"NAN", "NAN"}, {"false", "false"}, {"false", "false"},
        {scrolls ? "true" : "false", "false"},
        {unitText(align.first), "-1.0f"},
        {unitText(align.second), "-1.0f"},
        {std::to_string(line.totalFlex), "0"},
        {parts.empty() ? "nullptr" : "\"" + parts + "\"", "nullptr"},
    };
    layoutSizeFields(g, node, true, isRootX, fields[1], fields[3]);
    layoutSizeFields(g, node, false, isRootX, fields[2], fields[4]);

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitChildWidths(g, children);
    emitChildHeights(g, children);
    out << "        static const UlvexRowStyle kRow = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        [[maybe_unused]] UlvexRow row = ulvex_row(kRow, " << x << ", " << y << ", forcedW, forcedH, "
        << (children.empty() ? std::string("nullptr, nullptr, 0") : "childWidths, childHeights, " +
                                                                        std::to_string(children.size()))
        << ", " << (mayScroll ? scroll : std::string("nullptr")) << ");\n";
    // The widths its gaps are written to take come off what it shares.
    const std::string gaps = emitGapsSum(g, children, word::kWidth, kGapReference, "gapsW", "");
    if (!children.empty()) {
        out << "        UlvexLine line = ulvex_row_line(kRow, row, childWidths, childHeights, " << gaps << ");\n";
    }
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) { emitRowChild(g, child, i); });
    if (mayScroll) out << "        ulvex_row_close(row, " << scroll << ");\n";
    out << kCloseBlock;
}

const KindDescription kRowKind = {
    word::kRow, nullptr,
    {{word::kWidth, SettingValue::WholeNumber}, {word::kHeight, SettingValue::WholeNumber},
     {word::kSpacing, SettingValue::WholeNumber}, {word::kScrollBar}},
    0, 0,
    [](const KindDescription&, const WidgetNode& w) { return metric::childrenInLine(w, calculateWidgetWidth); },
    metric::tallestChild, drawnRowWidth, drawnRowHeight, rowWidget,
};

}  // namespace widgets
