/*
 * Turns a catalogue error into a thrown box and draws boxes on standard output. A stage's error
 * leaves as an exception with its box filled in, and writing that box is a separate call made by
 * whoever catches it. The writer picks one of two palettes from a process-wide switch, which is
 * settled at first use and can be overridden. It makes the echoed source line displayable and
 * closes the box with a random proverb. In an Emscripten build colours start switched off and
 * broken UTF-8 in the source line is replaced.
 */
#include "error_handler.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace {

// Both palettes below are filled by position, so a field added or moved here must be added or
// moved in each of them.
struct Palette {
    const char* red;
    const char* blue;
    const char* cyan;
    const char* yellow;
    const char* green;
    const char* dim;
    const char* grey;  // the run-time box's rules
    const char* reset;
};

const Palette kColours = {"\x1b[1;31m", "\x1b[1;34m", "\x1b[1;36m", "\x1b[1;93m",
                          "\x1b[1;32m", "\x1b[2;37m", "\x1b[38;5;242m", "\x1b[0m"};
// Empty strings rather than null pointers: writeBox joins them into its lines like real codes,
// with no separate path for plain output.
const Palette kNoColours = {"", "", "", "", "", "", "", ""};

// The browser's console shows escape sequences as they are, and so does a
// file or a pipe that a box is written into; NO_COLOR (set to any text but
// the empty one) asks for none on a terminal too.
bool coloursWanted() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    const char* noColour = std::getenv("NO_COLOR");
    // Standard output is the stream tested because writeLine sends the box there; where standard
    // error goes has no influence.
    return isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0');
#endif
}

// The environment and the terminal are looked at once, on the first call. The reference handed out
// lets setColours overwrite the stored answer, which later boxes then follow.
bool& coloursOn() {
    static bool on = coloursWanted();
    return on;
}

// Sixty dashes. The inner rules put two spaces in front of it and so end two columns further right
// than the red ones.
const std::string RULE(60, '-');

