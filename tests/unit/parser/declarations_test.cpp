// Functions, enums, interfaces and structs, and the tables they fill.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

// Puts "&" before by-reference names, so one comparison checks names, order and passing mode
// together.
std::vector<std::string> paramNames(const std::vector<Param>& params) {
    std::vector<std::string> names;
    for (const Param& p : params) names.push_back((p.isByRef ? "&" : "") + p.name.value);
    return names;
}

// The table is keyed by name alone, so the second f replaces the first and its two parameters
// remain; there is no overloading by parameter count. A function may also bear the page word as
// its name.
TEST(Functions, SignatureTableKeepsTheLastTopLevelDefinition) {
    Parsed parsed = parseSource(
        "செயல் f(அ):\n    விடு\n"
        "செயல் f(அ, மாற்று ஆ):\n    விடு\n"
        "செயல் பக்கம்():\n    விடு\n"
        "எனில் நிலைமை_ஒன்று:\n    செயல் உள்_மேல்(க):\n        விடு\n");
    const auto& table = parsed.parser->functionSignatures;
    ASSERT_EQ(table.count("f"), 1u);
    EXPECT_EQ(paramNames(table.at("f")), (std::vector<std::string>{"அ", "&ஆ"}));
    EXPECT_EQ(table.count("பக்கம்"), 1u);
    EXPECT_EQ(table.count("உள்_மேல்"), 1u) << "a function in a top-level block is still global";
}

// Only global functions enter the table. A function inside another function, a method, and a
// function inside a method are all left out, however deep they stand.
TEST(Functions, NestedFunctionsAndMethodsStayOutOfTheTable) {
    Parsed parsed = parseSource(
        "செயல் வெளி():\n    செயல் உள்(அ):\n        திரும்பு அ\n    திரும்பு உள்(1)\n"
        "கட்டமைப்பு க:\n    செயல் முறை(தான்):\n        செயல் ஆழம்():\n            விடு\n");
    const auto& table = parsed.parser->functionSignatures;
    EXPECT_EQ(table.count("வெளி"), 1u);
    EXPECT_EQ(table.count("உள்"), 0u);
    EXPECT_EQ(table.count("முறை"), 0u);
    EXPECT_EQ(table.count("ஆழம்"), 0u);
    // The inner function is still in the tree, inside the body of the outer one, and the call to
    // it is kept by name.
    EXPECT_EQ(dumpStatement(parsed.program.statements.at(0).get()),
              "(fn வெளி () {(fn உள் (அ) {(return அ)}); (return (call உள் 1))})");
}

// The by-reference word applies to the one name after it and does not carry on to the next
// parameter. The word itself is not counted as a parameter.
TEST(Functions, ByReferenceMarksOnlyItsParameter) {
    Parsed parsed = parseSource("செயல் மாற்றம்(அ, மாற்று ஆ, இ):\n    விடு\n");
    auto* f = dynamic_cast<FunctionDefinitionStatement*>(parsed.program.statements.at(0).get());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->params.size(), 3u);
    EXPECT_FALSE(f->params[0].isByRef);
    EXPECT_TRUE(f->params[1].isByRef);
    EXPECT_FALSE(f->params[2].isByRef);
    EXPECT_EQ(f->name.line, 1);
    EXPECT_FALSE(f->isPrivate);
}

// Members count from 0 in source order, so the first is 0 and the third is 2. A known member
// becomes its number during parsing; an unknown one stays a member access. The declaration fills a
// table and leaves no statement, so only the print is dumped.
TEST(Enums, MembersAreNumberedAndFolded) {
    EXPECT_EQ(dumpSource("வகை நாள்:\n    திங்கள்\n    செவ்வாய்\n    புதன்\n"
                         "அச்சிடு நாள்.திங்கள், நாள்.புதன், நாள்.வெள்ளி\n"),
              "(print 0 2 (. நாள் வெள்ளி))\n");
}

// Folding looks at the enums read so far. Above its declaration the name is not yet known, so the
// access stays in the tree and is not folded afterwards.
TEST(Enums, UseBeforeDeclarationIsAMemberAccess) {
    EXPECT_EQ(dumpSource("அச்சிடு நாள்.திங்கள்\nவகை நாள்:\n    திங்கள்\n"), "(print (. நாள் திங்கள்))\n");
}

