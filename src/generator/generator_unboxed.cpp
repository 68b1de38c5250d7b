// Locals held in their own C++ type. A value of the language lives in a
// std::any, and a decimal in one is a block of the heap; a local that can only
// ever hold whole numbers, or only decimals, is a `long long` or a `long double`
// instead, and is boxed only where its value leaves for a place that holds any
// kind (a list, a map, a call).
//
// A local qualifies when the scan below proves three things of it within its
// function: it is first met as a plain assignment, in a block that every
// later mention lies inside (so no read can see it unassigned, and a read of
// an unassigned name, which gives nothing, never happens); every assignment
// gives it the same kind; and it is only ever read as a value, never handed
// on as a variable (a by-reference argument, an indexed or appended store, a
// member, the callee of a call) nor mentioned by a lambda or a nested
// function. A counting loop's variable qualifies when its body only reads it.
#include <functional>
#include <set>

#include "cpp_text/translation_text.h"
#include "generator/generator.h"
#include "generator/statement_walk.h"

// One assignment of a candidate: its word, its value (null: the number 1),
// and the counting loops around it, whose variables it may read.
struct Generator::Assignment {
    std::string op;
    const Expression* value;
    std::vector<const ForStatement*> loops;
};

struct Generator::Candidate {
    const BlockStatement* owner = nullptr;  // the block of the first assignment
    bool seen = false;
    bool closed = false;  // its block has ended: any later mention disqualifies
    bool refused = false;
    std::vector<Assignment> assignments;
};

namespace {

using Kind = Generator::CppKind;
using Assignment = Generator::Assignment;
using Candidate = Generator::Candidate;

// A local whose kind the scan has not settled yet.
constexpr Kind kPending = Kind::OTHER;

// What valueKind asks `kindOf` for a call of the built-in count.
const char* const kLengthCall = "நீளம்()";

bool isNumber(Kind kind) { return kind == Kind::INTEGER || kind == Kind::DECIMAL; }

const char* const kComparisonWords[] = {"சமம்", "சமமில்லை", "பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்"};
const char* const kBitWords[] = {"பெருக்குஇருமை", "கூட்டுஇருமை", "வேறுஇருமை", "இடதுஇருமை", "வலதுஇருமை"};

template <std::size_t N>
bool isWordOf(const char* const (&words)[N], const std::string& word) {
    for (const char* entry : words) {
        if (word == entry) return true;
    }
    return false;
}

bool isArithmeticWord(const std::string& word) {
    return word == "கூட்டு" || word == "கழி" || word == "பெருக்கு" || word == "வகு" || word == "மீதி";
}

struct CompoundForm {
    const char* compound;
    const char* operation;
};

const CompoundForm kCompoundForms[] = {
    {"ஒன்றுசேர்", "கூட்டு"}, {"கூட்டிசேர்", "கூட்டு"}, {"+=", "கூட்டு"},  {"ஒன்றுகழி", "கழி"},
    {"கழிசேர்", "கழி"},     {"-=", "கழி"},         {"பெருக்குசேர்", "பெருக்கு"}, {"*=", "பெருக்கு"},
    {"வகுசேர்", "வகு"},     {"/=", "வகு"},         {"மீதிசேர்", "மீதி"},     {"%=", "மீதி"},
};

}  // namespace

// The operation word a compound assignment applies, or "" for one whose
// result the kinds below do not follow (bit operations, shifts).
std::string Generator::compoundOperation(const std::string& word) {
    for (const CompoundForm& form : kCompoundForms) {
        if (word == form.compound) return form.operation;
    }
    return "";
}

// The kind a binary operation's value has whenever it has one (an operation
// that fails has none): two whole numbers stay whole, a decimal with a number
// is a decimal, and so is a decimal with any value but in an addition, which
// joins a text or a list instead.
Generator::CppKind Generator::operationKind(const std::string& word, CppKind left, CppKind right) {
    if (isWordOf(kComparisonWords, word)) return Kind::BOOLEAN;
    if (word == "இணை") return Kind::TEXT;
    if (left == kPending || right == kPending) return kPending;
    if (isWordOf(kBitWords, word)) return left == Kind::INTEGER && right == Kind::INTEGER ? Kind::INTEGER : Kind::ANY;
    if (!isArithmeticWord(word)) return Kind::ANY;
    if (left == Kind::INTEGER && right == Kind::INTEGER) return Kind::INTEGER;
    if (isNumber(left) && isNumber(right)) return Kind::DECIMAL;
    const bool decimalWithValue =
        (left == Kind::DECIMAL && right == Kind::ANY) || (left == Kind::ANY && right == Kind::DECIMAL);
    return decimalWithValue && word != "கூட்டு" ? Kind::DECIMAL : Kind::ANY;
}

