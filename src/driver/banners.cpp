/*
 * Prints the version banner to standard output, and the other banner and the compile line to
 * standard error. The texts carry their colour codes at all times; whether these reach the reader
 * is settled in one place, by a filter put in front of a stream's buffer. keepColoursToTerminals
 * installs that filter, so it has to run before anything is printed, or the earlier output keeps
 * its codes.
 */
#include "driver/banners.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <thread>

#include "driver/messages.h"
#include "platform/platform.h"

// The banner up to the platform name, and what follows it.
static const char* const kVersionHead[] = {
    "\n",
    "\033[1;36m  ┌──────────────────────────────────────────────┐\n",
    "  │                  கெல்மொராத்                   │\n",
    "  └──────────────────────────────────────────────┘\n\033[0m",
    "        \033[1;33m\"எளிய தமிழில், வலிய தொழில்நுட்பம்!\"\033[0m\n\n",
    "    \033[1;37mபதிப்பு\033[0m      : மு-பதிப்பு - 0.01\n",
    "    \033[1;37mஉருவாக்கம்\033[0m    : Orin Vastel (ஓரின் வாஸ்தெல்)\n",
    "    \033[1;37mதளம்\033[0m         : ",
};
static const char* const kVersionTail[] = {
    "\n\n",
    "\033[1;32m     முச்சங்கம் கண்டு அகிலம் ஆண்ட தாய்மொழி, இன்று நம்  மௌனத்தால் மறையக்கூடாது!  \n",
    "     மொழியை இழந்தால் நம் முகவரியே அழிந்துவிடும்... விழித்தெழு! \n",
    "     இனி தொழில்நுட்ப உலகையும் நம் தமிழால் ஆள்வோம்!\n\033[0m\n",
};

// A NO_COLOR that is set but empty counts as not set; any other value, even 0, turns colours off.
bool coloursWanted(bool terminal) {
    const char* noColour = std::getenv("NO_COLOR");
    return terminal && (noColour == nullptr || *noColour == '\0');
}

namespace {

// Passes on every character but those of an escape sequence (ESC, '[',
// parameters, a final letter).
class ColourlessBuffer : public std::streambuf {
public:
    // next is borrowed, and must live as long as the filter is in use.
    explicit ColourlessBuffer(std::streambuf* next) : next(next) {}

protected:
    // The buffer has no put area, so each character arrives here. The state outlasts a single
    // write, so a sequence sent byte by byte is still recognised. Of "\033[1;36mA" only the A is
    // passed on.
    int overflow(int c) override {
        // An end-of-file argument carries no character, and not_eof reports success for it.
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char byte = static_cast<char>(c);
        if (state == State::Text && byte == '\033') {
            state = State::Escape;
            return c;
        }
        if (state == State::Escape) {
            state = byte == '[' ? State::Sequence : State::Text;
            if (byte == '[') return c;
            // The ESC was held back until the next byte showed that no sequence follows, so it is
            // sent now, ahead of that byte.
            if (next->sputc('\033') == traits_type::eof()) return traits_type::eof();
        } else if (state == State::Sequence) {
            // Parameters such as digits and ';' lie below 0x40, so the first byte in this range
            // ends the sequence.
            if (byte >= 0x40 && byte <= 0x7E) state = State::Text;
            return c;
        }
        return next->sputc(byte) == traits_type::eof() ? traits_type::eof() : c;
    }
    // Nothing is stored here, but a flush must still reach the real buffer.
    int sync() override { return next->pubsync(); }

private:
    enum class State { Text, Escape, Sequence };
    std::streambuf* next;
    State state = State::Text;
};

}  // namespace

// The filters are never destroyed: the standard streams are flushed after
// every object of the program is gone.
void keepColoursToTerminals() {
    // Each stream is judged alone: with output sent to a file and errors to a terminal, only
    // std::cout loses its colours.
    if (!coloursWanted(stdoutIsTerminal())) std::cout.rdbuf(new ColourlessBuffer(std::cout.rdbuf()));
    if (!coloursWanted(stderrIsTerminal())) std::cerr.rdbuf(new ColourlessBuffer(std::cerr.rdbuf()));
}

void printVersionBanner(const std::string& platform) {
    for (const char* text : kVersionHead) std::cout << text;
    std::cout << platform;
    for (const char* text : kVersionTail) std::cout << text;
    std::cout.flush();
}

static const char* const kKorventLines[] = {
    " ┌──────────────────────────────────────────────────────────┐",
    " │                                                          │",
    " │                    \033[1;36mகெ ல் மொ ரா த்                       │",
    " │                                                          │",
    " └──────────────────────────────────────────────────────────┘",
    "\033[1;32m    [ பதிப்பு: 0.0.1-முதல்_பதிப்பு | படைப்பாளி: @OrinVastel ]\033[0m\n",
};

void printKorventBanner() {
    std::cerr << "\033[1;34m";
    for (const char* line : kKorventLines) std::cerr << line << std::endl;
}

std::string compilationLine(const std::string& fileName) {
    return kCompileLineStart + fileName + kCompileLineEnd;
}

// Byte by byte, the call blocks for 20 ms per byte, about a second for 50 bytes. A Tamil letter is
// several bytes in UTF-8, so it takes several steps to appear.
void animateCompilation(std::string fileName, bool byteByByte) {
    std::string line = compilationLine(fileName);
    std::cerr << "\033[1;36m";
    if (byteByByte) {
        for (char byte : line) {
            std::cerr << byte << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        std::cerr << line;
    }
    std::cerr << "\033[0m" << std::endl;
}
