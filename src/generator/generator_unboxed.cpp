// Locals held in their own C++ type (unboxed_locals.h decides which): their
// declarations, and values stored into them, taken out of their box where
// they arrive in one.
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/value_kinds.h"

// The C++ declaration of an unboxed local, or "" for one held in a std::any.
// A local the program sets but never reads is still declared; g++ must not
// warn about it.
std::string Generator::unboxedDeclaration(const std::string& name) {
    const CppKind kind = current.unboxed.kindOf(name);
    if (kind == CppKind::INTEGER) return "[[maybe_unused]] long long " + cppNames.localName(name) + " = 0;";
    if (kind == CppKind::DECIMAL) return "[[maybe_unused]] long double " + cppNames.localName(name) + " = 0;";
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
std::string Generator::unboxedAssignmentText(const std::string& name, const std::string& opWord,
                                             const Expression* value) {
    return unboxedStoreText(cppNames.localName(name), current.unboxed.kindOf(name), opWord, value);
}

// An assignment to `target`, a variable of `kind`. A compound word is the
// operation on the variable's value and the right side, checked as the
// operation is.
std::string Generator::unboxedStoreText(const std::string& target, CppKind kind, const std::string& opWord,
                                        const Expression* value) {
    if (opWord == "=") return "(" + target + " = " + unboxedValue(render(value), kind) + ")";
    const Rendered right = value != nullptr ? renderNumber(value) : Rendered{"1LL", CppKind::INTEGER};
    CppKind result = CppKind::ANY;
    const bool inHand = kind == CppKind::DECIMAL || right.kind == CppKind::NUMBER;
    const std::string text = operationText(compoundOperation(opWord), Rendered{target, kind}, right, result, inHand);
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
std::string Generator::unboxedGlobalName(const std::string& name) {
    if (!warningLog.readingGlobal) warningLog.globalsReached.insert(name);
    auto found = state.unboxedGlobals.find(name);
    if (found == state.unboxedGlobals.end()) {
        found = state.unboxedGlobals.emplace(name, "_gvalue" + std::to_string(state.unboxedGlobals.size() + 1)).first;
    }
    return found->second;
}

CppKind Generator::nameKind(const std::string& name) {
    return current.locals.count(name) ? current.unboxed.kindOf(name) : unboxedGlobalKind(name);
}