// In the first declaration க gets 0, ங gets 1, and the repeated க then overwrites its 0 with 2.
// The second declaration starts again at 0 for ச but does not clear the table, so the older
// members remain.
TEST(Enums, RepeatsAndRedeclarationsRenumber) {
    Parsed parsed = parseSource("வகை இ:\n    க\n    ங\n    க\nவகை இ:\n    ச\n");
    const auto& members = parsed.parser->enums.at("இ");
    EXPECT_EQ(members.at("க"), 2);
    EXPECT_EQ(members.at("ங"), 1);
    EXPECT_EQ(members.at("ச"), 0);
}

TEST(Enums, FoldedMemberKeepsLineZero) {
    Parsed parsed = parseSource("வகை இ:\n    க\nஅச்சிடு இ.க\n");
    // The print is statement 0 because the enum before it leaves none.
    auto* print = dynamic_cast<PrintStatement*>(parsed.program.statements.at(0).get());
    ASSERT_NE(print, nullptr);
    auto* number = dynamic_cast<NumberLiteral*>(print->expressions.at(0).get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->value, "0");
    EXPECT_EQ(number->line, 0);
}

// A method may end after its signature, have a body on the same line, or have an indented one. The
// dump shows only name and parameters for each form, and the last method checks that reading goes
// on correctly after an indented body.
TEST(Interfaces, AllMethodFormsAreKept) {
    Parsed parsed = parseSource(
        "வடிவமைப்பு வடிவம்:\n"
        "    செயல் பரப்பு(தான்)\n"
        "    செயல் சுற்றளவு(தான், அலகு): விடு\n"
        "    செயல் வரை(self):\n"
        "        விடு\n"
        "    செயல் பெயர்(தான்)\n");
    EXPECT_EQ(dumpStatement(parsed.program.statements.at(0).get()),
              "(interface வடிவம் பரப்பு(தான்) சுற்றளவு(தான் அலகு) வரை(self) பெயர்(தான்))");
    ASSERT_EQ(parsed.parser->abstractStructs.count("வடிவம்"), 1u);
    // The table points at the node in the tree, not at a copy, so the entry is usable only while
    // the program lives.
    EXPECT_EQ(parsed.parser->abstractStructs.at("வடிவம்"), parsed.program.statements.at(0).get());
}

TEST(Structs, FieldsMethodsAndSections) {
    Parsed parsed = parseSource(
        "கட்டமைப்பு நபர்:\n"
        "    பெயர் = \"\"\n"
        "    ரகசிய வயது = 0\n"
        "    பொது நீளம் = 1\n"
        "    ரகசிய(\n"
        "        கடவு = 1\n"
        "        செயல் சரிபார்(தான்):\n"
        "            திரும்பு மெய்\n"
        "    )\n"
        "    பொது(\n"
        "        எடை = 2\n"
        "    )\n"
        "    செயல் துவக்கம்(தான், ப):\n"
        "        தான்.பெயர் = ப\n"
        "    ரகசிய செயல் மறை(தான்):\n"
        "        விடு\n"
        "    அச்சிடு \"தள்ளப்படும்\"\n"
        "    கடைசி = 3\n");
    // Fields come first and methods after, each group in source order, so கடைசி stands before the
    // methods although it is written last. Private comes from a prefix or from the enclosing
    // section; public leaves no mark. The print in the body is dropped.
    EXPECT_EQ(dumpStatement(parsed.program.statements.at(0).get()),
              "(struct நபர் (var பெயர் \"\") (private var வயது 0) (var நீளம் 1) (private var கடவு 1) "
              "(var எடை 2) (var கடைசி 3) (private fn சரிபார் (தான்) {(return மெய்)}) "
              "(fn துவக்கம் (தான் ப) {(set தான்.பெயர் ப)}) (private fn மறை (தான்) {(pass)}))");
    ASSERT_EQ(parsed.program.statements.size(), 1u);
    auto* node = dynamic_cast<StructDefinitionStatement*>(parsed.program.statements[0].get());
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->hasParent);
    // Without a parent the struct's own name fills the parent token, so hasParent must be asked
    // before parent is used.
    EXPECT_EQ(node->parent.value, "நபர்");
    EXPECT_EQ(parsed.parser->structs.at("நபர்"), node);
    EXPECT_EQ(parsed.parser->functionSignatures.count("துவக்கம்"), 0u);
    for (const auto& field : node->fields) EXPECT_EQ(field->varType, VarType::NONE);
}

