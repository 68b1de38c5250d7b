// The width and height a widget subtree has while the page is generated.
//
// Each case parses a widget. The web parser has no word yet for the divider,
// the spinner, the progress bar and the info bar, and writes the padding
// words always as its padding class; those cases parse a widget of another
// kind with the properties wanted and then give it the kind measured.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "page_snippets.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace {

// One table row shared by the width and height tests: a widget source, the kind it may be given
// afterwards and the size it must then have.
struct MetricCase {
    // States the rule the row pins down. It is used only in the failure message, where it tells
    // apart rows with similar sources.
    const char* name;
    const char* source;
    // Compared with EXPECT_FLOAT_EQ, which allows a few units in the last place, so fractional
    // results such as 20.8f and 41.6f can be written as plain decimals.
    float expected;
    const char* kind = nullptr;  // the kind given to the parsed widget, if any
};

// Runs one table against one metric. The width and height functions share a signature, so the
// caller picks the metric by passing its function pointer. Each row is parsed afresh, so a kind
// changed for one row cannot reach the next. A mismatch does not stop the loop, and one run
// reports each row that fails.
void expectMetric(const MetricCase* cases, std::size_t count, float (*metric)(const Statement*)) {
    for (std::size_t i = 0; i < count; ++i) {
        const MetricCase& c = cases[i];
        Snippet snippet(c.source);
        // Taken by reference, so the kind assigned below is set on the very node that is measured.
        // A copy would leave the parsed kind in place.
        WidgetNode& widget = snippet.widget();
        // Only the kind changes here: properties, styles and children stay as the parser stored
        // them for the original word. A row that sets a kind must therefore start from a widget
        // whose parsed form holds what the measured kind reads, as the spinner rows start from a
        // text button to get a style size.
        if (c.kind != nullptr) widget.kind = c.kind;
        EXPECT_FLOAT_EQ(metric(&widget), c.expected) << c.name << ": " << c.source;
    }
}

// Text of 20 code points, 60 bytes.
#define TWENTY_TAMIL "தமிழ்தமிழ்தமிழ்தமிழ்"

