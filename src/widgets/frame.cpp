// The frame every widget's code stands in: the id block that records where
// the widget was drawn, the visibility guard, the generator of a kind word as
// its description names it (widgets/kind.h), and the helpers that the kinds
// share.
#include <algorithm>
#include <cstdio>
#include <locale>
#include <sstream>

#include "cpp_text/cpp_literal.h"
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

// Code between the two marks runs as a lambda called on the spot, so names it declares stay local
// and several widgets can declare `kStyle` or `d` side by side. It captures by reference, which
// lets it change variables of the surrounding frame code. Every opening mark needs its closing one
// in the same output.
const char* const kOpenBlock = "    [&]() {\n";
const char* const kCloseBlock = "    }();\n";
// What a percentage is taken of: the size imposed by the parent when it is above 0, else the
// window. The text reads whichever `forcedW` or `forcedH` is in scope where it is pasted, so it
// follows the names that emitChildWithSize declares.
const char* const kWidthReference = "(forcedW > 0.0f ? forcedW : winWidth)";
const char* const kHeightReference = "(forcedH > 0.0f ? forcedH : winHeight)";

namespace {

// Children [first, last) of `children`: directly while they fit in one
// function, else in groups as large as the deepest level needs, each group
// a lambda of its own.
void emitRange(WidgetContext& g, std::size_t first, std::size_t last, const std::function<void(std::size_t)>& each) {
    const std::size_t count = last - first;
    if (count <= kChildrenPerFunction) {
        for (std::size_t i = first; i < last; ++i) each(i);
        return;
    }
    // The step grows to the power of the limit that leaves at most that many groups. With a limit
    // of 10, 250 children give step 100 and groups of 100, 100 and 50; each hundred then splits
    // into ten groups of 10. The step stays below the count, so the recursion ends.
    std::size_t step = 1;
    while (step * kChildrenPerFunction < count) step *= kChildrenPerFunction;
    for (std::size_t start = first; start < last; start += step) {
        g.out << kOpenBlock;
        emitRange(g, start, std::min(start + step, last), each);
        g.out << kCloseBlock;
    }
}

}  // namespace

// `each` runs while generating, once for each child and in order. What it writes may land inside a
// nested lambda, so a name declared there cannot be read by code written after the call; results
// must go to a variable declared before it.
void emitChildrenGrouped(WidgetContext& g, const std::vector<const WidgetNode*>& children,
                         const std::function<void(const WidgetNode*)>& each) {
    emitRange(g, 0, children.size(), [&](std::size_t i) { each(children[i]); });
}

void emitChildrenGroupedAt(WidgetContext& g, const std::vector<const WidgetNode*>& children,
                           const std::function<void(const WidgetNode*, std::size_t)>& each) {
    emitRange(g, 0, children.size(), [&](std::size_t i) { each(children[i], i); });
}

// Statements that are no widgets are left out, so an index into the result is not an index into
// `node->children`. The pointers do not own their nodes and last as long as the tree.
std::vector<const WidgetNode*> widgetChildren(const WidgetNode* node) {
    std::vector<const WidgetNode*> children;
    for (const StatementPtr& child : node->children) {
        if (auto* widget = as<WidgetNode>(child.get())) children.push_back(widget);
    }
    return children;
}

KindGenerator kindGenerator(const std::string& kind) {
    const KindDescription* described = describedKind(kind);
    return described == nullptr ? nullptr : described->generate;
}

bool isLiteralPosition(const std::string& text) { return text == "0.0f" || text == "0" || text == "0.0"; }

// Numbers start at 1 and are given in the order widgets are first asked for; later calls return
// the same one. The drop-down builds the name of its static from it, so box and menu agree.
// Uniqueness rests on entries never being removed, because the next number comes from the map's
// size.
unsigned long long identity(WidgetContext& g, const WidgetNode* node) {
    auto found = g.widgetIdentities.find(node);
    if (found != g.widgetIdentities.end()) return found->second;
    const unsigned long long next = g.widgetIdentities.size() + 1;
    g.widgetIdentities[node] = next;
    return next;
}

const Expression* property(const WidgetNode* node, const char* word) {
    auto found = node->properties.find(word);
    return found == node->properties.end() ? nullptr : found->second.get();
}

