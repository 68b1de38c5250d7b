// Program variables reached through global_vars or held in their own C++
// type (global_kinds.h decides which), and locals held in their own C++ type
// (unboxed_locals.h decides which): their declarations, and values stored
// into them, taken out of their box where they arrive in one.
#include "cpp_text/cpp_literal.h"
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/value_kinds.h"
#include "generator/variable_writer.h"

VariableWriter::VariableWriter(Generator& generator) : generator(generator) {}

// A program variable is an entry of global_vars, made on first use. Looking
// it up by name costs a string and a search on every use, so a console
// program keeps the entry's address in a pointer of its own once it is made:
// a std::map's entries stay in place, and no program variable is ever erased.
// Each variable has an accessor function of its own, declared with the
// pointer, so every use is a plain call.
std::string VariableWriter::globalEntry(const std::string& name) {
    if (!generator.warningLog.readingGlobal) generator.warningLog.globalsReached.insert(name);
    if (!generator.state.globalsInSlots) return "global_vars[" + cppStringLiteral(name) + "]";
    auto& globalSlots = generator.state.globalSlots;
    auto found = globalSlots.find(name);
    if (found == globalSlots.end()) {
        found = globalSlots.emplace(name, "_g" + std::to_string(globalSlots.size() + 1)).first;
    }
    return found->second + "()";
}

std::string VariableWriter::globalSlotDeclarations() const {
    std::string text;
    for (const auto& [name, accessor] : generator.state.globalSlots) {
        const std::string slot = accessor + "_slot";
        text += "static std::any* " + slot + " = nullptr;\n";
        text += "[[maybe_unused]] ULVEX_INLINE static std::any& " + accessor + "() {\n    return " + slot + " ? *" + slot +
                " : fn_global_slot(" + slot + ", " + cppStringLiteral(name) + ");\n}\n";
    }
    // One variable for every piece a large program's main is compiled in
    // (unit_parts.h): each piece has its own copy of these lines.
    for (const auto& [name, identifier] : generator.state.unboxedGlobals) {
        const bool whole = generator.analyses.globalKinds->kindOf(name) == CppKind::INTEGER;
        text += std::string("[[maybe_unused]] inline ") + (whole ? "long long " : "long double ") + identifier + " = 0;\n";
    }
    return text;
}

// The C++ declaration of an unboxed local, or "" for one held in a std::any.
// A local the program sets but never reads is still declared; g++ must not
// warn about it.
std::string VariableWriter::unboxedDeclaration(const std::string& name) {
    const CppKind kind = generator.current.unboxed.kindOf(name);
    if (kind == CppKind::INTEGER) return "[[maybe_unused]] long long " + generator.cppNames.localName(name) + " = 0;";
    if (kind == CppKind::DECIMAL) return "[[maybe_unused]] long double " + generator.cppNames.localName(name) + " = 0;";
    return "";
}

// A value for an unboxed local of `kind`: as it is when it has that kind
// already, else taken out of its box (the analysis proved what it holds).
std::string unboxedValue(const Rendered& value, CppKind kind) {
    if (value.kind == kind) return value.text;
    if (value.kind == CppKind::NUMBER && kind == CppKind::DECIMAL) return "fn_unbox_decimal(" + value.text + ")";
    return std::string(kind == CppKind::INTEGER ? "fn_unbox_whole(" : "fn_unbox_decimal(") + boxedText(value) + ")";
}

// An assignment to an unboxed local.
std::string VariableWriter::unboxedAssignmentText(const std::string& name, const std::string& opWord,
                                                  const Expression* value) {
    return unboxedStoreText(generator.cppNames.localName(name), generator.current.unboxed.kindOf(name), opWord, value);
}

// An assignment to `target`, a variable of `kind`. A compound word is the
// operation on the variable's value and the right side, checked as the
// operation is.
std::string VariableWriter::unboxedStoreText(const std::string& target, CppKind kind, const std::string& opWord,
                                             const Expression* value) {
    if (opWord == "=") return "(" + target + " = " + unboxedValue(generator.render(value), kind) + ")";
    const Rendered right = value != nullptr ? generator.renderNumber(value) : Rendered{"1LL", CppKind::INTEGER};
    CppKind result = CppKind::ANY;
    const bool inHand = kind == CppKind::DECIMAL || right.kind == CppKind::NUMBER;
    const std::string text =
        generator.operationText(compoundOperation(opWord), Rendered{target, kind}, right, result, inHand);
    return "(" + target + " = " + unboxedValue(Rendered{text, result}, kind) + ")";
}

// Console programs only: a web app's widgets and pages read program
// variables by name.
const GlobalKinds& Generator::globalKinds() {
    if (!analyses.globalKinds) {
        std::map<std::string, bool> structNames;
        for (const auto& entry : tables.structs) structNames[entry.first] = true;
        for (const auto& entry : tables.abstractStructs) structNames[entry.first] = true;
        analyses.globalKinds = state.globalsInSlots
                                   ? ::globalKinds(program, scopes(), GlobalScope{tables.functionSignatures, structNames})
                                   : GlobalKinds();
    }
    return *analyses.globalKinds;
}

CppKind Generator::unboxedGlobalKind(const std::string& name) {
    if (current.locals.count(name) || !state.globalsInSlots) return CppKind::ANY;
    return globalKinds().kindOf(name);
}

// The variable is declared with the tables of program variables
// (globalSlotDeclarations), once it is known to be used.
std::string VariableWriter::unboxedGlobalName(const std::string& name) {
    if (!generator.warningLog.readingGlobal) generator.warningLog.globalsReached.insert(name);
    auto& unboxedGlobals = generator.state.unboxedGlobals;
    auto found = unboxedGlobals.find(name);
    if (found == unboxedGlobals.end()) {
        found = unboxedGlobals.emplace(name, "_gvalue" + std::to_string(unboxedGlobals.size() + 1)).first;
    }
    return found->second;
}

CppKind Generator::nameKind(const std::string& name) {
    return current.locals.count(name) ? current.unboxed.kindOf(name) : unboxedGlobalKind(name);
}
