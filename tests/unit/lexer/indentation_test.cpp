// Lines, indentation and the INDENT/DEDENT/END_OF_FILE tokens.
#include <gtest/gtest.h>

#include "lex_helpers.h"

using Lines = std::vector<std::string>;

TEST(Lines, EmptyTextIsOneEndToken) {
    // A described token reads as kind, colon, text and then "@" with its line. Even empty input
    // yields the end token, and lines count from 1.
    EXPECT_EQ(lexDescribed(""), Lines({"EOF:@1"}));
}

TEST(Lines, NewlineCarriesTheLineItEnds) {
    EXPECT_EQ(lexDescribed("அ\n"), Lines({"ID:அ@1", "NL:\\n@1", "EOF:@2"}));
    EXPECT_EQ(lexDescribed("அ"), Lines({"ID:அ@1", "EOF:@1"}));
}

TEST(Indentation, BlocksOpenAndCloseWithTheirWidths) {
    EXPECT_EQ(lexDescribed("அ\n    ஆ\n        இ\nஈ\n"),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "NL:\\n@2", "INDENT:8@3", "ID:இ@3",
                     "NL:\\n@3", "DEDENT:4@4", "DEDENT:0@4", "ID:ஈ@4", "NL:\\n@4", "EOF:@5"}));
}

TEST(Indentation, OpenBlocksCloseWithZeroAtTheEnd) {
    // Here the inner block closes with 0 as well, not with the enclosing 4, because the end of the
    // text closes all blocks at once.
    EXPECT_EQ(lexDescribed("அ\n    ஆ\n        இ"),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "NL:\\n@2", "INDENT:8@3", "ID:இ@3",
                     "DEDENT:0@3", "DEDENT:0@3", "EOF:@3"}));
}

TEST(Indentation, TabsMoveToTheNextMultipleOfFour) {
    // One tab from column 0 gives 4 and two give 8, the same widths as four and eight spaces.
    EXPECT_EQ(lexDescribed("அ\n\tஆ\n\t\tஇ\n"),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "NL:\\n@2", "INDENT:8@3", "ID:இ@3",
                     "NL:\\n@3", "DEDENT:0@4", "DEDENT:0@4", "EOF:@4"}));
}

TEST(Indentation, BlankAndCommentLinesChangeNothing) {
    std::string source =
        "அ\n"
        "    ஆ\n"
        "\n"
        "  \n"
        "ஃ a comment at the left edge\n"
        "          ஃ one far to the right\n"
        " ஃஃ a block comment\n"
        "   over two lines ஃஃ\n"
        "    இ\n";
    EXPECT_EQ(lexDescribed(source),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "NL:\\n@2", "ID:இ@9", "NL:\\n@9",
                     "DEDENT:0@10", "EOF:@10"}));
}

TEST(Indentation, TrailingBlanksOrCommentWithoutLineFeed) {
    // Four trailing spaces with no code after them open no block, even though the text ends before
    // a line feed.
    EXPECT_EQ(lexDescribed("அ\n    "), Lines({"ID:அ@1", "NL:\\n@1", "EOF:@2"}));
    EXPECT_EQ(lexDescribed("அ\n    ஆ\n  ஃ last"),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "NL:\\n@2", "DEDENT:0@3", "EOF:@3"}));
    EXPECT_EQ(lexDescribed("அ ஃ last"), Lines({"ID:அ@1", "EOF:@1"}));
}

// A ";" separates statements; it never starts an indented line.
TEST(Indentation, SemicolonNeverIndentsOrDedents) {
    // The separator is a newline token whose text is ";". The blank after it is not measured, so ஆ
    // follows directly.
    EXPECT_EQ(lexDescribed("அ = 1; ஆ = 2\n"),
              Lines({"ID:அ@1", "#141:=@1", "NUM:1@1", "NL:;@1", "ID:ஆ@1", "#141:=@1", "NUM:2@1", "NL:\\n@1",
                     "EOF:@2"}));
    EXPECT_EQ(lexDescribed("அ\n    ஆ = 1;இ\n    ஈ\n"),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "#141:=@2", "NUM:1@2", "NL:;@2", "ID:இ@2",
                     "NL:\\n@2", "ID:ஈ@3", "NL:\\n@3", "DEDENT:0@4", "EOF:@4"}));
}