// Presence decides, not the value: when the first word is written, the second is not looked at,
// even if the first turns out to give no usable size.
const Expression* firstPresent(const WidgetNode* node, const char* first, const char* second) {
    if (node->properties.count(first)) return property(node, first);
    return property(node, second);
}

// Takes the literal as the program wrote it and decodes it. Text that is already decoded goes
// through `quoted` instead, or its escapes would be decoded twice.
std::string textLiteral(const std::string& raw) { return cppStringLiteral(decodeTextLiteral(raw)); }

std::string quoted(const std::string& text) { return cppStringLiteral(text); }

std::string integerDigits(WidgetContext& g, const NumberLiteral* number) {
    std::string digits;
    if (!integerLiteralDigits(number->value, digits)) g.பிழை("கெல-305", g.lineOf(number), number->value);
    return digits;
}

float numberValue(WidgetContext& g, const NumberLiteral* number) {
    return withSizeReport(g, [&] { return sizeNumberValue(number->value, g.lineOf(number)); });
}

// The classic locale keeps the decimal point a dot whatever locale the generator runs under; a
// comma would split the argument in the generated call. There is no `f` suffix: 16 gives "16" and
// 0.5 gives "0.5".
std::string defaultFloat(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// One decimal and an `f` suffix: 12 gives "12.0f" and 12.34 gives "12.3f", so finer differences
// are lost.
std::string unitText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1ff", static_cast<double>(value));
    return text;
}

int flexOf(const WidgetNode* child) {
    if (auto* flexible = as<FlexibleNode>(child)) return flexible->flex;
    return 1;
}

// One letter for each child, in order: 'g' for a gap, 'f' for one that shares the free room, '.'
// for the rest. A text, a spacer and a gap give ".fg". When no child has a role the result is
// empty rather than a row of dots, so callers can test for it.
std::string layoutRoles(const std::vector<const WidgetNode*>& children) {
    std::string text;
    bool any = false;
    for (const WidgetNode* child : children) {
        const bool share = child->kind == word::kExpanded || child->kind == word::kSpacer || child->kind == word::kFlexible;
        const char role = child->kind == word::kGap ? 'g' : share ? 'f' : '.';
        text += role;
        any = any || role != '.';
    }
    return any ? text : std::string();
}

// Gives each child the half-open range of the run it belongs to, so the result has the same length
// and indices as `children`. Row, row, text gives (0,2), (0,2), (2,3). Only neighbouring rows or
// neighbouring check boxes join; two texts side by side stay runs of one.
std::vector<std::pair<std::size_t, std::size_t>> alignedRuns(const std::vector<const WidgetNode*>& children) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t first = 0; first < children.size();) {
        const std::string& kind = children[first]->kind;
        std::size_t end = first + 1;
        if (kind == word::kRow || kind == word::kCheckBox) {
            while (end < children.size() && children[end]->kind == kind) ++end;
        }
        for (std::size_t i = first; i < end; ++i) runs.emplace_back(end - first > 1 ? first : i, end - first > 1 ? end : i + 1);
        first = end;
    }
    return runs;
}

// Returns the text to use for the sum: the variable's name, or "0" when no gap carries the word,
// and then nothing is declared. The variable stands outside the groups, whose lambdas add to it by
// reference. `after` is pasted directly behind each size, so it must read correctly there.
std::string emitGapsSum(WidgetContext& g, const std::vector<const WidgetNode*>& children, const char* word,
                        const std::string& reference, const std::string& name, const std::string& after) {
    std::vector<const WidgetNode*> gaps;
    for (const WidgetNode* child : children) {
        if (child->kind == word::kGap && property(child, word) != nullptr) gaps.push_back(child);
    }
    if (gaps.empty()) return "0";
    g.out << "        float " << name << " = 0.0f;\n";
    emitChildrenGrouped(g, gaps, [&](const WidgetNode* gap) {
        const std::string size = sizeText(g, property(gap, word), reference);
        if (!size.empty()) g.out << "        " << name << " += " << size << after << ";\n";
    });
    return name;
}

