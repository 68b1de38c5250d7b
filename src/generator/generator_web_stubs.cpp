// The web nodes as statements and expressions reach their generators here.
#include "generator/database_writer.h"
#include "generator/generator.h"
#include "generator/web_app_writer.h"
#include "pages/pages.h"
#include "parser/ast_web.h"

// Tests the statement against each web type in turn and hands a match to the code that writes it;
// the database and logic writers are temporaries made for that one call. True means the node was
// dispatched here, while false tells the caller that none of these types matched and nothing was
// written.
bool Generator::visitWebNodeStatement(const Statement* statement) {
    if (auto* s = as<RTDBReadStatement>(statement)) {
        DatabaseWriter(*this).read(s);
        return true;
    }
    if (auto* s = as<WebAppNode>(statement)) {
        pages::writePage(context, s);
        return true;
    }
    if (auto* s = as<LogicBlockNode>(statement)) {
        WebAppWriter(*this).logic(s);
        return true;
    }
    return false;
}

// The database forms that stand as expressions, dispatched like the statements above.
bool Generator::visitWebNodeExpression(const Expression* expression) {
    if (auto* e = as<RTDBInsertExpression>(expression)) {
        DatabaseWriter(*this).insert(e);
        return true;
    }
    if (auto* e = as<RTDBUpdateExpression>(expression)) {
        DatabaseWriter(*this).update(e);
        return true;
    }
    if (auto* e = as<RTDBDeleteExpression>(expression)) {
        DatabaseWriter(*this).remove(e);
        return true;
    }
    return false;
}