// The draw takes its range from the size of this table, so entries can be added or removed without
// changing a count elsewhere, as long as one remains. writeBox adds the surrounding quotation
// marks itself.
const char* const PROVERBS[] = {
    // On programming and its errors.
    "பிழைகளைக் கண்டு அஞ்சாதே, அவை உன்னைச் சிறந்த குறியீட்டாளனாகச் செதுக்கும்!",
    "ஒரு வரியைத் திருத்துவது, உன் சிந்தனையைச் சீரமைப்பதற்குச் சமம்.",
    "குறியீட்டாக்கம் என்பது ஒரு கலை; விடாமுயற்சியே அதன் தூரிகை.",
    "இன்று நீ சந்திக்கும் சிக்கலே நாளை உனக்கான அனுபவ அறிவு.",
    "உலகின் மிகப்பெரிய மென்பொருளும் ஒரு சிறிய பிழைத் திருத்தத்தில் தொடங்கியது.",
    "தர்க்க ரீதியான தேடலே ஒரு சிறந்த தீர்வைத் தரும்.",
    "உன் குறியீடு பிழை இல்லாமல் ஓடும்போது கிடைக்கும் மகிழ்ச்சியே அலாதியானது.",
    "பிழையைத் தேடிப்பிடிப்பதில் தான் ஒரு குறியீட்டாளனின் திறமை ஒளிந்திருக்கிறது.",
    "சிந்தனை தெளிந்தால், சிக்கல் மறைந்து சீரான குறியீடு பிறக்கும்.",
    "குறியீட்டாக்கம் என்பது கணினியோடு நீ பேசும் ஒரு கவிதை.",
    "கடினமான பிழைகளைத் தீர்க்கும்போதுதான் உன் மூளை இன்னும் கூர்மையடைகிறது.",
    "நேற்றைய பிழை இன்றைய பாடம், இன்றைய உழைப்பு நாளைய வெற்றி!",
    "குறியீடு எழுதுவது எளிது; அதைச் சரியாகச் செதுக்குவதே சவால்.",
    "தோல்வி என்பது குறியீடு ஓடாதது அல்ல, முயற்சியைக் கைவிடுவதுதான்.",
    "ஒரு சிறந்த குறியீட்டாளர் என்பவன் அதிக பிழைகளைச் சரிசெய்தவனே!",
    "கணினி உன் கட்டளைக்கு அடிபணியும் வரை ஓயாதே.",
    "தேடல் உள்ள இடத்தில்தான் புதிய கண்டுபிடிப்புகள் பிறக்கும்.",
    "சிக்கலான தர்க்கங்களைச் சிதைத்து எளிமையாக்குவதே சிறந்த குறியீட்டாக்கம்.",
    "உன் ஒவ்வொரு 'கம்பைல்' முயற்சியும் உன்னை இலக்கை நோக்கி நகர்த்துகிறது.",
    "பிழையைச் சரிசெய்வது என்பது ஒரு புதிர் விளையாட்டை வெல்வது போன்றது.",
    // In praise of the Tamil language.
    "கல் தோன்றி மண் தோன்றாக் காலத்தே முன் தோன்றிய மூத்த மொழி தமிழ்!",
    "எண்சுவடி கற்ற எம் முன்னோர் கண்ட கணிதமே இன்றைய கணினிக்கு அடித்தளம்.",
    "\"யாதும் ஊரே யாவரும் கேளிர்\" - உலகப் பொதுமறையைத் தந்த மொழி நம் தமிழ்.",
    "தமிழ் இனிமை மட்டுமல்ல, அது அறிவியலின் நுணுக்கமான கட்டமைப்பு.",
    "சங்க இலக்கியம் முதல் கணினித் தமிழ் வரை நம் மொழி என்றும் இளமையானது.",
    "இலக்கணம் வகுத்த தமிழ் மொழியில், உன் குறியீட்டுக்கும் ஒரு இலக்கணம் உண்டு.",
    "உலக மொழிகளுக்குத் தாய் மொழி, நம் செம்மொழித் தமிழ்!",
    "ஈரடியில் உலகை அளந்த திருவள்ளுவர் போல், சுருக்கமான குறியீடே சிறந்த குறியீடு.",
    "தமிழ் மண்ணின் வீரம் உன் உழைப்பில் மிளிரட்டும்.",
    "கணித்தமிழ் வளர்ந்தால், உலகு எங்கும் தமிழன் புகழ் ஓங்கும்.",
    "செந்தமிழே! உயிரே! நறுந்தேனே! உன்னில் விளைவது அனைத்தும் இனிமையே.",
    "அன்னைத் தமிழில் அறிவியலை விதைப்போம், அகிலத்தைப் போற்ற வைப்போம்.",
    "தமிழ் எழுத்துக்களில் உள்ள சீர்மை, உன் குறியீட்டின் கட்டமைப்பிலும் இருக்கட்டும்.",
    "மூவாயிரம் ஆண்டு வரலாறு கொண்ட மொழியில் புதிய தொழில்நுட்பத்தைப் படைப்போம்.",
    "தமிழன் என்றோர் இனமுண்டு, தனியே அவர்க்கொரு குணமுண்டு!",
    "கீழடி முதல் விண்வெளி வரை தமிழனின் தடம் பதியட்டும்.",
    "கம்பன் வீட்டுக் கட்டுத்தறியும் கவி பாடும்; உன் கணினியும் தமிழில் கவி பாடட்டும்.",
    "தமிழ் அறிவுக்கடல், அதில் மூழ்கி முத்தெடுப்பது உன் அறிவுத்திறன்.",
    "தமிழால் இணைவோம், தொழில்நுட்பத்தால் உயர்வோம்.",
    "தமிழின் தொன்மை, உன் அறிவின் மேன்மைக்கு ஒரு சான்று.",
    "ஒரு சொல்லுக்குப் பல பொருள் தரும் தமிழ் போல், உன் குறியீடு பல பயன் தரட்டும்.",
    "இயல், இசை, நாடகம் தாண்டி நான்காம் தமிழாக 'கணினித் தமிழ்' வளர்ப்போம்.",
    "எத்திசை செல்லினும் அத்திசை வெல்லும் ஆற்றல் தமிழனுக்கு உண்டு.",
    "திரைகடல் ஓடியும் திரவியம் தேடிய தமிழன் போல், அறிவைத் தேடி அலைவோம்.",
    "தமிழ் என்ற சொல்லே இனிமை; அதை குறியீடாக்கும் போது இன்னும் பெருமை.",
    "ஔவையார் சொன்னது போல் 'கற்றது கைம்மண் அளவு'; ஒவ்வொரு நாளும் புதிதாகக் கற்றுக்கொள்.",
    "தமிழின் வீச்சு எல்லை இல்லாதது, உன் இலக்கும் அப்படியே இருக்கட்டும்.",
    "பண்பாடு காப்போம், தொழில்நுட்பத்தைப் பயனுள்ளதாக்குவோம்.",
    "\"உள்ளுவதெல்லாம் உயர்வுள்ளல்\" - எப்போதும் உயரிய இலக்கை நோக்கிப் பயணி.",
    "தமிழ் வெல்லும், தமிழன் வெல்வான்; தொழில்நுட்பத் துறையிலும் தமிழ் ஆளும்!",
};

