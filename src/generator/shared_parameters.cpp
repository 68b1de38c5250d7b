// Which parameters are received without a copy (shared_parameters.h).
#include "generator/shared_parameters.h"

#include <set>

#include "generator/statement_walk.h"
#include "parser/ast_web.h"

// A built-in outside this set and the storing ones makes WriteScan give up on the function that
// calls it. A name belongs here only if the built-in writes into none of its arguments and no
// other variable; otherwise a parameter could be shared although it changes.
bool isReadingBuiltin(const std::string& name) {
    static const std::set<std::string> names{"நீளம்", "வரம்பு", "வர்க்கமூலம்", "அடுக்கு", "தனிமதிப்பு",
                                             "மேல்எண்", "கீழ்எண்", "சைன்", "காஸ்", "டேன்",
                                             "மடக்கு", "என்னவகை", "பெரியஎ", "சிறியஎ"};
    return names.count(name) > 0;
}

namespace {

// Built-ins that write into their first operand, which must be a variable.
bool isStoringBuiltin(const std::string& name) { return name == "வை" || name == "நீக்கு"; }

// Gathers what one body may write, split into its own names and program-wide ones. Whatever it
// cannot follow sets `unknown`, and the function is then left out of the result, so a doubtful
// case costs a copy instead of changing a caller's value.
struct WriteScan : StatementWalk<WriteScan> {
    const std::map<std::string, bool>& locals;       // the function's own names, parameters included
    const std::map<std::string, bool>& userFunctions;  // names a call reaches as a program-wide function
    std::set<std::string> written;                   // own names written, or written into
    std::set<std::string> globals;                   // program-wide names written, or written into
    std::set<std::string> called;                    // program-wide functions called
    bool unknown = false;                            // something that may write elsewhere

    WriteScan(const std::map<std::string, bool>& l, const std::map<std::string, bool>& u)
        : locals(l), userFunctions(u) {}

    // Own names are looked up first, so a parameter that shares its name with a program-wide
    // variable counts as the parameter. A non-parameter name that the top level also assigns is
    // not in `locals` and lands in `globals`.
    void write(const std::string& name) {
        if (locals.count(name)) {
            written.insert(name);
        } else {
            globals.insert(name);
        }
    }

    // The variable a store lands in, through any number of indexes.
    void writeInto(const Expression* target) {
        // For the target `a[i][0]` the calls go from the outer index to the inner one: 0 is
        // scanned, then i, and then a is written. A store into an element counts as a write to the
        // whole variable, because a list received without a copy would change in the caller too.
        if (auto* variable = as<VariableAccess>(target)) return write(variable->name);
        if (auto* index = as<IndexExpression>(target)) {
            // An index may itself hold a call or an assignment, so it is scanned like any other
            // expression.
            expression(index->index.get());
            return writeInto(index->object.get());
        }
        // The target does not end in a variable, for example a field, so there is no name to
        // record.
        unknown = true;
    }

    // The loop variable is the function's own: a local of that name, or one for the loop alone.
    void loopVariable(const std::string& name) {
        if (locals.count(name)) written.insert(name);
    }
    void caught(const std::string& name) { write(name); }

    void otherStatement(const Statement* s) {
        switch (s->nodeKind) {
            case StatementKind::Return: expression(cast<ReturnStatement>(s)->value.get()); return;
            case StatementKind::Block: block(cast<BlockStatement>(s)); return;
            case StatementKind::VarDeclaration: {
                auto* v = cast<VarDeclaration>(s);
                // A declaration that reuses a parameter's name marks that parameter as written.
                write(v->name);
                expression(v->initializer.get());
                return;
            }
            case StatementKind::Set: {
                auto* set = cast<SetStatement>(s);
                writeInto(set->target.get());
                expression(set->value.get());
                return;
            }
            case StatementKind::CompoundAssignment: {
                auto* c = cast<CompoundAssignmentStatement>(s);
                writeInto(c->target.get());
                expression(c->value.get());
                return;
            }
            case StatementKind::Increment: writeInto(cast<IncrementStatement>(s)->target.get()); return;
            case StatementKind::Break: case StatementKind::Continue: case StatementKind::Pass: return;
            case StatementKind::Expression: case StatementKind::Print: case StatementKind::If:
            case StatementKind::While: case StatementKind::For: case StatementKind::Switch:
            case StatementKind::TryCatch:
                return;  // the walk took them
            // One such statement rules out sharing for the whole function, not only for the names
            // it uses.
            case StatementKind::SetState: case StatementKind::Wait: case StatementKind::FunctionDefinition:
            case StatementKind::StructDefinition: case StatementKind::AbstractStructDefinition:
            case StatementKind::Widget: case StatementKind::WebApp: case StatementKind::DatabaseManager:
            case StatementKind::FirebaseConfig: case StatementKind::LogicBlock:
            case StatementKind::RTDBRead:
                unknown = true;  // nested functions, waits, widgets, web statements
                return;
        }
    }