// Adds up the children along the line and takes the largest across it, from the sizes estimated
// while generating. Expanded and spacer children count 1 towards the flex total, flexible ones
// their own flex. Three children of 50 with a gap of 10 give 150 + 20 = 170 along.
LineMeasure measureLine(WidgetContext& g, const WidgetNode* node, bool vertical) {
    LineMeasure line;
    for (const StatementPtr& child : node->children) {
        if (auto* widget = as<WidgetNode>(child.get())) line.children.push_back(widget);
    }
    line.gapNumber = as<NumberLiteral>(property(node, word::kSpacing));
    // A spacing that is not a plain number counts as 0 here.
    line.gap = line.gapNumber ? numberValue(g, line.gapNumber) : 0.0f;
    for (const WidgetNode* child : line.children) {
        auto measure = [&](bool height) {
            return withSizeReport(g, [&] { return height ? calculateWidgetHeight(child) : calculateWidgetWidth(child); });
        };
        line.along += measure(vertical);
        line.across = std::max(line.across, measure(!vertical));
        if (child->kind == word::kExpanded || child->kind == word::kSpacer) line.totalFlex += 1;
        if (child->kind == word::kFlexible) line.totalFlex += flexOf(child);
    }
    // The test also covers an empty line, where the unsigned `size() - 1` would wrap to a huge
    // number.
    if (line.children.size() > 1) line.along += static_cast<float>(line.children.size() - 1) * line.gap;
    return line;
}

// There are three outcomes. Nothing written: false, with `present` false. Something other than a
// number, such as a percentage: false, with `present` true and `value` left alone. A number: true,
// with `value` set. A caller that needs to tell the first two apart must read `present`.
bool explicitSize(WidgetContext& g, const WidgetNode* node, const char* styleWord, const char* plainWord, float& value,
                  bool& present) {
    present = node->properties.count(styleWord) || node->properties.count(plainWord);
    auto* number = as<NumberLiteral>(firstPresent(node, styleWord, plainWord));
    if (number == nullptr) return false;
    value = numberValue(g, number);
    return true;
}

// On false, `text` and `isHex` keep what the caller put in them. `isHex` comes from a leading '#'
// in the resulting text, for a colour expression and a string alike.
bool colourText(const Expression* value, std::string& text, bool& isHex) {
    if (auto* colour = as<ColorExpression>(value)) {
        text = colour->isHex ? colour->hexValue : colour->colorName;
    } else if (auto* literal = as<StringLiteral>(value)) {
        text = decodeTextLiteral(literal->value);
    } else {
        return false;
    }
    isHex = !text.empty() && text[0] == '#';
    return true;
}

UlvexColor colourOf(WidgetContext& g, const std::string& text) {
    return parseUlvexColor(text, !text.empty() && text[0] == '#');
}

// Cuts off instead of rounding: 0.5 gives 127, 1 gives 255.
int channel(float value) { return static_cast<int>(255 * value); }

// Red, green and blue are scaled to 255, while alpha keeps its 0 to 1 range, as CSS expects.
std::string cssColour(const UlvexColor& colour) {
    return "rgba(" + std::to_string(channel(colour.r)) + "," + std::to_string(channel(colour.g)) + "," +
           std::to_string(channel(colour.b)) + "," + std::to_string(colour.a) + ")";
}

// A weight made up wholly of digits is returned as those ASCII digits; anything else is decoded as
// a text, so a named weight passes through. Starting from `!digits.empty()` keeps an empty string
// from counting as a number.
std::string weightText(const std::string& raw) {
    const std::string digits = asciiDigits(raw);
    bool allDigits = !digits.empty();
    for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
    return allDigits ? digits : decodeTextLiteral(raw);
}

StyleTexts styleTexts(const TextStyle& style) {
    return StyleTexts{decodeTextLiteral(style.color), weightText(style.fontWeight), decodeTextLiteral(style.textAlign),
                      decodeTextLiteral(style.fontPath)};
}

// An empty result means there is no size to use. Callers test for it and put their default in its
// place, so it must not be pasted into frame code unchecked.
std::string sizeText(WidgetContext& g, const Expression* value, const std::string& reference) {
    if (value == nullptr) return "";
    return withSizeReport(g, [&] { return processPercentage(value, reference); });
}

