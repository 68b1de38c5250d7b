// Size expressions as C++ text, alignment coordinates and float literals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "child_process.h"
#include "generator/generator.h"
#include "lexer/lexer.h"
#include "page_snippets.h"
#include "parser/parser.h"
#include "prelude_harness.h"
#include "widgets/sizes.h"

namespace {

// The snippet is a temporary that lives until the whole return expression has ended, so the value
// it hands over is still alive while processPercentage reads it. The result is a string of its
// own.
std::string sizeText(const std::string& value, const std::string& reference = "R") {
    return processPercentage(valueSnippet(value).value(), reference);
}

// One row: `value` is size source in the language, `reference` the C++ text a percentage is
// multiplied by, and `text` the exact C++ expected back. `name` only labels a failure.
struct TextCase {
    const char* name;
    const char* value;
    const char* reference;
    const char* text;
};

// A percentage is divided by 100 and written with six decimals, so 12.5% gives 0.125000f, while a
// plain number keeps its short form: 7 gives 7.0f. Binary operators bring their own brackets and a
// written grouping adds another pair, hence the doubled ones around (50%). The remainder is a call
// because C++ has no % for floats. The reference reaches both branches of a ternary and both sides
// of an operator, but never changes winWidth or winHeight.
const TextCase kTextCases[] = {
    {"percentage", "50%", "R", "(R * 0.500000f)"},
    {"decimal percentage", "12.5%", "R", "(R * 0.125000f)"},
    {"zero percent", "0%", "R", "(R * 0.000000f)"},
    {"more than whole", "150%", "R", "(R * 1.500000f)"},
    {"Tamil digits", "௫௦%", "R", "(R * 0.500000f)"},
    {"percentage as text", "\"50%\"", "R", "(R * 0.500000f)"},
    {"reference pasted unchanged", "25%", "(forcedW > 0.0f ? forcedW : winWidth)",
     "((forcedW > 0.0f ? forcedW : winWidth) * 0.250000f)"},
    {"integer", "7", "R", "7.0f"},
    {"decimal", "12.5", "R", "12.5f"},
    {"integer in Tamil digits", "௨௦௦", "R", "200.0f"},
    {"decimal too small for a float", "0.00000000000000000000000000000000000000000000000001", "R", "0.0f"},
    {"grouping", "(50%)", "R", "((R * 0.500000f))"},
    {"screen width", "திரை_அகலம்", "R", "winWidth"},
    {"screen height whatever the reference", "திரை_உயரம்", "W", "winHeight"},
    {"program variable", "அகலம்", "R", "fn_get_double(global_vars[\"அகலம்\"])"},
    {"equal", "அ சமம் 1", "R", "(fn_get_double(global_vars[\"அ\"]) == 1.0f)"},
    {"not equal", "அ சமமில்லை 1", "R", "(fn_get_double(global_vars[\"அ\"]) != 1.0f)"},
    {"greater", "திரை_அகலம் பெரிது 600", "R", "(winWidth > 600.0f)"},
    {"smaller", "திரை_அகலம் சிறிது 600", "R", "(winWidth < 600.0f)"},
    {"greater or equal", "திரை_அகலம் பெரிதுசமம் 600", "R", "(winWidth >= 600.0f)"},
    {"smaller or equal", "திரை_அகலம் சிறிதுசமம் 600", "R", "(winWidth <= 600.0f)"},
    {"two percentages share the reference", "50% சிறிது 30%", "R", "((R * 0.500000f) < (R * 0.300000f))"},
    {"responsive ternary", "திரை_அகலம் பெரிது 600 ? 50% : 100%", "W",
     "((winWidth > 600.0f) ? (W * 0.500000f) : (W * 1.000000f))"},
    {"sum", "50% கூட்டு 20", "R", "((R * 0.500000f) + 20.0f)"},
    {"difference", "100% கழி 40", "R", "((R * 1.000000f) - 40.0f)"},
    {"product", "அ பெருக்கு 2", "R", "(fn_get_double(global_vars[\"அ\"]) * 2.0f)"},
    {"quotient", "திரை_உயரம் வகு 3", "R", "(winHeight / 3.0f)"},
    {"remainder is a float remainder", "திரை_அகலம் மீதி 7", "R", "fmodf(winWidth, 7.0f)"},
    {"nested arithmetic keeps its grouping", "(திரை_உயரம் கழி 20) வகு 2", "R",
     "(((winHeight - 20.0f)) / 2.0f)"},
};

TEST(SizeText, PercentagesNumbersNamesAndOperators) {
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(sizeText(c.value, c.reference), c.text) << c.name;
    }
}

