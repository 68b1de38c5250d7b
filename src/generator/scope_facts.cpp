// The scan of the program for the scopes of its names (scope_facts.h).
#include "generator/scope_facts.h"

#include <algorithm>
#include <functional>

#include "generator/statement_walk.h"
#include "parser/ast_web.h"

namespace {

// Collects the names that assignments (and catch clauses) give values to,
// and the function definitions met on the way, without entering them.
struct AssignmentScan : StatementWalk<AssignmentScan> {
    // Used as a set, since the value stored is always true. analyseScopes passes the top level's
    // map or the one for names assigned anywhere, so the same scan serves either scope.
    std::map<std::string, bool>& assigned;
    // Definitions are handed back in the order met, and the caller decides which map their bodies
    // are scanned into. Entering them here would count a function's own assignments as those of
    // the scope around it.
    std::vector<const FunctionDefinitionStatement*>& functions;

    AssignmentScan(std::map<std::string, bool>& a, std::vector<const FunctionDefinitionStatement*>& f)
        : assigned(a), functions(f) {}

    void loopVariable(const std::string&) {}  // the loop's own, or a local of that name already
    void caught(const std::string& name) { assigned[name] = true; }

    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new statement kind. A kind that passes unnoticed here could hide an assignment and make a
    // program-wide name look local.
    void otherStatement(const Statement* s) {
        switch (s->nodeKind) {
            case StatementKind::Return: expression(cast<ReturnStatement>(s)->value.get()); return;
            case StatementKind::Wait: expression(cast<WaitStatement>(s)->duration.get()); return;
            case StatementKind::FunctionDefinition: functions.push_back(cast<FunctionDefinitionStatement>(s)); return;
            case StatementKind::Block: block(cast<BlockStatement>(s)); return;
            case StatementKind::VarDeclaration: {
                auto* v = cast<VarDeclaration>(s);
                // A declaration counts as an assignment even without an initializer; expression()
                // then gets a null pointer and returns at once.
                assigned[v->name] = true;
                expression(v->initializer.get());
                return;
            }
            case StatementKind::Set: {
                auto* set = cast<SetStatement>(s);
                assign(set->target.get());
                expression(set->value.get());
                return;
            }
            case StatementKind::CompoundAssignment: {
                auto* c = cast<CompoundAssignmentStatement>(s);
                assign(c->target.get());
                expression(c->value.get());
                return;
            }
            case StatementKind::Increment: assign(cast<IncrementStatement>(s)->target.get()); return;
            // Children and press statements go into the same map as the code around the widget. A
            // name that a press handler assigns in a top-level widget is therefore program-wide,
            // and functions assigning it share that one value.
            case StatementKind::Widget: {
                auto* widget = cast<WidgetNode>(s);
                for (const auto& property : widget->properties) expression(property.second.get());
                statements(widget->children);
                statements(widget->onPressStatements);
                return;
            }
            // A web app's logic and handlers run at program level, like the
            // statements of a console program's main.
            case StatementKind::WebApp: {
                auto* app = cast<WebAppNode>(s);
                statement(app->header.get());
                statement(app->body.get());
                statement(app->logic.get());
                for (const auto& property : app->pageProperties) expression(property.second.get());
                return;
            }
            case StatementKind::LogicBlock: block(cast<LogicBlockNode>(s)->body.get()); return;
            case StatementKind::RTDBRead: {
                auto* read = cast<RTDBReadStatement>(s);
                expression(read->path.get());
                statements(read->body);
                return;
            }
            case StatementKind::Expression: case StatementKind::Print: case StatementKind::If:
            case StatementKind::While: case StatementKind::For: case StatementKind::Switch:
            case StatementKind::TryCatch:
                return;  // the walk took them
            case StatementKind::Break: case StatementKind::Continue: case StatementKind::Pass:
            case StatementKind::SetState: case StatementKind::StructDefinition:
            case StatementKind::AbstractStructDefinition: case StatementKind::DatabaseManager:
            case StatementKind::FirebaseConfig:
                return;
        }
    }

    // Only a bare variable as target gives a name a value. For `x = 1` the name x is added, while
    // for `x[0] = 1` nothing is, because that changes the value x already holds.
    void assign(const Expression* target) {
        if (auto* name = as<VariableAccess>(target)) assigned[name->name] = true;
    }