// The kind of an expression's value as the language has it at run time,
// with `kindOf` telling the kinds of names.
Generator::CppKind Generator::valueKind(const Expression* e, const KindOf& kindOf) {
    if (dynamic_cast<const NumberLiteral*>(e)) return Kind::INTEGER;
    if (dynamic_cast<const DoubleLiteral*>(e)) return Kind::DECIMAL;
    if (dynamic_cast<const StringLiteral*>(e)) return Kind::TEXT;
    if (dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const LogicalExpression*>(e)) return Kind::BOOLEAN;
    if (auto* variable = dynamic_cast<const VariableAccess*>(e)) return kindOf(variable->name);
    if (auto* group = dynamic_cast<const GroupingExpression*>(e)) return valueKind(group->expression.get(), kindOf);
    if (auto* unary = dynamic_cast<const UnaryExpression*>(e)) {
        const Kind operand = valueKind(unary->operand.get(), kindOf);
        const Token& op = unary->op;
        const bool sign = op.type == TokenType::UNARY_MINUS || op.value == "கழி" || op.type == TokenType::UNARY_PLUS;
        const bool complement = op.type == TokenType::BITWISE_NOT || op.value == "எதிர்இருமை";
        if (operand == kPending && (sign || complement)) return kPending;
        if (sign && isNumber(operand)) return operand;
        if (complement && operand == Kind::INTEGER) return Kind::INTEGER;
        return Kind::ANY;
    }
    if (auto* binary = dynamic_cast<const BinaryExpression*>(e)) {
        return operationKind(binary->op.value, valueKind(binary->left.get(), kindOf),
                             valueKind(binary->right.get(), kindOf));
    }
    // A count is a whole number where the name is the built-in's: `kindOf`
    // answers for the call as for a name no variable can have.
    auto* call = dynamic_cast<const CallExpression*>(e);
    auto* callee = call ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    if (callee != nullptr && callee->name == "நீளம்" && call->arguments.size() == 1) return kindOf(kLengthCall);
    return Kind::ANY;
}

// True when evaluating the expression can raise no error: constants, reads
// of variables, comparisons of numbers, additions, subtractions and products
// of numbers of which one is a decimal (decimals have no overflow), and a
// whole number divided by a whole literal that is not 0.
bool Generator::cannotFail(const Expression* e, const KindOf& kindOf) {
    if (dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
        dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
        dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const LambdaExpression*>(e) ||
        dynamic_cast<const VariableAccess*>(e)) {
        return true;
    }
    if (auto* group = dynamic_cast<const GroupingExpression*>(e)) return cannotFail(group->expression.get(), kindOf);
    auto* binary = dynamic_cast<const BinaryExpression*>(e);
    if (binary == nullptr) return false;
    const std::string& word = binary->op.value;
    const Kind left = valueKind(binary->left.get(), kindOf);
    const Kind right = valueKind(binary->right.get(), kindOf);
    if (!isNumber(left) || !isNumber(right) || !cannotFail(binary->left.get(), kindOf) ||
        !cannotFail(binary->right.get(), kindOf)) {
        return false;
    }
    if (isWordOf(kComparisonWords, word)) return true;
    if (word == "கூட்டு" || word == "கழி" || word == "பெருக்கு") return left == Kind::DECIMAL || right == Kind::DECIMAL;
    auto* divisor = dynamic_cast<const NumberLiteral*>(binary->right.get());
    std::string digits;
    return (word == "வகு" || word == "மீதி") && left == Kind::INTEGER && divisor != nullptr &&
           integerLiteralDigits(divisor->value, digits) && digits != "0";
}

Generator::CppKind Generator::unboxedKind(const std::string& name) const {
    auto found = unboxed.find(name);
    return found != unboxed.end() ? found->second : Kind::ANY;
}

namespace {

// How a call uses its arguments, as the translation of calls decides it.
struct CallFacts {
    const std::map<std::string, std::vector<Param>>& signatures;
    const std::map<std::string, bool>& structNames;
    const std::map<std::string, bool>& localFunctions;
    std::function<bool(const std::string&, std::size_t)> builtinTakesValue;
};

struct UnboxedScan {

    UnboxedScan(const std::set<std::string>& candidateNames, const std::map<std::string, bool>& locals,
                const CallFacts& calls)
        : locals(locals), calls(calls) {
        for (const std::string& name : candidateNames) candidates[name];
    }