// A size that cannot be written whole is no size at all, so the caller's
// default applies; half an expression would not compile.
TEST(SizeText, AnyUnusablePartMakesTheWholeSizeEmpty) {
    // The unusable part stands alone in some rows and inside a usable expression in others. In the
    // last row the condition and the 50% branch can both be written, yet f(2) in the other branch
    // empties the whole text.
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"text without percent", "\"abc\""},
        {"empty text", "\"\""},
        {"unary minus", "கழி 10"},
        {"call", "f(1)"},
        {"boolean", "மெய்"},
        {"list", "[1]"},
        {"colour", "\"#ffffff\""},
        {"member", "நிறம்.சிவப்பு"},
        {"logical", "அ மற்றும் ஆ"},
        {"bitwise operator", "அ பெருக்குஇருமை 1"},
        {"shift operator", "அ இடதுஇருமை 1"},
        {"text joining", "அ இணை 1"},
        {"operand that is no size", "50% கூட்டு f(1)"},
        {"grouping of no size", "(கழி 1)"},
        {"condition that is no size", "அ மற்றும் ஆ ? 1 : 2"},
        {"branch that is no size", "அ ? கழி 1 : 2"},
        {"deep inside", "திரை_அகலம் பெரிது 600 ? 50% : (100% கழி f(2))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizeText(c.value), "") << c.name;
    }
    // A null value gives the same empty text as an unusable one.
    EXPECT_EQ(processPercentage(nullptr, "R"), "");
}

// The name is a"b\c. Its quote and its backslash each gain a backslash in the emitted key; a bare
// quote would end the literal early and break the generated program.
TEST(SizeText, NamesAreWrittenAsEscapedCppLiterals) {
    const VariableAccess quoted("a\"b\\c");
    EXPECT_EQ(processPercentage(&quoted, "R"), "fn_get_double(global_vars[\"a\\\"b\\\\c\"])");
}

// The code and line of the SizeError a value raises; "" when none.
std::string sizeErrorOf(const std::string& value, int line) {
    // The size text itself is dropped, so "" means only that no SizeError came, not that the value
    // was usable. An exception of another type is not caught here and fails the test.
    try {
        processPercentage(valueSnippet(value, line).value(), "R");
    } catch (const SizeError& error) {
        return error.code + "@" + std::to_string(error.line) + " " + error.detail;
    }
    return "";
}