    // Assignments can sit inside any operand, so the whole tree is searched: with `x = (y = 3)`
    // both x and y are recorded. Null is accepted for the parts a statement may leave out, such as
    // the value of a return.
    void expression(const Expression* e) {
        if (e == nullptr || walkOperands(*this, e)) return;
        switch (e->nodeKind) {
            case ExpressionKind::Assignment: {
                auto* a = cast<AssignmentExpression>(e);
                assigned[a->name] = true;
                expression(a->value.get());
                return;
            }
            // A field is not a variable, so its name is not recorded; only the object and the
            // value are searched for assignments.
            case ExpressionKind::SetMember: {
                auto* set = cast<SetMemberExpression>(e);
                expression(set->object.get());
                expression(set->value.get());
                return;
            }
            case ExpressionKind::Get: expression(cast<GetExpression>(e)->object.get()); return;
            case ExpressionKind::Call: {
                auto* call = cast<CallExpression>(e);
                expression(call->callee.get());
                for (const ExpressionPtr& argument : call->arguments) expression(argument.get());
                return;
            }
            // A lambda is not set apart as a nested function is: what its body assigns counts for
            // the scope that holds the lambda.
            case ExpressionKind::Lambda: expression(cast<LambdaExpression>(e)->body.get()); return;
            case ExpressionKind::Widget:
                if (auto* widget = widgetOf(e)) statement(widget);
                return;
            case ExpressionKind::List: case ExpressionKind::Map: case ExpressionKind::Grouping:
            case ExpressionKind::Unary: case ExpressionKind::Binary: case ExpressionKind::Logical:
            case ExpressionKind::Ternary: case ExpressionKind::Index:
                return;  // walkOperands took them
            case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
            case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Percentage:
            case ExpressionKind::Variable: case ExpressionKind::Color: case ExpressionKind::RTDBInsert:
            case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
                return;  // leaves, and database operations, which assign nothing
        }
    }
};

}  // namespace

const FunctionDefinitionStatement* ScopeFacts::lastDefinition(const std::string& name) const {
    auto found = lastFunctionDefinition.find(name);
    return found != lastFunctionDefinition.end() ? found->second : nullptr;
}

// Compares node addresses, not names, so a hoisted definition is told apart from another function
// of the same name.
bool ScopeFacts::isHoisted(const FunctionDefinitionStatement* function) const {
    return std::find(hoistedFunctions.begin(), hoistedFunctions.end(), function) != hoistedFunctions.end();
}

// Takes the statements in program order and sorts what they assign by where it stands. If the top
// level has `x = 1` and a function f assigns x and y, topLevelAssigned holds x and
// anywhereAssigned holds x and y, which leaves y local to f. The facts point into the program's
// tree, so `program` must outlive them.
ScopeFacts analyseScopes(const Program& program) {
    ScopeFacts facts;
    std::map<std::string, bool>& anywhereAssigned = facts.anywhereAssigned;
    // Function bodies (at any depth) assign only for anywhereAssigned.
    std::function<void(const FunctionDefinitionStatement*)> scanBody = [&](const FunctionDefinitionStatement* fn) {
        // Each level has a list of its own, and the recursion below scans what it finds. Functions
        // nested in a function are entered in neither lastFunctionDefinition nor hoistedFunctions,
        // because they are not program-wide.
        std::vector<const FunctionDefinitionStatement*> nested;
        AssignmentScan scan{anywhereAssigned, nested};
        scan.block(fn->body.get());
        for (const FunctionDefinitionStatement* inner : nested) scanBody(inner);
    };
    for (const StatementPtr& statement : program.statements) {
        if (auto* fn = as<FunctionDefinitionStatement>(statement.get())) {
            // Overwrites an earlier entry, so the last definition in program order wins.
            facts.lastFunctionDefinition[fn->name.value] = fn;
            scanBody(fn);
        } else if (auto* definition = as<StructDefinitionStatement>(statement.get())) {
            // Methods add to the names assigned anywhere, but not to the program-wide functions,
            // since a plain call by name does not reach them.
            for (const auto& method : definition->methods) scanBody(method.get());
        } else {
            std::vector<const FunctionDefinitionStatement*> found;
            // The statement's own assignments are top-level ones, even inside its blocks. The
            // bodies of functions found there go through scanBody instead and reach only
            // anywhereAssigned.
            AssignmentScan scan{facts.topLevelAssigned, found};
            scan.statement(statement.get());
            for (const FunctionDefinitionStatement* fn : found) {
                facts.hoistedFunctions.push_back(fn);
                // Shares the map with the plain top-level definitions above, so a definition in a
                // block replaces an earlier one outside it, and the other way round.
                facts.lastFunctionDefinition[fn->name.value] = fn;
                scanBody(fn);
            }
        }
    }
    // The top-level scans filled only their own map; this keeps each top-level name in
    // anywhereAssigned too.
    for (const auto& name : facts.topLevelAssigned) anywhereAssigned[name.first] = true;
    return facts;
}

// If a body assigns x, total and its parameter n and defines helper, while the top level assigns
// total, the result is x and helper. `nestedFunctions` is added to and not cleared, so names
// already in it stay.
std::map<std::string, bool> bodyLocalNames(const BlockStatement* body, const std::vector<Param>& params,
                                           const ScopeFacts& scopes, std::map<std::string, bool>& nestedFunctions) {
    std::map<std::string, bool> assigned;
    std::vector<const FunctionDefinitionStatement*> nested;
    AssignmentScan scan{assigned, nested};
    scan.block(body);
    std::map<std::string, bool> result;
    for (const auto& name : assigned) {
        if (!scopes.assignedAtTopLevel(name.first)) result[name.first] = true;
    }
    for (const FunctionDefinitionStatement* fn : nested) {
        nestedFunctions[fn->name.value] = true;
        // Added without asking the top level: a nested function is the body's own even if the top
        // level assigns the same name.
        result[fn->name.value] = true;
    }
    // Comes last so that a parameter is left out however its name got in, by assignment or as a
    // nested function. Callers that need the parameters as well must add them.
    for (const Param& param : params) result.erase(param.name.value);
    return result;
}
