/*
 * Decides, by walking an expression's tree, whether evaluating it could change something. One
 * recursive walk answers both public questions of the class: its flag says whether a call counts
 * as an effect outright or only when it may write. Under the looser reading, a call is looked up
 * by name through the ownCallable function given at construction, and its arguments are walked
 * too. Operand lists are then judged by asking the looser question of each later operand.
 */
#include "generator/expression_effects.h"

#include "generator/shared_parameters.h"

// A missing child counts as having no effects, so callers may pass optional parts unchecked. The
// flag must go down unchanged in each recursion, or a nested call would be judged by the other
// question.
bool ExpressionEffects::effectsOf(const Expression* e, bool readingCallsAct) const {
    if (e == nullptr) return false;
    switch (e->nodeKind) {
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        // Making a lambda does not run its body, so the body is not walked.
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Lambda:
        case ExpressionKind::Variable: return false;
        case ExpressionKind::Call: {
            auto* call = cast<CallExpression>(e);
            if (readingCallsAct || !callsReadingBuiltin(call)) return true;
            // Even a built-in that only reads can be handed an argument that writes, such as a
            // call of the program's own function.
            for (const ExpressionPtr& argument : call->arguments) {
                if (effectsOf(argument.get(), readingCallsAct)) return true;
            }
            return false;
        }
        case ExpressionKind::Assignment: case ExpressionKind::SetMember: case ExpressionKind::Widget: return true;
        case ExpressionKind::Binary: {
            auto* b = cast<BinaryExpression>(e);
            return effectsOf(b->left.get(), readingCallsAct) || effectsOf(b->right.get(), readingCallsAct);
        }
        case ExpressionKind::Logical: {
            auto* l = cast<LogicalExpression>(e);
            return effectsOf(l->left.get(), readingCallsAct) || effectsOf(l->right.get(), readingCallsAct);
        }
        case ExpressionKind::Unary: return effectsOf(cast<UnaryExpression>(e)->operand.get(), readingCallsAct);
        case ExpressionKind::Grouping: return effectsOf(cast<GroupingExpression>(e)->expression.get(), readingCallsAct);
        case ExpressionKind::Ternary: {
            auto* t = cast<TernaryExpression>(e);
            return effectsOf(t->condition.get(), readingCallsAct) || effectsOf(t->thenExpr.get(), readingCallsAct) ||
                   effectsOf(t->elseExpr.get(), readingCallsAct);
        }
        case ExpressionKind::Index: {
            auto* i = cast<IndexExpression>(e);
            return effectsOf(i->object.get(), readingCallsAct) || effectsOf(i->index.get(), readingCallsAct);
        }
        case ExpressionKind::Get: return effectsOf(cast<GetExpression>(e)->object.get(), readingCallsAct);
        case ExpressionKind::List:
            for (const ExpressionPtr& element : cast<ListLiteral>(e)->elements) {
                if (effectsOf(element.get(), readingCallsAct)) return true;
            }
            return false;
        case ExpressionKind::Map:
            // Only the entries' values are walked, not their keys.
            for (const auto& entry : cast<MapLiteral>(e)->entries) {
                if (effectsOf(entry.second.get(), readingCallsAct)) return true;
            }
            return false;
        case ExpressionKind::Percentage: case ExpressionKind::Color: case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return true;  // anything unknown is taken to have effects
    }
    return true;
}

// A call that reaches a built-in (as the translation of calls decides it)
// that only reads its operands.
bool ExpressionEffects::callsReadingBuiltin(const CallExpression* call) const {
    // A callee that is not a plain name, such as a member, cannot be looked up and so counts as
    // writing.
    auto* variable = as<VariableAccess>(call->callee.get());
    if (variable == nullptr) return false;
    const std::string& name = variable->name;
    // The program's own names are asked first: a function of its own under a built-in's name may
    // write anything.
    return !ownCallable(name) && isReadingBuiltin(name);
}

// For the operands a, f(), b, where f is the program's own function, index 0 gives false and index
// 1 gives true. The last index gives true, as nothing follows it.
bool ExpressionEffects::nothingLaterWrites(const std::vector<const Expression*>& sources, std::size_t index) const {
    for (std::size_t later = index + 1; later < sources.size(); ++later) {
        if (!writesNothing(sources[later])) return false;
    }
    return true;
}

