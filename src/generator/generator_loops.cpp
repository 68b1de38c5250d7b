// For loops. The loop variable is an ordinary value inside the body (so the
// body may read, pass or assign it like any other); a range counts with its
// own C++ integer, and a for-each walks a copy of the list's elements or of
// the map's keys, so a body that changes the collection cannot break the walk.
#include "generator/generator.h"

void Generator::visitForStatement(const ForStatement* statement) {
    auto* range = dynamic_cast<const CallExpression*>(statement->iterable.get());
    auto* callee = range ? dynamic_cast<const VariableAccess*>(range->callee.get()) : nullptr;
    if (callee && callee->name == "வரம்பு") {
        writeRangeLoop(statement, range);
    } else {
        writeEachLoop(statement);
    }
}

// Declares the loop variable for the body, or reuses the local of that name.
void Generator::writeLoopVariable(const std::string& variable, bool wasLocal, const std::string& value) {
    indent();
    out << (wasLocal ? "" : "std::any ") << cppNames.localName(variable) << " = " << value << ";\n";
    locals[variable] = true;
}

namespace {

// Keeps the loop variable a plain local for the loop's duration.
struct LoopScope {
    std::map<std::string, bool>& locals;
    std::map<std::string, bool>& assigned;
    std::string name;
    bool wasLocal;
    bool wasAssigned;
    LoopScope(std::map<std::string, bool>& l, std::map<std::string, bool>& a, const std::string& n)
        : locals(l), assigned(a), name(n), wasLocal(l.count(n) > 0), wasAssigned(a.count(n) > 0) {
        assigned.erase(name);
    }
    ~LoopScope() {
        if (!wasLocal) locals.erase(name);
        if (wasAssigned) assigned[name] = true;
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
};

}  // namespace

void Generator::writeRangeLoop(const ForStatement* statement, const CallExpression* range) {
    const std::size_t count = range->arguments.size();
    if (count != 1 && count != 2) throw_static_error("கெல-331", "'வரம்பு' 1 அல்லது 2 arguments-ஐ மட்டுமே ஏற்கும்.");
    auto bound = [&](const Expression* argument) {
        const Rendered value = render(argument);
        const bool direct =
            value.kind == CppKind::ANY || value.kind == CppKind::INTEGER || value.kind == CppKind::DECIMAL;
        return "fn_index(" + (direct ? value.text : "std::any(" + value.text + ")") + ")";
    };
    // The bounds belong to the code around the loop, not to its variable.
    const std::string start = count == 1 ? "0" : bound(range->arguments[0].get());
    const std::string end = bound(range->arguments[count - 1].get());
    const std::string counter = nextTemporary("i");
    const std::string& variable = statement->variable.value;
    LoopScope scope(locals, assignedLocals, variable);
    markStatementLine(statement);
    indent();
    out << "for (long long " << counter << " = " << start << "; " << counter << " < " << end << "; ++" << counter
        << ") {\n";
    ++indentLevel;
    writeLoopVariable(variable, scope.wasLocal, "std::any(" + counter + ")");
    if (statement->body) visitBlockStatement(statement->body.get());
    --indentLevel;
    indent();
    out << "}\n";
}

void Generator::writeEachLoop(const ForStatement* statement) {
    const std::string iterable = anyText(statement->iterable.get());
    const std::string items = nextTemporary("items");
    const std::string item = nextTemporary("item");
    const std::string& variable = statement->variable.value;
    LoopScope scope(locals, assignedLocals, variable);
    markStatementLine(statement);
    indent();
    out << "{\n";
    ++indentLevel;
    indent();
    out << "const std::vector<std::any> " << items << " = fn_iteration_items(" << iterable << ", " << fileLiteral()
        << ", " << currentStatementLine << ");\n";
    indent();
    out << "for (const std::any& " << item << " : " << items << ") {\n";
    ++indentLevel;
    writeLoopVariable(variable, scope.wasLocal, item);
    if (statement->body) visitBlockStatement(statement->body.get());
    --indentLevel;
    indent();
    out << "}\n";
    --indentLevel;
    indent();
    out << "}\n";
}
