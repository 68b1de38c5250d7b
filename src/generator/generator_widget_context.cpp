// The generator as the widget and page code sees it: each call forwarded.
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/variable_writer.h"
#include "pages/named_files.h"

// Gives widget and page code a narrow way into the generator: the base class receives the
// generator's own output, and the methods pass each request on to the generator or to a writer
// made for the call. The context keeps a reference, so the generator must outlive it.
GeneratorContext::GeneratorContext(Generator& generator) : WidgetContext(generator.out), generator(generator) {
    // Worked out once here, so a later change of the generator's file name would not reach it.
    programFolder = programFolderOf(generator.fileName);
}

std::string GeneratorContext::anyText(const Expression* expression) { return generator.anyText(expression); }

std::string GeneratorContext::stringText(const Expression* expression) { return generator.stringText(expression); }

// Renders the expression once and reports through isText which form came back: text keeps its own
// C++ form, and every other kind is boxed.
std::string GeneratorContext::valueText(const Expression* expression, bool& isText) {
    const Generator::Rendered value = generator.render(expression);
    isText = value.kind == Generator::CppKind::TEXT;
    return isText ? value.text : boxedText(value);
}

std::string GeneratorContext::conditionText(const Expression* expression) {
    return generator.conditionText(expression);
}

void GeneratorContext::writeStatement(const Statement* statement) { generator.visitStatement(statement); }

std::string GeneratorContext::globalEntry(const std::string& name) { return VariableWriter(generator).globalEntry(name); }

int GeneratorContext::lineOf(const Expression* expression) const { return generator.lineOf(expression); }

void GeneratorContext::பிழை(const std::string& code, int line, const std::string& extra) {
    generator.பிழை(code, line, extra);
}