const MetricCase kWidthCases[] = {
    {"text button: short text is 80 wide", "உரைபொத்தான்(உரை(\"சரி\"))\n", 80},
    {"text button: 20 code points", "உரைபொத்தான்(உரை(\"" TWENTY_TAMIL "\"))\n", 176},
    {"text button: size from its style", "உரைபொத்தான்(உரை(\"abcdefghij\"), பாணி(அளவு: 30))\n", 167},
    {"text button: no text", "உரைபொத்தான்(பாணி(அளவு: 30))\n", 80},
    {"button: its text", "பொத்தான்(\"" TWENTY_TAMIL "\")\n", 176},
    {"button: text size stays 16", "பொத்தான்(\"abcdefghij\", பாணி(அளவு: 30))\n", 104},
    {"button: style width first", "பொத்தான்(பொ_பாணி(அகலம்: 150), அகலம்: 90)\n", 150},
    {"button: decimal passes", "பொத்தான்(\"சரி\", அகலம்: 120.5)\n", 80},
    {"button: percentage", "பொத்தான்(\"சரி\", அகலம்: 50%)\n", 0},
    {"gap: width", "இவெ(அகலம்: 30)\n", 30},
    {"gap: none", "இவெ()\n", 0},
    {"empty space: never wide", "வெற்றிடம்(அகலம்: 5, உயரம்: 32)\n", 0},
    {"padding class: both sides and its child", "உள்_இவெ(அளவு: 8)(படம்(அகலம்: 10))\n", 26},
    {"padding class: no child", "உள்_இவே(அளவு: 8)\n", 16},
    {"padding word on another class", "வட்டபடம்(படம்(அகலம்: 30))\n", 50, "உள்_இவெ"},
    {"padding word without a child", "படம்()\n", 20, "உள்_இவே"},
    {"text: code points at its size", "உரை(\"தமிழ்\", பாணி(அளவு: 20))\n", 65},
    {"text: ten characters without text", "உரை(பாணி(அளவு: 20))\n", 130},
    {"text: first text property in key order", "உரை(id: \"ab\", \"தமிழ்\")\n", 20.8f},
    {"text: size 0 falls back to 16", "உரை(\"abcd\", பாணி(அளவு: 0))\n", 41.6f},
    {"slider: style width first", "அளவி(பாணி(அகலம்: 5), அகலம்: 7)\n", 5},
    {"slider: default", "அளவி()\n", 200},
    {"drop-down: direct width only", "கீழ்வரி(அகலம்: 5)\n", 5},
    {"drop-down: style width not read", "கீழ்வரி(பாணி(அகலம்: 5))\n", 200},
    {"image: percentage", "படம்(அகலம்: 50%)\n", 0},
    {"image: decimal passes", "படம்(அகலம்: 120.5)\n", 100},
    {"image: name passes", "படம்(அகலம்: அ)\n", 100},
    {"image: expression passes", "படம்(அகலம்: அ கூட்டு 1)\n", 100},
    {"image: style width wins", "படம்(பாணி(அகலம்: 150), அகலம்: 90)\n", 150},
    {"image: passed style width tries the next key", "படம்(பாணி(அகலம்: அ), அகலம்: 90)\n", 90},
    {"image: Tamil digits", "படம்(அகலம்: ௧௨௦)\n", 120},
    {"check box: box alone", "தேர்வுபெட்டி()\n", 24},
    {"check box: box, gap and label", "தேர்வுபெட்டி(உரை(\"தமிழ்\", பாணி(அளவு: 20)))\n", 101},
    {"check box: own width", "தேர்வுபெட்டி(அகலம்: 30, உரை(\"x\"))\n", 30},
    {"radio button", "வட்டத்தேர்வு(அகலம்: 5)\n", 250},
    {"switch", "மாற்றி(அகலம்: 5)\n", 48},
    {"flexible: its child", "நெகிழ்வு(படம்(அகலம்: 30))\n", 30},
    {"flexible: no child", "நெகிழ்வு(விகிதம்: 2)\n", 0},
    {"expanded: first child only", "விரிவாக்கம்(படம்(அகலம்: 30), படம்(அகலம்: 99))\n", 30},
    {"stack: widest child", "அடுக்கி(படம்(அகலம்: 30), படம்(அகலம்: 40), படம்(அகலம்: 35))\n", 40},
    {"stack: empty", "அடுக்கி()\n", 0},
    {"container: box style wins", "பெட்டி(பெட்டி_பாணி(அகலம்: 250), அகலம்: 100)\n", 250},
    {"container: box style conditional", "பெட்டி(பெட்டி_பாணி(அகலம்: அ ? 1 : 2), அகலம்: 100)\n", 0},
    {"container: box style percentage", "பெட்டி(பெட்டி_பாணி(அகலம்: 50%), அகலம்: 100)\n", 0},
    {"container: box style name passes", "பெட்டி(பெட்டி_பாணி(அகலம்: அ), அகலம்: 70)\n", 70},
    {"container: own conditional", "பெட்டி(அகலம்: அ ? 1 : 2)\n", 0},
    {"container: aligned form keeps the style as its own", "பெட்டி(சீரமைப்பு: மையம்)(பெட்டி_பாணி(அகலம்: 250))\n",
     250},
    {"container: children do not widen it", "பெட்டி(படம்(அகலம்: 500))\n", 100},
    {"search engine: direct width", "தேடுபொறி(அகலம்: 5, பாணி(அகலம்: 9))\n", 5},
    {"search engine: default", "தேடுபொறி()\n", 350},
    {"search bar: style width", "தேடல்_பட்டை(தேடல்_பாணி(அகலம்: 5))\n", 5},
    {"search bar: default", "தேடல்_பட்டை()\n", 350},
    {"column: widest child, own width unread", "நெடுவரிசை(அகலம்: 500)(படம்(அகலம்: 30), படம்(அகலம்: 40))\n", 40},
    {"column: empty", "நெடுவரிசை()\n", 0},
    {"row: children and gaps",
     "கிடைவரிசை(இடைவெளி: 10)(படம்(அகலம்: 100), படம்(அகலம்: 50), படம்(அகலம்: 30))\n", 200},
    {"row: no gap", "கிடைவரிசை(படம்(அகலம்: 100), படம்(அகலம்: 50), படம்(அகலம்: 30))\n", 180},
    {"row: one child, gap ignored", "கிடைவரிசை(இடைவெளி: 10)(படம்(அகலம்: 100))\n", 100},
    {"row: percentage gap passes", "கிடைவரிசை(இடைவெளி: 5%)(படம்(அகலம்: 100), படம்(அகலம்: 50))\n", 150},
    {"grid: three columns of the widest", "கட்டம்_காட்சி()(படம்(அகலம்: 120), படம்(அகலம்: 80))\n", 380},
    {"grid: one column", "கட்டம்_காட்சி(குறுக்கு_எண்ணிக்கை: 1)(படம்(அகலம்: 120), படம்(அகலம்: 80))\n", 120},
    {"grid: no children", "கட்டம்_காட்சி()()\n", 470},
    {"grid: count 0 counts as 1", "கட்டம்_காட்சி(cols: 0)(படம்(அகலம்: 120))\n", 120},
    {"grid: count that is no integer", "கட்டம்_காட்சி(cols: அ)(படம்(அகலம்: 120))\n", 380},
    {"grid: own width", "கட்டம்_காட்சி(அகலம்: 300)(படம்(அகலம்: 120))\n", 300},
    {"grid: own width as percentage passes", "கட்டம்_காட்சி(அகலம்: 50%)()\n", 470},
    {"divider: width", "படம்(அகலம்: 7)\n", 7, "பிரிப்பான்"},
    {"divider: default", "படம்()\n", 300, "பிரிப்பான்"},
    {"card: style width", "அட்டை(அட்டை_பாணி(அகலம்: 1), உரை(\"x\"))\n", 1},
    {"card: child and margins", "அட்டை(படம்(அகலம்: 30))\n", 50},
    {"card: empty", "அட்டை()\n", 350},
    {"alert: style width", "எச்சரிக்கை(எச்சரிக்கை_பாணி(அகலம்: 5))\n", 5},
    {"alert: default", "எச்சரிக்கை(உரை(\"a\"))\n", 400},
    {"spinner: style size", "உரைபொத்தான்(பாணி(அளவு: 30))\n", 30, "சுழல்_காட்டி"},
    {"spinner: width not read", "படம்(அகலம்: 70)\n", 40, "சுழல்_காட்டி"},
    {"progress bar: width", "படம்(அகலம்: 7)\n", 7, "முன்னேற்றவரி"},
    {"progress bar: default", "படம்()\n", 200, "முன்னேற்றவரி"},
    {"info bar: width", "படம்(பாணி(அகலம்: 9))\n", 9, "தகவல்பட்டை"},
    {"info bar: default", "படம்()\n", 300, "தகவல்பட்டை"},
    {"text field: style width first", "உரைபெட்டி(பாணி(அகலம்: 9), அகலம்: 5)\n", 9},
    {"text field: default", "உரைபெட்டி()\n", 320},
    {"list tile: percentage is the default", "பட்டியல்_உருப்படி(அகலம்: 50%)\n", 200},
    {"list tile: integer", "பட்டியல்_உருப்படி(அகலம்: 90)\n", 90},
    {"circle avatar: width", "வட்டபடம்(அகலம்: 5)\n", 5},
    {"circle avatar: default", "வட்டபடம்()\n", 48},
    {"list view has no rule", "பட்டியல்_காட்சி(படம்(அகலம்: 30))\n", 0},
    {"wrap has no rule (measured through a column)", "நெடுவரிசை(மடிப்பு(படம்(அகலம்: 40)))\n", 0},
    {"tabs have no rule", "தத்தல்(உரை(\"a\"))\n", 0},
    {"bottom navigation has no rule", "அடிப்பகுதி()\n", 0},
};

