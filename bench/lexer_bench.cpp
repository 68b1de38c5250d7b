// Lexing speed on a 10,000-line program of everyday constructs: blocks,
// calls, strings, Tamil and ASCII numerals, comments. The lexer runs on every
// rebuild of the watch loop, so it should stay far below 50 ms here.
#include <benchmark/benchmark.h>

#include <string>

#include "lexer/lexer.h"

namespace {

// Ten lines per round; every name passes the spelling checks.
std::string program(int lines) {
    const char* block =
        "செயல் கணக்கு_%(அளவு, மதிப்பு):\n"
        "    ஃ ஒரு சிறிய கணக்கு\n"
        "    மொத்தம் = அளவு கூட்டு மதிப்பு பெருக்கு ௧௨\n"
        "    எனில் மொத்தம் பெரிது 100:\n"
        "        அச்சிடு \"பெரியது: \" இணை மொத்தம்\n"
        "    இல்லைஎனில் மொத்தம் சமம் 3.5:\n"
        "        அச்சிடு 'அ'\n"
        "    பட்டி = [1, 2, ௩, 50%]\n"
        "    திரும்பு மொத்தம்; ஃஃ முடிவு ஃஃ\n"
        "\n";
    std::string text;
    for (int round = 0; round * 10 < lines; ++round) {
        std::string copy = block;
        copy.replace(copy.find('%'), 1, std::to_string(round));
        text += copy;
    }
    return text;
}

void BM_Lex10000Lines(benchmark::State& state) {
    const std::string source = program(10000);
    std::size_t tokens = 0;
    for (auto _ : state) {
        Lexer lexer(source, "bench.உல்வெ");
        tokens = lexer.tokenize().size();
        benchmark::DoNotOptimize(tokens);
    }
    state.counters["tokens"] = static_cast<double>(tokens);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}

}  // namespace

BENCHMARK(BM_Lex10000Lines)->Unit(benchmark::kMillisecond);