// Parentheses after the name take a struct or an interface. பூனை is accepted because its method
// has the interface's name and parameters.
TEST(Structs, ParentStructAndSatisfiedInterface) {
    Parsed parsed = parseSource(
        "கட்டமைப்பு விலங்கு:\n    பெயர் = 1\n"
        "வடிவமைப்பு ஒலி:\n    செயல் கத்து(தான், அளவு)\n"
        "கட்டமைப்பு நாய்(விலங்கு):\n    வால் = 1\n"
        "கட்டமைப்பு பூனை(ஒலி):\n    செயல் கத்து(தான், அளவு):\n        அச்சிடு அளவு\n");
    auto* dog = dynamic_cast<StructDefinitionStatement*>(parsed.program.statements.at(2).get());
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->hasParent);
    EXPECT_EQ(dog->parent.value, "விலங்கு");
    // The three structs are counted; the interface is not among them, though it does take a place
    // in the statement list, which puts நாய் at index 2.
    EXPECT_EQ(parsed.parser->structs.size(), 3u);
}

// Both definitions stay in the tree; only the lookup by name moves to the later one.
TEST(Structs, LaterStructOfTheSameNameReplacesTheEntry) {
    Parsed parsed = parseSource("கட்டமைப்பு க:\n    அ = 1\nகட்டமைப்பு க:\n    ஆ = 2\n");
    EXPECT_EQ(parsed.parser->structs.at("க"), parsed.program.statements.at(1).get());
}

// Only the prefixed and sectioned methods are read as function definitions,
// which may be named "பக்கம்"; one written directly in the body may not.
TEST(Structs, MethodNamedPageAfterAPrefixOrInASection) {
    EXPECT_EQ(dumpSource("கட்டமைப்பு க:\n    பொது செயல் பக்கம்(தான்):\n        விடு\n"
                         "    ரகசிய(\n        செயல் பக்கம்(self):\n            விடு\n    )\n"),
              "(struct க (fn பக்கம் (தான்) {(pass)}) (private fn பக்கம் (self) {(pass)}))\n");
}

// The end of the method's indented body must not be taken for the end of the struct, or the field
// after it would be lost.
TEST(Structs, PrefixedPrivateMethodThenAnotherMember) {
    EXPECT_EQ(dumpSource("கட்டமைப்பு க:\n    ரகசிய செயல் ம(தான்):\n        விடு\n    அ = 1\n"),
              "(struct க (var அ 1) (private fn ம (தான்) {(pass)}))\n");
}

// A section whose ")" stands deeper than the section word must not take the
// struct's own DEDENT with it.
TEST(Structs, SectionClosedAtADeeperIndentation) {
    // The ")" ends a line at eight spaces, so the DEDENT back to four comes after it. ஆ must still
    // be read as a public field of the struct, and the print as a statement outside it.
    EXPECT_EQ(dumpSource("கட்டமைப்பு க:\n    ரகசிய(\n        அ = 1)\n    ஆ = 2\nஅச்சிடு 3\n"),
              "(struct க (private var அ 1) (var ஆ 2))\n(print 3)\n");
}

// The input ends inside an indented block with no line feed, and the last member must still be
// kept. The enum dumps as empty text because it leaves no statement, so that case shows only that
// parsing succeeds.
TEST(Structs, LastMemberWithoutLineFeed) {
    EXPECT_EQ(dumpSource("கட்டமைப்பு க:\n    அ = 1"), "(struct க (var அ 1))\n");
    EXPECT_EQ(dumpSource("வகை இ:\n    க\n    ங"), "");
    EXPECT_EQ(dumpSource("வடிவமைப்பு வ:\n    செயல் ம(தான்)"), "(interface வ ம(தான்))\n");
}

}  // namespace
