// The vocabulary as the language defines it, written out here independently
// of the lexer's own tables, so a changed byte, a lost entry or a different
// lookup order shows up as a failure.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lex_helpers.h"
#include "lexer/keywords.h"

namespace {

// One expected row of a table: the exact UTF-8 spelling and the kind listed beside it. The listed
// kind is not always what a lookup returns, since another table may hold the same word and be
// consulted first.
struct Entry {
    std::string word;
    TokenType type;
};

// This table wins over the web and animation ones for words they share. Its two IDENTIFIER rows
// therefore have an effect: உரைசீரமைப்பு is also a TEXT_STYLE in the web table, but a lookup gives
// IDENTIFIER. The order of the rows matters, because the comparison goes index by index.
const std::vector<Entry> FIXED = {
    {"அச்சிடு", TokenType::KEYWORD},
    {"சுற்று", TokenType::KEYWORD},
    {"காத்திரு", TokenType::KEYWORD},
    {"இப்போதுநேரம்", TokenType::KEYWORD},
    {"தேர்வு", TokenType::KEYWORD},
    {"நிலை", TokenType::KEYWORD},
    {"மற்றவை", TokenType::KEYWORD},
    {"ஒவ்வொன்றாக", TokenType::KEYWORD},
    {"இல்", TokenType::KEYWORD},
    {"வரம்பு", TokenType::KEYWORD},
    {"நிறுத்து", TokenType::KEYWORD},
    {"தொடர்", TokenType::KEYWORD},
    {"வகை", TokenType::KEYWORD},
    {"விடு", TokenType::KEYWORD},
    {"ரகசிய", TokenType::PRIVATE},
    {"ரகசியம்", TokenType::PRIVATE},
    {"பொது", TokenType::KEYWORD},
    {"முயற்சி", TokenType::KEYWORD},
    {"பிடி", TokenType::KEYWORD},
    {"வடிவமைப்பு", TokenType::KEYWORD},
    {"கட்டமைப்பு", TokenType::KEYWORD},
    {"செயல்", TokenType::KEYWORD},
    {"மாற்று", TokenType::KEYWORD},
    {"திரும்பு", TokenType::KEYWORD},
    {"வினை", TokenType::KEYWORD},
    {"நூஇறக்கி", TokenType::KEYWORD},
    {"புதுப்பி", TokenType::REFRESH},
    {"சுட்டி_மேல்", TokenType::TRIGGER},
    {"மூலம்", TokenType::KEYWORD},
    {"எதிர்இருமை", TokenType::BITWISE_NOT},
    {"மெய்", TokenType::BOOLEAN},
    {"பொய்", TokenType::BOOLEAN},
    {"உரைசீரமைப்பு", TokenType::IDENTIFIER},
    {"அடையாளம்", TokenType::IDENTIFIER},
    {"மிகை", TokenType::UNARY_PLUS},
    {"குறை", TokenType::UNARY_MINUS},
};

// Nearly all rows share the kind OPERATOR, so only the token's text tells one operation from
// another. The last two rows are COMPOUND_ASSIGN and stand in INC_DEC as well, where their kinds
// differ; the kind given here is the one a lookup returns.
const std::vector<Entry> OPERATORS = {
    {"கூட்டு", TokenType::OPERATOR},
    {"கழி", TokenType::OPERATOR},
    {"பெருக்கு", TokenType::OPERATOR},
    {"வகு", TokenType::OPERATOR},
    {"மீதி", TokenType::OPERATOR},
    {"சமம்", TokenType::OPERATOR},
    {"சமமில்லை", TokenType::OPERATOR},
    {"பெரிது", TokenType::OPERATOR},
    {"சிறிது", TokenType::OPERATOR},
    {"பெரிதுசமம்", TokenType::OPERATOR},
    {"சிறிதுசமம்", TokenType::OPERATOR},
    {"மற்றும்", TokenType::OPERATOR},
    {"அல்லது", TokenType::OPERATOR},
    {"இணை", TokenType::OPERATOR},
    {"பெருக்குஇருமை", TokenType::OPERATOR},
    {"கூட்டுஇருமை", TokenType::OPERATOR},
    {"வேறுஇருமை", TokenType::OPERATOR},
    {"இடதுஇருமை", TokenType::OPERATOR},
    {"வலதுஇருமை", TokenType::OPERATOR},
    {"ஒன்றுசேர்", TokenType::COMPOUND_ASSIGN},
    {"ஒன்றுகழி", TokenType::COMPOUND_ASSIGN},
};

// All ten words have the same kind, so code that handles the token must go by its text to know
// which operation to apply.
const std::vector<Entry> ASSIGNS = {
    {"கூட்டிசேர்", TokenType::COMPOUND_ASSIGN},
    {"கழிசேர்", TokenType::COMPOUND_ASSIGN},
    {"பெருக்குசேர்", TokenType::COMPOUND_ASSIGN},
    {"வகுசேர்", TokenType::COMPOUND_ASSIGN},
    {"மீதிசேர்", TokenType::COMPOUND_ASSIGN},
    {"பெஇசேர்", TokenType::COMPOUND_ASSIGN},
    {"கூட்டுஇசேர்", TokenType::COMPOUND_ASSIGN},
    {"வேஇசேர்", TokenType::COMPOUND_ASSIGN},
    {"இடதுஇசேர்", TokenType::COMPOUND_ASSIGN},
    {"வலதுஇசேர்", TokenType::COMPOUND_ASSIGN},
};

// Both words are already in OPERATORS, which takes precedence in lookupKeyword. The INCREMENT and
// DECREMENT kinds given here are therefore checked as table contents, but no lookup returns them.
const std::vector<Entry> INC_DEC = {
    {"ஒன்றுசேர்", TokenType::INCREMENT},
    {"ஒன்றுகழி", TokenType::DECREMENT},
};

// The second word is made of the third and the first written together. It must be read as one
// whole word, or it would come out as two keywords; the scanning test below catches that by
// counting tokens.
const std::vector<Entry> IFS = {
    {"எனில்", TokenType::KEYWORD},
    {"இல்லைஎனில்", TokenType::KEYWORD},
    {"இல்லை", TokenType::KEYWORD},
};

// Several words may lead to one kind, as உயரம் and அளவு both give HEIGHT. Rows that occur twice
// are kept, because the comparison expects the same length and the same position for each entry;
// dropping one shifts everything after it. The words starting with நிகழ்நேர contain a dot and are
// entries as a whole, dot included.
const std::vector<Entry> WEB = {
    {"வலைதளம்", TokenType::WEB_APP},
    {"தரவுத்தளமேலாண்மை", TokenType::DATABASE_MANAGER},
    {"பயர்பேசு_அமைப்பு", TokenType::FIREBASE_CONFIG},
    {"தலைமை", TokenType::HEADER},
    {"குமரி", TokenType::UI_BODY},
    {"வரையறை", TokenType::DEFINITION},
    {"அடையாளம்", TokenType::IDENTIFIER},
    {"நெடுவரிசை", TokenType::COLUMN},
    {"கிடைவரிசை", TokenType::ROW},
    {"அடுக்கி", TokenType::STACK},
    {"இவெ", TokenType::GAP},
    {"பட்டியல்_காட்சி", TokenType::LIST_VIEW},
    {"கட்டம்_காட்சி", TokenType::GRID_VIEW},
    {"பெட்டி", TokenType::CONTAINER},
    {"உள்_இவெ", TokenType::PADDING},
    {"உள்_இவே", TokenType::PADDING},
    {"குறுக்கு_எண்ணிக்கை", TokenType::CROSS_COUNT},
    {"உயரம்", TokenType::HEIGHT},
    {"அகலம்", TokenType::WIDTH},
    {"உரை", TokenType::TEXT},
    {"பொத்தான்", TokenType::BUTTON},
    {"தேர்வுபெட்டி", TokenType::CHECKBOX},
    {"பாணி", TokenType::TEXT_STYLE},
    {"பொ_பாணி", TokenType::BUTTON_STYLE},
    {"அளவி", TokenType::SLIDER},
    {"பொபின்னணி", TokenType::BUTTON_BACKGROUND},
    {"எழுத்து_நிறம்", TokenType::TEXT_COLOR},
    {"வளைவு", TokenType::CORNER_RADIUS},
    {"நிழல்", TokenType::SHADOW},
    {"அழுத்தினால்", TokenType::ON_PRESS},
    {"பெட்டி_பாணி", TokenType::BOX_STYLE},
    {"வட்டத்தேர்வு", TokenType::RADIO},
    {"மாற்றி", TokenType::SWITCH},
    {"படம்", TokenType::IMAGE},
    {"மூலம்", TokenType::FONT},
    {"பெட்டிபின்னணி", TokenType::BOX_BACKGROUND},
    {"பின்னணி", TokenType::BACKGROUND},
    {"கீழ்வரி", TokenType::DROPDOWN},
    {"விகிதம்", TokenType::RATIO},
    {"விரிவாக்கம்", TokenType::EXPANDED},
    {"நெகிழ்வு", TokenType::FLEXIBLE},
    {"வெற்றிடம்", TokenType::SPACER},
    {"பங்கு", TokenType::FLEX},
    {"விரிவாக்கம்", TokenType::EXPANDED},
    {"பங்கு", TokenType::FLEX},
    {"உருளும்பட்டை", TokenType::IDENTIFIER},
    {"கிஉருளும்பட்டை", TokenType::IDENTIFIER},
    {"வட்டபடம்", TokenType::CIRCLE_IMAGE},
    {"கரை_நிறம்", TokenType::BORDER_COLOR},
    {"கரை_அளவு", TokenType::BORDER_SIZE},
    {"எச்சரிக்கை", TokenType::ALERT},
    {"அடிப்பகுதி", TokenType::BOTTOM_BAR},
    {"அடி_உருப்படி", TokenType::BOTTOM_ITEM},
    {"அடிப்பகுதிதேர்வு", TokenType::BOTTOM_SELECTION},
    {"தேர்வு_நிறம்", TokenType::SELECTED_COLOR},
    {"தேர்வற்ற_நிறம்", TokenType::UNSELECTED_COLOR},
    {"தத்தல்", TokenType::TAB_BAR},
    {"தத்தல்_உருப்படி", TokenType::TAB_ITEM},
    {"தத்தல்_தேர்வு", TokenType::TAB_SELECTION},
    {"பக்கம்", TokenType::PAGE},
    {"செல்க", TokenType::NAVIGATE},
    {"தலைப்பு", TokenType::TITLE},
    {"உரைபெட்டி", TokenType::TEXT_FIELD},
    {"தேடுபொறி", TokenType::TEXT_FIELD},
    {"குறிப்பு", TokenType::HINT},
    {"நிறம்", TokenType::BACKGROUND},
    {"உரைபாணி", TokenType::TEXT_STYLE},
    {"தடிமன்", TokenType::TEXT_STYLE},
    {"எழுத்துரு", TokenType::FONT},
    {"உரைசீரமைப்பு", TokenType::TEXT_STYLE},
    {"அடிக்குறிப்பு", TokenType::TEXT_STYLE},
    {"அளவு", TokenType::HEIGHT},
    {"உரைபொத்தான்", TokenType::TEXT_BUTTON},
    {"உரைபொ_பாணி", TokenType::TEXT_BUTTON_STYLE},
    {"பின்னணிபடம்", TokenType::BACKGROUND_IMAGE},
    {"பின்னணிகாணொளி", TokenType::BACKGROUND_VIDEO},
    {"அறிவிப்பு_பட்டை", TokenType::SNACK_BAR},
    {"அட்டை", TokenType::CARD},
    {"அட்டை_பாணி", TokenType::CARD_STYLE},
    {"பட்டியல்_உருப்படி", TokenType::LIST_ITEM},
    {"கடவுமறை", TokenType::IDENTIFIER},
    {"எலிவேஷன்", TokenType::ELEVATION},
    {"தேடல்_பட்டை", TokenType::SEARCH_BAR},
    {"தேடல்_குறிப்பு", TokenType::SEARCH_HINT},
    {"தேடல்_படம்", TokenType::SEARCH_IMAGE},
    {"அழி_படம்", TokenType::CLEAR_IMAGE},
    {"தேடல்_பாணி", TokenType::SEARCH_STYLE},
    {"எச்சரிக்கை_பாணி", TokenType::ALERT_STYLE},
    {"களப்பின்னணி", TokenType::FIELD_BACKGROUND},
    {"எழுத்தளவு", TokenType::FONT_SIZE},
    {"நிகழ்நேர.தரவுசேர்", TokenType::RTDB_INSERT},
    {"நிகழ்நேர.தரவுமாற்று", TokenType::RTDB_UPDATE},
    {"நிகழ்நேர.தரவுபடி", TokenType::RTDB_READ},
    {"நிகழ்நேர.தரவுஅழி", TokenType::RTDB_DELETE},
    {"நிகழ்நேர.தரவுஅழி", TokenType::RTDB_DELETE},
};

// Five of these rows never decide a lookup with their own kind: வகை is taken by the fixed table,
// and நிறம், அகலம், உயரம் and வளைவு by the web table. For example, வளைவு is listed here as
// ANIM_CORNER_RADIUS but looks up as CORNER_RADIUS. The row சுட்டி_மேல் is shared too, though with
// the same kind in both places.
const std::vector<Entry> ANIMATION = {
    {"அசைவூட்டம்", TokenType::ANIMATION},
    {"காலம்", TokenType::DURATION},
    {"வகை", TokenType::CURVE_TYPE},
    {"இலக்கு", TokenType::TARGET},
    {"நிலைமை", TokenType::TRIGGER},
    {"சுட்டி_மேல்", TokenType::TRIGGER},
    {"தெளிவு", TokenType::OPACITY},
    {"மறைவு", TokenType::DISAPPEAR},
    {"விரிவு", TokenType::SCALE},
    {"சுருக்கம்", TokenType::SHRINK},
    {"இடது_நழுவு", TokenType::SLIDE_LEFT},
    {"வலது_நழுவு", TokenType::SLIDE_RIGHT},
    {"மேல்_நழுவு", TokenType::SLIDE_UP},
    {"கீழ்_நழுவு", TokenType::SLIDE_DOWN},
    {"வலஞ்சுழி", TokenType::ROTATE_CLOCKWISE},
    {"இடஞ்சுழி", TokenType::ROTATE_ANTICLOCKWISE},
    {"கி_நகர்வு", TokenType::MOVE_X},
    {"நெ_நகர்வு", TokenType::MOVE_Y},
    {"நிறம்", TokenType::ANIM_COLOR},
    {"அகலம்", TokenType::ANIM_WIDTH},
    {"உயரம்", TokenType::ANIM_HEIGHT},
    {"வளைவு", TokenType::ANIM_CORNER_RADIUS},
    {"துள்ளல்", TokenType::BOUNCE},
    {"மீட்சி", TokenType::ELASTIC},
    {"மங்குநழுவு", TokenType::FADE_SLIDE},
    {"பறக்கும்", TokenType::FLYING},
    {"மெல்ல_மாறு", TokenType::SLOW_TRANSITION},
    {"தள்ளி_மாறு", TokenType::PUSH_TRANSITION},
    {"விரிந்து_மாறு", TokenType::EXPAND_TRANSITION},
};

// Words listed in more than one place, and the kind the lookup order gives.
const std::map<std::string, TokenType> SHADOWED = {
    {"வகை", TokenType::KEYWORD},
    {"சுட்டி_மேல்", TokenType::TRIGGER},
    {"மூலம்", TokenType::KEYWORD},
    {"உரைசீரமைப்பு", TokenType::IDENTIFIER},
    {"அடையாளம்", TokenType::IDENTIFIER},
    {"நிறம்", TokenType::BACKGROUND},
    {"அகலம்", TokenType::WIDTH},
    {"உயரம்", TokenType::HEIGHT},
    {"வளைவு", TokenType::CORNER_RADIUS},
    {"ஒன்றுசேர்", TokenType::COMPOUND_ASSIGN},
    {"ஒன்றுகழி", TokenType::COMPOUND_ASSIGN},
};

// Turns the lexer's sized array into the same form as the tables above, so both sides can be
// compared entry by entry. A list of size 0 gives an empty vector.
std::vector<Entry> entriesOf(KeywordList list) {
    std::vector<Entry> result;
    for (std::size_t i = 0; i < list.size; ++i) result.push_back({list.entries[i].word, list.entries[i].type});
    return result;
}

// Compares length, order, spelling and kind, so a swap of two rows fails just as a missing row
// does. The name goes into each message, since several lists pass through here within a single
// test.
void expectSameList(const std::vector<Entry>& expected, KeywordList actual, const char* name) {
    std::vector<Entry> entries = entriesOf(actual);
    // A length mismatch ends this helper before the loop could index past the shorter list. It
    // returns from the helper alone, so the calling test goes on to its remaining lists.
    ASSERT_EQ(entries.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Word and kind are checked separately and without stopping, so one run reports every
        // differing entry of the list.
        EXPECT_EQ(entries[i].word, expected[i].word) << name << " entry " << i;
        EXPECT_EQ(entries[i].type, expected[i].type) << name << " entry " << i << " " << expected[i].word;
    }
}

// Holds pointers to the tables rather than copies. The order here has no bearing on precedence:
// the expected winner for a shared word comes from SHADOWED.
const std::vector<const std::vector<Entry>*> ALL_LISTS = {&FIXED, &IFS, &WEB, &ANIMATION,
                                                          &OPERATORS, &ASSIGNS, &INC_DEC};

// Gives the kind a lookup should return for a row, which may differ from the kind in the row. The
// animation row for நிறம் says ANIM_COLOR, but SHADOWED holds the word and BACKGROUND is returned;
// காலம் is not in SHADOWED, so its own DURATION stands.
TokenType expectedKind(const Entry& entry) {
    auto shadowed = SHADOWED.find(entry.word);
    return shadowed != SHADOWED.end() ? shadowed->second : entry.type;
}

}  // namespace

