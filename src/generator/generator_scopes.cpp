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
        if (auto* r = dynamic_cast<const ReturnStatement*>(s)) {
            expression(r->value.get());
        } else if (auto* w = dynamic_cast<const WaitStatement*>(s)) {
            expression(w->duration.get());
        } else if (auto* fn = dynamic_cast<const FunctionDefinitionStatement*>(s)) {
            functions.push_back(fn);
        } else if (auto* b = dynamic_cast<const BlockStatement*>(s)) {
            block(b);
        } else if (auto* v = dynamic_cast<const VarDeclaration*>(s)) {
            assigned[v->name] = true;
            expression(v->initializer.get());
        } else if (auto* set = dynamic_cast<const SetStatement*>(s)) {
            if (auto* name = dynamic_cast<const VariableAccess*>(set->target.get())) assigned[name->name] = true;
            expression(set->value.get());
        } else if (auto* c = dynamic_cast<const CompoundAssignmentStatement*>(s)) {
            if (auto* name = dynamic_cast<const VariableAccess*>(c->target.get())) assigned[name->name] = true;
            expression(c->value.get());
        } else if (auto* inc = dynamic_cast<const IncrementStatement*>(s)) {
            if (auto* name = dynamic_cast<const VariableAccess*>(inc->target.get())) assigned[name->name] = true;
        } else if (auto* widget = dynamic_cast<const WidgetNode*>(s)) {
            for (const auto& property : widget->properties) expression(property.second.get());
            statements(widget->children);
            statements(widget->onPressStatements);
        } else {
            webStatement(s);
        }
    }

    // A web app's logic and handlers run at program level, like the
    // statements of a console program's main.
    void webStatement(const Statement* s) {
        if (auto* app = dynamic_cast<const WebAppNode*>(s)) {
            statement(app->header.get());
            statement(app->body.get());
            statement(app->logic.get());
            for (const auto& property : app->pageProperties) expression(property.second.get());
        } else if (auto* logic = dynamic_cast<const LogicBlockNode*>(s)) {
            block(logic->body.get());
        } else if (auto* read = dynamic_cast<const RTDBReadStatement*>(s)) {
            expression(read->path.get());
            statements(read->body);
        }
    }

    void expression(const Expression* e) {
        if (e == nullptr || walkOperands(*this, e)) return;
        if (auto* a = dynamic_cast<const AssignmentExpression*>(e)) {
            assigned[a->name] = true;
            expression(a->value.get());
        } else if (auto* set = dynamic_cast<const SetMemberExpression*>(e)) {
            expression(set->object.get());
            expression(set->value.get());
        } else if (auto* get = dynamic_cast<const GetExpression*>(e)) {
            expression(get->object.get());
        } else if (auto* call = dynamic_cast<const CallExpression*>(e)) {
            expression(call->callee.get());
            for (const ExpressionPtr& argument : call->arguments) expression(argument.get());
        } else if (auto* lambda = dynamic_cast<const LambdaExpression*>(e)) {
            expression(lambda->body.get());
        } else if (auto* widget = widgetOf(e)) {
            statement(widget);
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
        if (auto* fn = dynamic_cast<const FunctionDefinitionStatement*>(statement.get())) {
            lastFunctionDefinition[fn->name.value] = fn;
            scanBody(fn);
        } else if (auto* definition = dynamic_cast<const StructDefinitionStatement*>(statement.get())) {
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
        out << "std::any " << cppNames.functionName(function->name.value) << "(";
        for (std::size_t i = 0; i < function->params.size(); ++i) {
            out << (i > 0 ? ", " : "") << parameterType(function, i);
        }
        out << ");\n";
    }
    if (!lastFunctionDefinition.empty()) out << "\n";
}

void Generator::writeHoistedFunctions() {
    analyseScopes();
    for (const FunctionDefinitionStatement* function : hoistedFunctions) {
        if (lastFunctionDefinition[function->name.value] == function) writeTopLevelFunction(function);
    }
}
