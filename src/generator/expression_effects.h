// Whether an expression can change anything when it is evaluated. The order
// of operands and the reads made in place hang on it: an operand without
// effects may be read where it stands, in any order.
#ifndef KELA_GENERATOR_EXPRESSION_EFFECTS_H
#define KELA_GENERATOR_EXPRESSION_EFFECTS_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "parser/ast.h"

// Whether a called name is, where the call stands, one of the program's own
// functions, structures or local functions rather than a built-in.
using OwnCallable = std::function<bool(const std::string& name)>;

class ExpressionEffects {
public:
    explicit ExpressionEffects(OwnCallable ownCallable) : ownCallable(std::move(ownCallable)) {}

    // Anything that is not a constant, a variable or an operation on them:
    // every call, assignment and unknown node counts.
    bool hasEffects(const Expression* expression) const { return effectsOf(expression, true); }
    // No part of the expression can write a variable or an element: it calls
    // nothing but built-ins that only read their operands. A variable read
    // before it needs no copy to keep its value.
    bool writesNothing(const Expression* expression) const { return !effectsOf(expression, false); }
    // No operand after sources[index] writes anything.
    bool nothingLaterWrites(const std::vector<const Expression*>& sources, std::size_t index) const;

private:
    bool effectsOf(const Expression* expression, bool readingCallsAct) const;
    bool callsReadingBuiltin(const CallExpression* call) const;

    OwnCallable ownCallable;
};

#endif  // KELA_GENERATOR_EXPRESSION_EFFECTS_H
