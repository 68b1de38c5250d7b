// A web app's definition section: its statements run once, in init_globals,
// before the first frame.
#include "generator/generator.h"
#include "parser/ast_web.h"

void Generator::visitLogicBlockNode(const LogicBlockNode* logic) {
    if (!logic->body) return;
    for (const StatementPtr& statement : logic->body->statements) {
        visitStatement(statement.get());
    }
}
