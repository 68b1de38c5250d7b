// The runtime prelude, compiled with g++ into small programs that call it the
// way translated programs do.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "prelude_harness.h"

namespace {

// "label=value" lines of a scenario's output.
std::map<std::string, std::string> labelled(const std::string& output) {
    // Lines without '=' are dropped, and a label printed twice keeps its last value.
    std::map<std::string, std::string> values;
    for (const std::string& line : splitLines(output)) {
        const std::size_t eq = line.find('=');
        // Only the first '=' splits, so a value may hold more of them: "true_list=1 true_zero=0
        // true_text=1" is stored under true_list with "1 true_zero=0 true_text=1" as its value.
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

// One row of a table: the text before the first '=' of an output line and the exact text that must
// follow it.
struct Expectation {
    const char* label;
    const char* value;
};

// Runs the scenario once and looks up each row in its output. Lines without a row are ignored,
// which lets several tests check different parts of one scenario. The ASSERT macros leave only
// this helper: a missing label ends the table, while a wrong value is noted and the next row is
// still read.
void expectValues(const std::string& scenario, const std::vector<Expectation>& expected) {
    const ProgramRun run = runScenario(scenario);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const auto values = labelled(run.out);
    for (const Expectation& e : expected) {
        auto found = values.find(e.label);
        ASSERT_NE(found, values.end()) << "no line for " << e.label << " in\n" << run.out;
        EXPECT_EQ(found->second, e.value) << e.label;
    }
}

const char* const SEVEN_LINES = "ஒன்று\nஇரண்டு\nமூன்று\nநான்கு\nஐந்து\nஆறு\nஏழு\n";

// The rows fix the printed text to the character: decimals carry six digits, an empty list inside
// a list prints as [], and map keys are quoted while text values are not. The json_ rows are the
// other form, with single quotes around texts and keys and a backslash before quotes, backslashes
// and line ends.
TEST(PreludeValues, PrintsEveryKindOfValue) {
    expectValues("print_forms", {
        {"int_negative", "-7"},
        {"int_plain", "42"},
        {"decimal", "2.500000"},
        {"true", "மெய்"},
        {"false", "பொய்"},
        {"text", "வணக்கம்"},
        {"char", "அ"},
        {"plain_char", "c"},
        {"list", "[a, 1, []]"},
        {"empty_map", "{}"},
        {"map", "{\"a\": x, \"b\": 2}"},
        {"object", "[பொருள்]"},
        {"function2", "[வினை]"},
        {"function4", "[வினை]"},
        {"double", "[தெரியாத வகை]"},
        {"nothing", "[தெரியாத வகை]"},
        {"time", "05-03-2024 07:08:09"},
        {"json_text", "'it\\'s \\\"q\\\" \\\\ a\\nb\\r'"},
        {"json_map", "{'k\\'\\\\': [1, 2.500000, true, 'z']}"},
        {"json_other", "nullnull"},
    });
}

// Each row is a walk over a map after one kind of change, and the blank after the last key belongs
// to the value. In "moved" and "missing" the value itself holds an '=', which the split at the
// first '=' leaves intact.
TEST(PreludeValues, MapsWalkInKeyOrderAfterEveryChange) {
    expectValues("map_order", {
        {"literal", "c m 1"},
        {"added", "a c m z "},
        {"merged", "a b c m y z 6"},
        {"copy", "a aa b c m y z "},
        {"original", "a b c m y z zz "},
        {"moved", "0 a aa b c m y z left=0"},
        {"assigned", "0 a aa b c m y z ~ "},
        {"missing", "1 found=5"},
        {"many", "1000 1"},
    });
}

TEST(PreludeValues, TheCommonKindsAreToldWithoutAskingStdAny) {
    expectValues("known_kinds", {
        {"whole", "found known alone"},
        {"decimal", "found known alone"},
        {"truth", "found known alone"},
        {"text", "found known alone"},
        {"list", "found known alone"},
        {"map", "found known alone"},
    });
}

// Reads the kind_ lines of the same scenario that PrintsEveryKindOfValue runs. The comparison is
// exact, so the blank before the bracket in [எண் ] counts, as does its absence in [உரை]; trimming
// the names would fail here.
TEST(PreludeValues, KindNamesKeepTheirTrailingBlanks) {
    expectValues("print_forms", {
        {"kind_int", "[எண் ]"},
        {"kind_plain_int", "[எண் ]"},
        {"kind_decimal", "[தசம_எண்]"},
        {"kind_text", "[உரை]"},
        {"kind_char", "[எழுத்து]"},
        {"kind_bool", "[நிலை ]"},
        {"kind_list", "[பட்டியல்]"},
        {"kind_map", "[அகராதி]"},
        {"kind_time", "[நேரம் ]"},
        {"kind_object", "[பொருள் ]"},
        {"kind_function", "[வினை]"},
        {"kind_nothing", "[தெரியாத_வகை (Unknown)]"},
    });
}

// Whole and mixed operands differ in the result's form: div_int expects 3, div_mixed 3.500000.
// Both cmp_int_text_eq and cmp_int_text_ne expect 0, so making one the negation of the other
// breaks a row. The not_ rows mix both answers, with an empty text giving மெய் and an empty list
// பொய்; a single rule for empty values would not satisfy them.
TEST(PreludeValues, ComparesAddsDividesAndConverts) {
    expectValues("arithmetic", {
        {"cmp_int_decimal", "1"},
        {"cmp_less", "1"},
        {"cmp_less_word", "1"},
        {"cmp_text_less", "0"},
        {"cmp_int_text_eq", "0"},
        {"cmp_int_text_ne", "0"},
        {"cmp_bools", "1"},
        {"cmp_lists", "0"},
        {"cmp_char_text", "1"},
        {"cmp_std_string_op", "1"},
        {"cmp_string_overload", "1"},
        {"div_int", "3"},
        {"div_negative", "-3"},
        {"div_mixed", "3.500000"},
        {"div_plain_int", "3"},
        {"add_int", "3"},
        {"add_plain_ints", "3"},
        {"add_mixed", "3.500000"},
        {"add_text", "a1"},
        {"add_decimal_text", "0.500000x"},
        {"add_list_number", "[1]2"},
        {"number_int", "42"},
        {"number_blank", "42"},
        {"number_decimal", "4.500000"},
        {"number_exponent", "1000.000000"},
        {"number_huge", "[தசம_எண்]"},
        {"number_keeps", "2.500000"},
        {"not_empty_text", "மெய்"},
        {"not_zero", "மெய்"},
        {"not_zero_decimal", "மெய்"},
        {"not_empty_list", "பொய்"},
        {"not_nothing", "பொய்"},
        {"not_empty_char", "மெய்"},
        {"true_list", "1 true_zero=0 true_text=1"},
        {"index", "2,-2,5,7,2,4,-3"},
        {"index_text", "பொருந்தாத தரவு வகை (Type Mismatch)!"},
        {"double", "3,2,0,0"},
    });
}

// Arithmetic whose operand kinds are known only at run time: decimals stay
// decimals, integers stay integers, remainders of decimals are floating.
TEST(PreludeValues, RunTimeArithmeticKeepsKinds) {
    // Other lines of the "arithmetic" scenario. In C++ the smallest integer modulo -1 overflows
    // and on x86 stops the program, while mod_min_by_minus_one expects a plain 0. mod_int expects
    // -1: a remainder may be negative.
    expectValues("arithmetic", {
        {"sub_decimal", "0.750000"},
        {"mul_mixed", "2.000000"},
        {"mul_int", "42"},
        {"mod_int", "-1"},
        {"mod_decimal", "1.500000"},
        {"mod_min_by_minus_one", "0"},
        {"neg", "-2.500000"},
        {"plus", "3"},
        {"bits", "10"},
        {"shifts", "1020"},
        {"bitnot", "-1"},
    });
}

TEST(PreludeValues, EveryZeroDivisorRaisesTheCatchableDivisionError) {
    const char* const message = "சுழியத்தால் (0) வகுக்க முடியாது!";
    // expectValues asks for status 0, so the scenario must have caught each of these errors
    // itself; one left uncaught would end in the error box with status 1. All nine rows share one
    // message, so integer, decimal and static forms cannot drift apart in wording.
    expectValues("zero_divisors", {
        {"div_int", message},
        {"div_decimal", message},
        {"div_plain_int", message},
        {"mod_int", message},
        {"mod_decimal", message},
        {"div_static", message},
        {"mod_static", message},
        {"mod_static_real", message},
        {"div_static_real", message},
    });
}

TEST(PreludeLibrary, TextLengthIndexAndNumbers) {
    // Some rows fix edge cases. split expects "[a, b, , c]" and a count of 4, so an empty piece
    // between two delimiters is kept. len_decimal expects 8, the length of a printed form such as
    // 2.500000. take_negative and trim_blank expect an empty value, yet their lines must still be
    // printed, because a missing label fails before values are compared.
    expectValues("library", {
        {"len_tamil", "3"},
        {"len_negative", "3"},
        {"len_bool", "0"},
        {"len_decimal", "8"},
        {"len_plus_one", "4"},
        {"len_minus_one", "2"},
        {"len_map", "1"},
        {"take_char", "[எழுத்து]"},
        {"take_char_value", "b"},
        {"take_past_end", "[உரை]"},
        {"take_negative", ""},
        {"take_tamil_byte_length", "1"},
        {"take_list", "3"},
        {"take_map", "9"},
        {"ref_map", "{\"5\": five, \"x\": 1}"},
        {"ref_nested", "[[1, 20], [3]]"},
        {"split", "[a, b, , c]"},
        {"split_count", "4"},
        {"split_none", "[abc]"},
        {"split_empty_count", "1"},
        {"split_no_delimiter", "[abc]"},
        {"replace", "aaaaaa"},
        {"replace_nothing", "abc"},
        {"upper", "ABCஅ"},
        {"lower", "abc"},
        {"trim", "x y"},
        {"trim_blank", ""},
        {"remove_first", "[2, 1]"},
        {"time_texts", "05-03-2024|07:08:09|05-03-2024 07:08:09|2024|"},
        {"scroll_number", "[]"},
        {"scroll_text", "[பட்டியல்]"},
        {"page", "இரண்டு"},
    });
}

// Math built-ins take every numeric kind of the value model.
TEST(PreludeLibrary, MathAcceptsEveryNumericKind) {
    // Further lines of the "library" scenario. The printed form tells the kind of the result: ceil
    // and floor give whole numbers, sqrt gives a decimal even when the root is exact (4.000000),
    // and abs keeps what it was given, 5 or 2.500000.
    expectValues("library", {
        {"ceil", "3"},
        {"floor", "-3"},
        {"ceil_any_int", "5"},
        {"floor_any_decimal", "2"},
        {"sqrt_int", "4.000000"},
        {"sqrt_plain_int", "3.000000"},
        {"pow", "1024.000000"},
        {"abs_int", "5"},
        {"abs_decimal", "2.500000"},
        {"sin", "0.000000"},
        {"cos", "1.000000"},
        {"tan", "0.000000"},
        {"log", "0.000000"},
        {"kind_sqrt", "[தசம_எண்]"},
    });
}

TEST(PreludeLibrary, ClockSecondsAreADecimalOfTheModel) {
    // The clock differs from run to run, so only the kind of the value and its sign can be
    // compared.
    expectValues("library", {{"seconds_kind", "[தசம_எண்]"}, {"seconds_positive", "1"}});
}

TEST(PreludeLibrary, StoredTimeDoesNotChangeWhenAnotherTimeIsRead) {
    // The scenario does the comparing and prints 1 for each condition that held, since the times
    // themselves change.
    expectValues("time_copies", {{"unchanged", "1"}, {"copies_differ", "1"}, {"year", "1"}});
}

TEST(PreludeLibrary, FilesAreWrittenAppendedReadAndDeleted) {
    const ProgramRun run = runScenario("files");
    ASSERT_EQ(run.status, 0) << run.out;
    // The text read back spans two lines, and labelled() would keep only the first, so the raw
    // output is searched instead.
    EXPECT_NE(run.out.find("read=ஒன்று\nஇரண்டு\nexists=மெய்\n"), std::string::npos) << run.out;
    const auto values = labelled(run.out);
    // at() throws when a label is missing, which GoogleTest reports as a failure of this test. The
    // rows tell a sequence: the first delete succeeds, the file is then gone, and deleting it
    // again gives பொய்.
    EXPECT_EQ(values.at("delete"), "மெய்");
    EXPECT_EQ(values.at("exists_after"), "பொய்");
    EXPECT_EQ(values.at("delete_again"), "பொய்");
    EXPECT_EQ(values.at("read_created"), "x");
    EXPECT_EQ(values.at("read_large"), "150018 முடிவு");
    EXPECT_EQ(values.at("read_empty"), "");
}

TEST(PreludeLibrary, InputReadsLinesAndGivesEmptyTextAtTheEnd) {
    const ProgramRun run = runProgram(scenarioProgram(), {"input"}, "ராமன்\nசீதா\n");
    ASSERT_EQ(run.status, 0);
    // The prompts share a line with the labels, so the whole output is compared. Two lines of
    // input serve the first two reads; the third finds the end and gives an empty text instead of
    // an error.
    EXPECT_EQ(run.out, "பெயர்: first=ராமன்\nsecond=சீதா\nமேலும்: at_end=\n");
}

TEST(PreludeLibrary, RandomNumbersAreSeededAndBoundsMayComeInAnyOrder) {
    const ProgramRun first = runScenario("random");
    const ProgramRun second = runScenario("random");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(labelled(first.out).at("in_range"), "1");
    EXPECT_EQ(labelled(first.out).at("decimal_bounds"), "1");
    // Two separate processes must print different numbers, which a fixed seed would not give. The
    // range checks are made inside the scenario and come back as 1.
    EXPECT_NE(splitLines(first.out)[0], splitLines(second.out)[0]);
    EXPECT_NE(labelled(first.out).at("rand"), labelled(second.out).at("rand"));
}

TEST(PreludeLibrary, APrintedLineIsFormedBeforeAnyOfItIsWritten) {
    const ProgramRun run = runScenario("print_line");
    ASSERT_EQ(run.status, 0);
    // The second print fails with a division by zero. Had its parts been written as they were
    // formed, they would stand before "caught=" and the exact comparison would fail.
    EXPECT_EQ(run.out, "a12.500000மெய்\ncaught=சுழியத்தால் (0) வகுக்க முடியாது!\n");
}

TEST(PreludeLibrary, FunctionValuesAreCalledWithTheirLine) {
    expectValues("call_values", {{"call_one", "42"}, {"call_none", "ஒன்றுமில்லை"}, {"line", "1"}});
}

TEST(PreludeAnimation, CurvesAndProgress) {
    const ProgramRun run = runScenario("animation");
    ASSERT_EQ(run.status, 0);
    const auto values = labelled(run.out);
    EXPECT_EQ(values.at("lerp"), "12.5,9");
    EXPECT_EQ(values.at("cubic"), "0.5,0.9375,1");
    EXPECT_EQ(values.at("bounce_end"), "1");
    EXPECT_EQ(values.at("elastic_ends"), "11");
    // Only the first six characters count, so later digits may differ. The table of
    // EveryCurveFollowsItsFormula has -0.0464506 for பின்வாங்கல்_தொடக்கம் at 0.2, which starts the
    // same way.
    EXPECT_EQ(values.at("back_start").substr(0, 6), "-0.046");
    EXPECT_EQ(values.at("elastic_over"), "1");
    EXPECT_EQ(values.at("unknown"), "0.3");
    EXPECT_EQ(values.at("alias"), "0.25,0.25,0.3,0.9375");
    EXPECT_EQ(values.at("mid"), "0.15625,0.875,0.984375,0.03125");
    EXPECT_EQ(values.at("no_record"), "0");
    EXPECT_EQ(values.at("console_apply"), "5");
    EXPECT_EQ(values.at("finished"), "10");

    int curves = 0;
    for (const std::string& line : splitLines(run.out)) {
        if (line.rfind("curve ", 0) != 0) continue;
        ++curves;
        // The flags are the digits behind the last blank of a line such as "curve சாதாரண 110".
        const std::string flags = line.substr(line.rfind(' ') + 1);
        // This curve returns its progress unchanged (0.2 gives 0.2 in the table below) and is the
        // one allowed a 0 as its third flag; the others need 111.
        const bool identity = line == "curve சாதாரண 110";
        EXPECT_TRUE(identity || flags == "111") << line;
    }
    // Without the count, output that held no "curve " lines would pass, since the loop would have
    // checked nothing. A curve added to or taken from the scenario's list changes this number.
    EXPECT_EQ(curves, 43);
}

// Each curve at progress 0.2, 0.45 and 0.7 against values worked out from its
// formula independently (in double precision), so a wrong constant, power or
// branch in any one of them shows.
TEST(PreludeAnimation, EveryCurveFollowsItsFormula) {
    // For மெது_மாற்றம் the first two points lie in the lower half, 2·t²: 0.2 gives 0.08 and 0.45
    // gives 0.405. The third lies in the upper half, 1 - 2·(1 - t)²: 0.7 gives 1 - 0.18 = 0.82. So
    // the three points reach both branches of the curves that change at one half. Values below 0
    // or above 1, as in the பின்வாங்கல் and மீட்சி rows, are the overshoot of those curves and
    // must not be clamped.
    const std::map<std::string, std::vector<float>> expected = {
        {"சாதாரண", {0.2000000f, 0.4500000f, 0.7000000f}},
        {"இயல்பான", {0.1040000f, 0.4252500f, 0.7840000f}},
        {"மெது_தொடக்கம்", {0.0400000f, 0.2025000f, 0.4900000f}},
        {"மெது_முடிவு", {0.3600000f, 0.6975000f, 0.9100000f}},
        {"மெது_மாற்றம்", {0.0800000f, 0.4050000f, 0.8200000f}},
        {"அலை_தொடக்கம்", {0.0489435f, 0.2395940f, 0.5460095f}},
        {"அலை_முடிவு", {0.3090170f, 0.6494480f, 0.8910065f}},
        {"அலை_மாற்றம்", {0.0954915f, 0.4217828f, 0.7938926f}},
        {"அழுத்த_தொடக்கம்", {0.0400000f, 0.2025000f, 0.4900000f}},
        {"அழுத்த_முடிவு", {0.3600000f, 0.6975000f, 0.9100000f}},
        {"அழுத்த_மாற்றம்", {0.0800000f, 0.4050000f, 0.8200000f}},
        {"கன_தொடக்கம்", {0.0080000f, 0.0911250f, 0.3430000f}},
        {"கன_முடிவு", {0.4880000f, 0.8336250f, 0.9730000f}},
        {"கன_மாற்றம்", {0.0320000f, 0.3645000f, 0.8920000f}},
        {"வேக_தொடக்கம்", {0.0016000f, 0.0410063f, 0.2401000f}},
        {"வேக_முடிவு", {0.5904000f, 0.9084937f, 0.9919000f}},
        {"வேக_மாற்றம்", {0.0128000f, 0.3280500f, 0.9352000f}},
        {"அதிவேக_தொடக்கம்", {0.0003200f, 0.0184528f, 0.1680700f}},
        {"அதிவேக_முடிவு", {0.6723200f, 0.9496716f, 0.9975700f}},
        {"அதிவேக_மாற்றம்", {0.0051200f, 0.2952450f, 0.9611200f}},
        {"பாய்_தொடக்கம்", {0.0039062f, 0.0220971f, 0.1250000f}},
        {"பாய்_முடிவு", {0.7500000f, 0.9558058f, 0.9921875f}},
        {"பாய்_மாற்றம்", {0.0078125f, 0.2500000f, 0.9687500f}},
        {"வட்ட_தொடக்கம்", {0.0202041f, 0.1069714f, 0.2858572f}},
        {"வட்ட_முடிவு", {0.6000000f, 0.8351647f, 0.9539392f}},
        {"வட்ட_மாற்றம்", {0.0417424f, 0.2820551f, 0.9000000f}},
        {"பின்வாங்கல்_தொடக்கம்", {-0.0464506f, -0.0983885f, 0.0928677f}},
        {"பின்வாங்கல்_முடிவு", {0.7058022f, 1.0652526f, 1.0801995f}},
        {"பின்வாங்கல்_மாற்றம்", {-0.0925557f, 0.2594062f, 1.0788335f}},
        {"துள்ளல்_தொடக்கம்", {0.0600000f, 0.2498438f, 0.3193750f}},
        {"துள்ளல்", {0.3025000f, 0.8189062f, 0.9306250f}},
        {"துள்ளல்_மாற்றம்", {0.1137500f, 0.4621875f, 0.9550000f}},
        {"மீட்சி_தொடக்கம்", {-0.0019531f, 0.0110485f, 0.1250000f}},
        {"மீட்சி", {1.1250000f, 1.0441942f, 1.0039062f}},
        {"மீட்சி_மாற்றம்", {0.0078125f, -0.1250000f, 1.0156250f}},
        {"வேகம்_குறை", {0.3600000f, 0.6975000f, 0.9100000f}},
        {"வேக_மெது", {0.0320000f, 0.3645000f, 0.8920000f}},
        {"நடு_மெது", {0.0800000f, 0.4050000f, 0.8200000f}},
        {"பாய்ந்து_அமர்", {0.3025000f, 0.8189062f, 0.9306250f}},
        {"நிதான_முடிவு", {0.3090170f, 0.6494480f, 0.8910065f}},
        {"நிதான_தொடக்கம்", {0.0489435f, 0.2395940f, 0.5460095f}},
        {"மின்_வேகம்", {0.0178885f, 0.1358411f, 0.4099634f}},
        {"சீறு", {0.0016000f, 0.0410063f, 0.2401000f}},
        {"easeLinear", {0.2000000f, 0.4500000f, 0.7000000f}},
        {"easeInQuad", {0.0400000f, 0.2025000f, 0.4900000f}},
        {"easeOutQuad", {0.3600000f, 0.6975000f, 0.9100000f}},
        {"easeInOutQuad", {0.0800000f, 0.4050000f, 0.8200000f}},
        {"easeInCubic", {0.0080000f, 0.0911250f, 0.3430000f}},
        {"easeOutCubic", {0.4880000f, 0.8336250f, 0.9730000f}},
        {"easeInOutCubic", {0.0320000f, 0.3645000f, 0.8920000f}},
    };
    // Each alias gives the values of the curve it stands for.
    const std::map<std::string, std::string> aliases = {
        {"alias:ease_in", "easeInQuad"},
        {"alias:easeIn", "easeInQuad"},
        {"alias:மெதுவா_தொடங்கு", "easeInQuad"},
        {"alias:ease_out", "easeOutQuad"},
        {"alias:easeOut", "easeOutQuad"},
        {"alias:மெதுவா_முடி", "easeOutQuad"},
        {"alias:ease_in_out", "easeInOutQuad"},
        {"alias:easeInOut", "easeInOutQuad"},
        {"alias:மெதுவா_தொடங்கி_முடி", "easeInOutQuad"},
        {"alias:ease_in_cubic", "easeInCubic"},
        {"alias:easeInCubic", "easeInCubic"},
        {"alias:ease_out_cubic", "easeOutCubic"},
        {"alias:easeOutCubic", "easeOutCubic"},
        {"alias:ease_in_out_cubic", "easeInOutCubic"},
        {"alias:easeInOutCubic", "easeInOutCubic"},
        {"alias:easeLinear", "easeLinear"},
        {"alias:இயல்பான", "இயல்பான"},
    };
    const ProgramRun run = runScenario("curve_values");
    ASSERT_EQ(run.status, 0) << run.out;
    std::map<std::string, std::vector<float>> actual;
    // A line holds a word that is dropped, then the name, then the numbers; reading stops at the
    // end of the line. A name printed twice gathers six values and then fails the size check.
    for (const std::string& line : splitLines(run.out)) {
        std::istringstream in(line);
        std::string word, name;
        in >> word >> name;
        float value = 0;
        while (in >> value) actual[name].push_back(value);
    }
    // The table has 50 curves and 17 aliases, so 67 names must appear. Aliases keep their "alias:"
    // prefix as part of the key, so easeInCubic and alias:easeInCubic count as two. This also
    // catches a curve that the scenario prints but the table lacks.
    EXPECT_EQ(actual.size(), expected.size() + aliases.size());
    // An ASSERT in a lambda leaves only the lambda, so a missing curve does not keep the remaining
    // ones from being checked.
    auto check = [&](const std::string& name, const std::vector<float>& want) {
        auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        ASSERT_EQ(found->second.size(), want.size()) << name;
        for (std::size_t i = 0; i < want.size(); ++i) {
            // The program prints its values as text and they are read back as float, so exact
            // equality cannot be asked; the tolerance takes up that rounding.
            EXPECT_NEAR(found->second[i], want[i], 2e-5) << name << " at point " << i;
        }
    };
    for (const auto& entry : expected) check(entry.first, entry.second);
    // An alias is held against the table, not against what the program printed for its curve. at()
    // throws if an alias names a curve that the table does not have.
    for (const auto& entry : aliases) check(entry.first, expected.at(entry.second));
}

// The exact lines of the run-time error box, apart from the proverb.
TEST(PreludeErrorBox, PrintsTheBoxOnStandardOutputAndEndsWithStatusOne) {
    const ProgramRun run = runScenario("box_line_7", "", SEVEN_LINES);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // Parentheses matter here: with braces the 60 would be taken as a character and the string
    // would be two characters long.
    const std::string rule(60, '-');
    const std::vector<std::string> expected = {
        "",
        rule,
        "  🚨 [ கெல-311 ] :: பொருள் பிழை (இயக்கநேரம்)",
        rule,
        "  📂 கோப்பு  : சோதனை.உல்வெ",
        "  📍 இடம்    : வரி 7",
        "  " + rule,
        "  🔍 பிழை கண்டறியப்பட்ட பகுதி:",
        "    07 |  ஏழு",
        "       |          ▲",
        "       ╰── மச்சி, பட்டியல் எல்லை மீறல் (Index Out of Bounds).",
        "  " + rule,
        "  💡 சரி செய்யும் முறை:",
        "     நீ தேடுற இடம் பட்டியல்ல இல்ல மச்சி; 'நீளம்()' வச்சு செக் பண்ணு!",
        "  " + rule,
        "",
        "PROVERB",
        "  " + rule,
        "",
    };
    const std::vector<std::string> lines = splitLines(stripAnsi(run.out));
    // The loop below uses one index for both lists, so a different length must end the test before
    // it starts.
    ASSERT_EQ(lines.size(), expected.size()) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // This row matches no fixed text: the line must open with the sparkle and a quote and end
        // with a quote, whatever proverb stands between them.
        if (expected[i] == "PROVERB") {
            EXPECT_EQ(lines[i].rfind("  ✨ \"", 0), 0u) << lines[i];
            EXPECT_EQ(lines[i].back(), '"');
        } else {
            EXPECT_EQ(lines[i], expected[i]) << "line " << i;
        }
    }
    // Into a pipe, as into a file, a box carries no colour codes.
    EXPECT_EQ(run.out.find('\033'), std::string::npos);
}

TEST(PreludeErrorBox, ShowsTheSourceLineItNames) {
    struct Case {
        const char* scenario;
        const char* source;
        const char* shown;
    };
    // Line numbers are padded to two digits: 7 shows as 07, 0 as 00, and 123 stays as it is. When
    // the number matches no line, the text behind the last newline is shown: nothing for
    // SEVEN_LINES, which ends in a newline, but கடைசி for the source that does not. In the last
    // row the lines end in \r\n; a \r left in the output would make the comparison fail.
    const Case cases[] = {
        {"box_line_7", SEVEN_LINES, "    07 |  ஏழு"},
        {"box_line_123", SEVEN_LINES, "    123 |  "},
        {"box_line_0", SEVEN_LINES, "    00 |  "},
        {"box_line_0", "முதல்\nகடைசி", "    00 |  கடைசி"},
        {"box_past_end", "முதல்\nகடைசி", "    50 |  கடைசி"},
        {"box_missing_file", SEVEN_LINES, "    01 |  (கோப்பு கிடைக்கவில்லை)"},
        {"box_line_7", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nஏழு\r\nஎட்டு\r\n", "    07 |  ஏழு"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runScenario(c.scenario, "", c.source);
        EXPECT_EQ(run.status, 1);
        bool seen = false;
        // The expected line may stand anywhere in the box, but it must match as a whole, indent
        // included.
        for (const std::string& line : splitLines(stripAnsi(run.out))) seen = seen || line == c.shown;
        EXPECT_TRUE(seen) << c.scenario << " should show [" << c.shown << "] in\n" << stripAnsi(run.out);
    }
}

// Every run-time error of the library and of the value helpers, with its code
// and the line it names.
TEST(PreludeErrorBox, ReportsEachRunTimeErrorWithItsCodeAndLine) {
    struct Case {
        const char* scenario;
        const char* code;
        int line;
    };
    const Case cases[] = {
        {"cast_text", "கெல-302", 3},
        {"cast_trailing_blank", "கெல-302", 1},
        {"cast_empty", "கெல-302", 1},
        {"cast_bool", "கெல-302", 2},
        {"math_text", "கெல-302", 5},
        {"math_list", "கெல-302", 4},
        {"ceil_text", "கெல-302", 3},
        {"random_text", "கெல-302", 2},
        {"take_list_past_end", "கெல-311", 2},
        {"take_map_missing", "கெல-312", 3},
        {"take_number", "கெல-313", 4},
        {"ref_list_past_end", "கெல-311", 5},
        {"ref_number", "கெல-313", 6},
        {"property_missing", "கெல-324", 2},
        {"remove_missing", "கெல-314", 3},
        {"remove_not_list", "கெல-304", 4},
        {"read_bad_path", "கெல-342", 1},
        {"read_wildcard", "கெல-342", 1},
        {"write_empty_path", "கெல-342", 1},
        {"read_missing", "கெல-341", 2},
        {"write_into_missing_dir", "கெல-343", 3},
        {"append_into_missing_dir", "கெல-343", 3},
        {"read_dev_null", "கெல-344", 4},
        {"read_folder", "கெல-344", 5},
        {"call_wrong_arity", "கெல-332", 3},
        {"call_not_function", "கெல-332", 2},
        {"depth_151", "கெல-335", 9},
        {"lambda_recursion", "கெல-335", 4},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runScenario(c.scenario, "", SEVEN_LINES);
        // A box that lacks a field leaves its default, line -1 or an empty code, and no row
        // expects those. The checks below do not stop the test, so one wrong scenario does not
        // hide the next.
        const RuntimeBox box = parseRuntimeBox(run.out);
        EXPECT_EQ(run.status, 1) << c.scenario;
        EXPECT_TRUE(box.found) << c.scenario << "\n" << run.out << run.err;
        EXPECT_EQ(box.code, c.code) << c.scenario;
        EXPECT_EQ(box.line, c.line) << c.scenario;
        EXPECT_EQ(box.file, kTestSourceName) << c.scenario;
    }
}

// An exception that nothing catches ends in the box too, never in the C++
// runtime's abort.
TEST(PreludeErrorBox, UncaughtExceptionsEndInTheBox) {
    struct Case {
        const char* scenario;
        const char* code;
        int line;
        const char* lineText;
    };
    const Case cases[] = {
        {"uncaught_division", "கெல-301", 4, "நான்கு"},
        {"uncaught_remainder", "கெல-301", 5, "ஐந்து"},
        {"uncaught_bad_cast", "கெல-302", 2, "இரண்டு"},
        {"uncaught_division_mixed", "கெல-302", 2, "இரண்டு"},
        {"uncaught_other", "கெல-399", 3, "மூன்று"},
        {"uncaught_overflow", "கெல-305", 1, "ஒன்று"},
        {"uncaught_at_call_line", "கெல-399", 6, "ஆறு"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runScenario(c.scenario, "", SEVEN_LINES);
        const RuntimeBox box = parseRuntimeBox(run.out);
        EXPECT_EQ(run.status, 1) << c.scenario;
        // The C++ runtime's abort would leave a message on standard error and give status 134 (128
        // + signal 6), so the empty stream and the status 1 together show that the box took over.
        EXPECT_EQ(run.err, "") << c.scenario;
        EXPECT_EQ(box.code, c.code) << c.scenario;
        EXPECT_EQ(box.line, c.line) << c.scenario;
        EXPECT_EQ(box.lineText, c.lineText) << c.scenario;
    }
    const RuntimeBox division = parseRuntimeBox(runScenario("uncaught_division", "", SEVEN_LINES).out);
    // The blank at the end is part of the title: parseRuntimeBox keeps all that follows the marker
    // and trims nothing.
    EXPECT_EQ(division.title, "பூஜ்ஜியத்தால் வகுக்க முயற்சி ");
}

TEST(PreludeCallDepth, OneHundredFiftyCallsRunAndTheNextOneStops) {
    const ProgramRun deep = runScenario("depth_150");
    // The near side of the limit; the far side is the depth_151 row of
    // ReportsEachRunTimeErrorWithItsCodeAndLine, which expects கெல-335.
    EXPECT_EQ(deep.status, 0);
    EXPECT_EQ(deep.out, "depth=150\n");
    const ProgramRun afterCatch = runScenario("depth_after_catch");
    // The depth must be back at 0 once the exception is caught. If the calls it left still
    // counted, a program that catches errors would reach the limit of 150 without being that deep.
    EXPECT_EQ(afterCatch.out, "caught=ஆழம் depth=0\n");
}

}  // namespace
