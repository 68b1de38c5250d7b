// The drop-down: a box showing the chosen item that opens, on a click, a menu
// of fixed text items. The menu is drawn in the overlay pass, above every
// widget of the page; whether it is open and which item is chosen live in a
// static of the frame that the box and the menu share. The items are settled
// while generating; the pointer and the drawing are the prelude's.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_pickers.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// The text literals of the items list, as C++ literals in a brace.
std::string itemsText(const WidgetNode* node) {
    std::string text = "{";
    if (auto* list = as<ListLiteral>(property(node, word::kItems))) {
        for (const ExpressionPtr& element : list->elements) {
            auto* item = as<StringLiteral>(element.get());
            if (item == nullptr) continue;
            text += (text.size() > 1 ? ", " : "") + textLiteral(item->value);
        }
    }
    return text + "}";
}

}  // namespace

void dropdownWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string state = "dropdown_" + std::to_string(identity(g, node));
    // Each field beside the runtime's default of it, in the struct's order:
    // no items, and enabled.
    const std::vector<SettingsField> fields = {
        {itemsText(node), "{}"},
        {node->properties.count(word::kDisabled) ? "true" : "false", UlvexDropdownStyle{}.disabled ? "true" : "false"},
    };
    const std::string box = writtenBox(g, node, kDropdownKind);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexDropdownStyle kDropdown = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        static UlvexDropdownState " << state << ";\n";
    out << "        const UlvexDropdown d = ulvex_dropdown(kDropdown, " << state << ", " << x << ", " << y << ", " << box
        << ", forcedW, forcedH);\n";
    // The menu is drawn over the page, and its choice runs the handler there.
    const std::string menu = "ulvex_dropdown_menu(kDropdown, " + state + ", d)";
    out << "        if (" << state << ".open) g_overlays.push_back([=]() mutable { if (" << menu << ") {\n";
    if (const Expression* handler = property(node, word::kOnChange)) {
        emitHandler(g, node, handler, "கீழ்வரி மாற்றச் செயல் பிழை", "            ");
    }
    out << "        } });\n";
    out << kCloseBlock;
}

// Its box is the prelude's until the program sizes it; its estimate takes a
// plain width alone, and never the program's height.
const KindDescription kDropdownKind = {
    word::kDropdown, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kItems}, {word::kDisabled}, {word::kOnChange}},
    200, 40,
    [](const KindDescription& kind, const WidgetNode& w) {
        return metric::lookupSize(w, {word::kWidth}).value_or(kind.boxWidth);
    },
    metric::fixedHeight, nullptr, nullptr, dropdownWidget,
};

}  // namespace widgets
