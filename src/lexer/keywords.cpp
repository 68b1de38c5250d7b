// The vocabulary of the language. The lists are data in their written order;
// lookup order and first-entry-wins are what make words listed in two places
// (வகை, நிறம், ஒன்றுசேர் …) resolve the way programs expect.
#include "lexer/keywords.h"

#include <unordered_map>

namespace {

// Searched before every other table, so a row here overrides the same word further on: மூலம் is
// KEYWORD although the web list says FONT, and வகை is KEYWORD although the animation list says
// CURVE_TYPE. The IDENTIFIER rows matter for the same reason: without the one for உரைசீரமைப்பு,
// the search would go on to the web list and return TEXT_STYLE. Before adding a word, check
// whether a later list already gives it another kind.
const KeywordEntry FIXED_KEYWORDS[] = {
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

// All rows but the last two share the kind OPERATOR, so the kind alone does not tell which
// operation is meant; the word itself must be kept for that. The last two are also in
// INC_DEC_KEYWORD_LIST, but this table is searched earlier, so lookupKeywordKind answers
// COMPOUND_ASSIGN for them.
const KeywordEntry OPERATOR_KEYWORD_LIST[] = {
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

// None of these words is in another list, so the place of this table in the search does not affect
// their kind. As with the operators, one kind covers them all and the spelling tells them apart.
const KeywordEntry ASSIGN_KEYWORD_LIST[] = {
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

// These kinds belong to this list as read through incDecKeywordList. The general lookup meets both
// words in the operator list first, so moving this table ahead of that one would change what
// lookupKeywordKind returns.
const KeywordEntry INC_DEC_KEYWORD_LIST[] = {
    {"ஒன்றுசேர்", TokenType::INCREMENT},
    {"ஒன்றுகழி", TokenType::DECREMENT},
};

// Words are matched whole, never by prefix, so இல்லைஎனில் needs its own row beside இல்லை and
// எனில்.
const KeywordEntry IF_KEYWORD_LIST[] = {
    {"எனில்", TokenType::KEYWORD},
    {"இல்லைஎனில்", TokenType::KEYWORD},
    {"இல்லை", TokenType::KEYWORD},
};

// Three words appear twice; the table keeps the first entry of each.
const KeywordEntry WEB_KEYWORD_LIST[] = {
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

// Several words here also have a meaning outside animations. நிறம், அகலம், உயரம் and வளைவு are in
// the web list, which is searched first, so the general lookup gives BACKGROUND, WIDTH, HEIGHT and
// CORNER_RADIUS. Code that wants the ANIM_ kinds has to go by the word and its context, or read
// this list directly.
const KeywordEntry ANIMATION_KEYWORD_LIST[] = {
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

template <std::size_t N>
KeywordList listOf(const KeywordEntry (&entries)[N]) {
    // N comes from the array's type, so the size follows when rows are added. The list only points
    // at the rows and copies nothing, which is sound because the arrays live as long as the
    // program; an array local to a function would leave the pointer dangling.
    return KeywordList{entries, N};
}

using KeywordTable = std::unordered_map<std::string, TokenType>;

// Copies each word into a std::string key, so lookups compare contents, not pointers. The match is
// byte for byte: a vowel sign written as two code points does not find a row that holds it as one.
KeywordTable buildTable(KeywordList list) {
    KeywordTable table;
    for (std::size_t i = 0; i < list.size; ++i) {
        // emplace leaves an existing key alone, whereas assigning through operator[] would let the
        // last row win. The repeats in the web list carry the same kind each time, so the rule
        // would first show if one of them were changed alone.
        table.emplace(list.entries[i].word, list.entries[i].type);  // first entry wins
    }
    return table;
}

// Built on first use rather than at static initialisation, so a lexer made
// from another file's static initialiser still finds the tables filled.
struct KeywordTables {
    // The fixed list has no repeated word, so a hash lookup answers exactly
    // as testing its words in order would.
    KeywordTable FIXED = buildTable(listOf(FIXED_KEYWORDS));
    // Each table is filled on its own, so the order of these members has no effect on lookups;
    // priority is set by the array in findKeyword.
    KeywordTable OPERATOR_KEYWORDS = buildTable(listOf(OPERATOR_KEYWORD_LIST));
    KeywordTable ASSIGN_KEYWORDS = buildTable(listOf(ASSIGN_KEYWORD_LIST));
    KeywordTable INC_DEC_KEYWORDS = buildTable(listOf(INC_DEC_KEYWORD_LIST));
    KeywordTable IF_KEYWORDS = buildTable(listOf(IF_KEYWORD_LIST));
    KeywordTable WEB_KEYWORDS = buildTable(listOf(WEB_KEYWORD_LIST));
    KeywordTable ANIMATION_KEYWORDS = buildTable(listOf(ANIMATION_KEYWORD_LIST));
};

const KeywordTables& keywordTables() {
    // The language runs this initialisation once, even when several threads arrive together.
    // Afterwards the tables are const, which keeps pointers to their values valid until the
    // program ends.
    static const KeywordTables tables;
    return tables;
}

// The kind of the first table that lists the word, or null.
const TokenType* findKeyword(const std::string& word) {
    const KeywordTables& t = keywordTables();
    // This order is the priority between lists, and the header states it too, so change both
    // together. For நிறம், FIXED and IF miss, WEB answers BACKGROUND, and the ANIM_COLOR row is
    // not reached. A new list takes part in lookups only once its table is added here.
    const KeywordTable* tables[] = {&t.FIXED,             &t.IF_KEYWORDS,     &t.WEB_KEYWORDS,    &t.ANIMATION_KEYWORDS,
                                    &t.OPERATOR_KEYWORDS, &t.ASSIGN_KEYWORDS, &t.INC_DEC_KEYWORDS};
    for (const KeywordTable* table : tables) {
        auto found = table->find(word);
        // Points into the table itself, so the caller gets no copy and must not free it.
        if (found != table->end()) return &found->second;
    }
    // Null keeps "not listed" apart from a word that is listed with the kind IDENTIFIER;
    // isLanguageWord depends on that difference.
    return nullptr;
}

// Words of the language that reach the parser as plain names and that hold
// a Grantha letter, so the scanner must know them: the cosine built-in, the
// list tile's trailing slot and a hover trigger of animations.
const char* const NAMES_OUTSIDE_THE_LISTS[] = {"காஸ்", "பின்னணி_விட்ஜெட்", "மவுஸ்_மேலே"};

}  // namespace

KeywordList fixedKeywordList() { return listOf(FIXED_KEYWORDS); }
KeywordList operatorKeywordList() { return listOf(OPERATOR_KEYWORD_LIST); }
KeywordList assignKeywordList() { return listOf(ASSIGN_KEYWORD_LIST); }
KeywordList incDecKeywordList() { return listOf(INC_DEC_KEYWORD_LIST); }
KeywordList ifKeywordList() { return listOf(IF_KEYWORD_LIST); }
// This and its sibling accessors give the raw rows in written order, repeats included, so the size
// can exceed the number of distinct words. The repeated RTDB_DELETE row, for one, is seen twice
// here but is a single key in the table.
KeywordList webKeywordList() { return listOf(WEB_KEYWORD_LIST); }
KeywordList animationKeywordList() { return listOf(ANIMATION_KEYWORD_LIST); }

TokenType lookupKeywordKind(const std::string& word) {
    const TokenType* kind = findKeyword(word);
    // IDENTIFIER does not prove a word unknown: கடவுமறை is listed with that very kind. Use
    // isLanguageWord to ask whether the language defines a word.
    return kind != nullptr ? *kind : TokenType::IDENTIFIER;
}

bool isLanguageWord(const std::string& word) {
    // Tests the pointer rather than the kind, so listed words of kind IDENTIFIER count as language
    // words too.
    if (findKeyword(word) != nullptr) return true;
    for (const char* name : NAMES_OUTSIDE_THE_LISTS) {
        // Compares a std::string with a C string, hence by content. These names get no kind of
        // their own: lookupKeywordKind still returns IDENTIFIER for them.
        if (word == name) return true;
    }
    return false;
}

const std::vector<std::string>& typoCheckedKeywords() {
    // Kept by hand: a keyword added to the lists above is not checked for typos until it is added
    // here as well. Every word here is also a row of the fixed, IF or web list. The vector is
    // built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<std::string> all_keywords = {
        "அச்சிடு", "சுற்று",     "எனில்",    "இல்லைஎனில்", "இல்லை",   "செயல்",  "திரும்பு",
        "ஒவ்வொன்றாக", "தேர்வு",     "நிலை",     "மற்றவை",   "கட்டமைப்பு", "வடிவமைப்பு", "முயற்சி",
        "பிடி",      "வலைதளம்", "தலைமை", "குமரி",     "வரையறை",
    };
    return all_keywords;
}