// Without a default case a compiler can warn when a new kind is not handled here; the return after
// the switch answers for a value outside the named ones.
std::string categoryText(பிழைவகை வகை) {
    switch (வகை) {
        case பிழைவகை::LEXICAL: return "சொல் பிழை";
        case பிழைவகை::SYNTAX: return "இலக்கணப் பிழை";
        case பிழைவகை::SEMANTIC: return "பொருள் பிழை";
        case பிழைவகை::OPERATIONAL: return "செயல்பாட்டுப் பிழை";
        case பிழைவகை::RUNTIME: return "இயக்கநேரப் பிழை";
    }
    return "பிழை";
}

// The box echoes a line of the user's source. Control bytes in it (an ESC
// above all) would reach the terminal raw, so each C0 byte but the tab, and
// DEL, is shown as its Unicode control picture (U+2400 + byte, U+2421).
void appendThreeBytes(std::string& shown, unsigned character) {
    // The three-byte UTF-8 form, right only for values from 0x800 to 0xFFFF, which covers the
    // callers' control pictures and U+FFFD. U+241B, the picture of ESC, becomes E2 90 9B.
    shown += static_cast<char>(0xE0 | (character >> 12));
    shown += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    shown += static_cast<char>(0x80 | (character & 0x3F));
}

#ifdef __EMSCRIPTEN__
// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte
// there starts none (a stray continuation byte, an overlong or surrogate
// form, a sequence cut short).
std::size_t utf8SequenceAt(const std::string& text, std::size_t at) {
    // Plain char may be signed, and a byte such as 0xE0 would then be negative and fail the range
    // tests below.
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would spell a character under U+0800, which has a
        // shorter form; after ED one above 9F would spell a surrogate, from U+D800 on.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same limits for four bytes: F0 needs at least 90 to reach U+10000, and F4 at most 8F
        // to stay within U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Besides continuation bytes this covers C0 and C1, which could only start overlong forms,
        // and F5 to FF. An ASCII byte gives 0 too, so visibleText asks only about bytes from 0x80
        // up.
        return 0;
    }
    // Checked before the loop, so that text[at + i] stays inside the string.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        // Only the second byte has the narrowed range; the later ones may be anything from 80 to
        // BF.
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}
#endif

std::string visibleText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
#ifdef __EMSCRIPTEN__
            // The console would decode a stray byte its own way, or swallow
            // the rest of the line with it.
            const std::size_t length = utf8SequenceAt(text, at);
            if (length == 0) {
                // One byte is replaced at a time. A sequence cut short after E0 AE shows two
                // U+FFFD: one for the lead, one for the continuation byte then met on its own.
                appendThreeBytes(shown, 0xFFFD);
                continue;
            }
            shown.append(text, at, length);
            // The loop's own ++at steps over the last byte of the sequence.
            at += length - 1;
#else
            shown += static_cast<char>(c);
