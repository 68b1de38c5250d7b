// The parser object: cursor, error report, shared predicates, layout handling
// inside brackets, and the top-level loop.
#include "parser/parser.h"

#include <cmath>
#include <limits>
#include <utility>

#include "error_handler.h"

// Turns a token list into a Program, one top-level statement at a time, and keeps the cursor,
// layout and error services the rest of the parser stands on. The constructor makes the list end
// in exactly one END_OF_FILE, which is why the cursor methods can read the current token without a
// bounds check. Bracketed constructs count the INDENT and DEDENT tokens they pass, then settle the
// difference so that the surrounding block still closes correctly. Errors pass through பிழை or
// nestingTooDeep to ErrorHandler, and callers are written on the understanding that neither comes
// back.
std::string Parser::libraryDirectory;

Parser::Parser(const std::vector<Token>& toks, const std::string& src, const std::string& file)
    : tokens(toks), source(src), fileName(file) {
    // The cursor must always stand on a real token: cut the vector after its
    // first END_OF_FILE and make sure there is one.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].type == TokenType::END_OF_FILE) {
            tokens.resize(i + 1);
            return;
        }
    }
    // The added end token takes the line of the last real token, or 1 for an empty list, so an
    // error at the end of input still points at a line of the source.
    Token end;
    end.type = TokenType::END_OF_FILE;
    end.line = tokens.empty() ? 1 : tokens.back().line;
    tokens.push_back(end);
}

// ---------------------------------------------------------------- cursor

Token& Parser::peek() { return tokens[current]; }

// Returns the token just passed. On END_OF_FILE the cursor stays put and the last passed token is
// returned again, or END_OF_FILE itself when it is the only token.
Token& Parser::advance() {
    if (!is_at_end()) {
        ++current;
        return tokens[current - 1];
    }
    return tokens[current > 0 ? current - 1 : current];
}

bool Parser::is_at_end() const { return tokens[current].type == TokenType::END_OF_FILE; }

// False at the end of input even when asked for END_OF_FILE, so test for the end with is_at_end.
bool Parser::check(TokenType type) const {
    return !is_at_end() && tokens[current].type == type;
}

bool Parser::checkKeyword(const std::string& word) const {
    return check(TokenType::KEYWORD) && tokens[current].value == word;
}

// Looks at the very next token, a NEWLINE included. Unlike check, it can answer true for
// END_OF_FILE.
bool Parser::checkNext(TokenType type) const {
    std::size_t next = static_cast<std::size_t>(current) + 1;
    return next < tokens.size() && tokens[next].type == type;
}

// Takes the current OPERATOR token if its text is one of the words. On success the operator stands
// at current - 1, where parseBinaryLevel picks it up; on failure the cursor has not moved.
bool Parser::match(const std::vector<std::string>& words) {
    if (!check(TokenType::OPERATOR)) return false;
    for (const std::string& word : words) {
        if (tokens[current].value == word) {
            advance();
            return true;
        }
    }
    return false;
}

// The line -1 means the line of the current token. For a missing closing bracket, callers pass the
// line of the opening one, because the current token may already be further down.
Token Parser::consume(TokenType type, const std::string& code, int line) {
    if (check(type)) return advance();
    பிழை(code, line == -1 ? peek().line : line);
}

void Parser::skipNewlines() {
    while (check(TokenType::NEWLINE)) advance();
}

bool Parser::previousIsDedent() const {
    return current > 0 && tokens[current - 1].type == TokenType::DEDENT;
}

// ---------------------------------------------------------------- layout

bool Parser::handleIndentation(int& depth) {
    // NEWLINE tokens are left for the caller here, unlike in skipLayout, and a DEDENT without a
    // matching INDENT is an error at once instead of being left to settleLayout.
    while (check(TokenType::INDENT) || check(TokenType::DEDENT)) {
        if (check(TokenType::INDENT)) {
            ++depth;
        } else if (--depth < 0) {
            int line = peek().line;
            பிழை("கெல-204", line > 1 ? line - 1 : line);
        }
        advance();
    }
    return true;
}

