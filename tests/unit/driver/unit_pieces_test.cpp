/*
 * Checks how cutIntoPieces splits a generated unit into pieces that hold the parts of main, and a
 * rest that holds everything else. The helpers build a unit from the generator's own marker
 * constants, with a chosen number and size of parts, and the tests count where each definition
 * ends up. The second test gives units that must be refused, where the caller gets false.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/unit_pieces.h"
#include "generator/unit_parts.h"

namespace {

std::string part(int number, std::size_t bodyBytes) {
    return std::string(kMainPartHead) + std::to_string(number) + "() {\n    // " + std::string(bodyBytes, 'x') +
           "\n    return true;\n}\n\n";
}

// A unit laid out as the generator writes it, with `parts` parts of main.
std::string unit(int parts, std::size_t bodyBytes) {
    // The order matters: declarations come before their end marker, function bodies between it and
    // the parts, and a declaration of each part after the parts' end marker.
    std::string text = "#include <prelude>\nstd::any fn_f();\nstruct S {};\n";
    text += kDeclarationsEnd;
    text += "std::any fn_f() { return {}; }\nvoid init_globals() {\n}\n\n";
    text += kMainPartsBegin;
    for (int i = 1; i <= parts; ++i) text += part(i, bodyBytes);
    text += kMainPartsEnd;
    for (int i = 1; i <= parts; ++i) text += std::string(kMainPartHead) + std::to_string(i) + "();\n";
    return text + "int main() { return 0; }\n";
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(UnitPieces, EveryPartGoesIntoExactlyOnePieceAfterTheDeclarations) {
    const std::string whole = unit(10, 100);
    UnitPieces pieces;
    // Within a piece the parts start at 0, 148 and 296, all below 300; the next would start at 444
    // and opens a new piece. Ten parts therefore fall as 3, 3, 3 and 1.
    ASSERT_TRUE(cutIntoPieces(whole, 300, pieces));
    // Parts of 148 bytes: a piece ends at the first part that starts 300
    // bytes or more into it, so three parts go into each.
    EXPECT_EQ(pieces.pieces.size(), 4u);
    const std::string declarations = whole.substr(0, whole.find(kDeclarationsEnd));
    for (int i = 1; i <= 10; ++i) {
        // The bracket after the number keeps part 1 from matching part 10, and the brace tells a
        // definition from a declaration.
        const std::string definition = std::string(kMainPartHead) + std::to_string(i) + "() {";
        std::size_t holders = 0;
        for (const std::string& piece : pieces.pieces) holders += count(piece, definition);
        EXPECT_EQ(holders, 1u) << i;
        EXPECT_EQ(count(pieces.rest, definition), 0u) << i;
        // Still declared for main in the rest.
        EXPECT_EQ(count(pieces.rest, std::string(kMainPartHead) + std::to_string(i) + "();"), 1u) << i;
    }
    for (const std::string& piece : pieces.pieces) {
        EXPECT_EQ(piece.compare(0, declarations.size(), declarations), 0);
        EXPECT_EQ(count(piece, "fn_f() {"), 0u);  // function bodies stay in the rest
        EXPECT_EQ(piece.substr(piece.size() - 3), "}\n\n");  // parts stay whole
    }
    EXPECT_EQ(count(pieces.rest, "std::any fn_f() {"), 1u);
    EXPECT_NE(pieces.rest.find("int main()"), std::string::npos);
}

TEST(UnitPieces, SmallOrUnmarkedUnitsAreBuiltWhole) {
    UnitPieces pieces;
    // Three parts of 148 bytes make 444, less than twice the 300 asked for. The unit without its
    // declarations line has ten parts, so size is not what refuses it; the last case is padded for
    // the same reason.
    const struct {
        const char* name;
        std::string unit;
    } cases[] = {
        {"parts below two pieces' worth", unit(3, 100)},
        {"no declarations line", unit(10, 100).erase(unit(10, 100).find(kDeclarationsEnd), std::strlen(kDeclarationsEnd))},
        {"no parts (a web program)", "#include <prelude>\nint main() {}\n"},
        {"a marker only inside a line", "x // kela: declarations end\n" + std::string(2000, ' ')},
    };
    for (const auto& c : cases) EXPECT_FALSE(cutIntoPieces(c.unit, 300, pieces)) << c.name;
}

}  // namespace