#endif
        } else if (c == '\t' || (c >= 0x20 && c != 0x7F)) {
            shown += static_cast<char>(c);
        } else {
            // DEL needs its own value, since 0x2400 + 0x7F would be 0x247F and not its picture
            // U+2421.
            appendThreeBytes(shown, c == 0x7F ? 0x2421 : 0x2400 + c);
        }
    }
    return shown;
}

void writeLine(const std::string& text) {
    // Flushing each line keeps the box from being left in the buffer if the process ends abruptly
    // afterwards.
    std::cout << text << '\n' << std::flush;
}

}  // namespace

void ErrorHandler::அறிக்கை(பிழைவகை வகை, std::string code, std::string title,
                          std::string fileName, int line, std::string lineText,
                          std::string hint) {
    // The box is filled by position in the order of ErrorBox's fields, which differs from the
    // parameter order: `title` comes after `lineText` here. `runTime` is left at its default,
    // false.
    throw CatalogueError{{code, categoryText(வகை), fileName, line, lineText, title, hint}};
}

void ErrorHandler::writeBox(const ErrorBox& box) {
    const Palette& c = coloursOn() ? kColours : kNoColours;
    const std::string number = std::to_string(box.line);
    const std::string gutter = (box.line <= 9 ? "    0" : "    ") + number;
    const std::string dim = box.runTime ? c.grey : c.dim;

    writeLine("");
    writeLine(c.red + RULE + c.reset);
    // The leading std::string makes each + a string concatenation; two character pointers cannot
    // be added.
    writeLine(std::string("  🚨 [ ") + c.yellow + box.code + c.reset + " ] :: " + c.red + box.category + c.reset);
    writeLine(c.red + RULE + c.reset);
    writeLine(std::string("  ") + c.blue + "📂 கோப்பு  " + c.reset + ": " + box.fileName);
    writeLine(std::string("  ") + c.blue + "📍 இடம்    " + c.reset + ": வரி " + number);
    writeLine(dim + ("  " + RULE) + c.reset);
    writeLine(std::string(c.cyan) + "  🔍 பிழை கண்டறியப்பட்ட பகுதி:" + c.reset);
    writeLine(gutter + " |  " + visibleText(box.lineText));
    // The marker has a fixed column, because an ErrorBox holds a line number but no column.
    writeLine(std::string("       |  ") + c.yellow + "        ▲" + c.reset);
    writeLine(std::string(c.red) + "       ╰── மச்சி, " + box.title + c.reset);
    writeLine(dim + ("  " + RULE) + c.reset);
    writeLine(std::string(c.green) + "  💡 சரி செய்யும் முறை:" + c.reset);
    writeLine("     " + box.hint);
    writeLine(dim + ("  " + RULE) + c.reset);
    if (box.runTime) writeLine("");
    writeLine(std::string("  ") + c.yellow + "✨ \"" + பொன்மொழி_பெறு() + "\"" + c.reset);
    writeLine(dim + ("  " + RULE) + c.reset);
    writeLine("");
}

void ErrorHandler::setColours(bool on) {
    // Also works before the first box: the call runs the terminal check first, and the assignment
    // then replaces its result.
    coloursOn() = on;
}

std::string ErrorHandler::பொன்மொழி_பெறு() {
    static const std::vector<std::string> quotes(std::begin(PROVERBS), std::end(PROVERBS));
    static std::random_device rd;
    // Seeded once per process; later calls carry on the same sequence instead of starting a new
    // one.
    static std::mt19937 gen(rd());
    // Both bounds are inclusive, hence the - 1 to stay within the last index.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(quotes.size()) - 1);
    return quotes[static_cast<std::size_t>(pick(gen))];
}

int ErrorHandler::visualWidth(std::string text) {
    int width = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Only the lead byte is looked at, so the text must be valid UTF-8 for the steps to land
        // on character starts. A letter "a", a two-byte "é" and a four-byte emoji move i by 1, 2
        // and 4 and give a width of 4. If the last character is cut short, i passes the end and
        // the loop stops.
        unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            i += 1;
            width += 1;
        } else if (lead <= 0xDF) {
            i += 2;
            width += 1;
        } else if (lead <= 0xEF) {
            i += 3;
            width += 1;
        } else {
            i += 4;
            width += 2;
        }
    }
    return width;
}