// The sizeof quotient is the number of rows. It works because the table is a real array here;
// inside expectMetric the same name would be a pointer, which is why the count is passed along.
TEST(MetricWidth, EveryKindByItsRule) {
    expectMetric(kWidthCases, sizeof kWidthCases / sizeof kWidthCases[0], calculateWidgetWidth);
}

// Height does not mirror width. A conditional as the container's own size measures 0 in width but
// falls back to 100 here, and a text of size 0 is 20 high although its width is worked out with
// 16. Gaps lie between children only: the column gives 40 + 30 + 20 + 2 × 8 = 106. Seven grid
// children in 3 columns make 3 rows, 3 × 50 + 2 × 10 = 170, or 158 with a gap of 4. A wrap counts
// three lines even for one child: 3 × 40 + 2 × 16 = 152.
const MetricCase kHeightCases[] = {
    {"text button: always 40", "உரைபொத்தான்(உரை(\"x\"), பாணி(அளவு: 30))\n", 40},
    {"button: style height first", "பொத்தான்(பொ_பாணி(உயரம்: 60), உயரம்: 90)\n", 60},
    {"button: percentage", "பொத்தான்(உயரம்: 50%)\n", 0},
    {"button: default", "பொத்தான்(\"x\")\n", 40},
    {"slider: height", "அளவி(உயரம்: 12)\n", 12},
    {"slider: default", "அளவி()\n", 28},
    {"drop-down: always 40", "கீழ்வரி(உயரம்: 90)\n", 40},
    {"check box: taller label", "தேர்வுபெட்டி(உரை(\"x\", பாணி(அளவு: 30)))\n", 30},
    {"check box: shorter label", "தேர்வுபெட்டி(உரை(\"x\"))\n", 24},
    {"check box: own height", "தேர்வுபெட்டி(உயரம்: 20, உரை(\"x\", பாணி(அளவு: 30)))\n", 20},
    {"check box: alone", "தேர்வுபெட்டி()\n", 24},
    {"radio button", "வட்டத்தேர்வு(உயரம்: 5)\n", 30},
    {"switch", "மாற்றி(உயரம்: 5)\n", 28},
    {"text: its font size", "உரை(\"x\", பாணி(அளவு: 30))\n", 30},
    {"text: default size", "உரை(\"x\")\n", 16},
    {"text: size 0 is 20", "உரை(\"x\", பாணி(அளவு: 0))\n", 20},
    {"text: height not read", "உரை(\"x\", உயரம்: 90)\n", 16},
    {"image: percentage", "படம்(உயரம்: 50%)\n", 0},
    {"image: style height wins", "படம்(பாணி(உயரம்: 70), உயரம்: 90)\n", 70},
    {"image: default", "படம்()\n", 100},
    {"spinner: style size", "உரைபொத்தான்(பாணி(அளவு: 30))\n", 30, "சுழல்_காட்டி"},
    {"spinner: default", "படம்(உயரம்: 70)\n", 40, "சுழல்_காட்டி"},
    {"list tile: one line", "பட்டியல்_உருப்படி()\n", 56},
    {"list tile: subtitle", "பட்டியல்_உருப்படி(துணைத்_தலைப்பு: உரை(\"s\"))\n", 72},
    {"list tile: integer", "பட்டியல்_உருப்படி(துணைத்_தலைப்பு: உரை(\"s\"), உயரம்: 90)\n", 90},
    {"list tile: percentage", "பட்டியல்_உருப்படி(உயரம்: 50%)\n", 0},
    {"list tile: name passes", "பட்டியல்_உருப்படி(துணைத்_தலைப்பு: உரை(\"s\"), உயரம்: அ)\n", 72},
    {"circle avatar: height", "வட்டபடம்(உயரம்: 5)\n", 5},
    {"circle avatar: default", "வட்டபடம்()\n", 48},
    {"progress bar: default", "படம்()\n", 6, "முன்னேற்றவரி"},
    {"info bar: height", "படம்(உயரம்: 33)\n", 33, "தகவல்பட்டை"},
    {"info bar: default", "படம்()\n", 40, "தகவல்பட்டை"},
    {"search bar: style height", "தேடல்_பட்டை(தேடல்_பாணி(உயரம்: 6))\n", 6},
    {"search bar: default", "தேடல்_பட்டை()\n", 50},
    {"search engine: height", "தேடுபொறி(உயரம்: 44)\n", 44},
    {"search engine: default", "தேடுபொறி()\n", 50},
    {"divider: default", "படம்()\n", 20, "பிரிப்பான்"},
    {"card: style height", "அட்டை(அட்டை_பாணி(உயரம்: 9))\n", 9},
    {"card: child and margins", "அட்டை(படம்(உயரம்: 30))\n", 50},
    {"card: empty", "அட்டை()\n", 200},
    {"alert: style height", "எச்சரிக்கை(எச்சரிக்கை_பாணி(உயரம்: 6))\n", 6},
    {"alert: default", "எச்சரிக்கை(உரை(\"a\"))\n", 280},
    {"expanded: first child", "விரிவாக்கம்(படம்(உயரம்: 30), படம்(உயரம்: 99))\n", 30},
    {"flexible: its child", "நெகிழ்வு(படம்(உயரம்: 30))\n", 30},
    {"flexible: no child", "நெகிழ்வு(விகிதம்: 2)\n", 0},
    {"stack: tallest child", "அடுக்கி(படம்(உயரம்: 30), படம்(உயரம்: 45))\n", 45},
    {"empty space: height", "வெற்றிடம்(அகலம்: 5, உயரம்: 32)\n", 32},
    {"empty space: none", "வெற்றிடம்()\n", 0},
    {"gap: height", "இவெ(உயரம்: 30)\n", 30},
    {"gap: none", "இவெ()\n", 0},
    {"container: box style wins", "பெட்டி(பெட்டி_பாணி(உயரம்: 250), உயரம்: 100)\n", 250},
    {"container: box style conditional passes", "பெட்டி(பெட்டி_பாணி(உயரம்: அ ? 1 : 2), உயரம்: 90)\n", 90},
    {"container: own conditional passes", "பெட்டி(உயரம்: அ ? 1 : 2)\n", 100},
    {"container: own percentage", "பெட்டி(உயரம்: 50%)\n", 0},
    {"container: children do not heighten it", "பெட்டி(படம்(உயரம்: 500))\n", 100},
    {"wrap: three lines and default gaps (through a column)",
     "நெடுவரிசை(மடிப்பு(படம்(உயரம்: 40), படம்(உயரம்: 10)))\n", 140},
    {"wrap: own gap", "நெடுவரிசை(மடிப்பு(இடைவெளி: 16)(படம்(உயரம்: 40)))\n", 152},
    {"column: children and gaps",
     "நெடுவரிசை(இடைவெளி: 8)(படம்(உயரம்: 40), படம்(உயரம்: 30), படம்(உயரம்: 20))\n", 106},
    {"column: one child, gap ignored", "நெடுவரிசை(இடைவெளி: 8)(படம்(உயரம்: 40))\n", 40},
    {"column: own height unread", "நெடுவரிசை(உயரம்: 500)\n", 0},
    {"row: tallest child", "கிடைவரிசை(படம்(உயரம்: 40), படம்(உயரம்: 70))\n", 70},
    {"grid: rows of the tallest",
     "கட்டம்_காட்சி(cols: 3)(படம்(உயரம்: 50), படம்(உயரம்: 50), படம்(உயரம்: 50), படம்(உயரம்: 50), "
     "படம்(உயரம்: 50), படம்(உயரம்: 50), படம்(உயரம்: 50))\n",
     170},
    {"grid: vertical gap",
     "கட்டம்_காட்சி(cols: 3, இவெ(அளவு: 4))(படம்(உயரம்: 50), படம்(உயரம்: 50), படம்(உயரம்: 50), "
     "படம்(உயரம்: 50), படம்(உயரம்: 50), படம்(உயரம்: 50), படம்(உயரம்: 50))\n",
     158},
    {"grid: no children", "கட்டம்_காட்சி(cols: 3)()\n", 0},
    {"grid: count 0 counts as 1", "கட்டம்_காட்சி(cols: 0)(படம்(உயரம்: 50), படம்(உயரம்: 50))\n", 110},
    {"grid: children of no height", "கட்டம்_காட்சி()(பட்டியல்_காட்சி())\n", 40},
    {"grid: own height unread", "கட்டம்_காட்சி(உயரம்: 9)(படம்(உயரம்: 50))\n", 50},
    {"padding class: both sides and its child", "உள்_இவெ(அளவு: 8)(படம்(உயரம்: 10))\n", 26},
    {"padding word on another class", "வட்டபடம்(படம்(உயரம்: 30))\n", 50, "உள்_இவே"},
    {"tabs", "தத்தல்(உரை(\"a\"))\n", 50},
    {"text field: height", "உரைபெட்டி(உயரம்: 5)\n", 5},
    {"text field: default", "உரைபெட்டி()\n", 60},
    {"list view has no rule", "பட்டியல்_காட்சி(படம்(உயரம்: 30))\n", 0},
    {"bottom navigation has no rule", "அடிப்பகுதி()\n", 0},
};

