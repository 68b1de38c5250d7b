// The row: children side by side from left to right. Like the column, the
// frame code measures its children's drawn sizes, sizes the row, shares the
// remaining width among flexible children, places each child vertically by
// the row's alignment, and optionally scrolls sideways as a viewport. It
// hands nothing back to its parent.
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

bool takesFlex(const std::string& kind) {
    return kind == word::kExpanded || kind == word::kSpacer || kind == word::kFlexible;
}

// Each child's part for the prelude's row: 'f' a share, 'g' a gap, '.' its
// width; "" when every child takes its width.
std::string roles(const std::vector<const WidgetNode*>& children) {
    std::string text;
    bool any = false;
    for (const WidgetNode* child : children) {
        const char role = child->kind == word::kGap ? 'g' : takesFlex(child->kind) ? 'f' : '.';
        text += role;
        any = any || role != '.';
    }
    return any ? text : std::string();
}

void emitChild(WidgetContext& g, const WidgetNode* child, std::size_t i) {
    std::ostream& out = g.out;
    const std::string inner = "            ";
    if (child->kind == word::kSpacer) {
        out << "        currentX += row.share + kRow.spacing;\n";
        return;
    }
    if (child->kind == word::kGap) {
        const std::string width = sizeText(g, property(child, word::kWidth), kGapReference);
        out << "        currentX += " << (width.empty() ? std::string("0") : width) << " + kRow.spacing;\n";
        return;
    }
    out << "        {\n";
    // A child that moves the y text it is given moves only this local.
    out << inner << "float finalChildY = row.childY(childHeights[" << i << "]);\n";
    if (child->kind == word::kExpanded || child->kind == word::kFlexible) {
        const std::string share = child->kind == word::kFlexible ? "row.share * " + std::to_string(flexOf(child))
                                                                  : std::string("row.share");
        emitChildWithSize(g, child, "currentX", "finalChildY", share, "-1.0f", inner);
        out << inner << "currentX += " << share << " + kRow.spacing;\n";
    } else {
        const std::string room = "childWidths[" + std::to_string(i) + "]";
        emitChildWithSize(g, child, "currentX", "finalChildY", "-1.0f", "-1.0f", inner);
        // Always while it takes room, also for a width of 0.
        out << inner << "if (" << room << " >= 0.0f) currentX += " << room << " + kRow.spacing;\n";
    }
    out << "        }\n";
}

}  // namespace

void rowWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const LineMeasure line = measureLine(g, node, false);
    const std::vector<const WidgetNode*>& children = line.children;
    const bool isRootX = isLiteralPosition(x);
    const bool scrolls = isTrue(property(node, word::kScrollBar));
    const std::string scroll = "scrollX_" + std::to_string(identity(g, node));
    const std::pair<float, float> align = getAlignmentCoords(node->alignment);
    const std::string parts = roles(children);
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
    if (scrolls) out << "        static float " << scroll << " = 0;\n";
    out << "        static const UlvexRowStyle kRow = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        " << (parts.find('g') != std::string::npos ? "" : "const ") << "UlvexRow row = ulvex_row(kRow, " << x
        << ", " << y << ", forcedW, forcedH, "
        << (children.empty() ? std::string("nullptr, nullptr, 0") : "childWidths, childHeights, " +
                                                                        std::to_string(children.size()))
        << ", " << (scrolls ? "&" + scroll : std::string("nullptr")) << ");\n";
    // The gaps' widths the program writes, every frame.
    if (parts.find('g') != std::string::npos) {
        out << "        float gapsW = 0.0f;\n";
        emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t) {
            if (child->kind != word::kGap) return;
            const std::string width = sizeText(g, property(child, word::kWidth), kGapReference);
            if (!width.empty()) out << "        gapsW += " << width << ";\n";
        });
        out << "        ulvex_row_gaps(kRow, row, gapsW);\n";
    }
    if (!children.empty()) out << "        float currentX = row.first;\n";
    else out << "        (void)row;\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) { emitChild(g, child, i); });
    if (scrolls) out << "        ulvex_row_close(row, &" << scroll << ");\n";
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