// The numbers are written out so that adding, removing or moving an enumerator shows up here, even
// where the rest of the code would still compile. Other tests depend on the values too: the
// indentation tests describe the "=" token as #141, the number of EQUALS.
TEST(TokenKinds, NumberingIsFixed) {
    // The sequence jumps from 129 for DEDENT to 131 for BITWISE_NOT. Closing that gap would lower
    // every later kind by one.
    const std::vector<std::pair<TokenType, int>> numbering = {
        {TokenType::KEYWORD, 0},
        {TokenType::IDENTIFIER, 1},
        {TokenType::NUMBER, 2},
        {TokenType::STRING, 3},
        {TokenType::CHAR, 4},
        {TokenType::BOOLEAN, 5},
        {TokenType::PRIVATE, 6},
        {TokenType::PERCENTAGE, 7},
        {TokenType::OPERATOR, 8},
        {TokenType::LEFT_PAREN, 9},
        {TokenType::RIGHT_PAREN, 10},
        {TokenType::COLON, 11},
        {TokenType::QUESTION, 12},
        {TokenType::MEMBER_ACCESS, 13},
        {TokenType::DOT, 14},
        {TokenType::LEFT_BRACKET, 15},
        {TokenType::RIGHT_BRACKET, 16},
        {TokenType::LEFT_BRACE, 17},
        {TokenType::RIGHT_BRACE, 18},
        {TokenType::WEB_APP, 19},
        {TokenType::DATABASE_MANAGER, 20},
        {TokenType::FIREBASE_CONFIG, 21},
        {TokenType::HEADER, 22},
        {TokenType::UI_BODY, 23},
        {TokenType::DEFINITION, 24},
        {TokenType::COLUMN, 25},
        {TokenType::ROW, 26},
        {TokenType::STACK, 27},
        {TokenType::WRAP, 28},
        {TokenType::LIST_VIEW, 29},
        {TokenType::GRID_VIEW, 30},
        {TokenType::CROSS_COUNT, 31},
        {TokenType::CONTAINER, 32},
        {TokenType::PADDING, 33},
        {TokenType::GAP, 34},
        {TokenType::HEIGHT, 35},
        {TokenType::WIDTH, 36},
        {TokenType::TEXT, 37},
        {TokenType::BUTTON, 38},
        {TokenType::TEXT_STYLE, 39},
        {TokenType::BUTTON_STYLE, 40},
        {TokenType::BUTTON_BACKGROUND, 41},
        {TokenType::TEXT_COLOR, 42},
        {TokenType::CORNER_RADIUS, 43},
        {TokenType::SHADOW, 44},
        {TokenType::ON_PRESS, 45},
        {TokenType::TEXT_BUTTON, 46},
        {TokenType::TEXT_BUTTON_STYLE, 47},
        {TokenType::CHECKBOX, 48},
        {TokenType::SWITCH, 49},
        {TokenType::RADIO, 50},
        {TokenType::SLIDER, 51},
        {TokenType::DROPDOWN, 52},
        {TokenType::IMAGE, 53},
        {TokenType::FONT, 54},
        {TokenType::BOX_STYLE, 55},
        {TokenType::BOX_BACKGROUND, 56},
        {TokenType::BACKGROUND, 57},
        {TokenType::RATIO, 58},
        {TokenType::EXPANDED, 59},
        {TokenType::FLEXIBLE, 60},
        {TokenType::SPACER, 61},
        {TokenType::FLEX, 62},
        {TokenType::CIRCLE_IMAGE, 63},
        {TokenType::BORDER_COLOR, 64},
        {TokenType::BORDER_SIZE, 65},
        {TokenType::ALERT, 66},
        {TokenType::BOTTOM_BAR, 67},
        {TokenType::BOTTOM_ITEM, 68},
        {TokenType::BOTTOM_SELECTION, 69},
        {TokenType::SELECTED_COLOR, 70},
        {TokenType::UNSELECTED_COLOR, 71},
        {TokenType::TAB_BAR, 72},
        {TokenType::TAB_ITEM, 73},
        {TokenType::TAB_SELECTION, 74},
        {TokenType::PAGE, 75},
        {TokenType::NAVIGATE, 76},
        {TokenType::TITLE, 77},
        {TokenType::TEXT_FIELD, 78},
        {TokenType::HINT, 79},
        {TokenType::REFRESH, 80},
        {TokenType::BACKGROUND_IMAGE, 81},
        {TokenType::BACKGROUND_VIDEO, 82},
        {TokenType::SNACK_BAR, 83},
        {TokenType::CARD, 84},
        {TokenType::CARD_STYLE, 85},
        {TokenType::LIST_ITEM, 86},
        {TokenType::ELEVATION, 87},
        {TokenType::SEARCH_BAR, 88},
        {TokenType::SEARCH_HINT, 89},
        {TokenType::SEARCH_IMAGE, 90},
        {TokenType::CLEAR_IMAGE, 91},
        {TokenType::SEARCH_STYLE, 92},
        {TokenType::ALERT_STYLE, 93},
        {TokenType::FIELD_BACKGROUND, 94},
        {TokenType::FONT_SIZE, 95},
        {TokenType::RTDB_INSERT, 96},
        {TokenType::RTDB_UPDATE, 97},
        {TokenType::RTDB_DELETE, 98},
        {TokenType::RTDB_READ, 99},
        {TokenType::ANIMATION, 100},
        {TokenType::DURATION, 101},
        {TokenType::CURVE_TYPE, 102},
        {TokenType::TARGET, 103},
        {TokenType::TRIGGER, 104},
        {TokenType::OPACITY, 105},
        {TokenType::DISAPPEAR, 106},
        {TokenType::SCALE, 107},
        {TokenType::SHRINK, 108},
        {TokenType::SLIDE_LEFT, 109},
        {TokenType::SLIDE_RIGHT, 110},
        {TokenType::SLIDE_UP, 111},
        {TokenType::SLIDE_DOWN, 112},
        {TokenType::ROTATE_CLOCKWISE, 113},
        {TokenType::ROTATE_ANTICLOCKWISE, 114},
        {TokenType::MOVE_X, 115},
        {TokenType::MOVE_Y, 116},
        {TokenType::ANIM_COLOR, 117},
        {TokenType::ANIM_WIDTH, 118},
        {TokenType::ANIM_HEIGHT, 119},
        {TokenType::ANIM_CORNER_RADIUS, 120},
        {TokenType::BOUNCE, 121},
        {TokenType::ELASTIC, 122},
        {TokenType::FADE_SLIDE, 123},
        {TokenType::FLYING, 124},
        {TokenType::SLOW_TRANSITION, 125},
        {TokenType::PUSH_TRANSITION, 126},
        {TokenType::EXPAND_TRANSITION, 127},
        {TokenType::INDENT, 128},
        {TokenType::DEDENT, 129},
        {TokenType::BITWISE_NOT, 131},
        {TokenType::ASSIGN_OPERATOR, 132},
        {TokenType::INCREMENT, 133},
        {TokenType::DECREMENT, 134},
        {TokenType::COMPOUND_ASSIGN, 135},
        {TokenType::POSTFIX_INCREMENT, 136},
        {TokenType::UNARY_PLUS, 137},
        {TokenType::UNARY_MINUS, 138},
        {TokenType::NEWLINE, 139},
        {TokenType::COMMA, 140},
        {TokenType::EQUALS, 141},
        {TokenType::ERROR, 142},
        {TokenType::STAR, 143},
        {TokenType::END_OF_FILE, 144},
    };
    // The values run from 0 to 144 with one left out, which makes 145 - 1 = 144 rows.
    ASSERT_EQ(numbering.size(), 144u);
    // Collects the numbers in sorted order, so the smallest and the largest can be read from its
    // two ends below.
    std::set<int> seen;
    for (const auto& kind : numbering) {
        // A shifted enumerator fails for itself and for each later one that moved with it; the
        // first failure reported points to the place of the change.
        EXPECT_EQ(static_cast<int>(kind.first), kind.second);
        seen.insert(kind.second);
    }
    // These three checks look at the expected table rather than the enum: they catch a row
    // mistyped as 130 or a number outside the range from 0 to 144.
    EXPECT_EQ(seen.count(130), 0u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 144);
}