// Kept apart from the width table because several kinds follow different fallbacks in the two
// directions. A rule changed in one metric needs its row checked in the other.
TEST(MetricHeight, EveryKindByItsRule) {
    expectMetric(kHeightCases, sizeof kHeightCases / sizeof kHeightCases[0], calculateWidgetHeight);
}

// Both metrics take a Statement pointer, not a widget, so callers may hand over a null pointer or
// another kind of statement. The answer is then 0 and no error.
TEST(MetricBoth, NullAndStatementsThatAreNoWidgetMeasureZero) {
    // A print statement parses to something that is no widget, so it is fetched with statement()
    // and not with widget().
    Snippet print("அச்சிடு 1\n");
    EXPECT_EQ(calculateWidgetWidth(nullptr), 0.0f);
    EXPECT_EQ(calculateWidgetHeight(nullptr), 0.0f);
    EXPECT_EQ(calculateWidgetWidth(print.statement()), 0.0f);
    EXPECT_EQ(calculateWidgetHeight(print.statement()), 0.0f);
}

// A text whose own font size is not positive takes its style block's size.
TEST(MetricWidth, TextWithoutFontSizeReadsItsStyleSize) {
    // A text button is parsed because its source can carry both a text and a style block with a
    // size; the node is then turned into a text below.
    Snippet snippet("உரைபொத்தான்(உரை(\"abcd\"), பாணி(அளவு: 20))\n");
    WidgetNode& text = snippet.widget();
    text.kind = "உரை";
    // Zero is not positive, so the node's own font size is out of the running and the style block
    // has to supply 20.
    text.textStyle.fontSize = 0;
    // Four characters at 0.65 × 20 = 13 each give 52. Had the style size been missed, the fallback
    // of 16 would give 41.6.
    EXPECT_FLOAT_EQ(calculateWidgetWidth(&text), 4 * 13.0f);
    EXPECT_FLOAT_EQ(calculateWidgetHeight(&text), 20.0f);
}

