#include "driver/banners.h"

#include <chrono>
#include <iostream>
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
    std::cout << "\033[1;34m";
    for (const char* line : kKorventLines) std::cout << line << std::endl;
}

std::string compilationLine(const std::string& fileName) {
    return kCompileLineStart + fileName + kCompileLineEnd;
}

void animateCompilation(std::string fileName, bool byteByByte) {
    std::string line = compilationLine(fileName);
    std::cout << "\033[1;36m";
    if (byteByByte) {
        for (char byte : line) {
            std::cout << byte << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        std::cout << line;
    }
    std::cout << "\033[0m" << std::endl;
}
