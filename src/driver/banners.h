// The console banners of the tool: the version banner and, before every
// native build, the build banner and the compile line; and which of the
// tool's streams get colours.
#ifndef KELA_DRIVER_BANNERS_H
#define KELA_DRIVER_BANNERS_H

#include <string>

#include "platform/platform.h"

// Colour codes go only to a terminal, and not when the user set NO_COLOR
// (to anything but the empty text).
bool coloursWanted(bool terminal);

// From here on, what the tool writes to standard output or standard error
// loses its colour codes where colours are not wanted (coloursWanted).
// Called once, as the tool starts.
void keepColoursToTerminals();

// On standard output: the banner is what the user asked for.
void printVersionBanner(const std::string& platform = platformName());

// The build banner and the compile line go to standard error: standard
// output is the program's, whether it reaches a terminal, a pipe or a file.
void printKorventBanner();

// "✨ கெல்மொராத் -> <file> தொகுக்கப்படுகிறது..."
std::string compilationLine(const std::string& fileName);

// Writes the compile line. On a terminal it appears one byte every 20 ms;
// into a pipe or a log it is written at once, since nobody watches it.
void animateCompilation(std::string fileName, bool byteByByte = stderrIsTerminal());

#endif  // KELA_DRIVER_BANNERS_H