// The result is two arguments, width then height, to be pasted into a call. Each side falls back
// on its own: a drop-down with only a width written keeps its height of 40.
std::string writtenBox(WidgetContext& g, const WidgetNode* node, const KindDescription& kind, const char* widthOf,
                       const char* heightOf) {
    const std::string w = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), widthOf);
    const std::string h = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), heightOf);
    return (w.empty() ? to_fstr(kind.boxWidth) : w) + ", " + (h.empty() ? to_fstr(kind.boxHeight) : h);
}

std::string measuredWidth(const std::string& textExpr, const std::string& sizeExpr, const std::string& weight,
                          const std::string& fontPath) {
    return "ulvex_text_width(" + textExpr + ", " + sizeExpr + ", " + quoted(weight) + ", " + quoted(fontPath) + ")";
}

// Drops fields from the end while they equal their default, because a brace initialiser is
// positional and cannot skip one in the middle. If only the second of three fields differs, the
// first two are written. `byDefault` must match the struct's real default, or dropping a field
// changes the value. `least` is the count always kept; at 0 it also stops the loop on an empty
// list.
std::string settingsInitialiser(const std::vector<SettingsField>& fields, std::size_t least) {
    std::size_t count = fields.size();
    while (count > least && fields[count - 1].text == fields[count - 1].byDefault) --count;
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + fields[i].text;
    return text + "}";
}

bool hasHandler(const WidgetNode* node, const Expression* handler) {
    return handler != nullptr || !node->onPressStatements.empty();
}

// A handler expression wins over the node's press statements, which are written only without one.
// With neither, the frame runs an empty handler.
void emitHandler(WidgetContext& g, const WidgetNode* node, const Expression* handler, const std::string& what,
                 const std::string& indent) {
    // A failing handler must not stop the frame, but the program's author
    // needs to see why nothing happened: the prelude runs it so.
    std::ostream& out = g.out;
    if (handler != nullptr) {
        out << indent << "ulvex_run_handler(" << quoted(what) << ", [&] { ulvex_call_if_function(" << g.anyText(handler)
            << "); });\n";
        return;
    }
    out << indent << "ulvex_run_handler(" << quoted(what) << ", [&] {\n";
    for (const StatementPtr& statement : node->onPressStatements) {
        if (statement) g.writeStatement(statement.get());
    }
    out << indent << "});\n";
}

void emitOneCall(WidgetContext& g, const WidgetNode* node, const OneCall& kind) {
    std::ostream& out = g.out;
    std::vector<std::string> lines = kind.lines;
    // The style goes in front of the kind's own lines, so that they and the call can name
    // `kStyle`.
    lines.insert(lines.begin(), "static const " + std::string(kind.type) + " kStyle = " +
                                    settingsInitialiser(kind.fields, 0) + ";");
    out << kOpenBlock;
    for (const std::string& line : lines) out << "        " << line << "\n";
    if (kind.handler == nullptr) {
        out << "        " << kind.call << ";\n";
    } else {
        // With a handler the call becomes a condition, so it must give something testable as a
        // bool; the handler runs in the frames where it is true.
        out << "        if (" << kind.call << ") {\n";
        emitHandler(g, node, kind.handler, kind.what, "            ");
        out << "        }\n";
    }
    out << kCloseBlock;
}

// The spot expression gives a pointer, and the child's code runs only when it is not null. With
// `imposes` the child takes the spot's size, otherwise just its position. With `follows`, the
// surrounding frame code must have a `line` in scope.
void emitSpotChild(WidgetContext& g, const WidgetNode* child, const std::string& spot, bool imposes, bool follows) {
    std::ostream& out = g.out;
    out << "        if (UlvexSpot* spot = " << spot << ") {\n";
    if (imposes) emitChildWithSize(g, child, "spot->x", "spot->y", "spot->w", "spot->h", "            ");
    else emitWidget(g, child, "spot->x", "spot->y");
    if (follows) out << "            line.follow();\n";
    out << "        }\n";
}

// Call this inside a block the caller has opened: it declares names without braces, and a second
// child in the same scope would declare them again. The width and height texts must not read
// `forcedW` or `forcedH`, since in C++ a name in its own initialiser already means the new
// variable. `x` and `y` are read after the change and see the child's sizes.
void emitChildWithSize(WidgetContext& g, const WidgetNode* child, const std::string& x, const std::string& y,
                       const std::string& width, const std::string& height, const std::string& indent) {
    // The child's own names hide the parent's until the block ends: nothing
    // to give back, on a normal end or a failure.
    g.out << indent << "float forcedW = " << width << ", forcedH = " << height << ";\n";
    emitWidget(g, child, x, y);
}