    std::map<std::string, Candidate> candidates;
    std::set<const ForStatement*> refusedLoops;
    std::vector<const ForStatement*> countingLoops;
    bool failed = false;  // a statement or expression the scan does not know

    void block(const BlockStatement* body) {
        if (body == nullptr) return;
        blocks.push_back(body);
        for (const StatementPtr& s : body->statements) statement(s.get());
        blocks.pop_back();
        for (auto& entry : candidates) {
            if (entry.second.owner == body) entry.second.closed = true;
        }
    }

    const std::map<std::string, bool>& locals;
    const CallFacts& calls;
    std::vector<const BlockStatement*> blocks;
    std::vector<const ForStatement*> loops;  // every for-loop around the point reached, outermost first
    int poisoned = 0;                        // inside a lambda or a nested function

    enum class Use { VALUE, VARIABLE };

    const ForStatement* loopOf(const std::string& name) const {
        for (auto loop = loops.rbegin(); loop != loops.rend(); ++loop) {
            if ((*loop)->variable.value == name) return *loop;
        }
        return nullptr;
    }

    void refuse(const std::string& name) {
        auto found = candidates.find(name);
        if (found != candidates.end()) found->second.refused = true;
        if (const ForStatement* loop = loopOf(name)) refusedLoops.insert(loop);
    }

    void mention(const std::string& name, Use use) {
        if (poisoned > 0 || use == Use::VARIABLE) return refuse(name);
        auto found = candidates.find(name);
        if (found != candidates.end() && (!found->second.seen || found->second.closed)) found->second.refused = true;
    }

    std::vector<const ForStatement*> countingLoopsAround() const {
        std::vector<const ForStatement*> around;
        for (const ForStatement* loop : loops) {
            if (isCounting(loop)) around.push_back(loop);
        }
        return around;
    }

    static bool isCounting(const ForStatement* loop) {
        auto* range = dynamic_cast<const CallExpression*>(loop->iterable.get());
        auto* callee = range ? dynamic_cast<const VariableAccess*>(range->callee.get()) : nullptr;
        return callee && callee->name == "வரம்பு";
    }

    // A candidate's assignment written as a statement of its own.
    void assignment(const AssignmentExpression* a) {
        auto found = candidates.find(a->name);
        if (found == candidates.end() || poisoned > 0) return expression(a);
        Candidate& candidate = found->second;
        if (!candidate.seen) {
            expression(a->value.get());  // a mention of the name itself comes before it is assigned
            if (a->op.value != "=") candidate.refused = true;
            candidate.seen = true;
            candidate.owner = blocks.empty() ? nullptr : blocks.back();
        } else {
            mention(a->name, Use::VALUE);
            expression(a->value.get());
        }
        candidate.assignments.push_back({a->op.value, a->value.get(), countingLoopsAround()});
    }

    void statement(const Statement* s) {
        if (s == nullptr) return;
        if (auto* e = dynamic_cast<const ExpressionStatement*>(s)) {
            if (auto* a = dynamic_cast<const AssignmentExpression*>(e->expression.get())) return assignment(a);
            return expression(e->expression.get());
        }
        if (auto* p = dynamic_cast<const PrintStatement*>(s)) {
            for (const ExpressionPtr& value : p->expressions) expression(value.get());
        } else if (auto* i = dynamic_cast<const IfStatement*>(s)) {
            expression(i->condition.get());
            block(i->thenBlock.get());
            statement(i->elseBranch.get());
        } else if (auto* w = dynamic_cast<const WhileStatement*>(s)) {
            expression(w->condition.get());
            block(w->body.get());
        } else if (auto* f = dynamic_cast<const ForStatement*>(s)) {
            forLoop(f);
        } else if (auto* sw = dynamic_cast<const SwitchStatement*>(s)) {
            expression(sw->subject.get());
            for (const CaseBlock& c : sw->cases) {
                expression(c.value.get());
                block(c.body.get());
            }
            block(sw->defaultBlock.get());
        } else if (auto* t = dynamic_cast<const TryCatchStatement*>(s)) {
            block(t->tryBlock.get());
            refuse(t->errorName);
            block(t->catchBlock.get());
        } else if (auto* r = dynamic_cast<const ReturnStatement*>(s)) {
            expression(r->value.get());
        } else if (auto* b = dynamic_cast<const BlockStatement*>(s)) {
            block(b);
        } else if (auto* fn = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
            refuse(fn->name.value);
            ++poisoned;
            for (const Param& param : fn->params) refuse(param.name.value);
            block(fn->body.get());
            --poisoned;
        } else if (!dynamic_cast<const BreakStatement*>(s) && !dynamic_cast<const ContinueStatement*>(s) &&
                   !dynamic_cast<const PassStatement*>(s)) {
            failed = true;
        }
    }

