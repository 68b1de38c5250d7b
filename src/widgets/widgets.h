// What the widget generators share: the entry point that writes a widget,
// and the helpers that every kind uses to read properties and to write
// numbers, colours, texts, measurements and handlers into the emitted frame
// code.
//
// Each kind lives in its own file (several small kinds share one: toggles,
// indicators, spaces), and at the end of that file stands its one
// description (widgets/kind.h): its words, the settings it reads with the
// kind of value each takes, its box until the program sizes it, how it is
// estimated while generating and measured in the frame, and its generator.
// The generator of a word, its metrics (widgets/metrics.h), its drawn size
// (widgets/drawn_width.h, widgets/drawn_height.h) and the warnings for words
// it does not read (widgets/ignored_settings.h) are all looked up there; a
// new kind is one file and one line in kind.cpp.
//
// Every function reaches the generator only through the WidgetContext it is
// given (widgets/context.h), named `g`. Every kind appends one brace block to
// the context's output at the position texts it is given; the texts are C++
// expressions and are pasted unchanged.
//
// The block holds what only the program knows: the kind's settings as one
// constant struct, the sizes and values the program computes, its handlers
// and its children. Placing, measuring, answering the pointer and drawing are
// the runtime's (src/runtime/web/25_web_widgets*.cpp), ordinary C++ compiled
// and tested on its own through the drawing recorder (src/drawing).
#ifndef KELA_WIDGETS_WIDGETS_H
#define KELA_WIDGETS_WIDGETS_H

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "parser/ast_web.h"
#include "widgets/colours.h"
#include "widgets/context.h"

namespace widgets {

// A kind's generator, named by its description (widgets/kind.h).
using KindGenerator = void (*)(WidgetContext&, const WidgetNode*, const std::string& x, const std::string& y);

// A widget's code at the position texts x and y: the id block that records
// where it was drawn, the guard of its visibility name, and what its kind
// draws. Snack bars draw nothing here (snackBarValue).
void emitWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y);
// The C++ condition under which a widget with a visibility name is drawn
// (its name unset or true); "" for a widget without one.
std::string visibilityCondition(const WidgetNode* widget);

// The brace block of one widget's code. It is the body of a lambda called at
// once: every widget gets a function of its own, so that a page of many
// widgets stays within WebAssembly's limit of locals per function. Names of
// the enclosing blocks are reached by reference, as in a plain block.
extern const char* const kOpenBlock;   // "    [&]() {\n"
extern const char* const kCloseBlock;  // "    }();\n"

// What a widget's percentage sizes are taken of: the size its parent
// imposes, else the window's.
extern const char* const kWidthReference;   // "(forcedW > 0.0f ? forcedW : winWidth)"
extern const char* const kHeightReference;  // "(forcedH > 0.0f ? forcedH : winHeight)"

// A parent's code for its children, `each` called once per child in order,
// with every run of more than kChildrenPerFunction children split into
// lambdas called at once, nested as deep as the count needs. em++ builds
// without optimisation, where every value a function computes is a
// WebAssembly local of its own, and V8 refuses a function of more than
// 50,000 locals: no function may grow with the number of widgets on a page.
// What `each` emits must therefore be whole statements that declare nothing
// a later child uses; names of the parent are reached by reference.
constexpr std::size_t kChildrenPerFunction = 16;
void emitChildrenGrouped(WidgetContext& g, const std::vector<const WidgetNode*>& children,
                         const std::function<void(const WidgetNode*)>& each);
// The same, for a layout that also needs the child's place among them.
void emitChildrenGroupedAt(WidgetContext& g, const std::vector<const WidgetNode*>& children,
                           const std::function<void(const WidgetNode*, std::size_t)>& each);
// The widgets among a node's children, in order.
std::vector<const WidgetNode*> widgetChildren(const WidgetNode* node);

// The generator of a kind word, or null for a word that draws nothing here.
KindGenerator kindGenerator(const std::string& kind);

// "0.0f", "0" and "0.0" stand for a fixed place, not a variable of the parent.
bool isLiteralPosition(const std::string& text);

// The node's identity for static names and animation state: distinct and
// positive within one generator pass, in order of first use.
unsigned long long identity(WidgetContext& g, const WidgetNode* node);

const Expression* property(const WidgetNode* node, const char* word);
// The first of two words that is present decides, whatever its value.
const Expression* firstPresent(const WidgetNode* node, const char* first, const char* second);

// A text literal's meaning as a C++ string literal, for pasting.
std::string textLiteral(const std::string& raw);
// A text known while generating as a C++ string literal.
std::string quoted(const std::string& text);