    void expression(const Expression* e) {
        if (e == nullptr || walkOperands(*this, e)) return;
        switch (e->nodeKind) {
            case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
            case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Variable: return;
            case ExpressionKind::Assignment: {
                auto* a = cast<AssignmentExpression>(e);
                write(a->name);
                expression(a->value.get());
                return;
            }
            case ExpressionKind::Call: callExpression(cast<CallExpression>(e)); return;
            case ExpressionKind::List: case ExpressionKind::Map: case ExpressionKind::Grouping:
            case ExpressionKind::Unary: case ExpressionKind::Binary: case ExpressionKind::Logical:
            case ExpressionKind::Ternary: case ExpressionKind::Index:
                return;  // walkOperands took them
            case ExpressionKind::Percentage: case ExpressionKind::Color: case ExpressionKind::SetMember:
            case ExpressionKind::Get: case ExpressionKind::Lambda: case ExpressionKind::Widget:
            case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate:
            case ExpressionKind::RTDBDelete:
                unknown = true;  // fields, methods, lambdas, widgets
                return;
        }
    }

    // Settles who is called: a method, a function value, a program-wide function or a built-in, in
    // that order. The program's functions come before the built-ins, so one that takes a
    // built-in's name is followed as the program's own.
    void callExpression(const CallExpression* call) {
        const auto& arguments = call->arguments;
        if (auto* member = as<GetExpression>(call->callee.get())) {
            // The one method understood is this one with a single argument on a plain variable,
            // which counts as a write into that variable.
            if (member->member.value != "சேர்" || arguments.size() != 1 ||
                !as<VariableAccess>(member->object.get())) {
                unknown = true;
                return;
            }
            writeInto(member->object.get());
            expression(arguments[0].get());
            return;
        }
        auto* callee = as<VariableAccess>(call->callee.get());
        if (callee == nullptr || locals.count(callee->name)) {
            unknown = true;  // a function value
            return;
        }
        const std::string& name = callee->name;
        // Index of the first argument still to be scanned as a plain expression.
        std::size_t first = 0;
        if (userFunctions.count(name)) {
            // Passing a parameter on is not counted as a write. That holds because functions with
            // by-reference parameters never enter `keeping`, and their callers are dropped along
            // with them.
            called.insert(name);
        } else if ((name == "_set_index_internal" && callee->line == 0) || isStoringBuiltin(name)) {
            if (arguments.empty()) return;
            // writeInto scans the indexes inside this operand, so the loop below starts after it.
            writeInto(arguments[0].get());
            first = 1;
        } else if (!isReadingBuiltin(name)) {
            unknown = true;
            return;
        }
        for (std::size_t i = first; i < arguments.size(); ++i) expression(arguments[i].get());
    }
};

}  // namespace

bool SharingFacts::mayWrite(const FunctionDefinitionStatement* function, const std::string& name) const {
    // Nothing is known of a function without an entry, so the answer is yes for each name. A
    // function with an entry but no globalsWritten writes no program-wide name.
    if (!shared.count(function)) return true;
    auto found = globalsWritten.find(function);
    return found != globalsWritten.end() && found->second.count(name) > 0;
}

