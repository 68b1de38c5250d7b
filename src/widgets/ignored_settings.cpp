#include "widgets/ignored_settings.h"

#include "parser/widget_words.h"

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
    {word::kText, {}, {}},
    {word::kExpanded, {}, {}},
    {word::kFlexible, {}, {}},
    {word::kSpacer, {word::kHeight}, {word::kHeight}},
    {word::kGap, {word::kWidth, word::kHeight}, {}},
    {word::kButton, {word::kWidth, word::kHeight, word::kOnPress, word::kButtonBackground, word::kCornerRadius}, {word::kCornerRadius}},
    {word::kTextButton, {word::kOnPress}, {}},
    {word::kCheckBox, {word::kWidth, word::kHeight, word::kSelectedColour, word::kUnselectedColour, word::kCheckBoxState}, {}},
    {word::kRadio, {word::kGroupValue, word::kValue, word::kOnChange, word::kDisabled, word::kSelectedColour, word::kUnselectedColour}, {}},
    {word::kSwitch, {word::kInitialState, word::kActiveColour, word::kDisabledColour, word::kDisabled, word::kOnChange}, {}},
    {word::kSlider,
     {word::kWidth, word::kHeight, word::kValue, word::kMinimum, word::kMaximum, word::kDisabled, word::kOnChange},
     {word::kValue, word::kMinimum, word::kMaximum}},
    {word::kDropdown, {word::kWidth, word::kHeight, word::kItems, word::kDisabled, word::kOnChange}, {}},
    {word::kImage, {word::kWidth, word::kHeight, word::kPath, word::kCornerRadius}, {word::kCornerRadius}},
    {word::kCircleImage, {word::kWidth, word::kHeight, word::kBackground, word::kBorderSize, word::kBorderColour, word::kCornerRadius}, {word::kBorderSize, word::kCornerRadius}},
    {word::kDivider, {word::kWidth, word::kHeight, word::kColour, word::kWeight}, {word::kWeight}},
    {word::kCard, {word::kWidth, word::kHeight, word::kBackground, word::kCornerRadius, word::kElevation}, {word::kCornerRadius, word::kElevation}},
    {word::kSpinner, {}, {}},
    {word::kProgressBar, {word::kWidth, word::kHeight, word::kValue, word::kColour}, {word::kValue}},
    {word::kInfoBar, {word::kWidth, word::kHeight, word::kMessage, word::kBackground}, {}},
    {word::kAlert, {word::kWidth, word::kHeight, word::kBackground}, {}},
    {word::kSnackBar, {word::kMessage, word::kBackground}, {}},
    {word::kBottomBar, {word::kBottomSelection, word::kOnPress}, {word::kBottomSelection}},
    {word::kTabBar, {word::kTabSelection, word::kOnPress}, {word::kTabSelection}},
    {word::kBottomItem, {}, {}},
    {word::kTabItem, {}, {}},
    {word::kPage, {word::kPage}, {}},
    {word::kStack, {}, {}},
    {word::kColumn, {word::kWidth, word::kHeight, word::kSpacing, word::kScrollBar}, {word::kWidth, word::kHeight, word::kSpacing}},
    {word::kRow, {word::kWidth, word::kHeight, word::kSpacing, word::kScrollBar}, {word::kWidth, word::kHeight, word::kSpacing}},
    {word::kWrap, {word::kSpacing}, {word::kSpacing}},
    {word::kContainer, {word::kWidth, word::kHeight, word::kOnPress, word::kBackground, word::kBackgroundImage, word::kCornerRadius, word::kShadow}, {word::kCornerRadius, word::kShadow}},
    {word::kListView, {word::kHeight}, {}},
    {word::kGridView,
     {"cols", word::kCrossCount, "width", word::kWidth, "h_gap", "v_gap", word::kHorizontalGap, word::kVerticalGap},
     {"cols", word::kCrossCount, "width", "h_gap", "v_gap", word::kHorizontalGap, word::kVerticalGap}},
    {word::kPadding, {word::kSize}, {word::kSize}},
    {word::kPaddingOtherSpelling, {word::kSize}, {word::kSize}},
    {word::kTextField,
     {word::kWidth, word::kHeight, word::kHint, word::kMultiline, word::kLeading, word::kBackground, word::kTextColour, word::kBorderSize, word::kBorderColour, word::kCornerRadius},
     {word::kBorderSize, word::kCornerRadius}},
    {word::kPasswordField, {word::kWidth, word::kHeight, word::kHint, word::kBackground, word::kColour, word::kTextColour}, {word::kWidth, word::kHeight}},
    {word::kSearchBar, {word::kWidth, word::kHeight, word::kHint, word::kSearchHint, word::kSearchImage, word::kClearImage}, {}},
    {word::kSearchField, {word::kWidth, word::kHeight, word::kHint, word::kSearchHint, word::kSearchImage, word::kClearImage}, {}},
    {word::kListTile,
     {word::kWidth, word::kHeight, word::kTitle, word::kSubtitle, word::kLeading, word::kBackgroundWidget, word::kBackground, word::kCornerRadius,
      word::kOnPress},
     {word::kWidth, word::kCornerRadius}},
};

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

bool contains(std::initializer_list<const char*> words, const std::string& word) {
    for (const char* listed : words) {
        if (word == listed) return true;
    }
    return false;
}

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

// No kind reads a value after its first. One written as a call of a plain
// word is a setting misspelt in the parenthesised form (a handler word
// such as "அழுத்தினல்(…)"): the user hears of that word.
void checkLaterValue(const WidgetNode& widget, const Expression* value, std::vector<IgnoredSetting>& found) {
    auto* call = dynamic_cast<const CallExpression*>(value);
    auto* name = call != nullptr ? dynamic_cast<const VariableAccess*>(call->callee.get()) : nullptr;
    if (name != nullptr) found.push_back({lineOf(value, widget), name->name, "'" + widget.kind + "'" + kNotRead});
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
    const KindSettings* settings = settingsOf(widget.kind);
    if (settings == nullptr) return;
    for (const auto& [key, value] : widget.properties) {
        if (key == kHandlerWord && bar != nullptr) continue;
        if (!readByEveryKind(key) && !contains(settings->reads, key)) {
            found.push_back({lineOf(value.get(), widget), writtenWord(key), kind + kNotRead});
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
