// The realtime-database code without a browser: the JSON text of written
// values, the configuration as the loader call receives it, where the page
// finds the SDK, and a native build in which every operation is nothing. The
// browser tests (tests/web/test_database.py) run them against a server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cpp_text/cpp_literal.h"
#include "generator/database.h"
#include "translation_fixture.h"

namespace fs = std::filesystem;

namespace {

struct JsonCase {
    const char* value;     // C++ expression of a std::any
    const char* expected;  // fn_rtdb_json of it
};

// Texts reach the database byte for byte, so every escape JSON needs, and
// nothing more, is made.
const JsonCase kJsonCases[] = {
    {"std::any(5LL)", "5"},
    {"std::any(-12LL)", "-12"},
    {"std::any(2.5L)", "2.5"},
    {"std::any(0.1L)", "0.1"},
    {"std::any(1.0L / 3.0L)", "0.3333333333333333"},
    {"std::any(3.0L)", "3"},
    {"std::any(1e300L * 1e300L * 1e300L)", "null"},
    {"std::any(true)", "true"},
    {"std::any(false)", "false"},
    {"std::any(std::string(\"a'b\\\\c\\nd</script>e\\\"f\"))", "\"a'b\\\\c\\nd</script>e\\\"f\""},
    {"std::any(std::string(\"தமிழ்\\t\\r\\x01\"))", "\"தமிழ்\\t\\r\\u0001\""},
    {"std::any(std::vector<std::any>{std::any(1LL), std::any(std::string(\"இ\")), std::any(false)})",
     "[1, \"இ\", false]"},
    {"std::any(_UlvexMap{{\"b\", std::any(1LL)}, {\"a\\\"\", std::any(std::vector<std::any>{})}})",
     "{\"a\\\"\": [], \"b\": 1}"},
    {"std::any()", "null"},
};

TEST(DatabaseJson, ValuesKeepTheirTypesAndTexts) {
    std::string body = "int main() {\n";
    for (const JsonCase& c : kJsonCases) body += "    std::cout << fn_rtdb_json(" + std::string(c.value) + ") << '\\n';\n";
    body += "    std::cout << fn_rtdb_json_string(\"k\\\"ey\") << '\\n';\n}\n";
    const std::string executable = buildPreludeProgram(body);
    ASSERT_FALSE(executable.empty());
    const ProgramRun run = runProgram(executable);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (const JsonCase& c : kJsonCases) expected += std::string(c.expected) + "\n";
    EXPECT_EQ(run.out, expected + "\"k\\\"ey\"\n");
}

std::string webApp(const std::string& configuration, const std::string& logic) {
    return "வலைதளம் அ (\n    தரவுத்தளமேலாண்மை (\n        பயர்பேசு_அமைப்பு (\n" + configuration +
           "        )\n    )\n    தலைமை (\n        இணைய_தலைப்பு: \"அ\"\n    )\n    குமரி ()\n    வரையறை (\n" +
           logic + "    )\n)\n";
}

// Texts of the language have no escapes: a backslash, a line break and a
// script end tag stand in them as they are, and must arrive as they are.
TEST(DatabaseLoader, ConfigurationTextsArriveAsCppLiteralsInTheirOrder) {
    const std::string awkward = "a\\b\n</script>'தமிழ்";
    const std::string unit = translate(webApp("            app_id: 7\n            api_key: \"" + awkward +
                                                  "\"\n            database_url: \"ws://localhost:1\"\n"
                                                  "            தெரியாதது: \"x\"\n",
                                              ""));
    const std::string call = "fn_rtdb_connect(" + cppStringLiteral(awkward) + ", \"\", " +
                             cppStringLiteral("ws://localhost:1") + ", \"\", \"\", \"\", \"\", " +
                             cppStringLiteral(firebaseSdkFolder()) + ");";
    EXPECT_NE(unit.find(call), std::string::npos) << unit.substr(unit.find("fn_rtdb_connect(\""));
}

// The page loads the SDK from beside itself only when both scripts are there.
TEST(DatabaseLoader, SdkFromTheWorkingFolderWhenBothScriptsAreThere) {
    const fs::path before = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("kela-sdk-" + std::to_string(::getpid()));
    fs::create_directories(dir / "firebasejs");
    fs::current_path(dir);
    const std::string remote = "https://www.gstatic.com/firebasejs/10.0.0/";
    EXPECT_EQ(firebaseSdkFolder(), remote);
    std::ofstream("firebasejs/firebase-app-compat.js") << "//";
    EXPECT_EQ(firebaseSdkFolder(), remote);
    std::ofstream("firebasejs/firebase-database-compat.js") << "//";
    EXPECT_EQ(firebaseSdkFolder(), "firebasejs/");
    fs::current_path(before);
    fs::remove_all(dir);
}

// A native build has no database: the operations, in a definition section, in
// a function and as a value, compile to nothing and the program around them
// runs.
TEST(DatabaseNative, OperationsCompileToNothing) {
    const std::string logic =
        "        அச்சிடு \"முன்\"\n"
        "        நிகழ்நேர.தரவுசேர்(\"அ/ஆ\") { \"எண்\": 1, \"உரை\": \"x\" }\n"
        "        நிகழ்நேர.தரவுமாற்று(\"அ\") { n: 2.5 }\n"
        "        நிகழ்நேர.தரவுஅழி(\"அ\")\n"
        "        நிகழ்நேர.தரவுபடி(\"அ\") { அச்சிடு \"படித்தது\" }\n"
        "        செயல் எழுது(பாதை):\n"
        "            நிகழ்நேர.தரவுசேர்(பாதை) { n: 1 }\n"
        "            நிகழ்நேர.தரவுபடி(பாதை) { அச்சிடு பாதை }\n"
        "        எழுது(\"இ\")\n"
        "        மதிப்பு = நிகழ்நேர.தரவுஅழி(\"அ\")\n"
        "        அச்சிடு \"பின்\"\n";
    const ProgramRun run = runTranslated(webApp("            database_url: \"ws://localhost:1\"\n", logic));
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string expected = "முன்\nபின்\n";
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
}

}  // namespace