// The two count keys are read in opposite orders by the two metrics, and the
// first one present decides alone.
TEST(MetricBoth, GridCountKeysInTheirOrder) {
    // Four equal children make the column count readable from the result: in width through the
    // number of columns, in height through the number of rows.
    Snippet snippet("கட்டம்_காட்சி(cols: 2)(படம்(அகலம்: 100, உயரம்: 50), படம்(அகலம்: 100, உயரம்: 50), "
                    "படம்(அகலம்: 100, உயரம்: 50), படம்(அகலம்: 100, உயரம்: 50))\n");
    WidgetNode& grid = snippet.widget();
    // Now both keys are present with different counts, 4 here and 2 under cols, so each metric
    // shows which one it looks at first.
    grid.properties["குறுக்கு_எண்ணிக்கை"] = valueSnippet("4").takeValue();
    // Four columns give 430; two would give only 210.
    EXPECT_FLOAT_EQ(calculateWidgetWidth(&grid), 4 * 100 + 3 * 10);  // by குறுக்கு_எண்ணிக்கை
    // Two columns put four children in two rows, 110 high; four columns would leave a single row
    // of 50.
    EXPECT_FLOAT_EQ(calculateWidgetHeight(&grid), 2 * 50 + 10);      // by cols

    // A name stands where the count should be. The key is still present, so the width does not go
    // on to cols, which holds a usable 2, but takes the default of three columns: 320.
    grid.properties["குறுக்கு_எண்ணிக்கை"] = valueSnippet("அ").takeValue();
    EXPECT_FLOAT_EQ(calculateWidgetWidth(&grid), 3 * 100 + 2 * 10);  // no integer: 3, cols unread

    // Height reads cols first, so cols has to go before the other key can count. If it stayed, its
    // 2 would still give 110.
    grid.properties.erase("cols");
    grid.properties["குறுக்கு_எண்ணிக்கை"] = valueSnippet("1").takeValue();
    // One column makes four rows, 230 high. The default of three columns would give two rows and
    // 110, so this result shows that the second key was read.
    EXPECT_FLOAT_EQ(calculateWidgetHeight(&grid), 4 * 50 + 3 * 10);
}

