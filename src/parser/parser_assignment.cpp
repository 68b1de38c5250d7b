// The loosest rung of the ladder: arrow lambdas, "=" and the compound
// assignment words, and the state-member form "காட்சி_நிலை.member: value".
#include <string>
#include <utility>
#include <vector>

#include "parser/parser.h"

namespace {

// Each compound word and the operator word it combines with.
const std::pair<const char*, const char*> kCompoundOperators[] = {
    {"கூட்டிசேர்", "கூட்டு"},     {"கழிசேர்", "கழி"},           {"பெருக்குசேர்", "பெருக்கு"},
    {"வகுசேர்", "வகு"},           {"மீதிசேர்", "மீதி"},         {"பெஇசேர்", "பெருக்குஇருமை"},
    {"கூட்டுஇசேர்", "கூட்டுஇருமை"}, {"வேஇசேர்", "வேறுஇருமை"},   {"இடதுஇசேர்", "இடதுஇருமை"},
    {"வலதுஇசேர்", "வலதுஇருமை"},   {"ஒன்றுசேர்", "கூட்டு"},      {"ஒன்றுகழி", "கழி"},
};

const char* combiningWord(const std::string& compoundWord) {
    for (const auto& entry : kCompoundOperators) {
        if (compoundWord == entry.first) return entry.second;
    }
    return nullptr;
}

// A copy of an expression that can be evaluated twice with the same effect:
// names, literals, members, indexes and operations on them. Null for anything
// that calls, assigns or builds (a call would run twice).
ExpressionPtr cloneSideEffectFree(const Expression* e) {
    if (!e) return nullptr;
    ExpressionPtr copy;
    switch (e->nodeKind) {
        case ExpressionKind::Variable:
            copy = std::make_unique<VariableAccess>(cast<VariableAccess>(e)->name);
            break;
        case ExpressionKind::Number:
            copy = std::make_unique<NumberLiteral>(cast<NumberLiteral>(e)->value);
            break;
        case ExpressionKind::Double:
            copy = std::make_unique<DoubleLiteral>(cast<DoubleLiteral>(e)->value);
            break;
        case ExpressionKind::String:
            copy = std::make_unique<StringLiteral>(cast<StringLiteral>(e)->value);
            break;
        case ExpressionKind::Char:
            copy = std::make_unique<CharLiteral>(cast<CharLiteral>(e)->value);
            break;
        case ExpressionKind::Boolean:
            copy = std::make_unique<BooleanLiteral>(cast<BooleanLiteral>(e)->value);
            break;
        case ExpressionKind::Grouping: {
            ExpressionPtr inner = cloneSideEffectFree(cast<GroupingExpression>(e)->expression.get());
            if (inner) copy = std::make_unique<GroupingExpression>(std::move(inner));
            break;
        }
        case ExpressionKind::Unary: {
            auto* u = cast<UnaryExpression>(e);
            ExpressionPtr operand = cloneSideEffectFree(u->operand.get());
            if (operand) copy = std::make_unique<UnaryExpression>(u->op, std::move(operand));
            break;
        }
        case ExpressionKind::Binary: {
            auto* bin = cast<BinaryExpression>(e);
            ExpressionPtr left = cloneSideEffectFree(bin->left.get());
            ExpressionPtr right = left ? cloneSideEffectFree(bin->right.get()) : nullptr;
            if (right) copy = std::make_unique<BinaryExpression>(std::move(left), bin->op, std::move(right));
            break;
        }
        case ExpressionKind::Get: {
            auto* get = cast<GetExpression>(e);
            ExpressionPtr object = cloneSideEffectFree(get->object.get());
            if (object) copy = std::make_unique<GetExpression>(std::move(object), get->member);
            break;
        }
        case ExpressionKind::Index: {
            auto* index = cast<IndexExpression>(e);
            ExpressionPtr object = cloneSideEffectFree(index->object.get());
            ExpressionPtr at = object ? cloneSideEffectFree(index->index.get()) : nullptr;
            if (at) copy = std::make_unique<IndexExpression>(std::move(object), std::move(at));
            break;
        }
        case ExpressionKind::Percentage: case ExpressionKind::List: case ExpressionKind::Map:
        case ExpressionKind::Color: case ExpressionKind::Logical: case ExpressionKind::Ternary:
        case ExpressionKind::Assignment: case ExpressionKind::SetMember: case ExpressionKind::Call:
        case ExpressionKind::Lambda: case ExpressionKind::Widget: case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            break;
    }
    if (copy) copy->line = e->line;
    return copy;
}

// target <op> value, reading the target afresh: the value a compound word
// writes back into a member or an index. Null when the target cannot be read
// twice safely.
ExpressionPtr combineWithTarget(const Expression* target, const Token& op, ExpressionPtr value) {
    const char* word = combiningWord(op.value);
    if (!word) return nullptr;
    ExpressionPtr current = cloneSideEffectFree(target);
    if (!current) return nullptr;
    Token combine;
    combine.type = TokenType::OPERATOR;
    combine.value = word;
    combine.line = op.line;
    return withLine(std::make_unique<BinaryExpression>(std::move(current), combine, std::move(value)),
                    op.line);
}

}  // namespace