TEST(SizeErrors, UnreadableOrOutOfRangeLiteralsNameTheirLine) {
    // Fifty nines are nearly 1e50, beyond the largest float of about 3.4e38. Divided by 100 for a
    // percentage they are still about 1e48, so both forms are out of range.
    const std::string huge(50, '9');
    // A text that ends in % is taken as a percentage and must hold a readable number, or it raises
    // கெல-252; a text without % merely gives an empty size. The last row shows which outcome wins:
    // the left operand raises its error although the joining operator could never give a size.
    const struct {
        const char* name;
        std::string value;
        std::string error;
    } cases[] = {
        {"letters", "\"abc%\"", "கெல-252@3 abc%"},
        {"percent alone", "\"%\"", "கெல-252@3 %"},
        {"trailing letters", "\"50px%\"", "கெல-252@3 50px%"},
        {"two points", "\"1.2.3%\"", "கெல-252@3 1.2.3%"},
        {"integer beyond a float", huge, "கெல-305@3 " + huge},
        {"percentage beyond a float", huge + "%", "கெல-305@3 " + huge + "%"},
        {"text beyond a float", "\"" + huge + "%\"", "கெல-305@3 " + huge + "%"},
        {"inside a branch", "திரை_அகலம் பெரிது 1 ? 5 : \"x%\"", "கெல-252@3 x%"},
        {"beside an operator that is no size", "\"x%\" இணை 1", "கெல-252@3 x%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizeErrorOf(c.value, 3), c.error) << c.name;
    }
}

// At the generator's boundary the error is its boxed report at the line.
TEST(SizeErrors, GeneratorReportsThemInItsBox) {
    const std::string source = "அ = 1\n\nஆ = \"abc%\"\n";
    // The report ends with exit status 1, so it runs in a child process, where the exit cannot
    // take the test program with it and the output can be captured.
    const ChildResult result = runInChild([&] {
        Lexer lexer(source, kTestSourceName);
        Parser parser(lexer.tokenize(), source, kTestSourceName);
        const Program program = parser.parse();
        Generator generator(program, parser.functionSignatures, parser.structs, parser.abstractStructs, source,
                            kTestSourceName);
        auto* statement = dynamic_cast<const ExpressionStatement*>(program.statements.at(1).get());
        auto* assignment = dynamic_cast<const AssignmentExpression*>(statement->expression.get());
        withSizeReport(generator.widgetContext(), [&] { return processPercentage(assignment->value.get(), "R"); });
    });
    const BoxReport box = parseBox(stripAnsi(result.out));
    // The checks below read the fields of the box, which mean nothing unless one was found; the
    // child's whole output is shown instead.
    ASSERT_TRUE(box.found) << result.out << result.err;
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(box.code, "கெல-252");
    EXPECT_EQ(box.line, 3);
    EXPECT_NE(box.title.find("(abc%)"), std::string::npos) << box.title;
}

TEST(SizeErrors, WithSizeReportPassesResultsThrough) {
    const std::string source = "அ = 1\n";
    Lexer lexer(source, kTestSourceName);
    Parser parser(lexer.tokenize(), source, kTestSourceName);
    const Program program = parser.parse();
    Generator generator(program, parser.functionSignatures, parser.structs, parser.abstractStructs, source,
                        kTestSourceName);
    // The lambda raises nothing, so no report is made and this can run in the test's own process.
    EXPECT_EQ(withSizeReport(generator.widgetContext(), [] { return std::string("7.0f"); }), "7.0f");
}

// Every form of size text, pasted into a function as the widget code pastes
// it, compiles without warnings beside the runtime prelude and computes its
// value: R = 1000, window 800 x 600, the program variable அகலம் = 300.
TEST(SizeText, EveryFormCompilesAndComputes) {
    const char* const values[] = {
        "50%",
        "\"12.5%\"",
        "௨௦௦",
        "12.5",
        "திரை_அகலம் பெரிது 600 ? 50% : 100%",
        "அகலம் கூட்டு 10%",
        "அகலம் மீதி 7",
        "(திரை_உயரம் கழி 20) வகு 2",
        "அகலம் பெருக்கு 2 சமம் 600",
        "அகலம் சமமில்லை 300 ? 1 : 2",
    };
    std::string body = "#include <cstdio>\n";
    std::string calls;
    int index = 0;
    for (const char* value : values) {
        const std::string text = sizeText(value);
        // An empty text would leave "return ;" in a float function, and the whole program would
        // fail to build without naming the value at fault.
        ASSERT_FALSE(text.empty()) << value;
        const std::string name = "size" + std::to_string(index++);
        // Each form becomes a function whose parameters carry the very names the size text uses.
        // The casts to void keep a form that reads none of them, such as 12.5f, from raising
        // unused-parameter warnings.
        body += "float " + name + "(float R, float winWidth, float winHeight) {\n    (void)R; (void)winWidth; "
                "(void)winHeight;\n    return " + text + ";\n}\n";
        calls += "    std::printf(\"%.3f\\n\", static_cast<double>(" + name + "(1000.0f, 800.0f, 600.0f)));\n";
    }
    // These literals must also stand as C++ in the built program; the infinities come out as
    // HUGE_VALF and -HUGE_VALF, which the last printed line checks.
    body += "float literals[] = {" + to_fstr(1.5f) + ", " + to_fstr(std::numeric_limits<float>::infinity()) + ", " +
            to_fstr(-std::numeric_limits<float>::infinity()) + "};\n";
    // The variable is set before the calls, since the size functions look it up when they run. It
    // is stored as an integer, so fn_get_double has to convert it.
    body += "int main() {\n    global_vars[\"அகலம்\"] = 300LL;\n" + calls +
            "    std::printf(\"%d\\n\", literals[0] == 1.5f && std::isinf(literals[1]) && literals[2] < 0);\n}\n";
    const std::string executable = buildPreludeProgram(body);
    ASSERT_FALSE(executable.empty());
    const ProgramRun run = runProgram(executable);
    EXPECT_EQ(run.status, 0) << run.err;
    // The less obvious lines: 300 + 10% of 1000 is 400; 300 is 42 * 7 + 6, so the remainder is 6;
    // (600 - 20) / 2 is 290; 300 * 2 == 600 is true and becomes 1 as a float; 300 != 300 is false
    // and picks 2. The closing 1 is the check of the literals.
    EXPECT_EQ(run.out,
              "500.000\n125.000\n200.000\n12.500\n500.000\n400.000\n6.000\n290.000\n1.000\n2.000\n1\n");
}

TEST(SizeAlignment, NineCellsRowByRowFromTheTopLeft) {
    // x runs from -1 at the left to 1 at the right, y from -1 at the top to 1 at the bottom, with
    // 0 in the middle. The cast values 9 and -1 match no listed word and must fall back to the top
    // left.
    const struct {
        சீரமைப்பு_வகை alignment;
        float x;
        float y;
    } cases[] = {
        {சீரமைப்பு_வகை::TOP_LEFT, -1, -1},    {சீரமைப்பு_வகை::TOP_CENTER, 0, -1},
        {சீரமைப்பு_வகை::TOP_RIGHT, 1, -1},    {சீரமைப்பு_வகை::CENTER_LEFT, -1, 0},
        {சீரமைப்பு_வகை::CENTER, 0, 0},        {சீரமைப்பு_வகை::CENTER_RIGHT, 1, 0},
        {சீரமைப்பு_வகை::BOTTOM_LEFT, -1, 1},  {சீரமைப்பு_வகை::BOTTOM_CENTER, 0, 1},
        {சீரமைப்பு_வகை::BOTTOM_RIGHT, 1, 1},  {static_cast<சீரமைப்பு_வகை>(9), -1, -1},
        {static_cast<சீரமைப்பு_வகை>(-1), -1, -1},
    };
    for (const auto& c : cases) {
        const std::pair<float, float> coords = getAlignmentCoords(c.alignment);
        EXPECT_EQ(coords.first, c.x) << static_cast<int>(c.alignment);
        EXPECT_EQ(coords.second, c.y) << static_cast<int>(c.alignment);
    }
}

TEST(SizeAlignment, ParsedAlignmentWordsGiveTheirCell) {
    Snippet snippet("அடுக்கி(சீரமைப்பு: கீழ்_மையம்)\n");
    EXPECT_EQ(getAlignmentCoords(snippet.widget().alignment), std::make_pair(0.0f, 1.0f));
}

// A locale whose decimal point is a comma, as a user's may be.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SizeFloatText, ThreeDecimalsInTheClassicLocale) {
    // The locale takes ownership of the facet, so nothing deletes it here. A locale mixed this way
    // has no name, so the C library's own locale stays unchanged; the comma reaches code that uses
    // the C++ locale, such as streams created from now on.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // 0.0005f is stored slightly above 0.0005 and so rounds up to 0.001. Infinity and NaN have no
    // digits to print and are written as the macros of <cmath>.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.0f, "1.000f"},   {0.5f, "0.500f"},   {255.0f, "255.000f"}, {-2.25f, "-2.250f"},
        {0.647f, "0.647f"}, {0.0005f, "0.001f"}, {0.0f, "0.000f"},
        {std::numeric_limits<float>::infinity(), "HUGE_VALF"},
        {-std::numeric_limits<float>::infinity(), "-HUGE_VALF"},
        {std::nanf(""), "NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_fstr(c.value), c.text) << c.value;
    }
    // A percentage is both read and written here, so a comma locale could spoil either step.
    EXPECT_EQ(sizeText("12.5%"), "(R * 0.125000f)");
    // The global locale belongs to the whole process and would leak into later tests. A failed
    // EXPECT does not return, so this line is still reached after one.
    std::locale::global(previous);
}

}  // namespace