// Turns the outcome of a measurement into text that one comparison can check: the error code, "@"
// and the line, or an empty string if nothing was thrown. Only SizeError is translated; another
// exception leaves the function and fails the test.
std::string metricError(const std::string& source, float (*metric)(const Statement*)) {
    // Parsed outside the try block, so an error raised while parsing is not mistaken for one
    // raised by the metric.
    Snippet snippet(source);
    try {
        // The size itself is dropped; only whether the call throws matters here.
        metric(&snippet.widget());
    } catch (const SizeError& error) {
        return error.code + "@" + std::to_string(error.line);
    }
    return "";
}

TEST(MetricBoth, SizesNoNumberTypeHoldsAreErrorsAtTheirLine) {
    // Fifty nines are nearly 10^50, beyond the largest float of about 3.4 × 10^38 and far beyond a
    // 64-bit integer.
    const std::string huge(50, '9');
    EXPECT_EQ(metricError("படம்(அகலம்: " + huge + ")\n", calculateWidgetWidth), "கெல-305@1");
    EXPECT_EQ(metricError("படம்(உயரம்: " + huge + ")\n", calculateWidgetHeight), "கெல-305@1");
    // The oversized width stands on the third source line, inside a column that starts on the
    // first. The error has to name the child's line, so it must pass through the parent's
    // measurement unchanged.
    EXPECT_EQ(metricError("நெடுவரிசை(\n    உரை(\"a\")\n    படம்(அகலம்: " + huge + ")\n)\n", calculateWidgetWidth),
              "கெல-305@3");
    // A column count fails much earlier than a width: 99999999999 would fit a float but exceeds
    // 2147483647, the largest 32-bit int. The grid has no children, so the count is read even
    // then.
    EXPECT_EQ(metricError("கட்டம்_காட்சி(cols: 99999999999)()\n", calculateWidgetWidth), "கெல-305@1");
    EXPECT_EQ(metricError("கட்டம்_காட்சி(cols: 99999999999)()\n", calculateWidgetHeight), "கெல-305@1");
    // Two children are given because a row with a single child ignores its gap.
    EXPECT_EQ(metricError("கிடைவரிசை(இடைவெளி: " + huge + ")(படம்(), படம்())\n", calculateWidgetWidth), "கெல-305@1");
}