ExpressionPtr Parser::parseAssignment() {
    if (lambdaStartsHere()) return parseArrowLambda();
    ExpressionPtr target = parseTernary();
    if (check(TokenType::COLON)) {
        auto* get = as<GetExpression>(target.get());
        auto* state = get ? as<VariableAccess>(get->object.get()) : nullptr;
        if (state && state->name == "காட்சி_நிலை") {
            int line = advance().line;
            ExpressionPtr value = parseAssignmentValue();
            return withLine(std::make_unique<SetMemberExpression>(std::move(get->object), get->member,
                                                                  std::move(value)),
                            line);
        }
    }
    if (check(TokenType::EQUALS) || check(TokenType::COMPOUND_ASSIGN)) {
        Token op = advance();
        ExpressionPtr value = parseAssignmentValue();
        return buildAssignment(std::move(target), op, std::move(value));
    }
    return target;
}

// The right side of an assignment, which may itself assign (a = b = c).
ExpressionPtr Parser::parseAssignmentValue() {
    NestingGuard guard(*this, peek().line);
    return parseAssignment();
}

ExpressionPtr Parser::buildAssignment(ExpressionPtr target, const Token& op, ExpressionPtr value) {
    const int line = op.line;
    if (auto* variable = as<VariableAccess>(target.get())) {
        return withLine(std::make_unique<AssignmentExpression>(variable->name, op, std::move(value)), line);
    }
    auto* index = as<IndexExpression>(target.get());
    auto* member = as<GetExpression>(target.get());
    if (!index && !member) பிழை("கெல-211", line);
    if (op.type != TokenType::EQUALS) {
        // A compound word on a member or an index reads, combines and writes
        // back; it must never degrade into a plain assignment.
        value = combineWithTarget(target.get(), op, std::move(value));
        if (!value) பிழை("கெல-211", line);
    }
    if (index) {
        ExpressionList arguments;
        arguments.push_back(std::move(index->object));
        arguments.push_back(std::move(index->index));
        arguments.push_back(std::move(value));
        return withLine(std::make_unique<CallExpression>(
                            std::make_unique<VariableAccess>("_set_index_internal"), std::move(arguments)),
                        line);
    }
    return withLine(std::make_unique<SetMemberExpression>(std::move(member->object), member->member,
                                                          std::move(value)),
                    line);
}

// "=>" alone, or "=" directly followed by the word "பெரிது".
bool Parser::arrowAt(std::size_t index) const {
    if (index >= tokens.size()) return false;
    const Token& token = tokens[index];
    if (token.type == TokenType::OPERATOR && token.value == "=>") return true;
    return token.type == TokenType::EQUALS && index + 1 < tokens.size() &&
           tokens[index + 1].type == TokenType::OPERATOR && tokens[index + 1].value == "பெரிது";
}

// name => body, or ( names ) => body. The scan for ")" stops at the end of
// the line. A "(" met before it means this bracket groups a lambda written
// inside it, as in ((x) => x)(1), rather than listing parameters.
bool Parser::lambdaStartsHere() const {
    std::size_t at = static_cast<std::size_t>(current);
    if (isValidVariableName(tokens[at]) && arrowAt(at + 1)) return true;
    if (!check(TokenType::LEFT_PAREN)) return false;
    for (std::size_t i = at + 1; i < tokens.size(); ++i) {
        TokenType type = tokens[i].type;
        if (type == TokenType::LEFT_PAREN) return false;
        if (type == TokenType::RIGHT_PAREN) return arrowAt(i + 1);
        if (type == TokenType::NEWLINE || type == TokenType::END_OF_FILE) return false;
    }
    return false;
}

ExpressionPtr Parser::parseArrowLambda() {
    int line = peek().line;
    std::vector<Token> params;
    if (check(TokenType::LEFT_PAREN)) {
        int parenLine = advance().line;
        if (!check(TokenType::RIGHT_PAREN)) {
            for (;;) {
                skipNewlines();
                if (!isValidVariableName(peek())) பிழை("கெல-232", peek().line);
                params.push_back(advance());
                if (!check(TokenType::COMMA)) break;
                advance();
            }
        }
        consume(TokenType::RIGHT_PAREN, "கெல-204", parenLine);
    } else {
        params.push_back(advance());
    }
    if (!arrowAt(static_cast<std::size_t>(current))) பிழை("கெல-201", peek().line);
    if (check(TokenType::EQUALS)) advance();  // "=" of "= பெரிது"
    advance();
    ExpressionPtr body = parseExpression();
    return withLine(std::make_unique<LambdaExpression>(std::move(params), std::move(body)), line);
}
