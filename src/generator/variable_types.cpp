// Static type inference (variable_types.h).
#include "generator/variable_types.h"

#include "cpp_text/translation_text.h"

namespace {

// One row of the tables below, which findType scans from the top by exact name.
struct NamedType {
    const char* name;
    VarType type;
};

// Built-in calls whose result kind is fixed, in the order they are tested.
const NamedType kCallTypesBeforeStructs[] = {
    {"உள்ளீடு", VarType::STRING},     {"நீளம்", VarType::INTEGER},   {"எடு", VarType::ANY},
    {"வர்க்கமூலம்", VarType::DECIMAL}, {"அடுக்கு", VarType::DECIMAL},
};
// Tested before the program's structure names, so a structure that shares one of these names is
// still typed as the built-in. The row with ANY matters too: it ends the search there instead of
// letting the name go on to the structure test.
const NamedType kCallTypesAfterAbs[] = {
    {"சைன்", VarType::DECIMAL},   {"காஸ்", VarType::DECIMAL},       {"டேன்", VarType::DECIMAL},
    {"மடக்கு", VarType::DECIMAL}, {"மேல்எண்", VarType::INTEGER},    {"கீழ்எண்", VarType::INTEGER},
    {"இப்போதுநேரம்", VarType::TIME}, {"வரம்பு", VarType::ANY},
};
// Tested after the structure names: a structure of the program with one of these names wins, and
// the call gives OBJECT.
const NamedType kCallTypesAfterStructs[] = {
    {"பிளவு", VarType::LIST},          {"பதில்", VarType::STRING},        {"பெரியஎ", VarType::STRING},
    {"சிறியஎ", VarType::STRING},       {"கோப்பு_படி", VarType::STRING},   {"கோப்பு_உள்ளதா", VarType::BOOLEAN},
    {"கோப்பு_அழி", VarType::BOOLEAN},
};

// Members that read as INTEGER when their object is a variable recorded as TIME.
const char* const kTimeFieldNames[] = {"ஆண்டு", "மாதம்", "நாள்", "மணி", "நிமிடம்", "வினாடி", "வாரநாள்"};

const char* const kBooleanWords[] = {"சமம்",     "சமமில்லை",  "பெரிது",  "சிறிது",
                                     "பெரிதுசமம்", "சிறிதுசமம்", "மற்றும்", "அல்லது"};

// Tells a match by the returned bool, not by the type, because ANY is itself an entry in some
// tables. Without a match `type` keeps the value the caller gave it.
template <std::size_t N>
bool findType(const NamedType (&table)[N], const std::string& name, VarType& type) {
    for (const NamedType& entry : table) {
        if (name == entry.name) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// Goes by the form of the callee: a plain name runs through the tables in a fixed order, a member
// call is judged by its member word, and a callee of another form gives ANY.
VarType callResultType(const CallExpression* call, const TypeScope& scope) {
    VarType type = VarType::ANY;
    if (auto* callee = as<VariableAccess>(call->callee.get())) {
        const std::string& name = callee->name;
        if (findType(kCallTypesBeforeStructs, name, type)) return type;
        // The result takes the type of the first argument: 2.5 gives DECIMAL, while an argument
        // written with a unary sign gives ANY, since inferType does not follow unary expressions.
        if (name == "தனிமதிப்பு") {
            return call->arguments.empty() ? VarType::ANY : inferType(call->arguments[0].get(), scope);
        }
        if (findType(kCallTypesAfterAbs, name, type)) return type;
        if (scope.structNames.count(name)) return VarType::OBJECT;
        if (findType(kCallTypesAfterStructs, name, type)) return type;
        return VarType::ANY;
    }
    if (auto* member = as<GetExpression>(call->callee.get())) {
        const std::string& word = member->member.value;
        auto* object = as<VariableAccess>(member->object.get());
        // The object is recognised by its spelling alone; other words on it go on to the test
        // below.
        if (object && object->name == "நேரம்") {
            if (word == "வினாடிகள்") return VarType::DECIMAL;
            if (word == "உருவாக்கு") return VarType::TIME;
        }
        // Here the member word decides by itself, whatever the object is.
        if (word == "தேதி" || word == "நேரம்" || word == "முழுவதும்") return VarType::STRING;
    }
    return VarType::ANY;
}

}  // namespace

VarType operationType(const std::string& word, VarType left, VarType right) {
    // Must come before the number tests: a STRING joined with a DECIMAL is a STRING, and the next
    // test would call it DECIMAL.
    if ((word == "கூட்டு" || word == "இணை") && (left == VarType::STRING || right == VarType::STRING)) {
        return VarType::STRING;
    }
    if (left == VarType::DECIMAL || right == VarType::DECIMAL) return VarType::DECIMAL;
    // Both sides must be known: INTEGER added to ANY stays ANY, because the unknown side may turn
    // out to be a decimal or a text.
    if (left == VarType::INTEGER && right == VarType::INTEGER) return VarType::INTEGER;
    if (isOneOf(kBooleanWords, word)) return VarType::BOOLEAN;
    return VarType::ANY;
}

bool isSelfWord(const std::string& name) { return name == "தான்" || name == "self"; }

// Parameters, loop variables and nested functions hold anything; a local made
// by assignment is typed by its assignments, as it would be were it
// program-wide.
VarType TypeFacts::typeOf(const std::string& name, const std::map<std::string, bool>& locals,
                          const std::map<std::string, bool>& assignedLocals) const {
    // The local hides a program variable of the same name: with x recorded as INTEGER, a parameter
    // x still reads as ANY.
    if (locals.count(name) && !assignedLocals.count(name)) return VarType::ANY;
    auto found = recorded.find(name);
    return found != recorded.end() ? found->second : VarType::ANY;
}

// Works from the leaves up and changes none of the recorded types, so the answer depends on which
// assignments were recorded before the call. ANY means nothing is known.
VarType inferType(const Expression* e, const TypeScope& scope) {
    if (e == nullptr) return VarType::ANY;
    switch (e->nodeKind) {
        case ExpressionKind::Number: return VarType::INTEGER;
        case ExpressionKind::Double: return VarType::DECIMAL;
        case ExpressionKind::String: return VarType::STRING;
        case ExpressionKind::Boolean: return VarType::BOOLEAN;
        case ExpressionKind::List: return VarType::LIST;
        case ExpressionKind::Map: return VarType::MAP;
        case ExpressionKind::Lambda: return VarType::OBJECT;
        case ExpressionKind::Call: return callResultType(cast<CallExpression>(e), scope);
        case ExpressionKind::Variable: {
            const std::string& name = cast<VariableAccess>(e)->name;
            if (isSelfWord(name)) {
                // refuseSelf does not return, so the OBJECT below is reached only inside a
                // structure.
                if (!scope.inStruct) scope.refuseSelf(e);
                return VarType::OBJECT;
            }
            return scope.facts.typeOf(name, scope.locals, scope.assignedLocals);
        }
        case ExpressionKind::Get: {
            auto* get = cast<GetExpression>(e);
            VarType base = VarType::ANY;
            // Only a plain variable as the object has its type looked up; a member of a call's
            // result or of another member keeps base at ANY and so gives ANY.
            if (auto* object = as<VariableAccess>(get->object.get())) base = scope.facts.typeOf(object->name, scope.locals, scope.assignedLocals);
            if (base == VarType::TIME && isOneOf(kTimeFieldNames, get->member.value)) return VarType::INTEGER;
            return VarType::ANY;
        }
        case ExpressionKind::Binary: {
            auto* binary = cast<BinaryExpression>(e);
            return operationType(binary->op.value, inferType(binary->left.get(), scope),
                                 inferType(binary->right.get(), scope));
        }
        case ExpressionKind::Ternary: return inferType(cast<TernaryExpression>(e)->thenExpr.get(), scope);
        // Forms the inference does not look into: 1 + 2 is INTEGER, but the same sum inside a
        // Grouping node is ANY.
        case ExpressionKind::Char: case ExpressionKind::Percentage: case ExpressionKind::Color:
        case ExpressionKind::Grouping: case ExpressionKind::Unary: case ExpressionKind::Logical:
        case ExpressionKind::Assignment: case ExpressionKind::SetMember: case ExpressionKind::Index:
        case ExpressionKind::Widget: case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate:
        case ExpressionKind::RTDBDelete:
            return VarType::ANY;
    }
    return VarType::ANY;
}
