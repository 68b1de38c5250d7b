// Code generation speed: the translation unit of a 10,000-line program, and
// the runtime prelude on its own. Lexing and parsing happen once, outside the
// timed loop.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>

#include "generator/generator.h"
#include "runtime/prelude_text.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace {

// A console program of about 10,000 lines: functions with loops, conditions
// and arithmetic, and top-level statements that call them.
std::string largeProgram() {
    // Each round adds eleven lines and puts its number into the function and variable names, so no
    // two rounds define the same one. The count is tested before a round: after 909 rounds it is
    // 9,999, so a 910th runs and the text ends at 10,010 lines.
    std::string text;
    int lines = 0;
    for (int i = 0; lines < 10000; ++i) {
        const std::string n = std::to_string(i);
        text += "செயல் கணக்கு" + n + "(அ, ஆ):\n";
        text += "    மொத்தம் = 0\n";
        text += "    ஒவ்வொன்றாக இ இல் வரம்பு(அ):\n";
        text += "        எனில் இ மீதி 2 சமம் 0:\n";
        text += "            மொத்தம் = மொத்தம் கூட்டு இ பெருக்கு ஆ\n";
        text += "        இல்லை:\n";
        text += "            மொத்தம் = மொத்தம் கழி 1\n";
        text += "    திரும்பு மொத்தம்\n";
        text += "மதிப்பு" + n + " = கணக்கு" + n + "(10, " + n + ")\n";
        text += "பட்டியல்" + n + " = [1, 2.5, \"உரை\", மதிப்பு" + n + "]\n";
        text += "அச்சிடு \"மதிப்பு: \", மதிப்பு" + n + ", பட்டியல்" + n + "\n";
        lines += 11;
    }
    return text;
}

// Keeps together what the generator is given: the source text, the syntax tree, and the parser,
// whose signature and struct tables are read again in each iteration.
struct Parsed {
    std::string source;
    std::unique_ptr<Parser> parser;
    Program program;
};

Parsed& parsedProgram() {
    // Filled on the first call only. The benchmark makes that call ahead of its loop, which keeps
    // lexing and parsing out of the measured time.
    static Parsed parsed = [] {
        Parsed p;
        p.source = largeProgram();
        Lexer lexer(p.source, "பெரிய.உல்வெ");
        p.parser = std::make_unique<Parser>(lexer.tokenize(), p.source, "பெரிய.உல்வெ");
        p.program = p.parser->parse();
        return p;
    }();
    return parsed;
}

void BM_GenerateTenThousandLines(benchmark::State& state) {
    Parsed& parsed = parsedProgram();
    for (auto _ : state) {
        try {
            // A new generator per iteration means construction is timed too and no generator
            // object is reused.
            Generator generator(parsed.program, parsed.parser->functionSignatures, parsed.parser->structs,
                                parsed.parser->abstractStructs, parsed.source, "பெரிய.உல்வெ");
            std::string unit = generator.generate();
            // Marks the result as used, so the optimiser cannot drop the work that made it.
            benchmark::DoNotOptimize(unit);
        } catch (const std::exception& error) {
            // The exception text becomes the benchmark's error message, and the break leaves the
            // loop.
            state.SkipWithError(error.what());
            break;
        }
    }
}
BENCHMARK(BM_GenerateTenThousandLines)->Unit(benchmark::kMillisecond);

void BM_RenderPrelude(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = renderPrelude("home", "முதன்மை.உல்வெ");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RenderPrelude)->Unit(benchmark::kMicrosecond);

}  // namespace
