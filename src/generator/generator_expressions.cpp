// Expressions: literals, variables, assignments, the conditional, indexing,
// list and map literals and lambdas. Operators are in generator_operators.cpp,
// members in generator_structs.cpp, calls in generator_calls.cpp.
//
// Every translator writes its text to `out` and leaves the C++ type of that
// text in `lastKind`; `render` captures both, so an operation can look at its
// operands before it chooses its own form.
#include <locale>
#include <utility>

#include "cpp_text/cpp_literal.h"
#include "generator/decimal_tree_writer.h"
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/store_writer.h"
#include "generator/struct_writer.h"
#include "generator/variable_writer.h"
#include "generator/web_app_writer.h"
#include "cpp_text/translation_text.h"
#include "pages/pages.h"

Generator::Rendered Generator::render(const Expression* expression) {
    Diverted diverted(out);
    // The kind of what the caller writes is the caller's to set.
    const CppKind callersKind = state.lastKind;
    visitExpression(expression);
    Rendered rendered{out.str(), state.lastKind};
    state.lastKind = callersKind;
    return rendered;
}

// The literal of a text written as one C++ string literal, `std::string(u8"...")`.
bool textLiteralOf(const std::string& text, std::string& literal) {
    const std::string head = "std::string(u8\"", tail = "\")";
    if (text.size() < head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
        text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    // Inside, every quote is escaped; "a" "b" is two literals.
    for (std::size_t i = head.size(); i < text.size() - tail.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return false;
    }
    literal = text.substr(12, text.size() - 13);
    return true;
}

// A value of a known kind goes through the prelude's boxing function for
// that kind, a plain call where std::any's constructor would be a template
// chosen and expanded anew at every use.
std::string boxedText(const Rendered& value) {
    switch (value.kind) {
    case CppKind::ANY:
        return value.text;
    case CppKind::INTEGER:
        return "fn_box_whole(" + value.text + ")";
    case CppKind::DECIMAL:
        return "fn_box_decimal(" + value.text + ")";
    case CppKind::BOOLEAN:
        return "fn_box_truth(" + value.text + ")";
    case CppKind::NUMBER:
        return "fn_box_number(" + value.text + ")";
    case CppKind::TEXT: {
        std::string literal;
        if (textLiteralOf(value.text, literal)) return "fn_box_literal(" + literal + ")";
        return "fn_box_text(" + value.text + ")";
    }
    default:
        return "std::any(" + value.text + ")";
    }
}

std::string Generator::anyText(const Expression* expression) {
    return boxedText(render(expression));
}

// A truth value: comparisons and and/or are C++ bools already; any other
// value is tested for truth, whatever it holds.
std::string Generator::conditionText(const Expression* expression) {
    const Rendered value = render(expression);
    return value.kind == CppKind::BOOLEAN ? value.text : "fn_is_true(" + boxedText(value) + ")";
}

// A text known as one (a literal, a joined text) is not boxed only to be
// unboxed again.
std::string Generator::stringText(const Expression* expression) {
    const Rendered value = render(expression);
    return value.kind == CppKind::TEXT ? value.text : "fn_any_to_string(" + boxedText(value) + ")";
}

VarType Generator::inferExpressionType(const Expression* expression) {
    const TypeScope scope{types, current.locals, current.assignedLocals, writingStruct.written, !writingStruct.name.empty(),
                          [this](const Expression* self) { பிழை("கெல-325", lineOf(self), ""); }};
    return inferType(expression, scope);
}

int Generator::lineOf(const Expression* expression) const {
    return expression != nullptr && expression->line > 0 ? expression->line : state.currentStatementLine;
}

std::string Generator::variableText(const std::string& name, int line) {
    if (isSelfWord(name) && writingStruct.name.empty()) பிழை("கெல-325", line, "");
    if (current.locals.count(name)) return cppNames.localName(name);
    VariableWriter variables(*this);
    return unboxedGlobalKind(name) != CppKind::ANY ? variables.unboxedGlobalName(name) : variables.globalEntry(name);
}

bool literalRendered(const Expression* e, Generator::Rendered& literal) {
    switch (e->nodeKind) {
        case ExpressionKind::Number: {
            std::string digits;
            if (!integerLiteralDigits(cast<NumberLiteral>(e)->value, digits)) return false;
            literal = {digits + "LL", CppKind::INTEGER};
            return true;
        }
        case ExpressionKind::Double: {
            const std::string digits = decimalLiteralDigits(cast<DoubleLiteral>(e)->value);
            if (!decimalInRange(digits)) return false;
            literal = {digits + "L", CppKind::DECIMAL};
            return true;
        }
        case ExpressionKind::String:
            literal = {cppTextExpression(decodeTextLiteral(cast<StringLiteral>(e)->value)), CppKind::TEXT};
            return true;
        case ExpressionKind::Char:
            literal = {"_UlvexChar{" + cppTextExpression(decodeTextLiteral(cast<CharLiteral>(e)->value)) + "}",
                       CppKind::CHARACTER};
            return true;
        case ExpressionKind::Boolean:
            literal = {cast<BooleanLiteral>(e)->value == "மெய்" ? "true" : "false", CppKind::BOOLEAN};
            return true;
        // Any text that starts with "#" is a colour literal to the parser; as a value
        // it is that text. Where a colour is meant (backgrounds, widget colours) the
        // reader parses the literal itself.
        case ExpressionKind::Color: {
            auto* c = cast<ColorExpression>(e);
            literal = {cppTextExpression(decodeTextLiteral(c->isHex ? c->hexValue : c->colorName)), CppKind::TEXT};
            return true;
        }
        case ExpressionKind::Percentage: case ExpressionKind::Variable: case ExpressionKind::List:
        case ExpressionKind::Map: case ExpressionKind::Grouping: case ExpressionKind::Unary:
        case ExpressionKind::Binary: case ExpressionKind::Logical: case ExpressionKind::Ternary:
        case ExpressionKind::Assignment: case ExpressionKind::SetMember: case ExpressionKind::Get:
        case ExpressionKind::Index: case ExpressionKind::Call: case ExpressionKind::Lambda:
        case ExpressionKind::Widget: case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate:
        case ExpressionKind::RTDBDelete:
            return false;
    }
    return false;
}

// A number too large for its kind is refused before anything is written.
void Generator::writeLiteral(const Expression* e) {
    Rendered literal;
    if (!literalRendered(e, literal)) பிழை("கெல-305", lineOf(e), "");
    out << literal.text;
    state.lastKind = literal.kind;
}

// A translator that does not set the kind of what it wrote leaves ANY: the
// text is then only ever used as a std::any.
void Generator::visitExpression(const Expression* e) {
    state.lastKind = CppKind::ANY;
    if (e == nullptr) throw_static_error("கெல-399", "Unknown expression type in generator");
    switch (e->nodeKind) {
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Color:
            return writeLiteral(e);
        case ExpressionKind::Assignment: return visitAssignmentExpression(cast<AssignmentExpression>(e));
        case ExpressionKind::SetMember: return StructWriter(*this).visitSetMemberExpression(cast<SetMemberExpression>(e));
        case ExpressionKind::Variable: return visitVariableAccess(cast<VariableAccess>(e));
        case ExpressionKind::Ternary: return visitTernaryExpression(cast<TernaryExpression>(e));
        case ExpressionKind::Get: return StructWriter(*this).visitGetExpression(cast<GetExpression>(e));
        case ExpressionKind::List: return visitListLiteral(cast<ListLiteral>(e));
        case ExpressionKind::Map: return visitMapLiteral(cast<MapLiteral>(e));
        case ExpressionKind::Index: return visitIndexExpression(cast<IndexExpression>(e));
        case ExpressionKind::Lambda: return visitLambdaExpression(cast<LambdaExpression>(e));
        case ExpressionKind::Call: return visitCallExpression(cast<CallExpression>(e));
        case ExpressionKind::Binary: return visitBinaryExpression(cast<BinaryExpression>(e));
        case ExpressionKind::Logical: return visitLogicalExpression(cast<LogicalExpression>(e));
        case ExpressionKind::Unary: return visitUnaryExpression(cast<UnaryExpression>(e));
        case ExpressionKind::Grouping: return visitGroupingExpression(cast<GroupingExpression>(e));
        case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate:
        case ExpressionKind::RTDBDelete:
            if (!visitWebNodeExpression(e)) break;
            state.lastKind = CppKind::ANY;
            return;
        case ExpressionKind::Widget:
            if (WidgetNode* widget = widgetOf(e)) return visitWidgetValue(widget);
            break;
        case ExpressionKind::Percentage: return refusePercentage(cast<PercentageLiteral>(e));
    }
    throw_static_error("கெல-399", "Unknown expression type in generator");
}

// "50%" is read only as a widget's size, which a page's layout takes in
// before any code runs; in code it would be a number of another kind.
void Generator::refusePercentage(const PercentageLiteral* percentage) {
    const std::string& text = percentage->value;
    const std::string number = text.substr(0, text.size() - 1);
    பிழை("கெல-303", lineOf(percentage), "'" + text + "' ஒரு விட்ஜெட்டின் அளவு மட்டுமே",
        "'%' விட்ஜெட்டின் அகலம், உயரம் போன்ற அளவுகளில் மட்டும் தான் வரும் மச்சி (எ.கா: அகலம்: " + text +
            "); நிரலில் ஒரு பங்கு வேணும்னா '" + number + " வகு 100' என்று எழுது.");
}

void Generator::visitGroupingExpression(const GroupingExpression* g) {
    const Rendered inner = render(g->expression.get());
    out << "(" << inner.text << ")";
    state.lastKind = inner.kind;
}

// A snack bar is a value that a web app shows. Any other widget is drawn
// where a widget stands in a page's body: as a value (a handler, a list
// element, an argument) it has no place on a page, and its drawing code, a
// block of statements, would not build there.
void Generator::visitWidgetValue(const WidgetNode* widget) {
    if (widget->kind != "அறிவிப்பு_பட்டை" || !isWebProgram(program)) {
        பிழை("கெல-401", widget->line, "'" + widget->kind + "'",
            "விட்ஜெட் ஒரு மதிப்பு இல்ல மச்சி: அதை 'குமரி' உள்ளே, ஒரு பக்கத்திலோ இன்னொரு விட்ஜெட்டின் "
            "பிள்ளையாகவோ வை; கையாளியில் (அழுத்தினால்) மாறிகளை மாற்று, 'அறிவிப்பு_பட்டை' மட்டும் அங்கே காட்டலாம்.");
    }
    pages::writeSnackBarValue(context, widget);
    state.lastKind = CppKind::OTHER;
}

void Generator::visitVariableAccess(const VariableAccess* expression) {
    const int line = lineOf(expression);
    if (!current.locals.count(expression->name)) warningLog.globalsRead.emplace(expression->name, line);
    warningLog.readingGlobal = true;
    out << variableText(expression->name, line);
    warningLog.readingGlobal = false;
    state.lastKind = nameKind(expression->name);
}

namespace {

struct CompoundWord {
    const char* word;
    const char* helper;  // run-time operation on two values
};

const CompoundWord kCompoundWords[] = {
    {"ஒன்றுசேர்", "fn_add_any"},  {"கூட்டிசேர்", "fn_add_any"},  {"+=", "fn_add_any"},
    {"ஒன்றுகழி", "fn_sub_any"},   {"கழிசேர்", "fn_sub_any"},    {"-=", "fn_sub_any"},
    {"பெருக்குசேர்", "fn_mul_any"}, {"*=", "fn_mul_any"},         {"வகுசேர்", "fn_div_any"},
    {"/=", "fn_div_any"},          {"மீதிசேர்", "fn_mod_any"},    {"%=", "fn_mod_any"},
    {"பெஇசேர்", "fn_bitand_any"},  {"&=", "fn_bitand_any"},      {"கூட்டுஇசேர்", "fn_bitor_any"},
    {"|=", "fn_bitor_any"},        {"வேஇசேர்", "fn_bitxor_any"}, {"^=", "fn_bitxor_any"},
    {"இடதுஇசேர்", "fn_shl_any"},   {"<<=", "fn_shl_any"},         {"வலதுஇசேர்", "fn_shr_any"},
    {">>=", "fn_shr_any"},
};

const char* compoundHelper(const std::string& word) {
    for (const CompoundWord& entry : kCompoundWords) {
        if (word == entry.word) return entry.helper;
    }
    return nullptr;
}

// The operation of a compound word that leaves its result in hand, when the
// value on the right is one the operation takes as it is; null otherwise.
const char* compoundNumberHelper(const std::string& helper, Generator::CppKind kind) {
    using Kind = Generator::CppKind;
    if (kind != Kind::ANY && kind != Kind::NUMBER && kind != Kind::DECIMAL) return nullptr;
    if (helper == "fn_sub_any") return "fn_number_sub";
    if (helper == "fn_mul_any") return "fn_number_mul";
    if (helper == "fn_div_any") return "fn_number_div";
    return nullptr;
}

bool isConstantName(const std::string& name) {
    return name == "மாறிலி" || name.rfind("மாறிலி_", 0) == 0;
}

}  // namespace

// The assignment as an expression whose value is the variable afterwards. A
// compound word combines through the run-time helpers, so it works for
// decimals, texts and integers alike. `value` null means the integer 1.
std::string Generator::assignmentText(const std::string& name, const std::string& opWord, const Expression* value,
                                      int line) {
    if (isConstantName(name) && types.isRecorded(name)) பிழை("கெல-315", line, "");
    // The variable that a read of the name reads: a loop's variable at the
    // top level is a local of the loop, as it is in a function.
    const bool local = current.locals.count(name) > 0;
    if (local && !current.name.empty()) warningLog.localsSetInFunctions.insert(name);
    const CppKind globalKind = unboxedGlobalKind(name);
    VariableWriter variables(*this);
    const std::string target = local ? cppNames.localName(name) : globalKind != CppKind::ANY ? "" : variables.globalEntry(name);
    const VarType valueType = value != nullptr ? inferExpressionType(value) : VarType::INTEGER;
    const char* helper = compoundHelper(opWord);
    // A compound word leaves the result of its operation, which may be of
    // another kind than the value on the right.
    const std::string operation = helper != nullptr && std::string(helper) == "fn_add_any" ? "கூட்டு" : "";
    types.recorded[name] = helper != nullptr
                               ? operationType(operation, types.typeOf(name, current.locals, current.assignedLocals), valueType)
                               : valueType;
    if (current.locals.count(name) && current.unboxed.kindOf(name) != CppKind::ANY) {
        return variables.unboxedAssignmentText(name, opWord, value);
    }
    if (globalKind != CppKind::ANY) return variables.unboxedStoreText(variables.unboxedGlobalName(name), globalKind, opWord, value);
    // Adding onto the variable itself grows it in place, when nothing in the
    // added part can change the variable before it is read.
    const Expression* added = nullptr;
    if (helper != nullptr && std::string(helper) == "fn_add_any") added = value;
    if (auto* sum = as<BinaryExpression>(value); helper == nullptr && sum != nullptr) {
        auto* left = as<VariableAccess>(sum->left.get());
        if (sum->op.value == "கூட்டு" && left != nullptr && left->name == name && !expressionEffects().hasEffects(sum->right.get())) {
            render(value);  // the checks of any sum
            added = sum->right.get();
        }
    }
    if (added != nullptr) {
        const Rendered addend = renderNumber(added);
        if (addend.kind == CppKind::NUMBER) return "(fn_add_number_into(" + target + ", " + addend.text + "), " + target + ")";
        if (addend.kind == CppKind::INTEGER) return "(fn_add_whole_into(" + target + ", " + addend.text + "), " + target + ")";
        if (addend.kind == CppKind::DECIMAL) return "(fn_add_decimal_into(" + target + ", " + addend.text + "), " + target + ")";
        if (addend.kind == CppKind::TEXT) return "(fn_add_text_into(" + target + ", " + addend.text + "), " + target + ")";
        const std::string read = "fn_எடு(";
        if (as<IndexExpression>(added) != nullptr && addend.text.compare(0, read.size(), read) == 0) {
            return "(fn_add_element_into(" + target + ", " + addend.text.substr(read.size()) + ", " + target + ")";
        }
        return "(fn_add_into(" + target + ", " + readInPlace(added, boxedText(addend)) + "), " + target + ")";
    }
    if (helper == nullptr && value != nullptr && !state.writingDecimalFallback && isDecimalTreeShape(value)) {
        state.writingDecimalFallback = true;
        std::string statement;
        try {
            statement = assignmentText(name, opWord, value, line);
        } catch (...) {
            state.writingDecimalFallback = false;
            throw;
        }
        state.writingDecimalFallback = false;
        const std::string fast = DecimalTreeWriter(*this).decimalTreeAssignment(target, value, statement);
        return fast.empty() ? statement : fast;
    }
    if (helper == nullptr) {
        if (auto* list = as<ListLiteral>(value)) {
            const std::string wrapped = StoreWriter(*this).listWrappingSelf(list, name, target);
            if (!wrapped.empty()) return "fn_assign(" + target + ", " + wrapped + ")";
        }
        if (auto* map = as<MapLiteral>(value)) {
            const std::string wrapped = StoreWriter(*this).mapWrappingSelf(map, name, target);
            if (!wrapped.empty()) return "fn_assign(" + target + ", " + wrapped + ")";
        }
    }
    Rendered rendered = value != nullptr ? renderNumber(value) : Rendered{"1LL", CppKind::INTEGER};
    if (helper != nullptr) {
        if (rendered.kind == CppKind::INTEGER && std::string(helper) == "fn_sub_any") {
            return "(fn_sub_whole_into(" + target + ", " + rendered.text + "), " + target + ")";
        }
        if (const char* number = compoundNumberHelper(helper, rendered.kind)) {
            return "fn_assign_number(" + target + ", " + number + "(" + target + ", " + rendered.text + "))";
        }
        return "fn_assign(" + target + ", " + helper + "(" + target + ", " + boxedText(rendered) + "))";
    }
    // The element is copied into the variable straight from where it stands;
    // a copy is whole before the variable's old value goes (`x = x[0]`).
    rendered.text = readInPlace(value, rendered.text);
    return assignText(target, rendered);
}

std::string readInPlace(const Expression* source, const std::string& text) {
    const std::string read = "fn_எடு(";
    if (as<IndexExpression>(source) == nullptr || text.compare(0, read.size(), read) != 0) return text;
    return "fn_element_ref(" + text.substr(read.size());
}

// A value of a known kind is stored by a function for that kind: no program
// value is made at the statement, and so nothing is left to destroy there.
std::string assignText(const std::string& target, const Rendered& value) {
    std::string literal;
    switch (value.kind) {
    case CppKind::INTEGER:
        return "fn_assign_whole(" + target + ", " + value.text + ")";
    case CppKind::DECIMAL:
        return "fn_assign_decimal(" + target + ", " + value.text + ")";
    case CppKind::BOOLEAN:
        return "fn_assign_truth(" + target + ", " + value.text + ")";
    case CppKind::NUMBER:
        return "fn_assign_number(" + target + ", " + value.text + ")";
    case CppKind::TEXT:
        if (textLiteralOf(value.text, literal)) return "fn_assign_literal(" + target + ", " + literal + ")";
        break;
    default:
        break;
    }
    return "fn_assign(" + target + ", " + boxedText(value) + ")";
}

void Generator::visitAssignmentExpression(const AssignmentExpression* expression) {
    const std::string text =
        assignmentText(expression->name, expression->op.value, expression->value.get(), lineOf(expression));
    out << text;
    state.lastKind = CppKind::ANY;
}

// Both branches become one value type, so any two branches compile: the
// number both give when they are numbers of one kind, else std::any.
void Generator::visitTernaryExpression(const TernaryExpression* expression) {
    const std::string condition = conditionText(expression->condition.get());
    const Rendered whenTrue = render(expression->thenExpr.get());
    const Rendered whenFalse = render(expression->elseExpr.get());
    const bool sameNumber = whenTrue.kind == whenFalse.kind &&
                            (whenTrue.kind == CppKind::INTEGER || whenTrue.kind == CppKind::DECIMAL);
    if (sameNumber) {
        out << "(" << condition << " ? " << whenTrue.text << " : " << whenFalse.text << ")";
        state.lastKind = whenTrue.kind;
        return;
    }
    out << "(" << condition << " ? " << boxedText(whenTrue) << " : " << boxedText(whenFalse) << ")";
    state.lastKind = CppKind::ANY;
}

// A whole number or a text key goes as it is, to the helpers that take one.
std::string keyText(const Rendered& key) {
    if (key.kind == CppKind::INTEGER) return "(long long)(" + key.text + ")";
    return key.kind == CppKind::TEXT ? key.text : boxedText(key);
}

void Generator::visitIndexExpression(const IndexExpression* expression) {
    std::vector<Rendered> operands{render(expression->object.get()), render(expression->index.get())};
    const std::string prologue = sequenceOperands(operands, {expression->object.get(), expression->index.get()}, {});
    CppKind kind = CppKind::ANY;
    // A read that goes on into the element (`x[i][j]`) takes the element where
    // it stands, unless the next index could change what holds it.
    std::string object = boxedText(operands[0]);
    if (!expressionEffects().hasEffects(expression->index.get())) object = readInPlace(expression->object.get(), object);
    const std::string key = keyText(operands[1]);
    const std::string text = "fn_எடு(" + object + ", " + key + ", " + fileLiteral() + ", " +
                             std::to_string(lineOf(expression)) + ")";
    out << withPrologue(prologue, text, kind);
    state.lastKind = kind;
}

namespace {

// Elements of a literal that one helper adds. A literal's elements in one
// braced list are temporaries of one full expression, and g++ needs time
// and memory growing with the square of their number for them; in groups
// of this size each group is its own small function.
constexpr std::size_t kElementsPerGroup = 64;

// A collection of type `type` holding `items` in order: as one braced list
// (each item in braces when `braced`), or, when long, added one by one with
// `add` in one lambda per group inside one lambda that returns the whole.
std::string collectionText(const std::string& type, const std::vector<std::string>& items, bool braced,
                           const std::string& add) {
    if (items.size() <= kElementsPerGroup) {
        std::string text = type + "({";
        for (std::size_t i = 0; i < items.size(); ++i) {
            text += (i > 0 ? ", " : "") + (braced ? "{" + items[i] + "}" : items[i]);
        }
        return text + "})";
    }
    std::string text = "[&]() { " + type + " _c; ";
    for (std::size_t start = 0; start < items.size(); start += kElementsPerGroup) {
        text += "[&]() {\n";
        for (std::size_t i = start; i < items.size() && i < start + kElementsPerGroup; ++i) {
            text += "_c." + add + "(" + items[i] + ");\n";
        }
        text += "}(); ";
    }
    return text + "return _c; }()";
}

}  // namespace

void Generator::visitListLiteral(const ListLiteral* expression) {
    std::vector<std::string> values;
    for (const ExpressionPtr& element : expression->elements) {
        values.push_back("std::any(" + render(element.get()).text + ")");
    }
    if (values.size() <= kElementsPerGroup) {
        std::string text = "_UlvexListOf{";
        for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + values[i];
        out << text << "}.items";
        state.lastKind = CppKind::LIST;
        return;
    }
    out << collectionText("std::vector<std::any>", values, false, "push_back");
    state.lastKind = CppKind::LIST;
}

// A key written twice keeps its first value, as a braced list does.
void Generator::visitMapLiteral(const MapLiteral* expression) {
    std::vector<std::string> entries;
    for (const auto& entry : expression->entries) {
        entries.push_back(cppStringLiteral(decodeTextLiteral(entry.first)) + ", std::any(" +
                          render(entry.second.get()).text + ")");
    }
    out << collectionText("_UlvexMap", entries, true, "emplace");
    state.lastKind = CppKind::MAP;
}

// A function value. It captures the locals it uses by value and may change
// its own copies; its body counts as a call, so endless recursion through
// function values ends in the catalogue's error instead of a crash.
void Generator::visitLambdaExpression(const LambdaExpression* expression) {
    std::vector<std::string> names;
    for (const Token& param : expression->params) names.push_back(param.value);
    checkParameterNames(names, lineOf(expression));
    const auto savedLocals = current.locals;
    const auto savedAssigned = current.assignedLocals;
    const auto savedFunctions = current.localFunctions;
    std::string types;
    std::string params;
    for (std::size_t i = 0; i < names.size(); ++i) {
        current.locals[names[i]] = true;
        current.assignedLocals.erase(names[i]);
        current.localFunctions.erase(names[i]);
        types += i > 0 ? ", std::any" : "std::any";
        params += (i > 0 ? ", [[maybe_unused]] std::any " : "[[maybe_unused]] std::any ") + cppNames.localName(names[i]);
    }
    const Rendered body = render(expression->body.get());
    current.locals = savedLocals;
    current.assignedLocals = savedAssigned;
    current.localFunctions = savedFunctions;
    out << "std::function<std::any(" << types << ")>([=](" << params
        << ") mutable -> std::any { CallTracker _tracker(" << fileLiteral() << "); return std::any(" << body.text
        << "); })";
    state.lastKind = CppKind::FUNCTION;
}

// The stored value itself, so that a change through it (an indexed
// assignment, an append, a removal) lands in the variable, the list element
// or the object's property. Other expressions give a temporary value.
std::string Generator::referenceText(const Expression* expression) {
    if (auto* index = as<IndexExpression>(expression)) {
        const std::string object = referenceText(index->object.get());
        const std::string key = anyText(index->index.get());
        return "fn_index_ref(" + object + ", " + key + ", " + fileLiteral() + ", " +
               std::to_string(lineOf(index)) + ")";
    }
    if (auto* variable = as<VariableAccess>(expression)) {
        return variableText(variable->name, lineOf(variable));
    }
    if (auto* get = as<GetExpression>(expression)) {
        const std::string reference = StructWriter(*this).propertyReference(get);
        if (!reference.empty()) return reference;
    }
    return anyText(expression);
}
