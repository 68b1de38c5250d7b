// The column: children one under another. Its code measures the children's
// drawn sizes and hands its bottom edge back to its parent; the prelude sizes
// it, scrolls it as a viewport when it is told to or is the page's root, and
// its line gives each child its spot: aligned where it fits, a share of the
// height left for a flexible child.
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

// When the column needs its children's widths, measured every frame: a
// column that places them at its start reads them only for its own width,
// which a width of its own, the window's (at the root) or an imposed one
// settles without them.
std::string widthsCondition(WidgetContext& g, const WidgetNode* node, float alignX, bool isRoot) {
    if (alignX != -1.0f) return "";
    float width = 0;
    bool present = false;
    if (explicitSize(g, node, word::kStyleWidth, word::kWidth, width, present)) return "false";
    return isRoot && !present ? "false" : "forcedW <= 0.0f";
}

// A child in the column's line: a gap or a spacer moves the cursor, a child
// that takes a share has its height imposed, one that moves the cursor
// itself is followed, and any other is passed over where it cannot be seen
// when all it does is draw.
void emitColumnChild(WidgetContext& g, const WidgetNode* child, std::size_t i, const std::string& runWidth) {
    const std::string index = std::to_string(i);
    if (child->kind == word::kSpacer || child->kind == word::kGap) {
        const std::string height = child->kind == word::kSpacer
                                       ? "line.share"
                                       : sizeText(g, property(child, word::kHeight), "(col.imposedH > 0.0f ? col.imposedH : col.h)");
        g.out << "        line.skip(" << (height.empty() ? "0" : height) << ");\n";
    } else if (child->kind == word::kExpanded || child->kind == word::kFlexible) {
        emitSpotChild(g, child, "line.flex(" + index + ", " + std::to_string(flexOf(child)) + ")", true, false);
    } else if (!movesParentCursor(child->kind)) {
        const std::string width = runWidth.empty() ? "" : ", " + runWidth;
        emitSpotChild(g, child, (onlyDraws(child) ? "line.seen(" : "line.take(") + index + width + ")", false, false);
    } else {
        // A tab bar spans the column, whatever its alignment.
        emitSpotChild(g, child, (child->kind == word::kTabBar ? "line.spans(" : "line.moves(") + index + ")", true, true);
    }
}

// A centred column's runs of rows or of check boxes, each centred as a block
// by its widest (never wider than the column), so that their left edges
// line up: `runWidths[]`, and for each child the text of its run's width,
// "" for a child in none.
std::vector<std::string> emitRunWidths(WidgetContext& g, const std::vector<const WidgetNode*>& children) {
    const std::vector<std::pair<std::size_t, std::size_t>> runs = alignedRuns(children);
    std::vector<std::string> widths(children.size());
    std::string table;
    std::size_t count = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (runs[i].second - runs[i].first < 2) continue;
        if (runs[i].first == i) {
            table += std::string(count > 0 ? ", " : "") + "{" + std::to_string(i) + ", " +
                     std::to_string(runs[i].second - i) + "}";
            ++count;
        }
        widths[i] = "runWidths[" + std::to_string(count - 1) + "]";
    }
    if (count == 0) return widths;
    g.out << "        static const std::size_t kRuns[][2] = {" << table << "};\n"
          << "        float runWidths[" << count << "];\n"
          << "        for (std::size_t r = 0; r < " << count << "; ++r) {\n"
          << "            runWidths[r] = std::min(ulvex_tallest(childWidths + kRuns[r][0], kRuns[r][1]), col.w);\n"
          << "        }\n";
    return widths;
}

}  // namespace

void layoutSizeFields(WidgetContext& g, const WidgetNode* node, bool width, bool isRoot, SettingsField& own,
                      SettingsField& window) {
    float size = 0;
    bool present = false;
    if (explicitSize(g, node, width ? word::kStyleWidth : word::kStyleHeight, width ? word::kWidth : word::kHeight,
                     size, present)) {
        own.text = to_fstr(size);
    }
    window.text = !present && isRoot ? "true" : "false";
}

void columnWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const LineMeasure line = measureLine(g, node, true);
    const std::vector<const WidgetNode*>& children = line.children;
    const bool isRootX = isLiteralPosition(x);
    const bool isRootY = isLiteralPosition(y);
    // The column at the page's corner is the page: what does not fit in the
    // window scrolls, as a column that scrolls does.
    const bool told = isTrue(property(node, word::kScrollBar));
    const bool scrolls = told || (isRootX && isRootY);
    const std::string scroll = "ulvex_scroll_offset(" + std::to_string(identity(g, node)) + "ULL)";
    const std::pair<float, float> align = getAlignmentCoords(node->alignment);
    const std::string parts = layoutRoles(children);
    std::vector<SettingsField> fields = {
        {line.gapNumber != nullptr ? integerDigits(g, line.gapNumber) : "0", "0"},
        {"NAN", "NAN"}, {"NAN", "NAN"}, {"false", "false"}, {"false", "false"},
        {told ? "'v'" : scrolls ? "'p'" : "0", "0"},
        {unitText(align.first), "-1.0f"},
        {unitText(align.second), "-1.0f"},
        {std::to_string(line.totalFlex), "0"},
        {parts.empty() ? "nullptr" : "\"" + parts + "\"", "nullptr"},
    };
    layoutSizeFields(g, node, true, isRootX, fields[1], fields[3]);
    layoutSizeFields(g, node, false, isRootX, fields[2], fields[4]);

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitChildWidths(g, children, widthsCondition(g, node, align.first, isRootX));
    emitChildHeights(g, children);
    out << "        static const UlvexColumnStyle kCol = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        [[maybe_unused]] const UlvexColumn col = ulvex_column(kCol, " << x << ", " << y << ", forcedW, forcedH, "
        << (children.empty() ? std::string("nullptr, nullptr, 0") : "childWidths, childHeights, " +
                                                                        std::to_string(children.size()))
        << ", " << (scrolls ? scroll : std::string("nullptr")) << ");\n";
    if (!children.empty()) {
        // Its gaps' heights, each with its spacing, are taken before it
        // shares what is left.
        const std::string gaps =
            line.totalFlex > 0 ? emitGapsSum(g, children, word::kHeight, "col.h", "gapsH", " + kCol.spacing") : "0";
        out << "        UlvexLine line = ulvex_column_line(kCol, col, childWidths, childHeights, " << children.size()
            << ", " << gaps << ");\n";
    }
    // The children size themselves: one pair of names hides the column's
    // imposed size from all of them (a child that imposes one on its own
    // children gives it back); a gap's percentage reads it from the column.
    const std::vector<std::string> runWidths =
        align.first == 0.0f ? emitRunWidths(g, children) : std::vector<std::string>(children.size());
    out << "        [[maybe_unused]] float forcedW = -1.0f, forcedH = -1.0f;\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        if (child->kind != word::kAnimation) emitColumnChild(g, child, i, runWidths[i]);
    });
    if (scrolls) {
        out << "        ulvex_column_close(kCol, col, " << scroll << ", "
            << (children.empty() ? "col.first" : "line.cursor") << ");\n";
    }
    if (!isRootY) out << "        " << y << " = col.y + col.viewH;\n";
    out << kCloseBlock;
}

const KindDescription kColumnKind = {
    word::kColumn, nullptr,
    {{word::kWidth, SettingValue::WholeNumber}, {word::kHeight, SettingValue::WholeNumber},
     {word::kSpacing, SettingValue::WholeNumber}, {word::kScrollBar}},
    0, 0, metric::widestChild,
    [](const KindDescription&, const WidgetNode& w) { return metric::childrenInLine(w, calculateWidgetHeight); },
    drawnColumnWidth, drawnColumnHeight, columnWidget, KindPlacement::MovesParentCursor,
};

}  // namespace widgets