// Keeps a running balance in depth across calls: INDENT adds one, DEDENT takes one away. It may go
// below zero here; settleLayout reports that once the closing bracket is known.
void Parser::skipLayout(int& depth) {
    for (;;) {
        if (check(TokenType::INDENT)) {
            ++depth;
        } else if (check(TokenType::DEDENT)) {
            --depth;
        } else if (!check(TokenType::NEWLINE)) {
            return;
        }
        advance();
    }
}

void Parser::settleLayout(int depth, int closingLine) {
    if (depth < 0) பிழை("கெல-111", closingLine);
    // Each INDENT stepped over inside the brackets is answered by a DEDENT
    // somewhere after them; that DEDENT belongs to the construct, not to the
    // block around it, so it becomes a plain line end.
    int nested = 0;
    // Scans ahead without moving the cursor. With depth 1 and INDENT, DEDENT, DEDENT ahead, the
    // first DEDENT answers the nested INDENT and the second is turned into a NEWLINE. Left as it
    // was, that second one would close the enclosing block too early.
    for (std::size_t i = current; depth > 0 && i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.type == TokenType::INDENT) {
            ++nested;
        } else if (token.type == TokenType::DEDENT) {
            if (nested > 0) {
                --nested;
            } else {
                token.type = TokenType::NEWLINE;
                token.value = "\\n";
                --depth;
            }
        }
    }
}

// ---------------------------------------------------------------- errors

std::string Parser::getLineText(int line) const {
    if (source.empty()) return "(சோர்ஸ் கோடு கிடைக்கவில்லை)";
    if (line < 1) return "";
    std::size_t start = 0;
    for (int n = 1; n < line; ++n) {
        std::size_t feed = source.find('\n', start);
        if (feed == std::string::npos) return "";
        start = feed + 1;
    }
    if (start >= source.size()) return "";
    std::size_t end = source.find('\n', start);
    return source.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void Parser::பிழை(const std::string& code, int line) { பிழை(code, line, ""); }

void Parser::பிழை(const std::string& code, int line, const std::string& detail) {
    பிழை(code, line, detail, "");
}

// The shorter overloads end up here with empty extras. A code without a dictionary entry serves as
// its own title and has no hint; a non-empty knownHint replaces the dictionary's hint.
void Parser::பிழை(const std::string& code, int line, const std::string& detail,
                  const std::string& knownHint) {
    auto entry = பிழை_அகராதி.find(code);
    std::string title = entry != பிழை_அகராதி.end() ? entry->second.விளக்கம் : code;
    std::string hint = entry != பிழை_அகராதி.end() ? entry->second.தீர்வு : "";
    if (!detail.empty()) title += " (" + detail + ")";
    if (!knownHint.empty()) hint = knownHint;
    ErrorHandler::அறிக்கை(பிழைவகை::SYNTAX, code, title, fileName, line, getLineText(line), hint);
}

namespace {

// The chain of files from the main program to `last`: its two ends in full,
// the middle as a count.
std::string importChainText(const std::vector<std::string>& chain, const std::string& last) {
    std::vector<std::string> files = chain;
    files.push_back(last);
    std::string text;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Skips everything but the first two and last two files. With six files, index 2 writes a
        // count of 2, index 3 is passed over, and 4 and 5 are written in full. Four files or fewer
        // are all written out.
        if (i >= 2 && i + 2 < files.size()) {
            if (i == 2) text += " → … (" + std::to_string(files.size() - 4) + " கோப்புகள்) …";
            continue;
        }
        text += (i == 0 ? "" : " → ") + files[i];
    }
    return text;
}

}  // namespace