    // The loop's variable is its own only when no local of the function and
    // no loop around it has that name; it is then written to, by the loop.
    void forLoop(const ForStatement* f) {
        const std::string& name = f->variable.value;
        const bool counting = isCounting(f);
        refuse(name);
        if (counting) {
            for (const ExpressionPtr& bound : static_cast<const CallExpression*>(f->iterable.get())->arguments) {
                expression(bound.get());
            }
        } else {
            argument(f->iterable.get(), Use::VARIABLE);
        }
        if (!counting || poisoned > 0 || locals.count(name) || candidates.count(name)) refusedLoops.insert(f);
        loops.push_back(f);
        if (counting) countingLoops.push_back(f);
        block(f->body.get());
        loops.pop_back();
    }

    // An argument that the callee may receive as the variable itself.
    void argument(const Expression* e, Use use) {
        if (use == Use::VALUE) return expression(e);
        if (auto* variable = dynamic_cast<const VariableAccess*>(e)) return mention(variable->name, Use::VARIABLE);
        if (auto* index = dynamic_cast<const IndexExpression*>(e)) {
            argument(index->object.get(), Use::VARIABLE);
            return expression(index->index.get());
        }
        expression(e);
    }

    void call(const CallExpression* c) {
        const Expression* callee = c->callee.get();
        std::function<Use(std::size_t)> useOf = [](std::size_t) { return Use::VARIABLE; };
        if (auto* member = dynamic_cast<const GetExpression*>(callee)) {
            argument(member->object.get(), Use::VARIABLE);
            useOf = [](std::size_t) { return Use::VALUE; };
        } else if (auto* variable = dynamic_cast<const VariableAccess*>(callee)) {
            const std::string& name = variable->name;
            mention(name, Use::VARIABLE);
            auto signature = calls.signatures.find(name);
            if (locals.count(name) && calls.localFunctions.count(name)) {
                useOf = [](std::size_t) { return Use::VALUE; };
            } else if (signature != calls.signatures.end()) {
                const std::vector<Param>& params = signature->second;
                useOf = [&params](std::size_t i) {
                    return i < params.size() && params[i].isByRef ? Use::VARIABLE : Use::VALUE;
                };
            } else if (!calls.structNames.count(name)) {
                const CallFacts& facts = calls;
                useOf = [&facts, name](std::size_t i) {
                    return facts.builtinTakesValue(name, i) ? Use::VALUE : Use::VARIABLE;
                };
            }
        } else {
            expression(callee);
        }
        for (std::size_t i = 0; i < c->arguments.size(); ++i) argument(c->arguments[i].get(), useOf(i));
    }

    void expression(const Expression* e) {
        if (e == nullptr || dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
            dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
            dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const ColorExpression*>(e)) {
            return;
        }
        if (auto* variable = dynamic_cast<const VariableAccess*>(e)) return mention(variable->name, Use::VALUE);
        if (walkOperands(*this, e)) return;
        if (auto* a = dynamic_cast<const AssignmentExpression*>(e)) {
            refuse(a->name);  // an assignment inside an expression leaves a value behind
            expression(a->value.get());
        } else if (auto* c = dynamic_cast<const CallExpression*>(e)) {
            call(c);
        } else if (auto* get = dynamic_cast<const GetExpression*>(e)) {
            argument(get->object.get(), Use::VARIABLE);
        } else if (auto* set = dynamic_cast<const SetMemberExpression*>(e)) {
            argument(set->object.get(), Use::VARIABLE);
            expression(set->value.get());
        } else if (auto* lambda = dynamic_cast<const LambdaExpression*>(e)) {
            ++poisoned;
            for (const Token& param : lambda->params) refuse(param.value);
            expression(lambda->body.get());
            --poisoned;
        } else {
            failed = true;
        }
    }
};

}  // namespace