namespace {

// The name a widget is shown by, "" for none.
std::string visibilityName(const WidgetNode* widget) {
    // Only a name written as a text literal counts; with any other expression the widget is
    // treated as having none and gets no guard.
    auto* name = as<StringLiteral>(property(widget, word::kDisplayName));
    return name ? decodeTextLiteral(name->value) : std::string();
}

// Whether the program value under the C++ key is the truth value true.
std::string isTrueText(const std::string& key) {
    // The type is tested first because `any_cast<bool>` throws on a value of another type; a
    // number 1 is therefore not true. Both users test `count` before this text, as `[]` on a
    // standard map would add an empty entry, and a name that exists without being true hides an
    // ordinary widget.
    const std::string entry = "global_vars[" + key + "]";
    return "(" + entry + ".type() == typeid(bool) && std::any_cast<bool>(" + entry + "))";
}

}  // namespace

// Writes a widget's code in a fixed order: its place, the visibility guard, then what its kind
// draws. A kind without a generator still has its place recorded.
void emitWidget(WidgetContext& g, const WidgetNode* widget, const std::string& x, const std::string& y) {
    if (widget == nullptr) return;
    std::ostream& out = g.out;
    // A snack bar is a value: among drawn widgets it has nothing to draw,
    // to record or to hide.
    const KindPlacement placement = placementOf(widget->kind);
    if (placement == KindPlacement::AsValue) return;
    // Recorded before the guard, so that a hidden widget can still be
    // scrolled to.
    if (const Expression* id = idProperty(widget)) {
        out << "    ulvex_record_place(" << g.stringText(id) << ", " << x << ", " << y << ");\n";
    }

    const std::string visibility = visibilityName(widget);
    if (!visibility.empty()) {
        const std::string key = cppStringLiteral(visibility);
        std::string shown = visibilityCondition(widget);
        if (placement == KindPlacement::OverThePage) {
            // Only what is drawn over the page blocks it while shown.
            out << "    g_alert_names.insert(" << key << ");\n";
            // The two rules differ while the name is not set: an ordinary widget is shown, one
            // drawn over the page is not. Once set, both are shown for true and hidden for
            // anything else. The name is registered outside the guard, so also in frames where the
            // widget is hidden.
            shown = "global_vars.count(" + key + ") && " + isTrueText(key);
        }
        out << "    if (" << shown << ") {\n";
    }

    if (KindGenerator kind = kindGenerator(widget->kind)) kind(g, widget, x, y);

    if (!visibility.empty()) out << "    }\n";
}

// The text has a bare `||` at its top level, so a caller joining it with `&&` or a negation must
// put it in parentheses. It gives the ordinary widget's rule whatever the kind; emitWidget
// replaces it for what is drawn over the page.
std::string visibilityCondition(const WidgetNode* widget) {
    const std::string visibility = visibilityName(widget);
    if (visibility.empty()) return "";
    const std::string key = cppStringLiteral(visibility);
    return "!global_vars.count(" + key + ") || " + isTrueText(key);
}

// ---------------------------------------------------------------- text values

std::string shownText(WidgetContext& g, const WidgetNode* text) { return shownValue(g, property(text, word::kText)); }

std::string shownValue(WidgetContext& g, const Expression* value) {
    if (value == nullptr) return "std::string()";
    std::string text;
    const std::string kept = keptShown(g, value, text);
    return kept.empty() ? text : kept + ".text";
}