// A line that opens with a block comment and goes on with code is a code line.
TEST(Indentation, CodeAfterLeadingBlockCommentIsMeasured) {
    // The width is that of the blanks before the comment, here 0, so the open block closes before
    // இ.
    EXPECT_EQ(lexDescribed("அ\n    ஆ\nஃஃ note ஃஃ இ\n"),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "NL:\\n@2", "DEDENT:0@3", "ID:இ@3",
                     "NL:\\n@3", "EOF:@4"}));
    // The code starts well to the right of column 4, but the block still gets width 4, taken at
    // the start of the line.
    EXPECT_EQ(lexDescribed("அ\n    ஃஃ note ஃஃ ஆ\n"),
              Lines({"ID:அ@1", "NL:\\n@1", "INDENT:4@2", "ID:ஆ@2", "NL:\\n@2", "DEDENT:0@3", "EOF:@3"}));
    // A line holding only comments opens no block, however many comments it has.
    EXPECT_EQ(lexDescribed("அ\n  ஃஃ a ஃஃ ஃஃ b ஃஃ ஃ c\nஆ\n"),
              Lines({"ID:அ@1", "NL:\\n@1", "ID:ஆ@3", "NL:\\n@3", "EOF:@4"}));
}

// Mixing a tab and a space in either order gives கெல-110, and this is checked even on lines whose
// width is otherwise ignored. கெல-111 is for a line that falls back to a width no open block has:
// 6 when 0, 4 and 8 are open, or 2 when 0 and 4 are.
TEST(Indentation, ErrorsNameTheirLine) {
    struct Case {
        const char* source;
        const char* code;
        int line;
    };
    const Case cases[] = {
        {"அ\n\t ஆ\n", "கெல-110", 2},
        {"அ\n \tஆ\n", "கெல-110", 2},
        {"அ\n\n \t\nஆ\n", "கெல-110", 3},          // a blank line is checked too
        {"அ\n\t ஃ comment\n", "கெல-110", 2},     // and a comment line
        {"அ\n    ஆ\n        இ\n      ஈ\n", "கெல-111", 4},
        {"அ\n    ஆ\n  இ\n", "கெல-111", 3},
    };
    for (const Case& c : cases) {
        LexOutcome outcome = lexInChild(c.source);
        EXPECT_EQ(outcome.status, 1) << c.source;
        EXPECT_EQ(outcome.box.code, c.code) << c.source;
        EXPECT_EQ(outcome.box.line, c.line) << c.source;
        EXPECT_EQ(outcome.box.category, "சொல் பிழை") << c.source;
        EXPECT_EQ(outcome.box.file, "சோதனை.உல்வெ");
    }
}

TEST(Indentation, ErrorBoxShowsTheOffendingLine) {
    LexOutcome outcome = lexInChild("அ\n    ஆ\n        இ\n      ஈ = 1\n");
    // The line text keeps its leading blanks, so the faulty width of 6 stays visible to the
    // reader.
    EXPECT_EQ(outcome.box.lineText, "      ஈ = 1");
}

TEST(LineEnds, CarriageReturnLineFeedReadsAsLineFeed) {
    // Comparing the counts first shows an extra or lost token at once; the next check compares
    // kinds, texts and lines.
    EXPECT_EQ(lex("அ\r\n    ஆ\r\n\r\nஇ\r\n").size(), lex("அ\n    ஆ\n\nஇ\n").size());
    EXPECT_EQ(lexDescribed("அ\r\n    ஆ\r\n\r\nஇ\r\n"), lexDescribed("அ\n    ஆ\n\nஇ\n"));
}

TEST(LineEnds, LoneCarriageReturnIsABlank) {
    EXPECT_EQ(lexDescribed("அ\r=\r1\n"), Lines({"ID:அ@1", "#141:=@1", "NUM:1@1", "NL:\\n@1", "EOF:@2"}));
    // A carriage return before a line feed on an otherwise empty line leaves that line blank, so
    // the block stays open.
    EXPECT_EQ(lexDescribed("அ\n    ஆ\n\r\n    இ\n"), lexDescribed("அ\n    ஆ\n\n    இ\n"));
}

TEST(LineEnds, ErrorLineTextHasNoCarriageReturn) {
    LexOutcome outcome = lexInChild("அ = 1\r\nஆ = !\r\n");
    EXPECT_EQ(outcome.box.line, 2);
    EXPECT_EQ(outcome.box.lineText, "ஆ = !");
}

TEST(ByteOrderMark, IsSkippedAtTheStart) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows it.
    EXPECT_EQ(lexDescribed("\xEF\xBB\xBF" "அச்சிடு 1\n"), lexDescribed("அச்சிடு 1\n"));
    // The mark must not count towards the width of the first line, or its indentation would differ
    // from that of the same text without the mark.
    EXPECT_EQ(lexDescribed("\xEF\xBB\xBF" "    அ\n"), lexDescribed("    அ\n"));
    LexOutcome outcome = lexInChild("\xEF\xBB\xBF" "அ = !\n");
    EXPECT_EQ(outcome.box.code, "கெல-101");
    // The mark is also missing from the line text shown with an error.
    EXPECT_EQ(outcome.box.lineText, "அ = !");
}
