// Pieces shared by the parsers of the web sub-language: the parenthesised
// group with its free layout, the item rules that several widget parsers use,
// number conversion for widget settings, and the parsers that one web file
// calls in another.
//
// Every parser here takes the Parser it reads from; none keeps state between
// calls.
#ifndef KELA_PARSER_PARSER_WEB_INTERNAL_H
#define KELA_PARSER_PARSER_WEB_INTERNAL_H

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "parser/ast_web.h"
#include "parser/parser.h"
#include "parser/parser_web.h"

namespace web {

// ---------------------------------------------------------------- tokens

bool isKind(const Token& token, std::initializer_list<TokenType> kinds);
// The token has `kind`, or is an identifier spelled `word`.
bool isWordOf(const Token& token, TokenType kind, const std::string& word);
bool isIdentifier(const Token& token, const std::string& word);
// The token after the current one (the END_OF_FILE token at the end).
const Token& lookAhead(const Parser& parser, int distance = 1);
bool colonFollows(const Parser& parser);
// "வரையறை", "குமரி" or "தலைமை": a section of the web-app block, never a child.
bool isSectionWord(const Token& token);
bool isAnimationWord(const Token& token);
bool isAlignmentWord(const Token& token);
bool isTapHandlerWord(const Token& token);
// The current token starts a child of a card, container or alert: a widget
// word, or the name of a widget that has no word kind of its own followed by
// "(" (a column takes those through its generic rule).
bool startsBoxChild(Parser& parser);
// A widget word, or a word of a widget that draws only where a widget stands
// (not in a value slot, where it is a call). True for any token that is no
// identifier: those are told apart by their kind.
bool namesAWidget(const Token& naming);
// Where a widget may stand and no item of the construct starts: a word
// followed by "(" is a widget the user named, and one that names none is
// கெல-251 at its line, naming it. Skipped token by token, its ")" would
// close the enclosing group early and the word would vanish from the page.
// Returns false, for an item reader to return, when the token is no such word.
bool refuseUnknownWidget(Parser& parser);

// ---------------------------------------------------------------- numbers

// The value of a number literal's text (ASCII or Tamil digits). A text that is
// no number, or does not fit the target type, is reported with `code` at
// `line`: a widget never gets a silently wrong size.
float floatSetting(Parser& parser, const std::string& text, const std::string& code, int line);
int intSetting(Parser& parser, const std::string& text, const std::string& code, int line);

// ---------------------------------------------------------------- groups

// Reads one item at the current token; false when the token starts no item,
// which the group then skips on its own.
using ItemReader = std::function<bool()>;

// Steps over NEWLINE, INDENT and DEDENT tokens, counting the indentation into
// `depth`; a depth below zero is a missing ")": inside a widget, that
// widget's (reportUnclosedWidget), elsewhere reported by
// Parser::handleIndentation.
void skipGroupLayout(Parser& parser, int& depth);
// கெல-204 at the line of the innermost open widget, naming it.
[[noreturn]] void reportUnclosedWidget(Parser& parser);
// Whether the group whose "(" was just taken has an item on the same line.
bool opensItemsOnItsLine(const Parser& parser);
// In a group that began on its "(" line (`itemsOnOpeningLine`), a widget word
// followed by "(" at the start of a line no deeper than the open widget's own
// (`depth` 0 or less) starts the next widget: the open widget's ")" is
// missing, and is reported there rather than where the enclosing groups stop
// fitting. A group whose "(" ends its line may hold children at its own
// indentation.
void refuseUnclosedWidget(Parser& parser, int depth, bool itemsOnOpeningLine);

// The items of a group whose "(" has just been taken, and its ")". The ")" is
// reported missing at `keywordLine` (-1: at the token found instead). With `readOnAtEnd` the reader is still
// asked at the end of input (it then reports what it expected there).
void readGroupItems(Parser& parser, int keywordLine, const ItemReader& item,
                    bool readOnAtEnd = false);
// The same with a depth counter that the caller shares with parts of the
// construct outside the items' own brackets.
void readGroupItemsCounted(Parser& parser, int keywordLine, int& depth, const ItemReader& item,
                           bool readOnAtEnd = false);
// "(" (missing: கெல-203 at `keywordLine`), then readGroupItems.
void readGroup(Parser& parser, int keywordLine, const ItemReader& item);

// The first token at or after the cursor that is not NEWLINE, INDENT or DEDENT.
const Token& tokenAfterLayout(const Parser& parser);

// When, after the NEWLINE, INDENT and DEDENT tokens at the cursor, a "(" opens
// a further group of the same construct, steps over them (counting the depth
// into `depth`) and returns true with the cursor on that "(". Otherwise
// consumes nothing and returns false, so that the layout stays with the
// enclosing construct.
bool continuesWithGroup(Parser& parser, int& depth);

// After the ")" of the last group of a construct that used continuesWithGroup.
void settleBetweenGroups(Parser& parser, int depth);

// ---------------------------------------------------------------- items

// A widget written where a setting's value goes (anywhere inside it, in a
// list or an argument too) is கெல-401 at the widget's line, naming its kind:
// a widget reads its settings by what they are, and would silently draw
// nothing of it.
void refuseWidgetIn(Parser& parser, const Expression* value);

// A widget given as the whole value of a setting whose word is one letter
// away from a setting that holds a widget (a misspelt "தலைப்பு", "முன்னணி",
// "செய்தி") is கெல-252 at the widget's line, naming both words.
void refuseWidgetSetting(Parser& parser, const std::string& key, const Expression* value);
// ":" (missing: கெல-202 at the current token) and one expression, which
// holds no widget.
ExpressionPtr readColonValue(Parser& parser);
// Key token (consumed), ":" and value, stored under `key`. A handler's value
// may be a widget (a snack bar to show; the generator judges the others).
void readPropertyInto(Parser& parser, PropertyMap& properties, const std::string& key);
// The same for a part that holds a widget: the value may be one.
void readWidgetSlotInto(Parser& parser, PropertyMap& properties, const std::string& key);
// A key of one of `kinds` directly followed by ":"; reads it under its own text.
bool readLookAheadProperty(Parser& parser, PropertyMap& properties,
                           std::initializer_list<TokenType> kinds);

// "சீரமைப்பு" ":" value: a plain name or member name picks the alignment;
// anything else leaves it as it is. The value is not kept.
void readAlignmentItem(Parser& parser, சீரமைப்பு_வகை& alignment);
// The animation word and its settings, replacing any earlier animation.
void readAnimationItem(Parser& parser, std::unique_ptr<AnimationNode>& animation);
// A style word and its group of "key: value" items (keys of `keyKinds`, each
// directly followed by ":"), stored under "style_" + key.
void readStyleBlock(Parser& parser, PropertyMap& properties,
                    std::initializer_list<TokenType> keyKinds);
// How a tap handler's parenthesised form is read where it differs between
// widgets.
struct TapHandlerRules {
    // Where a block may hold statements; null when it holds one expression only.
    StatementList* statements = nullptr;
    // Whether a realtime-database word, and not only a keyword, starts a
    // statement block.
    bool databaseWordsStartBlock = false;
    // The counter of the widget's group when the block shares it; null for a
    // counter of its own.
    int* sharedDepth = nullptr;
};
// The tap-handler word, then "(" block ")" or ":" expression; an expression is
// stored under "அழுத்தினால்".
void readTapHandler(Parser& parser, PropertyMap& properties, const TapHandlerRules& rules);
// One child widget, appended.
void readChild(Parser& parser, StatementList& children);

// ---------------------------------------------------------------- parsers

std::unique_ptr<AnimationNode> parseAnimation(Parser& parser);

StatementPtr parseGenericWidget(Parser& parser);
StatementPtr parseCard(Parser& parser);
StatementPtr parseListTile(Parser& parser);
StatementPtr parseAlert(Parser& parser);

StatementPtr parseColumn(Parser& parser, int widgetLine);
StatementPtr parseRow(Parser& parser, int widgetLine);
StatementPtr parseStack(Parser& parser, int widgetLine);
StatementPtr parseWrap(Parser& parser, int widgetLine);
StatementPtr parseListView(Parser& parser, int widgetLine);
StatementPtr parseGridView(Parser& parser, int widgetLine);
StatementPtr parseContainer(Parser& parser, int widgetLine);
StatementPtr parsePadding(Parser& parser, int widgetLine);
StatementPtr parseExpanded(Parser& parser, int widgetLine);
StatementPtr parseFlexible(Parser& parser, int widgetLine);
StatementPtr parseSpacer(Parser& parser, int widgetLine);
StatementPtr parseTextButton(Parser& parser, int widgetLine);
StatementPtr parseSnackBar(Parser& parser, int widgetLine);

}  // namespace web

#endif  // KELA_PARSER_PARSER_WEB_INTERNAL_H