// Answers in one of two ways. A non-empty result is a call giving a kept value with a `.text`
// member, and `text` must then be ignored, as it may hold a bare expression. An empty result means
// `text` holds the finished string expression.
std::string keptShown(WidgetContext& g, const Expression* value, std::string& text) {
    if (value == nullptr) {
        text = "std::string()";
        return "";
    }
    std::string any;
    if (auto* get = as<GetExpression>(value)) {
        auto* object = as<VariableAccess>(get->object.get());
        // A member read from this object is the global variable of that name, so it takes the same
        // path as a plain variable.
        if (object != nullptr && object->name == "காட்சி_நிலை") any = g.globalEntry(get->member.value);
    }
    if (auto* name = as<VariableAccess>(value)) any = g.globalEntry(name->name);
    auto place = [&] {
        // `emplace` leaves an existing entry alone, so an expression that is both measured and
        // drawn gets the same number each time. New ones are numbered from 0.
        return std::to_string(g.shownPlaces.emplace(value, static_cast<unsigned>(g.shownPlaces.size())).first->second);
    };
    if (!any.empty()) return "ulvex_shown(" + place() + "u, " + any + ")";
    // A text known as one (a literal, a joined text) is not boxed only to be
    // unboxed again in every frame, nor compared with the last. Anything
    // computed is evaluated inside the prelude's call, which keeps a failure
    // to this one value.
    bool isText = false;
    text = g.valueText(value, isText);
    const std::string line = std::to_string(g.lineOf(value));
    if (isText) {
        if (as<StringLiteral>(value) == nullptr) {
            text = "ulvex_shown_text(" + line + ", [&]() -> std::string { return " + text + "; })";
        }
        return "";
    }
    return "ulvex_shown(" + place() + "u, " + line + ", [&]() -> std::any { return " + text + "; })";
}

// A text with a zero byte gives "" too: read as a C string it would end there, so it has to travel
// as a std::string. An empty text still gives its pair of quotes and is not mistaken for a missing
// literal.
std::string literalText(const WidgetNode* text) {
    auto* literal = as<StringLiteral>(property(text, word::kText));
    if (literal == nullptr) return "";
    const std::string decoded = decodeTextLiteral(literal->value);
    return decoded.find('\0') == std::string::npos ? cppStringLiteral(decoded) : "";
}

// Gives a `const char*` expression. A computed value needs a named string, since the pointer from
// `c_str()` would not outlive a temporary's statement. The declaration is added to `lines`, which
// must be written before the label's use and in the same scope.
std::string shownLabel(WidgetContext& g, const Expression* value, const std::string& fallback, const std::string& name,
                       std::vector<std::string>& lines) {
    if (value == nullptr) return quoted(fallback);
    if (auto* literal = as<StringLiteral>(value)) return textLiteral(literal->value);
    lines.push_back("const std::string " + name + " = " + shownValue(g, value) + ";");
    return name + ".c_str()";
}

// Writes the declarations at once, so call it before starting the statement that uses the label,
// or they land in the middle of it.
std::string shownLabel(WidgetContext& g, const Expression* value, const std::string& fallback, const std::string& name,
                       const std::string& indent) {
    std::vector<std::string> lines;
    const std::string label = shownLabel(g, value, fallback, name, lines);
    for (const std::string& line : lines) g.out << indent << line << "\n";
    return label;
}

// The result may be a literal, a std::string expression or a kept value, so the prelude function
// it is passed to must accept all three.
std::string shownArgument(WidgetContext& g, const WidgetNode* text) {
    const std::string literal = literalText(text);
    if (!literal.empty()) return literal;
    std::string shown;
    const std::string kept = keptShown(g, property(text, "உரை"), shown);
    return kept.empty() ? shown : kept;
}

}  // namespace widgets

// ---------------------------------------------------------------- scrolling

namespace widgets {

bool movesParentCursor(const std::string& kind) { return placementOf(kind) == KindPlacement::MovesParentCursor; }

// Holds for a text, a button, or a container whose statements are all such widgets, at any depth.
// An animation or an id on any of them makes it false, as does a statement that is no widget. An
// empty container passes.
bool onlyDraws(const WidgetNode* child) {
    if (child->animation != nullptr) return false;
    if (idProperty(child) != nullptr) return false;
    if (child->kind == word::kText || child->kind == word::kButton) return true;
    if (child->kind != word::kContainer) return false;
    for (const StatementPtr& statement : child->children) {
        auto* widget = as<WidgetNode>(statement.get());
        if (widget == nullptr || !onlyDraws(widget)) return false;
    }
    return true;
}

// The spellings are tried in this order, and the first that holds an expression wins.
const Expression* idProperty(const WidgetNode* widget) {
    for (const char* key : {"ID", "id", word::kIdentity}) {
        if (const Expression* id = property(widget, key)) return id;
    }
    return nullptr;
}

}  // namespace widgets
