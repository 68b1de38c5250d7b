#include "widgets/ignored_settings.h"

#include <algorithm>
#include <initializer_list>

#include "parser/ast.h"

namespace {

// What a widget kind reads of its settings, as its drawing code and its
// measures (its own and its parent's) look them up. A kind that is not
// listed here is not checked.
struct KindSettings {
    const char* kind;
    std::initializer_list<const char*> reads;
    // Read only when written as a whole number; any other value is passed over.
    std::initializer_list<const char*> numbersOnly;
};

const KindSettings kKindSettings[] = {
    {"உரை", {}, {}},
    {"விரிவாக்கம்", {}, {}},
    {"நெகிழ்வு", {}, {}},
    {"வெற்றிடம்", {"உயரம்"}, {"உயரம்"}},
    {"இவெ", {"அகலம்", "உயரம்"}, {}},
    {"பொத்தான்", {"அகலம்", "உயரம்", "அழுத்தினால்", "பொபின்னணி", "வளைவு"}, {"வளைவு"}},
    {"உரைபொத்தான்", {"அழுத்தினால்"}, {}},
    {"தேர்வுபெட்டி", {"அகலம்", "உயரம்", "தேர்வு_நிறம்", "தேர்வற்ற_நிறம்", "தேர்வுபெட்டிநிலை"}, {}},
    {"வட்டத்தேர்வு", {"குழு_மதிப்பு", "மதிப்பு", "மாறியதால்", "செயலிழப்பு", "தேர்வு_நிறம்", "தேர்வற்ற_நிறம்"}, {}},
    {"மாற்றி", {"ஆரம்ப_நிலை", "இயங்கும்_நிறம்", "முடங்கிய_நிறம்", "செயலிழப்பு", "மாறியதால்"}, {}},
    {"அளவி",
     {"அகலம்", "உயரம்", "மதிப்பு", "குறைந்தபட்சம்", "அதிகபட்சம்", "செயலிழப்பு", "மாறியதால்"},
     {"மதிப்பு", "குறைந்தபட்சம்", "அதிகபட்சம்"}},
    {"கீழ்வரி", {"அகலம்", "உயரம்", "பட்டியல்", "செயலிழப்பு", "மாறியதால்"}, {}},
    {"படம்", {"அகலம்", "உயரம்", "பாதை", "வளைவு"}, {"வளைவு"}},
    {"வட்டபடம்", {"அகலம்", "உயரம்", "பின்னணி", "கரை_அளவு", "கரை_நிறம்", "வளைவு"}, {"கரை_அளவு", "வளைவு"}},
    {"பிரிப்பான்", {"அகலம்", "உயரம்", "நிறம்", "தடிமன்"}, {"தடிமன்"}},
    {"அட்டை", {"அகலம்", "உயரம்", "பின்னணி", "வளைவு", "எலிவேஷன்"}, {"வளைவு", "எலிவேஷன்"}},
    {"சுழல்_காட்டி", {}, {}},
    {"முன்னேற்றவரி", {"அகலம்", "உயரம்", "மதிப்பு", "நிறம்"}, {"மதிப்பு"}},
    {"தகவல்பட்டை", {"அகலம்", "உயரம்", "செய்தி", "பின்னணி"}, {}},
    {"எச்சரிக்கை", {"அகலம்", "உயரம்", "பின்னணி"}, {}},
    {"அறிவிப்பு_பட்டை", {"செய்தி", "பின்னணி"}, {}},
    {"அடிப்பகுதி", {"அடிப்பகுதிதேர்வு", "அழுத்தினால்"}, {"அடிப்பகுதிதேர்வு"}},
    {"தத்தல்", {"தத்தல்_தேர்வு", "அழுத்தினால்"}, {"தத்தல்_தேர்வு"}},
    {"அடி_உருப்படி", {}, {}},
    {"தத்தல்_உருப்படி", {}, {}},
    {"பக்கம்", {"பக்கம்"}, {}},
    {"அடுக்கி", {}, {}},
    {"நெடுவரிசை", {"அகலம்", "உயரம்", "இடைவெளி", "உருளும்பட்டை"}, {"அகலம்", "உயரம்", "இடைவெளி"}},
    {"கிடைவரிசை", {"அகலம்", "உயரம்", "இடைவெளி", "உருளும்பட்டை"}, {"அகலம்", "உயரம்", "இடைவெளி"}},
    {"மடிப்பு", {"இடைவெளி"}, {"இடைவெளி"}},
    {"பெட்டி", {"அகலம்", "உயரம்", "அழுத்தினால்", "பின்னணி", "பின்னணிபடம்", "வளைவு", "நிழல்"}, {"வளைவு", "நிழல்"}},
    {"பட்டியல்_காட்சி", {"உயரம்"}, {}},
    {"கட்டம்_காட்சி",
     {"cols", "குறுக்கு_எண்ணிக்கை", "width", "அகலம்", "h_gap", "v_gap", "கி_இவெ", "நெ_இவெ"},
     {"cols", "குறுக்கு_எண்ணிக்கை", "width", "h_gap", "v_gap", "கி_இவெ", "நெ_இவெ"}},
    {"உள்_இவெ", {"அளவு"}, {"அளவு"}},
    {"உள்_இவே", {"அளவு"}, {"அளவு"}},
    {"உரைபெட்டி",
     {"அகலம்", "உயரம்", "குறிப்பு", "பலவரி", "முன்னணி", "பின்னணி", "எழுத்து_நிறம்", "கரை_அளவு", "கரை_நிறம்", "வளைவு"},
     {"கரை_அளவு", "வளைவு"}},
    {"கடவுமறை", {"அகலம்", "உயரம்", "குறிப்பு", "பின்னணி", "நிறம்", "எழுத்து_நிறம்"}, {"அகலம்", "உயரம்"}},
    {"தேடல்_பட்டை", {"அகலம்", "உயரம்", "குறிப்பு", "தேடல்_குறிப்பு", "தேடல்_படம்", "அழி_படம்"}, {}},
    {"தேடுபொறி", {"அகலம்", "உயரம்", "குறிப்பு", "தேடல்_குறிப்பு", "தேடல்_படம்", "அழி_படம்"}, {}},
    {"பட்டியல்_உருப்படி",
     {"அகலம்", "உயரம்", "தலைப்பு", "துணைத்_தலைப்பு", "முன்னணி", "பின்னணி_விட்ஜெட்", "பின்னணி", "வளைவு",
      "அழுத்தினால்"},
     {"அகலம்", "வளைவு"}},
};

// Settings every kind may carry: its text, the variable that shows it, the
// name the program scrolls to it by, and its animation.
const char* const kEveryKindReads[] = {"உரை", "காட்சி_பெயர்", "அடையாளம்", "ID", "id", "அசைவூட்டம்"};

// Settings the parser keeps under a word of its own: the user hears of the
// word as written.
struct KeptAs {
    const char* kept;
    const char* written;
};
const KeptAs kKeptAs[] = {{"flex", "பங்கு"}, {"ratio", "விகிதம்"}, {"width", "அகலம்"}, {"height", "உயரம்"},
                          {"cols", "குறுக்கு_எண்ணிக்கை"}};

std::string writtenWord(const std::string& key) {
    for (const KeptAs& entry : kKeptAs) {
        if (key == entry.kept) return entry.written;
    }
    return key;
}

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

// A grid hands each child its cell's width, and a card is never wider than
// the room it is handed: in a grid a card's width counts only below its
// cell's, which the window decides.
void checkCardInGrid(const WidgetNode& widget, const WidgetNode* parent, std::vector<IgnoredSetting>& found) {
    if (parent == nullptr || parent->kind != "கட்டம்_காட்சி" || widget.kind != "அட்டை") return;
    for (const char* word : {"style_அகலம்", "அகலம்"}) {
        auto width = widget.properties.find(word);
        if (width == widget.properties.end()) continue;
        found.push_back({lineOf(width->second.get(), widget), "அகலம்",
                         "'கட்டம்_காட்சி' ஒவ்வொரு கலத்துக்கும் அகலம் தருகிறது; அதில் உள்ள 'அட்டை' தன் கலத்தை விட "
                         "அகலமாகாது, எழுதிய அகலம் கலத்தை விடக் குறைவானால் மட்டுமே கவனிக்கப்படும்"});
        return;
    }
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
            found.push_back({lineOf(value.get(), widget), writtenWord(key),
                             kind + " இந்த அமைப்பைப் படிப்பதில்லை; எழுத்துக்களைச் சரிபார், இல்லைன்னா நீக்கு"});
        } else if (contains(settings->numbersOnly, key) && dynamic_cast<const NumberLiteral*>(value.get()) == nullptr) {
            found.push_back({lineOf(value.get(), widget), writtenWord(key),
                             kind + " இதை நிரலில் எழுதிய முழு எண்ணாக மட்டுமே படிக்கும்; மாறியோ கோவையோ கொடுத்தால் "
                             "அது கவனிக்கப்படாது"});
        }
    }
}

void walk(const Statement* statement, const WidgetNode* parent, std::vector<IgnoredSetting>& found) {
    auto* widget = dynamic_cast<const WidgetNode*>(statement);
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