// Every kind that measures its children, each nested far deeper than a page
// is: measuring a child twice per level would take 2^60 steps.
TEST(MetricBoth, DeepNestingIsMeasuredInLinearTime) {
    // A kind whose metric starts to measure children belongs in this list, or its cost under
    // nesting goes unchecked.
    const char* const kinds[] = {"தேர்வுபெட்டி", "அட்டை",     "அடுக்கி",  "நெடுவரிசை", "கிடைவரிசை",
                                 "கட்டம்_காட்சி", "மடிப்பு", "விரிவாக்கம்", "நெகிழ்வு",  "உள்_இவெ"};
    // The steady clock never runs backwards, so a change of the system time during the test cannot
    // distort the measured span.
    const auto start = std::chrono::steady_clock::now();
    for (const char* kind : kinds) {
        // Each tower is built from the inside out, starting with an image that has no size of its
        // own. The property maps stay empty on purpose: an own width, as on a check box or a grid,
        // answers without the children and would cut the descent short.
        StatementPtr node = std::make_unique<WidgetNode>("படம்", PropertyMap(), StatementList());
        for (int level = 0; level < 60; ++level) {
            StatementList children;
            // The finished inner node is moved into the list before node is given its new parent.
            // Ownership thus passes outward level by level, and the last node owns the whole chain
            // of 61 widgets.
            children.push_back(std::move(node));
            node = std::make_unique<WidgetNode>(kind, PropertyMap(), std::move(children));
        }
        // The sizes are not checked, as only the time counts. Both metrics run on the same tower,
        // since each has its own recursion that could turn exponential.
        calculateWidgetWidth(node.get());
        calculateWidgetHeight(node.get());
    }
    // The one second covers all ten kinds together, with building and freeing the towers included.
    // It is checked only after the loop, so a metric that became exponential would show up as a
    // test that does not finish, not as a failed comparison.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
