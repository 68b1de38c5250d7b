// The parser object itself: cursor rules, line texts for error boxes, the
// indentation helper of bracketed groups, the shared token predicates, number
// texts, and the widget-in-expression convention of the tree.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "parser/ast_web.h"

namespace {

// Builds a parser straight from hand-made tokens, so cursor and helper tests do not depend on how
// text is split into tokens. Source lines are read only through the source argument; left empty,
// it makes getLineText answer with a placeholder.
Parser parserOver(std::vector<Token> tokens, const std::string& source = "") {
    return Parser(tokens, source, "சோதனை.உல்வெ");
}

// At the end the cursor stays put, and check answers false even for END_OF_FILE. A loop must
// therefore stop on is_at_end; one waiting for check(END_OF_FILE) would never finish.
TEST(Cursor, EndOfFileIsAddedAndNeverPassed) {
    Parser p = parserOver({tok(TokenType::IDENTIFIER, "அ", 3)});
    ASSERT_EQ(p.tokens.size(), 2u);
    EXPECT_EQ(p.tokens.back().type, TokenType::END_OF_FILE);
    EXPECT_EQ(p.advance().value, "அ");
    EXPECT_TRUE(p.is_at_end());
    EXPECT_EQ(p.advance().value, "அ") << "at the end, advance returns the token before it";
    EXPECT_TRUE(p.is_at_end());
    EXPECT_FALSE(p.check(TokenType::END_OF_FILE));
}

// With the marker in front there is no earlier token to hand back, so advance returns the marker
// itself, and parse gives an empty program.
TEST(Cursor, TokensAfterTheFirstEndOfFileAreDropped) {
    Parser p = parserOver({tok(TokenType::END_OF_FILE), tok(TokenType::IDENTIFIER, "அ")});
    EXPECT_EQ(p.tokens.size(), 1u);
    EXPECT_EQ(p.advance().type, TokenType::END_OF_FILE);
    EXPECT_EQ(p.parse().statements.size(), 0u);
}

// The first token has a keyword's text but the kind IDENTIFIER, so neither test accepts it.
TEST(Cursor, KeywordsNeedKindAndText) {
    Parser p = parserOver({tok(TokenType::IDENTIFIER, "அச்சிடு"), tok(TokenType::OPERATOR, "கூட்டு")});
    EXPECT_FALSE(p.checkKeyword("அச்சிடு"));
    EXPECT_FALSE(p.match({"அச்சிடு"})) << "match only takes operator words";
    p.advance();
    // A failed match must leave the cursor where it is, since the next call still has to find the
    // same token. A successful one consumes it, which is why the parser is then at the end.
    EXPECT_FALSE(p.match({"கழி"}));
    EXPECT_TRUE(p.match({"கழி", "கூட்டு"}));
    EXPECT_TRUE(p.is_at_end());
}

TEST(LineText, LinesOfTheSource) {
    Parser p = parserOver({}, "முதல்\nஇரண்டு\r\n\nநான்கு");
    EXPECT_EQ(p.getLineText(0), "");
    EXPECT_EQ(p.getLineText(1), "முதல்");
    EXPECT_EQ(p.getLineText(2), "இரண்டு\r");
    EXPECT_EQ(p.getLineText(3), "");
    EXPECT_EQ(p.getLineText(4), "நான்கு");
    EXPECT_EQ(p.getLineText(5), "");
    EXPECT_EQ(parserOver({}, "").getLineText(1), "(சோர்ஸ் கோடு கிடைக்கவில்லை)");
}

// Depth goes 0, 1, 2, then back to 1 at the DEDENT. The helper eats indentation tokens only and
// stops before the identifier, so the caller can go on reading there.
TEST(Indentation, GroupDepthIsCounted) {
    Parser p = parserOver({tok(TokenType::INDENT, "4"), tok(TokenType::INDENT, "8"),
                           tok(TokenType::DEDENT, "4"), tok(TokenType::IDENTIFIER, "அ")});
    int depth = 0;
    EXPECT_TRUE(p.handleIndentation(depth));
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(p.peek().value, "அ");
}

TEST(Indentation, DedentBelowTheGroupReportsTheLineAbove) {
    const std::pair<int, int> cases[] = {{5, 4}, {1, 1}};  // DEDENT's line, reported line
    for (const auto& c : cases) {
        // The error ends the process, so the call runs in a child and the box is read from its
        // output.
        ChildResult result = runInChild([&] {
            Parser p = parserOver({tok(TokenType::DEDENT, "0", c.first), tok(TokenType::IDENTIFIER, "அ")});
            int depth = 0;
            p.handleIndentation(depth);
        });
        BoxReport box = parseBox(stripAnsi(result.out));
        ASSERT_TRUE(box.found) << result.out;
        EXPECT_EQ(box.code, "கெல-204");
        EXPECT_EQ(box.line, c.second);
    }
}

// Some widget words have a token type of their own, others arrive as IDENTIFIER and are known by
// their text. Text alone is not enough: a STRING holding a widget word is neither widget nor name.
// Every widget row here is also a valid name, but not the reverse.
TEST(Predicates, WidgetWordsAndNames) {
    struct Case {
        Token token;
        bool widget;
        bool name;
    };
    const Case cases[] = {
        {tok(TokenType::COLUMN, "நெடுவரிசை"), true, true},
        {tok(TokenType::SEARCH_BAR, "தேடல்_பட்டை"), true, true},
        {tok(TokenType::IDENTIFIER, "மடிப்பு"), true, true},
        {tok(TokenType::IDENTIFIER, "உள்_இவே"), true, true},
        {tok(TokenType::IDENTIFIER, "பெயர்"), false, true},
        {tok(TokenType::KEYWORD, "அச்சிடு"), false, true},
        {tok(TokenType::PAGE, "பக்கம்"), false, true},
        {tok(TokenType::BACKGROUND, "நிறம்"), false, true},
        {tok(TokenType::HEIGHT, "உயரம்"), false, true},
        {tok(TokenType::HEADER, "தலைமை"), false, false},
        {tok(TokenType::NUMBER, "5"), false, false},
        {tok(TokenType::STRING, "பெட்டி"), false, false},
        {tok(TokenType::PRIVATE, "ரகசிய"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWidgetToken(c.token), c.widget) << c.token.value;
        EXPECT_EQ(isValidVariableName(c.token), c.name) << c.token.value;
    }
}

TEST(NumberText, AsciiAndTamilDigits) {
    EXPECT_EQ(numberTextValue("250"), 250.0);
    EXPECT_EQ(numberTextValue("௨௫௦"), 250.0);
    EXPECT_EQ(numberTextValue("1.5"), 1.5);
    EXPECT_EQ(numberTextValue("௧.௫"), 1.5);
    EXPECT_EQ(numberTextValue("007"), 7.0);
    // No sign, exponent, space or second point is accepted, and at least one digit is needed. The
    // Tamil sign for ten is a numeral but not a positional digit, so it is refused too.
    for (const char* bad : {"", ".", "1.2.3", "12அ", "-3", "1e5", "௰", " 1"}) {
        EXPECT_FALSE(numberTextValue(bad).has_value()) << bad;
    }
}

// The caller chooses the code and line of the error; the box takes its line text from the parser's
// source, here the third line.
TEST(NumberText, BadTextIsACatalogueErrorAtItsLine) {
    ChildResult result = runInChild([] {
        Parser p = parserOver({}, "அ\nஆ\nஇ");
        p.numberValue("12அ", "கெல-252", 3);
    });
    BoxReport box = parseBox(stripAnsi(result.out));
    ASSERT_TRUE(box.found) << result.out;
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(box.code, "கெல-252");
    EXPECT_EQ(box.line, 3);
    EXPECT_EQ(box.lineText, "இ");

    // These are all digits, so the text itself is well formed, but the value exceeds 2147483647,
    // the largest 32-bit int. It is refused under the caller's code instead of being cut down.
    result = runInChild([] { parserOver({}).intValue("99999999999", "கெல-252", 1); });
    EXPECT_EQ(parseBox(stripAnsi(result.out)).code, "கெல-252");
    Parser p = parserOver({});
    EXPECT_EQ(p.intValue("௩௦௦௦", "கெல-252", 1), 3000);
}

// A widget that counts its destructions.
struct CountedWidget : WidgetNode {
    // Holds a reference to the test's counter, so the counter must be declared before the widget
    // and outlive it.
    explicit CountedWidget(int& count) : WidgetNode("உரை", {}, {}), destroyed(count) {}
    ~CountedWidget() override { ++destroyed; }
    int& destroyed;
};

// The widget passes from its own pointer to the WidgetExpression, then to the argument list and
// the call. Each step moves ownership, so leaving the block must destroy it exactly once.
TEST(WidgetInExpression, SlotOwnsTheWidgetAndReadersRecoverIt) {
    int destroyed = 0;
    {
        auto widget = std::make_unique<CountedWidget>(destroyed);
        widget->line = 7;
        // Taken before the move, which leaves the unique_ptr empty; it serves only to compare
        // addresses.
        WidgetNode* raw = widget.get();
        ExpressionList arguments;
        arguments.push_back(std::make_unique<WidgetExpression>(std::move(widget)));
        CallExpression call(std::make_unique<VariableAccess>("f"), std::move(arguments));
        const Expression* slot = call.arguments[0].get();
        EXPECT_EQ(widgetOf(slot), raw);
        // The wrapper takes over the widget's line, so the line must be set before wrapping.
        EXPECT_EQ(slot->line, 7);
        // The slot is an expression that holds a widget, not a widget itself, so a direct cast
        // finds nothing. Readers have to go through widgetOf, which also accepts null and ordinary
        // expressions.
        EXPECT_EQ(dynamic_cast<const WidgetNode*>(slot), nullptr);
        EXPECT_EQ(widgetOf(call.callee.get()), nullptr);
        EXPECT_EQ(widgetOf(nullptr), nullptr);
    }
    EXPECT_EQ(destroyed, 1);
}

// The widget is taken out of its wrapper and returned as the statement, with the same address. The
// wrapper must give up ownership, or its end would destroy the widget while the statement still
// points at it.
TEST(WidgetInExpression, WholeLineWidgetBecomesTheStatement) {
    int destroyed = 0;
    auto widget = std::make_unique<CountedWidget>(destroyed);
    WidgetNode* raw = widget.get();
    Parser p = parserOver({});
    StatementPtr statement = p.parseExpressionStatement(std::make_unique<WidgetExpression>(std::move(widget)));
    EXPECT_EQ(statement.get(), raw);
    statement.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Tree, NodeDefaults) {
    StructDefinitionStatement s(tok(TokenType::IDENTIFIER, "க"), tok(TokenType::IDENTIFIER, "க"), false, {}, {});
    EXPECT_EQ(s.line, 0);
    EXPECT_FALSE(s.hasParent);
    WidgetNode w("உரை", {}, {});
    EXPECT_EQ(w.alignment, சீரமைப்பு_வகை::TOP_LEFT);
    EXPECT_EQ(w.textStyle.color, "#000000");
    EXPECT_EQ(w.textStyle.fontSize, 16.0f);
    EXPECT_EQ(w.textStyle.fontWeight, "normal");
    EXPECT_EQ(w.animation, nullptr);
    // With false as second argument the text is stored as a colour name and hexValue stays empty.
    ColorExpression named("சிவப்பு", false);
    EXPECT_EQ(named.colorName, "சிவப்பு");
    EXPECT_EQ(named.hexValue, "");
    VarDeclaration field("அ", nullptr, VarType::NONE);
    EXPECT_FALSE(field.isPrivate);
    AnimationNode animation;
    EXPECT_EQ(animation.curve, "linear");
}

// Readers find a node's class by its kind: a widget subclass by its widget
// class, never by its word, and every widget class as a WidgetNode.
TEST(Tree, NodesAreFoundByTheirKind) {
    ColumnNode column(StatementList(), சீரமைப்பு_வகை::TOP_LEFT);
    WidgetNode plain("நெடுவரிசை", {}, {});  // a column's word on a node of no subclass
    PaddingNode padding;
    // The lookups start from base pointers, as readers of the tree hold them, one const and one
    // not, so both forms of the cast are covered.
    const Statement* columnNode = &column;
    Statement* plainNode = &plain;
    EXPECT_EQ(as<WidgetNode>(columnNode), &column);
    EXPECT_EQ(as<ColumnNode>(columnNode), &column);
    EXPECT_EQ(as<RowNode>(columnNode), nullptr);
    EXPECT_EQ(as<BlockStatement>(columnNode), nullptr);
    EXPECT_EQ(as<WidgetNode>(plainNode), &plain);
    EXPECT_EQ(as<ColumnNode>(plainNode), nullptr);
    EXPECT_EQ(as<PaddingNode>(static_cast<Statement*>(&padding)), &padding);
    EXPECT_EQ(as<FlexibleNode>(static_cast<Statement*>(&padding)), nullptr);
    // Null in gives null out, so a reader may pass an optional child without testing it first.
    EXPECT_EQ(as<WidgetNode>(static_cast<const Statement*>(nullptr)), nullptr);

    StringLiteral text("அ");
    const Expression* e = &text;
    EXPECT_EQ(as<StringLiteral>(e), &text);
    EXPECT_EQ(as<CharLiteral>(e), nullptr);
    WidgetExpression slot(std::make_unique<ColumnNode>(StatementList(), சீரமைப்பு_வகை::CENTER));
    EXPECT_EQ(as<WidgetExpression>(static_cast<const Expression*>(&slot)), &slot);
    EXPECT_EQ(widgetOf(&slot), slot.widget.get());
    EXPECT_EQ(widgetOf(e), nullptr);
}

}  // namespace
