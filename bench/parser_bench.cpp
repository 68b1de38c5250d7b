// Parsing speed on a 10,000-line program of everyday constructs: functions,
// structs, enums, loops, conditionals, maps spread over lines, lists, lambdas
// and calls. The parser runs on every rebuild of the watch loop, so it should
// stay far below 50 ms here. The tokens are made once; only the parse is timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lexer/lexer.h"
#include "parser/parser.h"

namespace {

// Twenty lines per round; every name passes the spelling checks.
std::string program(int lines) {
    const char* block =
        "வகை நிலைமை_%:\n"
        "    தொடக்கம்\n"
        "    முடிவு\n"
        "கட்டமைப்பு புள்ளி_%:\n"
        "    நெடு = 0\n"
        "    ரகசிய கிடை = நிலைமை_%.முடிவு\n"
        "    செயல் நகர்(தான், அளவு):\n"
        "        தான்.நெடு கூட்டிசேர் அளவு பெருக்கு 2\n"
        "செயல் கணக்கு_%(அ, மாற்று ஆ):\n"
        "    மொத்தம் = அ கூட்டு ஆ பெருக்கு ௧௨ கழி (அ வகு 3)\n"
        "    ஒவ்வொன்றாக எ இல் வரம்பு(1, 10):\n"
        "        எனில் எ மீதி 2 சமம் 0 மற்றும் இல்லை மொத்தம் பெரிது 100:\n"
        "            தொடர்\n"
        "        இல்லைஎனில் எ சமம் 7:\n"
        "            நிறுத்து\n"
        "    அட்டவணை = {\"பெயர்\": \"அ\", \"எண்கள்\": [1, 2, 3],\n"
        "        \"செயல்\": x => x கூட்டு 1}\n"
        "    பட்டி = [மொத்தம், ஆ, \"உரை\" இணை அ]\n"
        "    திரும்பு மொத்தம் எனில் அ பெரிது 0 இல்லைஎனில் 0\n"
        "அச்சிடு கணக்கு_%(1, 2), நிலைமை_%.தொடக்கம்\n";
    std::string text;
    for (int round = 0; round * 20 < lines; ++round) {
        std::string copy = block;
        for (std::size_t at = copy.find('%'); at != std::string::npos; at = copy.find('%')) {
            copy.replace(at, 1, std::to_string(round));
        }
        text += copy;
    }
    return text;
}

void BM_Parse10000Lines(benchmark::State& state) {
    const std::string source = program(10000);
    Lexer lexer(source, "bench.உல்வெ");
    const std::vector<Token> tokens = lexer.tokenize();
    std::size_t statements = 0;
    for (auto _ : state) {
        Parser parser(tokens, source, "bench.உல்வெ");
        Program parsed = parser.parse();
        statements = parsed.statements.size();
        benchmark::DoNotOptimize(statements);
    }
    state.counters["tokens"] = static_cast<double>(tokens.size());
    state.counters["statements"] = static_cast<double>(statements);
}

}  // namespace

BENCHMARK(BM_Parse10000Lines)->Unit(benchmark::kMillisecond);
