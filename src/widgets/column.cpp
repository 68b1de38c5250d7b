// The column: children one under another. The frame code measures the
// children's drawn sizes, sizes the column, shares the remaining height among
// flexible children, aligns them where they fit, scrolls as a viewport when
// it is told to or is the page's root, and hands its bottom edge back to its
// parent.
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

// A child that takes its own room: placed across (a column that places its
// children at its start places them at its edge) and passed by the column's
// line, and drawn only near the clip when all it does is draw.
void emitPlainChild(WidgetContext& g, const WidgetNode* child, std::size_t i, bool atStart) {
    const std::string index = std::to_string(i);
    g.out << (onlyDraws(child) ? "        if (line.shows(" + index + ")) {\n" : std::string("        {\n"));
    if (!atStart) g.out << "            float childX = line.childX(" << index << ");\n";
    emitWidget(g, child, atStart ? "col.x" : "childX", "currentY");
    g.out << "        }\n";
    g.out << "        line.pass(" << index << ");\n";
}

// A child that takes a share of the room left, a gap, or moves the cursor
// itself past the box it draws.
void emitOtherChild(WidgetContext& g, const WidgetNode* child, std::size_t i) {
    std::ostream& out = g.out;
    const std::string inner = "            ";
    if (child->kind == word::kSpacer) {
        out << "        currentY += unitFlexH + kCol.spacing;\n";
        return;
    }
    out << "        {\n";
    if (child->kind == word::kGap) {
        const std::string height =
            sizeText(g, property(child, word::kHeight), "(imposedH > 0.0f ? imposedH : col.h)");
        out << inner << "currentY += " << (height.empty() ? std::string("0") : height) << " + kCol.spacing;\n";
    } else if (child->kind == word::kExpanded || child->kind == word::kFlexible) {
        const std::string share =
            child->kind == word::kFlexible ? "unitFlexH * " + std::to_string(flexOf(child)) : std::string("unitFlexH");
        out << inner << "float childX = line.childX(" << i << ");\n";
        emitChildWithSize(g, child, "childX", "currentY", "-1.0f", share, inner);
        out << inner << "currentY += " << share << " + kCol.spacing;\n";
    } else {
        out << inner << "float writtenBackY = currentY;\n";
        if (child->kind == word::kTabBar) {
            // A tab bar spans the column, whatever its alignment.
            emitChildWithSize(g, child, "col.x", "writtenBackY", "col.w", "-1.0f", inner);
        } else {
            out << inner << "float childX = line.childX(" << i << ");\n";
            emitChildWithSize(g, child, "childX", "writtenBackY", "-1.0f", "-1.0f", inner);
        }
        out << inner << "if (childHeights[" << i << "] >= 0.0f) currentY = writtenBackY + kCol.spacing;\n";
    }
    out << "        }\n";
}

// The room of one share of flex: what the children that take no share and
// the gaps leave, with a gap after each.
void emitFlexUnit(WidgetContext& g, const std::vector<const WidgetNode*>& children, int totalFlex) {
    std::ostream& out = g.out;
    out << "        float fixedHeightSum = 0.0f;\n";
    std::vector<const WidgetNode*> gaps;
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        if (child->kind == word::kGap) {
            gaps.push_back(child);
        } else if (child->kind != word::kExpanded && child->kind != word::kSpacer && child->kind != word::kFlexible) {
            out << "        if (childHeights[" << i << "] >= 0.0f) fixedHeightSum += childHeights[" << i
                << "] + kCol.spacing;\n";
        }
    });
    // The gaps' heights the program writes, every frame.
    emitChildrenGrouped(g, gaps, [&](const WidgetNode* gap) {
        const std::string height = sizeText(g, property(gap, word::kHeight), "col.h");
        if (!height.empty()) out << "        fixedHeightSum += " << height << " + kCol.spacing;\n";
    });
    out << "        const float unitFlexH = ulvex_flex_unit(col.h, fixedHeightSum, " << totalFlex << ");\n";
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
    const std::string scroll = "scrollY_" + std::to_string(identity(g, node));
    const std::pair<float, float> align = getAlignmentCoords(node->alignment);
    std::vector<SettingsField> fields = {
        {line.gapNumber != nullptr ? integerDigits(g, line.gapNumber) : "0", "0"},
        {"NAN", "NAN"}, {"NAN", "NAN"}, {"false", "false"}, {"false", "false"},
        {told ? "'v'" : scrolls ? "'p'" : "0", "0"},
        {unitText(align.first), "-1.0f"},
        {unitText(align.second), "-1.0f"},
    };
    layoutSizeFields(g, node, true, isRootX, fields[1], fields[3]);
    layoutSizeFields(g, node, false, isRootX, fields[2], fields[4]);

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitChildWidths(g, children, widthsCondition(g, node, align.first, isRootX));
    emitChildHeights(g, children);
    if (scrolls) out << "        static float " << scroll << " = 0;\n";
    const std::string scrollArgument = scrolls ? "&" + scroll : std::string("nullptr");
    out << "        static const UlvexColumnStyle kCol = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        const UlvexColumn col = ulvex_column(kCol, " << x << ", " << y << ", forcedW, forcedH, "
        << (children.empty() ? std::string("nullptr, nullptr, 0") : "childWidths, childHeights, " +
                                                                        std::to_string(children.size()))
        << ", " << scrollArgument << ");\n";
    if (!children.empty() || scrolls) out << "        float currentY = col.first;\n";
    else if (isRootY) out << "        (void)col;\n";
    if (!children.empty()) {
        out << "        UlvexColumnLine line{col.x, col.w, kCol.alignX, currentY, kCol.spacing, childWidths, "
               "childHeights};\n";
    }
    if (line.totalFlex > 0) emitFlexUnit(g, children, line.totalFlex);
    // The children size themselves: one pair of names hides the column's
    // imposed size from all of them (a child that imposes one on its own
    // children gives it back); a gap's percentage reads it.
    const bool anyGap = std::any_of(children.begin(), children.end(),
                                    [](const WidgetNode* child) { return child->kind == word::kGap; });
    if (anyGap) out << "        const float imposedH = forcedH;\n";
    out << "        float forcedW = -1.0f, forcedH = -1.0f;\n";
    out << "        (void)forcedW; (void)forcedH;\n";

    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        if (child->kind == word::kAnimation) return;
        const bool plain = child->kind != word::kGap && child->kind != word::kSpacer &&
                           child->kind != word::kExpanded && child->kind != word::kFlexible &&
                           !movesParentCursor(child->kind);
        if (plain) emitPlainChild(g, child, i, align.first == -1.0f);
        else emitOtherChild(g, child, i);
    });

    if (scrolls) out << "        ulvex_column_close(kCol, col, &" << scroll << ", currentY);\n";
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
