// What the program layout needs to know of web apps: whether there is one,
// the start page, their database and logic sections, and the web ending:
// render_frame with one block per page, the frame's end and the web main.
#include <algorithm>
#include <sstream>
#include <vector>

#include "cpp_text/cpp_literal.h"
#include "generator/database_writer.h"
#include "generator/generator.h"
#include "generator/web_app_writer.h"
#include "cpp_text/translation_text.h"
#include "pages/pages.h"
#include "parser/ast_web.h"
#include "parser/widget_words.h"

namespace {

// What a web program says when it is built and run as a console program.
const char* const kBrowserOnly = "🚨 பிழை: இந்த குறியீடு வலைத்தள (WebAssembly) தொகுப்புக்கு மட்டுமே அனுமதிக்கப்படும்!";

const WidgetNode* headerOf(const WebAppNode* app) {
    return as<WidgetNode>(app->header.get());
}

const Expression* property(const WidgetNode* widget, const std::string& name) {
    auto found = widget->properties.find(name);
    return found == widget->properties.end() ? nullptr : found->second.get();
}

// Window sizes are written as floats in the stream's default format.
std::string floatText(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

}  // namespace

bool isWebProgram(const Program& program) {
    return !topLevelWebApps(program).empty();
}

// The last header marked as the start page wins; without a mark, the first
// header that names its page; without either, "home".
std::string findStartPage(const Program& program) {
    std::string start;
    for (const StatementPtr& statement : program.statements) {
        auto* app = as<WebAppNode>(statement.get());
        const WidgetNode* header = app ? headerOf(app) : nullptr;
        if (header == nullptr) continue;
        auto* page = as<StringLiteral>(property(header, word::kPage));
        if (page == nullptr || page->value.empty()) continue;
        if (start.empty()) start = decodeTextLiteral(page->value);
        auto* mark = as<BooleanLiteral>(property(header, "ஆரம்ப_பக்கம்"));
        if (mark != nullptr && mark->value == "மெய்") start = decodeTextLiteral(page->value);
    }
    return start.empty() ? "home" : start;
}

WebAppWriter::WebAppWriter(Generator& generator) : generator(generator), out(generator.out) {}

// Inside init_globals: every database connection before any logic block.
void WebAppWriter::sections() {
    const Program& program = generator.program;
    for (const StatementPtr& statement : program.statements) {
        auto* app = as<WebAppNode>(statement.get());
        if (app == nullptr || !app->databaseManager) continue;
        if (auto* manager = as<DatabaseManagerNode>(app->databaseManager.get())) {
            DatabaseWriter(generator).connection(manager);
        }
    }
    for (const StatementPtr& statement : program.statements) {
        auto* app = as<WebAppNode>(statement.get());
        if (app == nullptr || !app->logic) continue;
        if (auto* definitions = as<LogicBlockNode>(app->logic.get())) logic(definitions);
    }
}

// A web app's definition section: its statements run once, in init_globals,
// before the first frame.
void WebAppWriter::logic(const LogicBlockNode* logic) {
    if (!logic->body) return;
    for (const StatementPtr& statement : logic->body->statements) {
        generator.visitStatement(statement.get());
    }
}

// The program's functions as the module holds them: after em++ has built it,
// the build reads this table out of the module's data (driver/page_depth.h)
// to learn which function of the module each program function became, and
// warns of one whose frames do not let it recurse as deep as the language
// allows. Taking a function's address costs nothing at run time.
void WebAppWriter::functionTable() {
    const std::vector<std::string>& emittedFunctions = generator.state.emittedFunctions;
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "extern \"C\" const struct {\n    char mark[16];\n    int count;\n"
        << "    struct { const void* function; int index; } entries[" << std::max<std::size_t>(emittedFunctions.size(), 1)
        << "];\n} ulvex_program_functions = {\"" << kFunctionTableMark << "\", " << emittedFunctions.size() << ", {";
    for (std::size_t i = 0; i < emittedFunctions.size(); ++i)
        out << (i ? ", " : "") << "{reinterpret_cast<const void*>(&" << emittedFunctions[i] << "), " << i << "}";
    if (emittedFunctions.empty()) out << "{nullptr, 0}";
    out << "}};\n#endif\n";
}

// render_frame with a block per web app (pages/pages.h), then the web main.
// The window follows the first web app; the frame's end and the browser's
// entry point live in the prelude, so the text here only calls them.
void WebAppWriter::ending() {
    const std::vector<const WebAppNode*> apps = topLevelWebApps(generator.program);
    pages::writeFrame(generator.context, apps);
    for (const WebAppNode* app : apps) addPageFacts(*app, generator.facts);

    const WebAppNode* first = apps.front();
    ScreenConfig screen;
    if (auto* header = as<HeaderNode>(first->header.get())) screen = header->screenConfig;
    const float width = screen.fitScreen ? 1280.0f : screen.width;
    const float height = screen.fitScreen ? 720.0f : screen.height;

    functionTable();
    out << "int main() {\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    // Read by nothing at run time: the module keeps the table only if
    // something uses it.
    out << "    const void* volatile _function_table = &ulvex_program_functions;\n";
    out << "    (void)_function_table;\n";
    // The page has no source file to show the line of an error from.
    out << "    g_program_text = " << cppStringLiteral(generator.source) << ";\n";
    out << "    ulvex_run_definitions(init_globals);\n";
    out << "    if (ulvex_run_web((int)" << floatText(width) << ", (int)" << floatText(height) << ", "
        << cppStringLiteral(first->name) << ") != 0) return -1;\n";
    out << "#else\n";
    out << "    init_globals();\n";
    out << "    std::cout << \"\\033[1;31m" << kBrowserOnly << "\\033[0m\" << std::endl;\n";
    out << "#endif\n";
    out << "    return 0;\n";
    out << "}\n";
}
