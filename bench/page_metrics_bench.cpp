// Widget metrics over a large page: about 2,000 widgets, the layouts nested
// 30 deep, every layout kind on the way down and leaves of every common kind
// at each level. Lexing and parsing happen once, outside the timed loops.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "lexer/lexer.h"
#include "parser/parser.h"
#include "widgets/metrics.h"

namespace {

const int kDepth = 30;
const int kLeavesPerLevel = 56;

const char* const kLeaves[] = {
    "உரை(\"வணக்கம் உலகம்\", பாணி(அளவு: 18))",
    "பொத்தான்(\"சரி\")",
    "படம்(அகலம்: 120, உயரம்: 80)",
    "உரைபெட்டி()",
    "தேர்வுபெட்டி(உரை(\"ஏற்கிறேன்\"))",
    "வட்டபடம்()",
    "இவெ(உயரம்: 8)",
    "அளவி()",
    "அட்டை(உரை(\"அட்டை\"))",
    "பெட்டி(அகலம்: 50%)",
    "உரைபொத்தான்(உரை(\"மேலும்\"))",
};

// A layout's opening (ending in "(" for its children) and closing texts.
struct Layout {
    const char* open;
    const char* close;
};

const Layout kLayouts[] = {
    {"நெடுவரிசை(இடைவெளி: 8)(", ")"}, {"கிடைவரிசை(இடைவெளி: 4)(", ")"}, {"அடுக்கி(", ")"},
    {"அட்டை(", ")"},                  {"உள்_இவெ(அளவு: 8)(", ")"},       {"கட்டம்_காட்சி(cols: 4)(", ")"},
    {"விரிவாக்கம்(", ")"},             {"நெகிழ்வு(", ")"},
};

std::string pageSource() {
    std::string text;
    for (int level = 0; level < kDepth; ++level) {
        const std::string pad(static_cast<std::size_t>(level) * 4, ' ');
        const Layout& layout = kLayouts[level % (sizeof kLayouts / sizeof kLayouts[0])];
        text += pad + layout.open + "\n";
        for (int leaf = 0; leaf < kLeavesPerLevel; ++leaf) {
            text += pad + "    " + kLeaves[(level + leaf) % (sizeof kLeaves / sizeof kLeaves[0])] + "\n";
        }
    }
    for (int level = kDepth - 1; level >= 0; --level) {
        const Layout& layout = kLayouts[level % (sizeof kLayouts / sizeof kLayouts[0])];
        text += std::string(static_cast<std::size_t>(level) * 4, ' ') + layout.close + "\n";
    }
    return text;
}

struct Page {
    std::string source;
    std::unique_ptr<Parser> parser;
    Program program;
};

Page& page() {
    static Page parsed = [] {
        Page p;
        p.source = pageSource();
        Lexer lexer(p.source, "பக்கம்.உல்வெ");
        p.parser = std::make_unique<Parser>(lexer.tokenize(), p.source, "பக்கம்.உல்வெ");
        p.program = p.parser->parse();
        return p;
    }();
    return parsed;
}

// Every widget of the subtree, and the depth of its layouts.
void countWidgets(const Statement* node, int depth, long& widgets, int& deepest) {
    auto* widget = dynamic_cast<const WidgetNode*>(node);
    if (widget == nullptr) return;
    ++widgets;
    if (depth > deepest) deepest = depth;
    for (const StatementPtr& child : widget->children) countWidgets(child.get(), depth + 1, widgets, deepest);
}

void describePage(benchmark::State& state) {
    long widgets = 0;
    int deepest = 0;
    countWidgets(page().program.statements.front().get(), 1, widgets, deepest);
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["depth"] = deepest;
}

// The page's own size: each widget is measured once.
void BM_MeasurePage(benchmark::State& state) {
    const Statement* root = page().program.statements.front().get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculateWidgetWidth(root));
        benchmark::DoNotOptimize(calculateWidgetHeight(root));
    }
    describePage(state);
}
BENCHMARK(BM_MeasurePage)->Unit(benchmark::kMicrosecond);

void measureEach(const Statement* node) {
    auto* widget = dynamic_cast<const WidgetNode*>(node);
    if (widget == nullptr) return;
    benchmark::DoNotOptimize(calculateWidgetWidth(node));
    benchmark::DoNotOptimize(calculateWidgetHeight(node));
    for (const StatementPtr& child : widget->children) measureEach(child.get());
}

// As the widget code asks: every widget's size, each layout measuring its
// subtree again.
void BM_MeasureEveryWidget(benchmark::State& state) {
    const Statement* root = page().program.statements.front().get();
    for (auto _ : state) measureEach(root);
    describePage(state);
}
BENCHMARK(BM_MeasureEveryWidget)->Unit(benchmark::kMillisecond);

}  // namespace
