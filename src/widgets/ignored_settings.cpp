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
    {"பொத்தான்",
     {"அகலம்", "உயரம்", "அழுத்தினால்", "பின்னணி", "பெட்டிபின்னணி", "பொபின்னணி", "வளைவு", "நிறம்", "அளவு",
      "தடிமன்", "எழுத்துரு", "கி_நகர்வு", "நெ_நகர்வு", "சுட்டி_மேல்", "மவுஸ்_மேலே", "விரிவு", "தானாக"},
     {}},
    {"அளவி",
     {"அகலம்", "உயரம்", "மதிப்பு", "குறைந்தபட்சம்", "அதிகபட்சம்", "செயலிழப்பு", "மாறியதால்"},
     {"மதிப்பு", "குறைந்தபட்சம்", "அதிகபட்சம்"}},
    {"முன்னேற்றவரி", {"அகலம்", "உயரம்", "மதிப்பு", "நிறம்", "தடிமன்", "அளவு"}, {"மதிப்பு"}},
    {"அட்டை", {"அகலம்", "உயரம்", "பின்னணி", "வளைவு", "நிழல்", "எலிவேஷன்"}, {}},
    {"அடிப்பகுதி", {"அகலம்", "உயரம்", "அடிப்பகுதிதேர்வு", "அழுத்தினால்"}, {"அடிப்பகுதிதேர்வு"}},
    {"தத்தல்", {"அகலம்", "உயரம்", "தத்தல்_தேர்வு", "அழுத்தினால்"}, {"தத்தல்_தேர்வு"}},
    {"அடி_உருப்படி", {"படம்", "பாதை"}, {}},
    {"தத்தல்_உருப்படி", {}, {}},
};

// Settings every kind may carry: its text, the variable that shows it, its
// page and its animation.
const char* const kEveryKindReads[] = {"உரை", "காட்சி_பெயர்", "பக்கம்", "அசைவூட்டம்"};

// Items whose own handler never runs: the bar they stand in runs its own.
struct ItemOfBar {
    const char* item;
    const char* bar;
};
const ItemOfBar kItemsOfBars[] = {{"அடி_உருப்படி", "அடிப்பகுதி"}, {"தத்தல்_உருப்படி", "தத்தல்"}};

const char* const kHandlerWord = "அழுத்தினால்";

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
