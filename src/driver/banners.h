// The console banners of the tool: the version banner and, before every
// native build, the build banner and the compile line.
#ifndef KELA_DRIVER_BANNERS_H
#define KELA_DRIVER_BANNERS_H

#include <string>

#include "platform/platform.h"

void printVersionBanner(const std::string& platform = platformName());

void printKorventBanner();

// "✨ கெல்மொராத் -> <file> தொகுக்கப்படுகிறது..."
std::string compilationLine(const std::string& fileName);

// Writes the compile line in colour. On a terminal it appears one byte every
// 20 ms; into a pipe or a log it is written at once, since nobody watches it.
void animateCompilation(std::string fileName, bool byteByByte = stdoutIsTerminal());

#endif  // KELA_DRIVER_BANNERS_H