// The integer of a number literal, Tamil digits read by value, as C++
// digits; out of range is கெல-305 at the literal's line.
std::string integerDigits(WidgetContext& g, const NumberLiteral* number);
// The same value as a float known while generating.
float numberValue(WidgetContext& g, const NumberLiteral* number);

// A float known while generating in the stream's default format ("16", "12.5").
std::string defaultFloat(float value);
// An alignment coordinate as a float literal: "-1.0f", "0.0f" or "1.0f".
std::string unitText(float value);

// The flex share of a child of a column or row: a flexible node's own, else 1.
int flexOf(const WidgetNode* child);

// What a column (vertical) or row knows of its children while generating:
// its widget children, its gap, their sizes along its axis summed with the
// gaps, the largest size across it, and the flex shares of the children that
// take part of the remaining space.
struct LineMeasure {
    std::vector<const WidgetNode*> children;
    const NumberLiteral* gapNumber = nullptr;  // the gap as written, when it is a number
    float gap = 0;
    float along = 0;
    float across = 0;
    int totalFlex = 0;
};
LineMeasure measureLine(WidgetContext& g, const WidgetNode* node, bool vertical);
// Each child's part for the prelude's column and row: 'f' it takes a share
// of flex, 'g' a gap, '.' its own room; "" when every child takes its own.
std::string layoutRoles(const std::vector<const WidgetNode*>& children);
// Where a centring layout lines up the left edges of a run of children of
// one kind (rows, check boxes) one after another, as a block centred by the
// widest of them: for each child, the first and the end of its run, both
// the child's own index and the next for a child in no run.
std::vector<std::pair<std::size_t, std::size_t>> alignedRuns(const std::vector<const WidgetNode*>& children);
// The sum of what a layout's gaps are written to take along it (their
// `word`, percentages of `reference`, each with `after` added), declared as
// `name` and summed every frame; "0" where no gap writes one.
std::string emitGapsSum(WidgetContext& g, const std::vector<const WidgetNode*>& children, const char* word,
                        const std::string& reference, const std::string& name, const std::string& after);
// An explicit size of a layout: the first present word decides, and only a
// number counts; `present` tells whether either word was written.
bool explicitSize(WidgetContext& g, const WidgetNode* node, const char* styleWord, const char* plainWord, float& value,
                  bool& present);
// A column's or row's own size along one axis as its settings' fields: the
// number written into `own`, and into `window` whether it takes the window's
// at the page's corner (written nothing, `isRoot`).
struct SettingsField;
void layoutSizeFields(WidgetContext& g, const WidgetNode* node, bool width, bool isRoot, SettingsField& own,
                      SettingsField& window);

// The colour text of a colour or string literal value; false for other values.
bool colourText(const Expression* value, std::string& text, bool& isHex);
UlvexColor colourOf(WidgetContext& g, const std::string& text);
int channel(float value);
// "rgba(r,g,b,a)" for the text layer.
std::string cssColour(const UlvexColor& colour);

// A text style's texts with the meaning of the literals they were written as;
// a weight written in Tamil digits becomes its ASCII digits.
struct StyleTexts {
    std::string colour;
    std::string weight;
    std::string align;
    std::string fontPath;
};
StyleTexts styleTexts(const TextStyle& style);
// A weight text as a number where it is one, Tamil digits read by value.
std::string weightText(const std::string& raw);

// Declares winWidth and winHeight, the window as the prelude's `place` (a
// struct with winW and winH) read it, where `sizes` (the program's size
// texts) read them.
void emitWindowNames(WidgetContext& g, const std::string& sizes, const std::string& place);
// Declares winWidth and winHeight, the window as the prelude reads it now,
// where `sizes` read them, for a kind that passes its sizes to its place.
void emitWindowReads(WidgetContext& g, const std::string& sizes);

// A size expression as C++ float text against `reference`; "" when unusable.
std::string sizeText(WidgetContext& g, const Expression* value, const std::string& reference);

struct KindDescription;
// "w, h": the C++ float texts of a widget's size, its style's or plain
// width and height words (the first present decides) as percentages of
// `widthOf` and `heightOf`, else its kind's box.
std::string writtenBox(WidgetContext& g, const WidgetNode* node, const KindDescription& kind,
                       const char* widthOf = kWidthReference, const char* heightOf = kHeightReference);

// A C++ float expression: the width of `textExpr` (a const char*) on the text
// layer at `sizeExpr` in the given weight and font file, as drawFixedText
// draws it. The texts reach JavaScript as arguments only.
std::string measuredWidth(const std::string& textExpr, const std::string& sizeExpr, const std::string& weight,
                          const std::string& fontPath);

