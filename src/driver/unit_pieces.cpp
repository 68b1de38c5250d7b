#include "driver/unit_pieces.h"

#include <cstring>

#include "generator/unit_parts.h"

namespace {

// Where the first line from `from` on that starts with `text` begins, or
// npos.
std::size_t findLine(const std::string& unit, const char* text, std::size_t from = 0) {
    for (std::size_t at = unit.find(text, from); at != std::string::npos; at = unit.find(text, at + 1)) {
        if (at == 0 || unit[at - 1] == '\n') return at;
    }
    return std::string::npos;
}

}  // namespace

bool cutIntoPieces(const std::string& unit, std::size_t pieceBytes, UnitPieces& result) {
    const std::size_t declarationsEnd = findLine(unit, kDeclarationsEnd);
    const std::size_t partsBegin = findLine(unit, kMainPartsBegin, declarationsEnd);
    const std::size_t partsEnd = findLine(unit, kMainPartsEnd, partsBegin);
    if (declarationsEnd == std::string::npos || partsBegin == std::string::npos || partsEnd == std::string::npos) {
        return false;
    }
    const std::size_t first = partsBegin + std::strlen(kMainPartsBegin);
    if (partsEnd - first < 2 * pieceBytes) return false;

    const std::string declarations = unit.substr(0, declarationsEnd);
    result.pieces.clear();
    // A piece ends at the first part that starts after it has grown to
    // pieceBytes; parts stay whole.
    std::size_t start = first;
    while (start < partsEnd) {
        std::size_t end = findLine(unit, kMainPartHead, start + pieceBytes);
        if (end == std::string::npos || end > partsEnd) end = partsEnd;
        result.pieces.push_back(declarations + unit.substr(start, end - start));
        start = end;
    }
    result.rest = unit.substr(0, first) + unit.substr(partsEnd);
    return true;
}
