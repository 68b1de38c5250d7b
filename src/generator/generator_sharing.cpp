// Parameters received without a copy (shared_parameters.h decides which), as
// the translation writes them, and element reads taken where they stand.
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/parameter_writer.h"

const SharingFacts& Generator::sharing() {
    if (!analyses.sharing) analyses.sharing = sharedParameters(scopes(), tables.functionSignatures, writingStruct.written);
    return *analyses.sharing;
}

ParameterWriter::ParameterWriter(Generator& generator) : generator(generator) {}

std::string ParameterWriter::parameterType(const FunctionDefinitionStatement* function, std::size_t index) {
    if (function->params[index].isByRef) return "std::any&";
    return generator.sharing().isShared(function, index) ? "const std::any&" : "std::any";
}

// A shared argument that may live in a program-wide variable the call writes
// is passed as a copy: a variable of such a name or an element of one, a
// by-reference parameter (the caller's variable itself, whatever its name),
// or a value whose place the translation does not follow.
void ParameterWriter::copyArgumentsTheCallWrites(std::vector<Rendered>& arguments, const CallExpression* call,
                                                 const FunctionDefinitionStatement* function) {
    const SharingFacts& facts = generator.sharing();
    if (function == nullptr || !facts.globalsWritten.count(function)) return;
    for (std::size_t i = 0; i < arguments.size() && i < call->arguments.size(); ++i) {
        if (!facts.isShared(function, i) || arguments[i].kind != CppKind::ANY) continue;
        const Expression* root = call->arguments[i].get();
        while (auto* read = as<IndexExpression>(root)) root = read->object.get();
        auto* variable = as<VariableAccess>(root);
        if (variable != nullptr && !facts.mayWrite(function, variable->name) &&
            !generator.current.referenceParameters.count(variable->name)) {
            continue;
        }
        arguments[i].text = "std::any(" + arguments[i].text + ")";
    }
}

// An element read that only feeds an operation or a call is taken where it
// stands. The operands were left unsequenced only when no other operand can
// change the container before the operation reads it, and a parameter that
// receives it either copies it on entry or belongs to a function that writes
// nothing the element lives in.
void readElementsInPlace(std::vector<Rendered>& operands, const std::vector<const Expression*>& sources) {
    for (std::size_t i = 0; i < operands.size() && i < sources.size(); ++i) {
        operands[i].text = readInPlace(sources[i], operands[i].text);
    }
}

// An element read that an operation's operands hold until the operation: in
// place, when the element lives in a variable (not in a value made for the
// statement) and no operand after it can change the variable. The
// declaration of `name` holding it, or "" for a copy.
std::string Generator::heldElement(const Rendered& operand, const std::vector<const Expression*>& sources,
                                   std::size_t index, const std::string& name) {
    static const std::string copying = "fn_எடு(";
    const std::string& text = operand.text;
    if (text.compare(0, copying.size(), copying) != 0 || text.back() != ')') return "";
    const Expression* root = sources[index];
    while (auto* read = as<IndexExpression>(root)) {
        if (expressionEffects().hasEffects(read->index.get())) return "";
        root = read->object.get();
    }
    if (!as<VariableAccess>(root) || root == sources[index]) return "";
    for (std::size_t later = index + 1; later < sources.size(); ++later) {
        if (expressionEffects().hasEffects(sources[later])) return "";
    }
    // An element of a packed list is a number made for the read, which the
    // variable beside the reference keeps.
    const std::string keeper = name + "_held";
    return "_UlvexHeld " + keeper + "; const std::any& " + name + " = fn_element_ref(" +
           text.substr(copying.size(), text.size() - copying.size() - 1) + ", std::move(" + keeper + ")); ";
}