void Parser::nestingTooDeep(int line) {
    const std::string most = std::to_string(kMaxNesting);
    // One error code covers two causes. When the import chain alone takes more than half of the
    // limit, the imports are named as the cause; with a limit of 10 that would be from six files
    // on. Otherwise the message speaks of nesting in the code.
    if (importChain.size() * 2 > static_cast<std::size_t>(kMaxNesting)) {
        ErrorHandler::அறிக்கை(பிழைவகை::SYNTAX, "கெல-291",
                             "கோப்புகள் ஒன்றையொன்று ரொம்ப ஆழமா இறக்குமதி செய்யுது (Import Chain Too Deep).",
                             fileName, line, getLineText(line),
                             std::to_string(importChain.size() + 1) + " கோப்புகள் ஒன்றுக்குள் ஒன்றாக இறக்கப்படுது: " +
                                 importChainText(importChain, fileName) + ". இறக்குமதியும் சேர்த்து " + most +
                                 " அடுக்குகள் வரை தான் போகலாம் மச்சி; தேவையான கோப்புகளை முதன்மைக் கோப்பிலேயே நேரடியா இறக்கு.");
    }
    ErrorHandler::அறிக்கை(பிழைவகை::SYNTAX, "கெல-291",
                         "உள்ளமைவு ரொம்ப ஆழமா போச்சு (Nesting Too Deep).", fileName, line, getLineText(line),
                         "அடைப்புக்குறிகள், பிளாக்குகள், விட்ஜெட்டுகள் எல்லாம் சேர்த்து ஒன்றுக்குள் ஒன்றாக " + most +
                             " அடுக்குகள் வரை தான் போகலாம் மச்சி; ஆழமான கோவையை இடையில மாறிகளா பிரிச்சு எழுது.");
}

// Accepts ASCII and Tamil digits, mixed if need be, with at most one point. A sign, an exponent, a
// second point, a text without digits or a value too large for a double gives nullopt, so a result
// is never negative.
std::optional<double> numberTextValue(const std::string& text) {
    // Read by hand rather than with strtod, whose decimal point follows the
    // C locale.
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool point = false;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because char may be signed and a UTF-8 lead byte would then never equal 0xE0.
        unsigned char c = static_cast<unsigned char>(text[i]);
        int value;
        if (c >= '0' && c <= '9') {
            value = c - '0';
        } else if (c == 0xE0 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0xAF &&
                   static_cast<unsigned char>(text[i + 2]) >= 0xA6 &&
                   static_cast<unsigned char>(text[i + 2]) <= 0xAF) {
            // Tamil digits ௦ to ௯ are U+0BE6 to U+0BEF.
            value = static_cast<unsigned char>(text[i + 2]) - 0xA6;
            // A Tamil digit takes three bytes: two are skipped here and the third by the loop's
            // own step.
            i += 2;
        } else if (c == '.' && !point) {
            point = true;
            continue;
        } else {
            return std::nullopt;
        }
        digit = true;
        // Whole and fractional digits are gathered apart. For "12.5", whole grows to 12, then
        // scale drops to 0.1 and fraction becomes 0.5.
        if (point) {
            scale /= 10;
            fraction += value * scale;
        } else {
            whole = whole * 10 + value;
        }
    }
    double result = whole + fraction;
    if (!digit || !std::isfinite(result)) return std::nullopt;
    return result;
}

// The dereference relies on பிழை not returning when the text is no number.
double Parser::numberValue(const std::string& text, const std::string& code, int line) {
    std::optional<double> value = numberTextValue(text);
    if (!value) பிழை(code, line);
    return *value;
}

// Drops the fraction, so "3.9" gives 3. The range is checked before the cast, since casting a
// double that does not fit an int is undefined. No lower bound is needed because numberValue
// yields nothing below zero.
int Parser::intValue(const std::string& text, const std::string& code, int line) {
    double value = numberValue(text, code, line);
    if (value > std::numeric_limits<int>::max()) பிழை(code, line);
    return static_cast<int>(value);
}

// ---------------------------------------------------------------- nesting

NestingGuard::NestingGuard(Parser& parser, int line) : parser_(parser) {
    // Exactly kMaxNesting levels are allowed and the next one is refused, before the caller
    // recurses any further. The destructor gives the level back on every way out of the guarded
    // scope.
    if (++parser_.nestingDepth > Parser::kMaxNesting) parser_.nestingTooDeep(line);
}

NestingGuard::~NestingGuard() { --parser_.nestingDepth; }