// Changing the text of a copy must leave the original as it was, so a token's text may not be
// storage shared between copies.
TEST(TokenKinds, CopiedTokenIsIndependent) {
    Token original{TokenType::IDENTIFIER, "அ", 3};
    Token copy = original;
    copy.value = "ஆ";
    EXPECT_EQ(original.value, "அ");
}

// Compares what each table contains, including rows that no lookup can reach because another table
// comes first. The lookup tests below would not notice a change in such a row, so both kinds of
// test are needed.
TEST(KeywordTables, ListsMatchTheLanguageWordForWord) {
    expectSameList(FIXED, fixedKeywordList(), "fixed");
    expectSameList(OPERATORS, operatorKeywordList(), "OPERATOR_KEYWORDS");
    expectSameList(ASSIGNS, assignKeywordList(), "ASSIGN_KEYWORDS");
    // The only check that sees the INCREMENT and DECREMENT rows, since lookups of these words stop
    // at the operator table.
    expectSameList(INC_DEC, incDecKeywordList(), "INC_DEC_KEYWORDS");
    expectSameList(IFS, ifKeywordList(), "IF_KEYWORDS");
    expectSameList(WEB, webKeywordList(), "WEB_KEYWORDS");
    expectSameList(ANIMATION, animationKeywordList(), "ANIMATION_KEYWORDS");
}