// A field of a prelude settings struct (UlvexButtonStyle, UlvexTextStyle):
// its text, and the text of its default there.
struct SettingsField {
    std::string text;
    const char* byDefault;
};
// The initialiser of a settings struct: its fields up to the last that is not
// its default, and at least `least` of them.
std::string settingsInitialiser(const std::vector<SettingsField>& fields, std::size_t least);

// Whether a widget has a handler to run: the handler property's value or
// on-press statements.
bool hasHandler(const WidgetNode* node, const Expression* handler);
// The statements that run a handler: the handler property's value (called
// when it is a function) or else the on-press statements; an exception is
// written to the browser console under `what`.
void emitHandler(WidgetContext& g, const WidgetNode* node, const Expression* handler, const std::string& what,
                 const std::string& indent);

// The code of a kind that is its settings and one call into the prelude,
// which places it, answers the pointer and draws it: the settings as
// `kStyle`, a constant `type` settled while generating, then `lines` (its
// state, its label), then `call`. Where the kind has a `handler`, the call's
// truth runs it, its failure reported under `what`.
struct OneCall {
    const char* type;
    std::vector<SettingsField> fields;
    std::vector<std::string> lines;
    std::string call;
    const Expression* handler = nullptr;
    const char* what = "";
};
void emitOneCall(WidgetContext& g, const WidgetNode* node, const OneCall& kind);

// Emits a child with the imposed size set to `width` and `height` (C++
// texts, which may not read the imposed size) while it is drawn; the parent's
// comes back at the end of the enclosing block, which must hold this one
// child only. A child that clips gives the clip back itself.
void emitChildWithSize(WidgetContext& g, const WidgetNode* child, const std::string& x, const std::string& y,
                       const std::string& width, const std::string& height, const std::string& indent);

// ---------------------------------------------------------------- text values

// The C++ std::string of what a text widget shows: a bare name is always the
// program-wide variable, so that a text bound to a variable follows it
// wherever the text is drawn (a check box measures its label with it).
std::string shownText(WidgetContext& g, const WidgetNode* text);
// The same for any value: a label, a title or a message given as an
// expression.
std::string shownValue(WidgetContext& g, const Expression* value);
// The prelude's UlvexShown of the place that shows `value` (an lvalue, kept
// from frame to frame, shared by every use of the same expression); "" for a
// value known to be a text, whose std::string is then put in `text`.
std::string keptShown(WidgetContext& g, const Expression* value, std::string& text);
// A label as a `const char*` expression: a text literal as itself, no value
// as `fallback`, and an expression as a std::string `name` declared at
// `indent` in the current block, holding its value in this frame.
std::string shownLabel(WidgetContext& g, const Expression* value, const std::string& fallback, const std::string& name,
                       const std::string& indent);
// The same, its declaration added to `lines` rather than written.
std::string shownLabel(WidgetContext& g, const Expression* value, const std::string& fallback, const std::string& name,
                       std::vector<std::string>& lines);
// What a text widget shows as a C++ string literal when the program writes
// it as one (the prelude takes it with nothing to build or free); "" else.
std::string literalText(const WidgetNode* text);
// What a text widget shows as the prelude's calls take it: its literal, else
// its kept value (keptShown), else the std::string of a value known to be a
// text.
std::string shownArgument(WidgetContext& g, const WidgetNode* text);

}  // namespace widgets

// ---------------------------------------------------------------- scrolling
// What the scrolling layouts share.

namespace widgets {

// Kinds that move their parent's cursor themselves, by assigning to the y
// text they are given: a parent that places them adds only its gap after.
bool movesParentCursor(const std::string& kind);

// Whether all that `child` does in a frame is draw itself and answer the
// pointer over it: out of a scrolling parent's view it can be passed over,
// so that a long page costs a frame only what the window shows. Not a
// widget with an id (it records its place for scrolling), an animation (it
// keeps time), page elements (they must be hidden) or a bound value.
bool onlyDraws(const WidgetNode* child);

// A child of a layout at the spot the prelude's line gives it (`spot`, the
// text of a call on `line`), with the size the spot imposes when it
// `imposes` one; a child that moves the cursor itself is followed by the
// line where it `follows`. The child is passed over while the spot does not
// show.
void emitSpotChild(WidgetContext& g, const WidgetNode* child, const std::string& spot, bool imposes, bool follows);

// The property holding a widget's id, by which the program scrolls to it;
// null for none.
const Expression* idProperty(const WidgetNode* widget);

// ---- the snack bar as a value

// Writes the snack bar as a C++ expression: a std::function<std::any()>
// that shows the bar each time it is called. Used where the program writes
// it as a value (a handler) and, called at once, where it stands as a
// statement; where widgets are drawn it draws nothing.
void snackBarValue(WidgetContext& g, const WidgetNode* node);

}  // namespace widgets

#endif  // KELA_WIDGETS_WIDGETS_H