// An unknown function or an index past its parameters gives false, so the argument is copied.
bool SharingFacts::isShared(const FunctionDefinitionStatement* function, std::size_t index) const {
    auto found = shared.find(function);
    return found != shared.end() && index < found->second.size() && found->second[index];
}

// Scans each function by itself, then lets the results travel along the calls. If f(a) only calls
// g(a), and g(b) stores into b[0], then a is shared and b is not: g works on its own copy, so f's
// value stays as it was.
SharingFacts sharedParameters(const ScopeFacts& scopes,
                              const std::map<std::string, std::vector<Param>>& functionSignatures,
                              const std::map<std::string, bool>& structNames) {
    const auto& lastFunctionDefinition = scopes.lastFunctionDefinition;
    std::map<std::string, bool> userFunctions;
    for (const auto& entry : lastFunctionDefinition) {
        // Names left out here are not treated as program functions, so calling one makes the
        // caller unknown unless it is a built-in handled above.
        if (functionSignatures.count(entry.first) && !structNames.count(entry.first)) userFunctions[entry.first] = true;
    }
    struct Found {
        std::set<std::string> written;
        std::set<std::string> called;
        std::set<std::string> globals;
    };
    std::map<std::string, Found> keeping;  // functions that write only their own locals and named globals
    for (const auto& entry : userFunctions) {
        const FunctionDefinitionStatement* function = lastFunctionDefinition.at(entry.first);
        bool byReference = false;
        for (const Param& param : function->params) byReference = byReference || param.isByRef;
        // A store to such a parameter reaches the caller's variable, which the sets of written
        // names cannot express.
        if (byReference) continue;
        std::map<std::string, bool> nested;
        std::map<std::string, bool> locals = bodyLocalNames(function->body.get(), function->params, scopes, nested);
        if (!nested.empty()) continue;
        // bodyLocalNames leaves the parameters out. Without this line a write to one would be
        // filed under `globals`, and the parameter would be shared although it changes.
        for (const Param& param : function->params) locals[param.name.value] = true;
        WriteScan scan(locals, userFunctions);
        scan.block(function->body.get());
        if (!scan.unknown) keeping[entry.first] = Found{scan.written, scan.called, scan.globals};
    }
    // A function that calls one that may write elsewhere may write elsewhere.
    for (bool changed = true; changed;) {
        // Dropping one function can disqualify a caller already passed, so passes repeat until one
        // drops nothing. If a calls b and b calls the unknown c, the first pass drops b and the
        // second drops a. A function that calls only itself stays.
        changed = false;
        for (auto it = keeping.begin(); it != keeping.end();) {
            bool reachesOther = false;
            for (const std::string& callee : it->second.called) reachesOther = reachesOther || !keeping.count(callee);
            if (reachesOther) {
                // erase returns the next entry, so the iterator moves on by itself only when
                // nothing was erased.
                it = keeping.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    // A function writes what the functions it calls write.
    for (bool changed = true; changed;) {
        // Names move one call or more per pass. If a calls b, b calls c and c writes total, the
        // first pass gives total to b, the second gives it to a, and the third changes nothing.
        // The sets only grow and the names are finite, so this ends.
        changed = false;
        for (auto& entry : keeping) {
            for (const std::string& callee : entry.second.called) {
                // at() finds each callee, because the loop above left only functions whose callees
                // are all still in `keeping`. In a function that calls itself this inserts names
                // already there, which leaves the set being walked unchanged.
                for (const std::string& name : keeping.at(callee).globals) {
                    // The insert stands before `|| changed`, since the other order would skip it
                    // once something had changed.
                    changed = entry.second.globals.insert(name).second || changed;
                }
            }
        }
    }
    SharingFacts facts;
    for (const auto& entry : keeping) {
        const FunctionDefinitionStatement* function = lastFunctionDefinition.at(entry.first);
        std::vector<bool> shared;
        // One flag per parameter, in order: with parameters a and b, of which only b is written,
        // the flags are true and false.
        for (const Param& param : function->params) shared.push_back(!entry.second.written.count(param.name.value));
        facts.shared[function] = shared;
        if (!entry.second.globals.empty()) facts.globalsWritten[function] = entry.second.globals;
    }
    return facts;
}