// ---------------------------------------------------------------- predicates

namespace {

bool isOneOf(TokenType type, std::initializer_list<TokenType> kinds) {
    for (TokenType kind : kinds) {
        if (kind == type) return true;
    }
    return false;
}

// Widget names that can arrive as plain IDENTIFIER tokens and are therefore recognised by their
// text.
const char* const kWidgetNames[] = {
    "பெட்டி", "மடிப்பு", "விரிவாக்கம்", "நெகிழ்வு", "அட்டை", "அட்டை_பாணி", "வெற்றிடம்",
    "பட்டியல்_காட்சி", "கட்டம்_காட்சி", "தேடுபொறி", "பட்டியல்_உருப்படி", "உரைபொத்தான்", "உரை",
    "உள்_இவெ", "உள்_இவே", "பெட்டி_பாணி", "அறிவிப்பு_பட்டை", "தேடல்_பட்டை", "தேடல்_பாணி",
};

}  // namespace

bool isWidgetToken(const Token& token) {
    using T = TokenType;
    if (isOneOf(token.type,
                {T::COLUMN, T::ROW, T::STACK, T::WRAP, T::LIST_VIEW, T::GRID_VIEW, T::CONTAINER,
                 T::PADDING, T::GAP, T::TEXT, T::BUTTON, T::TEXT_BUTTON, T::CHECKBOX, T::SWITCH,
                 T::RADIO, T::SLIDER, T::DROPDOWN, T::IMAGE, T::BOX_STYLE, T::EXPANDED,
                 T::FLEXIBLE, T::SPACER, T::CIRCLE_IMAGE, T::ALERT, T::BOTTOM_BAR, T::BOTTOM_ITEM,
                 T::TAB_BAR, T::TAB_ITEM, T::TEXT_FIELD, T::SNACK_BAR, T::CARD, T::CARD_STYLE,
                 T::LIST_ITEM, T::SEARCH_BAR})) {
        return true;
    }
    // Text is compared for identifiers alone, so a string literal that happens to spell a widget
    // name is not taken for a widget.
    if (token.type != T::IDENTIFIER) return false;
    for (const char* name : kWidgetNames) {
        if (token.value == name) return true;
    }
    return false;
}

// Deliberately wide: any keyword or widget word passes as a parameter, enum member or member name.
// A place that must keep statement words out needs its own check, as dispatchStatement has.
bool isValidVariableName(const Token& token) {
    using T = TokenType;
    return isOneOf(token.type, {T::IDENTIFIER, T::KEYWORD, T::PAGE, T::WIDTH, T::HEIGHT,
                                T::TEXT_STYLE, T::ON_PRESS, T::BACKGROUND}) ||
           isWidgetToken(token);
}

// ---------------------------------------------------------------- top level

Program Parser::parse() {
    registerOwnFile();
    Program program;
    skipNewlines();
    // Every round takes at least one token or ends the parse, so the loop is
    // bounded by the program's length; a long program is no endless loop.
    while (!is_at_end()) {
        // A null statement is not a failure in itself: an enum declaration fills its table and
        // returns none. Comparing the cursor tells that case from a token nobody takes, which
        // would otherwise repeat forever.
        int before = current;
        StatementPtr statement = parseStatement(false);
        if (statement) {
            program.statements.push_back(std::move(statement));
        } else if (check(TokenType::DEDENT) || check(TokenType::NEWLINE)) {
            advance();
        } else if (current == before) {
            பிழை("கெல-291", peek().line);  // nothing would ever consume this token
        }
        skipNewlines();
    }
    // Imported statements go in front of the file's own, so what they declare comes first in the
    // program. The member vectors are cleared because their elements have been moved from.
    if (!importedStatements.empty()) {
        program.statements.insert(program.statements.begin(),
                                  std::make_move_iterator(importedStatements.begin()),
                                  std::make_move_iterator(importedStatements.end()));
        importedStatements.clear();
        program.origins = std::move(importedOrigins);
        importedOrigins.clear();
    }
    return program;
}