// Guards the expected table itself. The repeated words are விரிவாக்கம், பங்கு and
// நிகழ்நேர.தரவுஅழி, each present twice with the same kind, so the repeats don't affect a lookup.
TEST(KeywordTables, WebListHasThreeRepeatedWords) {
    std::set<std::string> distinct;
    // The set keeps one copy of each word, so 95 rows with three repeats leave 92.
    for (const Entry& entry : WEB) distinct.insert(entry.word);
    EXPECT_EQ(WEB.size(), 95u);
    EXPECT_EQ(distinct.size(), 92u);
}

// Covers every row of every table, so a word shared by two tables is looked up once for each and
// must give the same answer both times.
TEST(KeywordLookup, EveryListedWordGetsItsKind) {
    for (const auto* list : ALL_LISTS) {
        for (const Entry& entry : *list) {
            // expectedKind is used instead of entry.type, which would be wrong for shadowed rows:
            // வகை in the animation table lists CURVE_TYPE, while the lookup returns KEYWORD.
            EXPECT_EQ(Lexer::lookupKeyword(entry.word), expectedKind(entry)) << entry.word;
        }
    }
}

// Taken together, the pairs show the precedence: the fixed table comes before the web and
// animation tables, the web table before the animation one, and the operators before INC_DEC.
// Reordering the lookups changes the result for at least one of these words.
TEST(KeywordLookup, ShadowedWordsResolveByLookupOrder) {
    for (const auto& word : SHADOWED) EXPECT_EQ(Lexer::lookupKeyword(word.first), word.second) << word.first;
}

