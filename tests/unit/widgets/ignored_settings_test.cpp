// What a widget passes over and is warned of: the table of settings each kind
// reads, held against what the kind's code and its parent's measures do with
// a setting, and the warnings of written widgets at their lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "page_snippets.h"
#include "widgets/ignored_settings.h"
#include "widgets/widgets.h"

namespace {

// Every kind that draws in place; the snack bar is drawn where it is called
// and the bars' items by their bar.
const char* const kDrawnKinds[] = {
    "உரை", "விரிவாக்கம்", "நெகிழ்வு", "வெற்றிடம்", "இவெ", "பொத்தான்", "உரைபொத்தான்", "தேர்வுபெட்டி",
    "வட்டத்தேர்வு", "மாற்றி", "அளவி", "கீழ்வரி", "படம்", "வட்டபடம்", "பிரிப்பான்", "அட்டை", "சுழல்_காட்டி",
    "முன்னேற்றவரி", "தகவல்பட்டை", "எச்சரிக்கை", "அடிப்பகுதி", "தத்தல்", "பக்கம்", "அடுக்கி", "நெடுவரிசை",
    "கிடைவரிசை", "மடிப்பு", "பெட்டி", "பட்டியல்_காட்சி", "கட்டம்_காட்சி", "உள்_இவெ", "உள்_இவே", "உரைபெட்டி",
    "கடவுமறை", "தேடல்_பட்டை", "தேடுபொறி", "பட்டியல்_உருப்படி"};

// Every setting word some kind reads, and a few that none reads.
const char* const kWords[] = {
    "அகலம்", "உயரம்", "அடிப்பகுதிதேர்வு", "அதிகபட்சம்", "அளவு", "அழி_படம்", "அழுத்தினால்", "ஆரம்ப_நிலை",
    "இடைவெளி", "இயங்கும்_நிறம்", "உருளும்பட்டை", "எலிவேஷன்", "எழுத்து_நிறம்", "எழுத்துரு", "கரை_அளவு",
    "கரை_நிறம்", "கி_இவெ", "குறிப்பு", "குறுக்கு_எண்ணிக்கை", "குறைந்தபட்சம்", "குழு_மதிப்பு", "சீரமைப்பு",
    "செயலிழப்பு", "செய்தி", "தடிமன்", "தத்தல்_தேர்வு", "தலைப்பு", "துணைத்_தலைப்பு", "தேடல்_குறிப்பு",
    "தேடல்_படம்", "தேர்வற்ற_நிறம்", "தேர்வு_நிறம்", "தேர்வுபெட்டிநிலை", "நிறம்", "நிழல்", "நெ_இவெ", "பக்கம்",
    "படம்", "பட்டியல்", "பலவரி", "பாதை", "பின்னணி", "பின்னணி_விட்ஜெட்", "பின்னணிபடம்", "பெட்டிபின்னணி",
    "பொபின்னணி", "மதிப்பு", "மாறியதால்", "முடங்கிய_நிறம்", "முன்னணி", "வளைவு", "cols", "width", "height",
    "v_gap", "h_gap", "flex", "ratio", "காலம்", "அழுத்தினல்"};

// One value of each form a setting is read in: whole, decimal, percentage,
// colour, text, name, truth, colour-table member, list and widget.
const char* const kValues[] = {"37",     "2.5",  "50%", "\"#123456\"", "\"அ\"", "ஆ", "மெய்", "நிறம்.சாம்பல்",
                               "[\"அ\"]", "உரை(\"அ\")"};

// Settings a kind reads only beside another one: that one is written too.
struct Companion {
    const char* kind;
    const char* word;
    const char* value;
};
const Companion kCompanions[] = {{"வட்டத்தேர்வு", "குழு_மதிப்பு", "1"}, {"வட்டபடம்", "கரை_அளவு", "2"}};

bool isCompanion(const std::string& kind, const std::string& word) {
    for (const Companion& companion : kCompanions) {
        if (kind == companion.kind && word == companion.word) return true;
    }
    return false;
}

// The widget with one setting (none for an empty word) and, unless the
// setting is itself a companion, its kind's companions.
std::unique_ptr<WidgetNode> handBuilt(const std::string& kind, const std::string& word, const std::string& value,
                                      bool companions = true) {
    auto widget = std::make_unique<WidgetNode>(kind, PropertyMap(), StatementList());
    for (const Companion& companion : kCompanions) {
        if (companions && kind == companion.kind && word != companion.word) {
            widget->properties[companion.word] = valueSnippet(companion.value).takeValue();
        }
    }
    if (!word.empty()) widget->properties[word] = valueSnippet(value).takeValue();
    return widget;
}

// What the widget's code and its measures in a column and in a row come to;
// a value the generator refuses counts as read.
std::string codeOf(const std::string& kind, const std::string& word, const std::string& value,
                   bool companions = true) {
    std::string code;
    for (const char* parentKind : {"நெடுவரிசை", "கிடைவரிசை"}) {
        StatementList children;
        children.push_back(handBuilt(kind, word, value, companions));
        WidgetNode parent(parentKind, PropertyMap(), std::move(children));
        Program program;
        Generator generator(program, {}, {}, {}, "", "t.உல்வெ");
        try {
            widgets::emitWidget(generator.widgetContext(), &parent, "0", "0");
        } catch (...) {
            return "refused";
        }
        code += generator.written();
    }
    return code;
}

bool warnsOf(const std::string& kind, const std::string& word, const std::string& value) {
    const std::unique_ptr<WidgetNode> widget = handBuilt(kind, word, value);
    for (const IgnoredSetting& setting : ignoredSettings(widget.get())) {
        if (setting.word == word || (word == "flex" && setting.word == "பங்கு") ||
            (word == "ratio" && setting.word == "விகிதம்") || (word == "width" && setting.word == "அகலம்") ||
            (word == "height" && setting.word == "உயரம்") || (word == "cols" && setting.word == "குறுக்கு_எண்ணிக்கை")) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A setting that changes what a kind draws is never warned of, and one that
// changes nothing is, in every value it was tried in.
TEST(IgnoredSettingsTable, WarnsOfASettingExactlyWhenTheCodePassesItOver) {
    for (const char* kind : kDrawnKinds) {
        for (const char* word : kWords) {
            const std::string base = codeOf(kind, "", "", !isCompanion(kind, word));
            bool read = false;
            for (const char* value : kValues) read = read || codeOf(kind, word, value) != base;
            EXPECT_EQ(warnsOf(kind, word, "37") && warnsOf(kind, word, "\"#123456\""), !read)
                << kind << " " << word << (read ? " is read but warned of" : " is passed over but not warned of");
        }
    }
}

// A setting read only as a written whole number is warned of when given as
// anything else, and then indeed changes nothing.
TEST(IgnoredSettingsTable, ANumberOnlySettingGivenAVariableChangesNothing) {
    for (const char* kind : kDrawnKinds) {
        for (const char* word : kWords) {
            const std::string base = codeOf(kind, "", "", !isCompanion(kind, word));
            if (warnsOf(kind, word, "37") || !warnsOf(kind, word, "ஆ")) continue;
            EXPECT_TRUE(codeOf(kind, word, "ஆ") == base) << kind << " " << word;
            EXPECT_TRUE(codeOf(kind, word, "2.5") == base) << kind << " " << word;
        }
    }
}

// A misspelt word is told with the setting of its widget one letter away.
TEST(IgnoredSettings, AMisspeltWordNamesTheSettingOneLetterAway) {
    const struct {
        const char* source;
        const char* nearest;  // "" for none
    } cases[] = {
        {"பட்டியல்_காட்சி(உயரமு: 200)(உரை(\"ஆ\"))", "உயரம்"},
        {"பொத்தான்(\"அ\", அழுத்தினல்(எண் = 1))", "அழுத்தினால்"},
        {"பெட்டி(வளைவ: 4)", "வளைவு"},
        {"கட்டம்_காட்சி(உயரம்: 200)(உரை(\"அ\"))", ""},
        {"பொத்தான்(\"அ\", மாயம்: 3)", ""},
    };
    for (const auto& c : cases) {
        Snippet snippet(c.source);
        const std::vector<IgnoredSetting> found = ignoredSettings(snippet.statement());
        ASSERT_EQ(found.size(), 1u) << c.source;
        const std::string named = std::string("(அருகில் உள்ள அமைப்பு: '") + c.nearest + "')";
        EXPECT_EQ(found[0].reason.find(named) != std::string::npos, *c.nearest != '\0') << found[0].reason;
        EXPECT_EQ(found[0].reason.find("அருகில்") != std::string::npos, *c.nearest != '\0') << found[0].reason;
    }
}

TEST(IgnoredSettings, EachWordWarnedOnceAtItsLine) {
    const struct {
        const char* name;
        const char* source;
        std::vector<std::pair<int, std::string>> warned;  // line, word
    } cases[] = {
        {"read settings of new kinds", "நெடுவரிசை(இடைவெளி: 10)(\n  கீழ்வரி(பட்டியல்: [\"அ\"], அகலம்: 200)\n"
         "  உரைபெட்டி(குறிப்பு: \"பெயர்\", பலவரி: மெய், வளைவு: 4)\n  கட்டம்_காட்சி(குறுக்கு_எண்ணிக்கை: 2)(உரை(\"அ\"))\n)",
         {}},
        {"a misspelt word on a list view", "நெடுவரிசை(\n  உரை(\"அ\")\n  பட்டியல்_காட்சி(உயரமு: 200)(உரை(\"ஆ\"))\n)",
         {{3, "உயரமு"}}},
        {"a grid has no height", "கட்டம்_காட்சி(உயரம்: 200)(உரை(\"அ\"))", {{1, "உயரம்"}}},
        {"an expanded child takes no share", "கிடைவரிசை(\n  விரிவாக்கம்(பங்கு: 2, உரை(\"அ\"))\n)", {{2, "பங்கு"}}},
        {"a column's width given as a variable", "நெடுவரிசை(\n  உரை(\"அ\")\n  நெடுவரிசை(அகலம்: அளவு)(உரை(\"ஆ\"))\n)",
         {{3, "அகலம்"}}},
        {"a card's width in a grid", "கட்டம்_காட்சி(cols: 2)(\n  அட்டை(உரை(\"அ\"))\n  அட்டை(அட்டை_பாணி(அகலம்: 300), உரை(\"ஆ\"))\n)",
         {{3, "அகலம்"}}},
        {"a card's width outside a grid", "நெடுவரிசை(\n  அட்டை(அட்டை_பாணி(அகலம்: 300), உரை(\"அ\"))\n)", {}},
        {"a handler word misspelt in the parenthesised form",
         "நெடுவரிசை(\n  பொத்தான்(\"அ\",\n    அழுத்தினல்(எண் = 1))\n  பொத்தான்(\"ஆ\", அழுத்தினால்(எண் = 2))\n)",
         {{3, "அழுத்தினல்"}}},
        {"misspelt words of style groups",
         "நெடுவரிசை(\n  உரை(\"அ\", பாணி(அளவு: 20,\n    தடிமண்: \"bold\"))\n  பொத்தான்(\"ஆ\", பொ_பாணி(பொபின்னனி: \"#fff\"))\n"
         "  தேடல்_பட்டை(தேடல்_பாணி(நிறம்: 1, எழுத்தளவு: 14))\n)",
         {{3, "தடிமண்"}, {4, "பொபின்னனி"}, {5, "நிறம்"}}},
        {"a container's own words and a search style's pictures are read",
         "நெடுவரிசை(\n  பெட்டி(பின்னணிபடம்: \"a.png\", வளைவு: 4, அகலம்: 10)\n"
         "  தேடல்_பட்டை(தேடல்_பாணி(தேடல்_படம்: \"s.png\", அழி_படம்: \"c.png\"))\n  பெட்டி(உயரமு: 3)\n)",
         {{4, "உயரமு"}}},
    };
    for (const auto& c : cases) {
        Snippet snippet(c.source);
        std::vector<std::pair<int, std::string>> warned;
        for (const IgnoredSetting& setting : ignoredSettings(snippet.statement())) {
            warned.emplace_back(setting.line, setting.word);
        }
        EXPECT_EQ(warned, c.warned) << c.name;
    }
}