// The kind a local's assignments agree on, with the kinds of `kinds` for the
// other locals and its own `current` kind for a compound assignment.
Generator::CppKind Generator::agreedKind(const Candidate& candidate, CppKind current,
                                         const std::map<std::string, CppKind>& kinds) const {
    Kind agreed = kPending;
    const bool lengthIsBuiltin =
        !functionSignatures.count("நீளம்") && !structNames.count("நீளம்") && !localFunctions.count("நீளம்");
    for (const Assignment& assignment : candidate.assignments) {
        const KindOf kindOf = [&](const std::string& name) {
            if (name == kLengthCall) return lengthIsBuiltin ? Kind::INTEGER : Kind::ANY;
            for (const ForStatement* loop : assignment.loops) {
                if (loop->variable.value == name) return unboxedLoops.count(loop) ? Kind::INTEGER : Kind::ANY;
            }
            auto found = kinds.find(name);
            return found != kinds.end() ? found->second : Kind::ANY;
        };
        const Kind value = assignment.value ? valueKind(assignment.value, kindOf) : Kind::INTEGER;
        Kind result = value;
        if (assignment.op != "=") {
            const std::string operation = compoundOperation(assignment.op);
            result = operation.empty() ? Kind::ANY : operationKind(operation, current, value);
        }
        if (result == kPending) continue;
        agreed = agreed == kPending || agreed == result ? result : Kind::ANY;
        if (!isNumber(agreed)) return Kind::ANY;
    }
    return agreed;
}

// Decides which of the function's own locals (`candidateNames`) and which of
// its counting loops hold their values unboxed, and in what type.
void Generator::analyseUnboxed(const BlockStatement* body, const std::set<std::string>& candidateNames) {
    unboxed.clear();
    unboxedLoops.clear();
    if (body == nullptr) return;
    const CallFacts calls{functionSignatures, structNames, localFunctions,
                          [](const std::string& name, std::size_t i) { return builtinTakesValue(name, i); }};
    UnboxedScan scan(candidateNames, locals, calls);
    scan.block(body);
    if (scan.failed) return;
    for (const ForStatement* loop : scan.countingLoops) {
        if (!scan.refusedLoops.count(loop)) unboxedLoops.insert(loop);
    }
    std::map<std::string, Kind> kinds;
    for (const auto& entry : scan.candidates) {
        if (!entry.second.refused && entry.second.seen) kinds[entry.first] = kPending;
    }
    // Each round gives every local the kind its assignments agree on, reading
    // the others' kinds of the round before; a local whose assignments
    // disagree, or give no number, holds any value. Kinds only ever go from
    // pending to a number to any, so the rounds end.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& entry : kinds) {
            if (entry.second == Kind::ANY) continue;
            const Kind agreed = agreedKind(scan.candidates.at(entry.first), entry.second, kinds);
            changed = changed || agreed != entry.second;
            entry.second = agreed;
        }
        // Locals that only wait on each other hold any value.
        for (auto& entry : kinds) {
            if (!changed && entry.second == kPending) {
                entry.second = Kind::ANY;
                changed = true;
            }
        }
    }
    for (const auto& entry : kinds) {
        if (isNumber(entry.second)) unboxed[entry.first] = entry.second;
    }
}

// The C++ declaration of an unboxed local, or "" for one held in a std::any.
// A local the program sets but never reads is still declared; g++ must not
// warn about it.
std::string Generator::unboxedDeclaration(const std::string& name) {
    const Kind kind = unboxedKind(name);
    if (kind == Kind::INTEGER) return "[[maybe_unused]] long long " + cppNames.localName(name) + " = 0;";
    if (kind == Kind::DECIMAL) return "[[maybe_unused]] long double " + cppNames.localName(name) + " = 0;";
    return "";
}

// A value for an unboxed local of `kind`: as it is when it has that kind
// already, else taken out of its box (the analysis proved what it holds).
std::string Generator::unboxedValue(const Rendered& value, CppKind kind) {
    if (value.kind == kind) return value.text;
    if (value.kind == Kind::NUMBER && kind == Kind::DECIMAL) return "fn_unbox_decimal(" + value.text + ")";
    return std::string(kind == Kind::INTEGER ? "fn_unbox_whole(" : "fn_unbox_decimal(") + anyText(value) + ")";
}

// An assignment to an unboxed local. A compound word is the operation on the
// local's value and the right side, checked as the operation is.
std::string Generator::unboxedAssignmentText(const std::string& name, const std::string& opWord,
                                             const Expression* value) {
    const CppKind kind = unboxedKind(name);
    const std::string target = cppNames.localName(name);
    if (opWord == "=") return "(" + target + " = " + unboxedValue(render(value), kind) + ")";
    const Rendered right = value != nullptr ? renderNumber(value) : Rendered{"1LL", CppKind::INTEGER};
    CppKind result = CppKind::ANY;
    const bool inHand = kind == Kind::DECIMAL || right.kind == Kind::NUMBER;
    const std::string text = operationText(compoundOperation(opWord), Rendered{target, kind}, right, result, inHand);
    return "(" + target + " = " + unboxedValue(Rendered{text, result}, kind) + ")";
}
