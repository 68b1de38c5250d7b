#include "parser/widget_words.h"
#include "widgets/ignored_settings.h"

#include <algorithm>
#include <initializer_list>

#include "parser/ast.h"

namespace {

// What a widget kind reads of its settings, as its drawing code and its
// measures look them up. A kind that is not listed here is not checked.
struct KindSettings {
    const char* kind;
    std::initializer_list<const char*> reads;
    // Read only when written as a whole number; any other value is passed over.
    std::initializer_list<const char*> numbersOnly;
};

const KindSettings kKindSettings[] = {
    {word::kButton,
     {word::kWidth, word::kHeight, word::kOnPress, word::kBackground, word::kBoxBackground, word::kButtonBackground, word::kCornerRadius, word::kColour, word::kSize,
      word::kWeight, word::kFont, "கி_நகர்வு", "நெ_நகர்வு", "சுட்டி_மேல்", "மவுஸ்_மேலே", "விரிவு", "தானாக"},
     {}},
    {word::kSlider,
     {word::kWidth, word::kHeight, word::kValue, word::kMinimum, word::kMaximum, word::kDisabled, word::kOnChange},
     {word::kValue, word::kMinimum, word::kMaximum}},
    {word::kProgressBar, {word::kWidth, word::kHeight, word::kValue, word::kColour, word::kWeight, word::kSize}, {word::kValue}},
    {word::kCard, {word::kWidth, word::kHeight, word::kBackground, word::kCornerRadius, word::kShadow, word::kElevation}, {}},
    {word::kBottomBar, {word::kWidth, word::kHeight, word::kBottomSelection, word::kOnPress}, {word::kBottomSelection}},
    {word::kTabBar, {word::kWidth, word::kHeight, word::kTabSelection, word::kOnPress}, {word::kTabSelection}},
    {word::kBottomItem, {word::kImage, word::kPath}, {}},
    {word::kTabItem, {}, {}},
};

// Settings every kind may carry: its text, the variable that shows it, its
// page and its animation.
const char* const kEveryKindReads[] = {word::kText, word::kDisplayName, word::kPage, word::kAnimation};

// Items whose own handler never runs: the bar they stand in runs its own.
struct ItemOfBar {
    const char* item;
    const char* bar;
};
const ItemOfBar kItemsOfBars[] = {{word::kBottomItem, word::kBottomBar}, {word::kTabItem, word::kTabBar}};

const char* const kHandlerWord = word::kOnPress;

bool contains(std::initializer_list<const char*> words, const std::string& word) {
    for (const char* listed : words) {
        if (word == listed) return true;
    }
    return false;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Words the parser makes up: style groups' items and positional arguments.
bool readByEveryKind(const std::string& key) {
    for (const char* word : kEveryKindReads) {
        if (key == word) return true;
    }
    return startsWith(key, "style_") || startsWith(key, "arg");
}

const KindSettings* settingsOf(const std::string& kind) {
    for (const KindSettings& settings : kKindSettings) {
        if (kind == settings.kind) return &settings;
    }
    return nullptr;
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

void checkWidget(const WidgetNode& widget, std::vector<IgnoredSetting>& found) {
    const std::string kind = "'" + widget.kind + "'";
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
    const KindSettings* settings = settingsOf(widget.kind);
    if (settings == nullptr) return;
    for (const auto& [key, value] : widget.properties) {
        if (key == kHandlerWord && bar != nullptr) continue;
        if (!readByEveryKind(key) && !contains(settings->reads, key)) {
            found.push_back({lineOf(value.get(), widget), key,
                             kind + " இந்த அமைப்பைப் படிப்பதில்லை; எழுத்துக்களைச் சரிபார், இல்லைன்னா நீக்கு"});
        } else if (contains(settings->numbersOnly, key) && dynamic_cast<const NumberLiteral*>(value.get()) == nullptr) {
            found.push_back({lineOf(value.get(), widget), key,
                             kind + " இதை நிரலில் எழுதிய முழு எண்ணாக மட்டுமே படிக்கும்; மாறியோ கோவையோ கொடுத்தால் "
                             "அது கவனிக்கப்படாது"});
        }
    }
}

void walk(const Statement* statement, std::vector<IgnoredSetting>& found) {
    auto* widget = dynamic_cast<const WidgetNode*>(statement);
    if (widget == nullptr) return;
    checkWidget(*widget, found);
    for (const StatementPtr& child : widget->children) walk(child.get(), found);
    for (const auto& property : widget->properties) {
        if (const WidgetNode* inner = widgetOf(property.second.get())) walk(inner, found);
    }
}

}  // namespace

std::vector<IgnoredSetting> ignoredSettings(const Statement* root) {
    std::vector<IgnoredSetting> found;
    walk(root, found);
    // A widget's settings are kept by name; the user reads them by line.
    std::stable_sort(found.begin(), found.end(),
                     [](const IgnoredSetting& a, const IgnoredSetting& b) { return a.line < b.line; });
    return found;
}
