// A page: its children drawn over one another from the window's corner while
// its page is current.
#include "cpp_text/cpp_literal.h"
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/kind.h"

namespace widgets {

namespace {

void pageWidget(WidgetContext& g, const WidgetNode* node, const std::string&, const std::string&) {
    std::string page = "home";
    if (auto* name = as<StringLiteral>(property(node, word::kPage))) page = decodeTextLiteral(name->value);
    std::ostream& out = g.out;
    out << "    if (g_currentPage == " << cppStringLiteral(page) << ") {\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, 0, 0, winWidth, winHeight);\n";
    out << "        nvgFillColor(vg, nvgRGBA(245, 245, 245, 255));\n";
    out << "        nvgFill(vg);\n";
    emitChildrenGrouped(g, widgetChildren(node),
                        [&](const WidgetNode* widget) { emitWidget(g, widget, "0", "0"); });
    out << "    }\n";
}

}  // namespace

// It fills the window: nothing measures it.
const KindDescription kPageKind = {
    word::kPage, nullptr, {{word::kPage}}, 0, 0, nullptr, nullptr, nullptr, nullptr, pageWidget,
};

}  // namespace widgets
