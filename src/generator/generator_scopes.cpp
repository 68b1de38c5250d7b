// Where each variable lives. A name that the top level of the program assigns
// is program-wide: it stays in global_vars, and every function that assigns
// it updates that one value. A name that only function bodies assign is local
// to each call of the function, so a recursive call cannot overwrite the
// caller's value. Functions defined inside blocks of the top level are
// emitted beside the other functions, since the parser made them global.
#include <functional>

#include "generator/generator.h"
#include "generator/statement_walk.h"
#include "parser/ast_web.h"

namespace {

// Collects the names that assignments (and catch clauses) give values to,
// and the function definitions met on the way, without entering them.
struct AssignmentScan : StatementWalk<AssignmentScan> {
    std::map<std::string, bool>& assigned;
    std::vector<const FunctionDefinitionStatement*>& functions;

    AssignmentScan(std::map<std::string, bool>& a, std::vector<const FunctionDefinitionStatement*>& f)
        : assigned(a), functions(f) {}

    void loopVariable(const std::string&) {}  // the loop's own, or a local of that name already
    void caught(const std::string& name) { assigned[name] = true; }

    void otherStatement(const Statement* s) {
        switch (s->nodeKind) {
            case StatementKind::Return: expression(cast<ReturnStatement>(s)->value.get()); return;
            case StatementKind::Wait: expression(cast<WaitStatement>(s)->duration.get()); return;
            case StatementKind::FunctionDefinition: functions.push_back(cast<FunctionDefinitionStatement>(s)); return;
            case StatementKind::Block: block(cast<BlockStatement>(s)); return;
            case StatementKind::VarDeclaration: {
                auto* v = cast<VarDeclaration>(s);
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

    void assign(const Expression* target) {
        if (auto* name = as<VariableAccess>(target)) assigned[name->name] = true;
    }

    void expression(const Expression* e) {
        if (e == nullptr || walkOperands(*this, e)) return;
        switch (e->nodeKind) {
            case ExpressionKind::Assignment: {
                auto* a = cast<AssignmentExpression>(e);
                assigned[a->name] = true;
                expression(a->value.get());
                return;
            }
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

void Generator::analyseScopes() {
    if (scopesAnalysed) return;
    scopesAnalysed = true;
    // Function bodies (at any depth) assign only for anywhereAssigned.
    std::function<void(const FunctionDefinitionStatement*)> scanBody = [&](const FunctionDefinitionStatement* fn) {
        std::vector<const FunctionDefinitionStatement*> nested;
        AssignmentScan scan{anywhereAssigned, nested};
        scan.block(fn->body.get());
        for (const FunctionDefinitionStatement* inner : nested) scanBody(inner);
    };
    for (const StatementPtr& statement : program.statements) {
        if (auto* fn = as<FunctionDefinitionStatement>(statement.get())) {
            lastFunctionDefinition[fn->name.value] = fn;
            scanBody(fn);
        } else if (auto* definition = as<StructDefinitionStatement>(statement.get())) {
            for (const auto& method : definition->methods) scanBody(method.get());
        } else {
            std::vector<const FunctionDefinitionStatement*> found;
            AssignmentScan scan{topLevelAssigned, found};
            scan.statement(statement.get());
            for (const FunctionDefinitionStatement* fn : found) {
                hoistedFunctions.push_back(fn);
                lastFunctionDefinition[fn->name.value] = fn;
                scanBody(fn);
            }
        }
    }
    for (const auto& name : topLevelAssigned) anywhereAssigned[name.first] = true;
}

std::map<std::string, bool> Generator::bodyLocalNames(const BlockStatement* body, const std::vector<Param>& params,
                                                      std::map<std::string, bool>& nestedFunctions) {
    analyseScopes();
    std::map<std::string, bool> assigned;
    std::vector<const FunctionDefinitionStatement*> nested;
    AssignmentScan scan{assigned, nested};
    scan.block(body);
    std::map<std::string, bool> result;
    for (const auto& name : assigned) {
        if (topLevelAssigned.count(name.first) == 0) result[name.first] = true;
    }
    for (const FunctionDefinitionStatement* fn : nested) {
        nestedFunctions[fn->name.value] = true;
        result[fn->name.value] = true;
    }
    for (const Param& param : params) result.erase(param.name.value);
    return result;
}

bool Generator::isKnownVariable(const std::string& name) {
    analyseScopes();
    return locals.count(name) > 0 || variableTypes.count(name) > 0 || anywhereAssigned.count(name) > 0;
}

// Every function that is emitted at file scope is declared first, so that
// functions and methods may call each other in any order.
void Generator::writeFunctionPrototypes() {
    analyseScopes();
    for (const auto& entry : lastFunctionDefinition) {
        const FunctionDefinitionStatement* function = entry.second;
        std::string types;
        for (std::size_t i = 0; i < function->params.size(); ++i) {
            types += (i > 0 ? ", " : "") + parameterType(function, i);
        }
        out << "std::any " << cppNames.functionName(function->name.value) << "(" << types << ");\n";
        if (resultKind(function) != CppKind::ANY) out << numberFunctionHead(function, types) << ";\n";
    }
    if (!lastFunctionDefinition.empty()) out << "\n";
}

void Generator::writeHoistedFunctions() {
    analyseScopes();
    for (const FunctionDefinitionStatement* function : hoistedFunctions) {
        if (lastFunctionDefinition[function->name.value] == function) writeTopLevelFunction(function);
    }
}