TEST(KeywordLookup, UnlistedWordsAreIdentifiers) {
    // Near misses show that only an exact match counts. அச்சிட is அச்சிடு without its last vowel
    // sign, நிகழ்நேர is just the part before the dot of the longer entries, and the last word has
    // a trailing space that the lookup does not trim. The empty string is accepted and is an
    // identifier too.
    for (const char* word : {"அச்சிட", "நிகழ்நேர", "பெயர்", "x", "", "அச்சிடு "}) {
        EXPECT_EQ(Lexer::lookupKeyword(word), TokenType::IDENTIFIER) << word;
    }
}

// The scanner hands every word to the lookup, so each keyword written alone in
// a program comes out with its kind and the word itself as its text.
TEST(KeywordLookup, ScannedKeywordsKeepKindAndText) {
    for (const auto* list : ALL_LISTS) {
        for (const Entry& entry : *list) {
            TokenType kind = expectedKind(entry);
            // Rows that resolve to IDENTIFIER, such as அடையாளம், are left out, as they come back
            // with the same kind as any unlisted word.
            if (kind == TokenType::IDENTIFIER) continue;
            std::vector<Token> tokens = lex(entry.word);
            // The two tokens are the word and the end of the text. A dotted entry such as
            // நிகழ்நேர.தரவுபடி passes only if the scanner keeps it whole; split at the dot, it
            // would give more tokens. Stopping here also keeps the accesses to tokens[0] valid.
            ASSERT_EQ(tokens.size(), 2u) << entry.word;
            EXPECT_EQ(tokens[0].type, kind) << entry.word;
            // The token keeps the source word, which later stages need wherever several words
            // share one kind, as most operators do.
            EXPECT_EQ(tokens[0].value, entry.word);
        }
    }
}

