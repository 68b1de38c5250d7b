// The generator as the widget and page code sees it (widgets/context.h),
// defined with the generator in generator_widget_context.cpp.
#ifndef KELA_GENERATOR_GENERATOR_CONTEXT_H
#define KELA_GENERATOR_GENERATOR_CONTEXT_H

#include <string>

#include "widgets/context.h"

class Generator;

// The generator as the widget and page code sees it (widgets/context.h): its
// output, expression translator, error reporter and look-ups, forwarded.
class GeneratorContext final : public WidgetContext {
public:
    explicit GeneratorContext(Generator& generator);
    std::string anyText(const Expression* expression) override;
    std::string stringText(const Expression* expression) override;
    std::string valueText(const Expression* expression, bool& isText) override;
    std::string conditionText(const Expression* expression) override;
    void writeStatement(const Statement* statement) override;
    std::string globalEntry(const std::string& name) override;
    int lineOf(const Expression* expression) const override;
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& extra) override;

private:
    Generator& generator;
};

#endif  // KELA_GENERATOR_GENERATOR_CONTEXT_H
