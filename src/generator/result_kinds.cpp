// The functions whose value is always a number of one kind (result_kinds.h).
#include "generator/result_kinds.h"

#include "generator/statement_walk.h"
#include "generator/value_kinds.h"

namespace {

using Kind = CppKind;

// The values of a body's own returns (not those of its nested functions).
// Refused when a return gives nothing, or when the body holds a statement
// that may hold returns of some other function (a web app's parts).
struct ReturnScan : StatementWalk<ReturnScan> {
    std::vector<const Expression*> values;
    bool refused = false;

    void expression(const Expression*) {}
    void loopVariable(const std::string&) {}
    void caught(const std::string&) {}
    void otherStatement(const Statement* s) {
        switch (s->nodeKind) {
            case StatementKind::Return: {
                const Expression* value = cast<ReturnStatement>(s)->value.get();
                if (value == nullptr) refused = true;
                values.push_back(value);
                return;
            }
            case StatementKind::Block: block(cast<BlockStatement>(s)); return;
            case StatementKind::FunctionDefinition: case StatementKind::VarDeclaration: case StatementKind::Set:
            case StatementKind::CompoundAssignment: case StatementKind::Increment: case StatementKind::Break:
            case StatementKind::Continue: case StatementKind::Pass:
                return;
            default: refused = true; return;
        }
    }
};

bool isResultNumberKind(Kind kind) { return kind == Kind::INTEGER || kind == Kind::DECIMAL; }

}  // namespace

CppKind numberResultKind(const FunctionDefinitionStatement* function,
                         const std::function<CppKind(const std::string&)>& kindOf) {
    Kind kind = Kind::ANY;
    const BlockStatement* body = function->body.get();
    const bool endsInReturn = body != nullptr && !body->statements.empty() && body->statements.back() != nullptr &&
                              body->statements.back()->nodeKind == StatementKind::Return;
    ReturnScan scan;
    if (endsInReturn) scan.block(body);
    if (endsInReturn && !scan.refused) {
        const KindOf nameKinds = kindOf ? KindOf(kindOf) : KindOf([](const std::string&) { return Kind::ANY; });
        kind = valueKind(scan.values.front(), nameKinds);
        for (const Expression* value : scan.values) {
            if (valueKind(value, nameKinds) != kind) kind = Kind::ANY;
        }
        if (!isResultNumberKind(kind)) kind = Kind::ANY;
    }
    return kind;
}

CppKind ResultKinds::of(const FunctionDefinitionStatement* function) {
    auto known = kinds.find(function);
    if (known != kinds.end()) return known->second;
    if (!nameKind) return kinds[function] = numberResultKind(function);
    return kinds[function] =
               numberResultKind(function, [&](const std::string& name) { return nameKind(function, name); });
}