// Records which kinds can't come from a word lookup. If a change to the tables or their order
// makes one of them reachable, this test fails.
TEST(KeywordLookup, KindsNoWordProduces) {
    std::set<TokenType> produced;
    for (const auto* list : ALL_LISTS) {
        for (const Entry& entry : *list) {
            // Collects what the lookup returns, not the kind listed in the row; otherwise the
            // shadowed kinds would count as produced.
            produced.insert(Lexer::lookupKeyword(entry.word));
        }
    }
    // Seven of these twelve do stand in a table but lose to an earlier one: CURVE_TYPE, the four
    // ANIM_ kinds, INCREMENT and DECREMENT. The other five, such as WRAP and ERROR, are in no
    // table at all.
    for (TokenType never : {TokenType::MEMBER_ACCESS, TokenType::WRAP, TokenType::CURVE_TYPE,
                            TokenType::ANIM_COLOR, TokenType::ANIM_WIDTH, TokenType::ANIM_HEIGHT,
                            TokenType::ANIM_CORNER_RADIUS, TokenType::ASSIGN_OPERATOR, TokenType::INCREMENT,
                            TokenType::DECREMENT, TokenType::POSTFIX_INCREMENT, TokenType::ERROR}) {
        // The cast prints the kind's number, which can be found again in the numbering test above.
        EXPECT_EQ(produced.count(never), 0u) << static_cast<int>(never);
    }
}
