// The container's children: each one placed inside the box by alignment and
// by the width it is drawn at, sized by itself and clipped to the box. The
// imposed size and the clip come back after each child and after the
// container.
#include <map>

#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/container.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

// The alignment words a child may name for its place in the box.
const std::map<std::string, std::pair<float, float>>& alignmentWords() {
    static const std::map<std::string, std::pair<float, float>> words = {
        {"மேல்_இடது", {-1, -1}}, {"மேல்_மையம்", {0, -1}}, {"மேல்_வலது", {1, -1}},
        {"மைய_இடது", {-1, 0}},  {"மையம்", {0, 0}},       {"மைய_வலது", {1, 0}},
        {"கீழ்_இடது", {-1, 1}},  {"கீழ்_மையம்", {0, 1}},  {"கீழ்_வலது", {1, 1}},
    };
    return words;
}

// The container's alignment, unless the child has one of its own.
std::pair<float, float> placeOf(const WidgetNode* node, const WidgetNode* child) {
    std::pair<float, float> place = getAlignmentCoords(node->alignment);
    if (child->alignment != சீரமைப்பு_வகை::TOP_LEFT) place = getAlignmentCoords(child->alignment);
    const Expression* named = property(child, word::kAlignment);
    std::string word;
    if (auto* member = as<GetExpression>(named)) word = member->member.value;
    if (auto* name = as<VariableAccess>(named)) word = name->name;
    auto found = alignmentWords().find(word);
    if (found != alignmentWords().end()) place = found->second;
    return place;
}

void emitChild(WidgetContext& g, const WidgetNode* node, const WidgetNode* child) {
    const std::pair<float, float> place = placeOf(node, child);
    std::ostream& out = g.out;
    out << "        {\n";
    out << "            float childX = ulvex_box_align(box.x, box.w, " << drawnWidth(g, child) << ", "
        << defaultFloat(place.first) << "), childY = ulvex_box_align(box.y, box.h, " << drawnHeight(g, child) << ", "
        << defaultFloat(place.second) << ");\n";
    emitChildWithSize(g, child, "childX", "childY", "-1.0f", "-1.0f", "            ");
    out << "        }\n";
}

}  // namespace

void emitBoxChildren(WidgetContext& g, const WidgetNode* node) {
    std::vector<const WidgetNode*> drawn;
    for (const WidgetNode* child : widgetChildren(node)) {
        if (!isBoxStyle(child)) drawn.push_back(child);
    }
    if (drawn.empty()) return;
    g.out << "        UlvexBoxClip clip(forcedW, forcedH, box.x, box.y, box.w, box.h);\n";
    emitChildrenGrouped(g, drawn, [&](const WidgetNode* child) { emitChild(g, node, child); });
}

}  // namespace widgets
