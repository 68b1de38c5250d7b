#include "widgets/ignored_settings.h"

#include "parser/widget_words.h"

#include <algorithm>

#include "lexer/characters.h"
#include "parser/ast.h"
#include "widgets/kind.h"

namespace {

// Settings every kind may carry: its text, the variable that shows it, the
// name the program scrolls to it by, and its animation.
const char* const kEveryKindReads[] = {word::kText, word::kDisplayName, word::kIdentity, "ID", "id", word::kAnimation};

// Settings the parser keeps under a word of its own: the user hears of the
// word as written.
struct KeptAs {
    const char* kept;
    const char* written;
};
const KeptAs kKeptAs[] = {{"flex", word::kFlex}, {"ratio", word::kRatio}, {"width", word::kWidth}, {"height", word::kHeight},
                          {"cols", word::kCrossCount}};

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string writtenWord(const std::string& key) {
    for (const KeptAs& entry : kKeptAs) {
        if (key == entry.kept) return entry.written;
    }
    if (startsWith(key, word::kUnreadStylePrefix)) return key.substr(sizeof word::kUnreadStylePrefix - 1);
    return key;
}

// Items whose own handler never runs: the bar they stand in runs its own.
struct ItemOfBar {
    const char* item;
    const char* bar;
};
const ItemOfBar kItemsOfBars[] = {{word::kBottomItem, word::kBottomBar}, {word::kTabItem, word::kTabBar}};

const char* const kHandlerWord = word::kOnPress;

// Words the parser makes up: style groups' items and positional arguments.
bool readByEveryKind(const std::string& key) {
    for (const char* word : kEveryKindReads) {
        if (key == word) return true;
    }
    return startsWith(key, "style_") || startsWith(key, "arg");
}

const ItemOfBar* barOf(const std::string& kind) {
    for (const ItemOfBar& entry : kItemsOfBars) {
        if (kind == entry.item) return &entry;
    }
    return nullptr;
}

int lineOf(const Expression* value, const WidgetNode& widget) {
    return value != nullptr && value->line > 0 ? value->line : widget.line;
}

// A grid hands each child its cell's width, and a card is never wider than
// the room it is handed: in a grid a card's width counts only below its
// cell's, which the window decides.
void checkCardInGrid(const WidgetNode& widget, const WidgetNode* parent, std::vector<IgnoredSetting>& found) {
    if (parent == nullptr || parent->kind != word::kGridView || widget.kind != word::kCard) return;
    for (const char* key : {word::kStyleWidth, word::kWidth}) {
        auto width = widget.properties.find(key);
        if (width == widget.properties.end()) continue;
        found.push_back({lineOf(width->second.get(), widget), word::kWidth,
                         "'கட்டம்_காட்சி' ஒவ்வொரு கலத்துக்கும் அகலம் தருகிறது; அதில் உள்ள 'அட்டை' தன் கலத்தை விட "
                         "அகலமாகாது, எழுதிய அகலம் கலத்தை விடக் குறைவானால் மட்டுமே கவனிக்கப்படும்"});
        return;
    }
}

const char* const kNotRead = " இந்த அமைப்பைப் படிப்பதில்லை; எழுத்துக்களைச் சரிபார், இல்லைன்னா நீக்கு";

// A misspelt setting is most often one letter away from the word meant.
std::string nearestSetting(const widgets::KindDescription& kind, const std::string& key) {
    const std::u32string written = codePoints(writtenWord(key));
    for (const widgets::KindSetting& setting : kind.settings) {
        const std::string known = writtenWord(setting.word);
        if (oneEditApart(written, codePoints(known))) return known;
    }
    return "";
}

std::string notReadReason(const std::string& kindWord, const widgets::KindDescription& kind, const std::string& key) {
    const std::string reason = kindWord + kNotRead;
    const std::string nearest = nearestSetting(kind, key);
    return nearest.empty() ? reason : reason + " (அருகில் உள்ள அமைப்பு: '" + nearest + "')";
}

// No kind reads a value after its first. One written as a call of a plain
// word is a setting misspelt in the parenthesised form (a handler word
// such as "அழுத்தினல்(…)"): the user hears of that word.
void checkLaterValue(const WidgetNode& widget, const Expression* value, std::vector<IgnoredSetting>& found) {
    auto* call = as<CallExpression>(value);
    auto* name = call != nullptr ? as<VariableAccess>(call->callee.get()) : nullptr;
    if (name == nullptr) return;
    const std::string kind = "'" + widget.kind + "'";
    const widgets::KindDescription* described = widgets::describedKind(widget.kind);
    found.push_back({lineOf(value, widget), name->name,
                     described != nullptr ? notReadReason(kind, *described, name->name) : kind + kNotRead});
}

void checkWidget(const WidgetNode& widget, std::vector<IgnoredSetting>& found) {
    const std::string kind = "'" + widget.kind + "'";
    for (const auto& [key, value] : widget.properties) {
        if (startsWith(key, "arg")) checkLaterValue(widget, value.get(), found);
    }
    const ItemOfBar* bar = barOf(widget.kind);
    if (bar != nullptr && (widget.properties.count(kHandlerWord) || !widget.onPressStatements.empty())) {
        auto handler = widget.properties.find(kHandlerWord);
        const int line = handler != widget.properties.end() ? lineOf(handler->second.get(), widget)
                         : widget.onPressStatements.front()->line > 0 ? widget.onPressStatements.front()->line
                                                                      : widget.line;
        found.push_back({line, kHandlerWord,
                         kind + " இன் கையாளி ஓடாது; '" + bar->bar + "' இன் சொந்த 'அழுத்தினால்' மட்டும் ஓடும், அது "
                         "அழுத்தப்பட்ட உருப்படியை அறியாது"});
    }
    // A word that is no kind of its own (a style block) is not checked.
    const widgets::KindDescription* described = widgets::describedKind(widget.kind);
    if (described == nullptr) return;
    for (const auto& [key, value] : widget.properties) {
        if (key == kHandlerWord && bar != nullptr) continue;
        const widgets::KindSetting* setting = widgets::settingOf(*described, key);
        if (setting == nullptr && !readByEveryKind(key)) {
            found.push_back({lineOf(value.get(), widget), writtenWord(key), notReadReason(kind, *described, key)});
        } else if (setting != nullptr && setting->value == widgets::SettingValue::WholeNumber &&
                   as<NumberLiteral>(value.get()) == nullptr) {
            found.push_back({lineOf(value.get(), widget), writtenWord(key),
                             kind + " இதை நிரலில் எழுதிய முழு எண்ணாக மட்டுமே படிக்கும்; மாறியோ கோவையோ கொடுத்தால் "
                             "அது கவனிக்கப்படாது"});
        }
    }
}

void walk(const Statement* statement, const WidgetNode* parent, std::vector<IgnoredSetting>& found) {
    auto* widget = as<WidgetNode>(statement);
    if (widget == nullptr) return;
    checkWidget(*widget, found);
    checkCardInGrid(*widget, parent, found);
    for (const StatementPtr& child : widget->children) walk(child.get(), widget, found);
    for (const auto& property : widget->properties) {
        if (const WidgetNode* inner = widgetOf(property.second.get())) walk(inner, nullptr, found);
    }
}

}  // namespace

std::vector<IgnoredSetting> ignoredSettings(const Statement* root) {
    std::vector<IgnoredSetting> found;
    walk(root, nullptr, found);
    // A widget's settings are kept by name; the user reads them by line.
    std::stable_sort(found.begin(), found.end(),
                     [](const IgnoredSetting& a, const IgnoredSetting& b) { return a.line < b.line; });
    return found;
}
