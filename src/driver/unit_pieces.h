// A large console program's unit cut into pieces that g++ compiles side by
// side (the lines that mark where are described in generator/unit_parts.h):
// one compile of the whole would need time and memory growing faster than
// the program, and use one core.
#ifndef KELA_UNIT_PIECES_H
#define KELA_UNIT_PIECES_H

#include <cstddef>
#include <string>
#include <vector>

struct UnitPieces {
    std::string rest;                 // the unit without the parts of main
    std::vector<std::string> pieces;  // the declarations, then a run of parts
};

// A piece holds about this many bytes of main's parts (one part more at
// most). Smaller pieces each need less of g++'s memory but repeat the
// declarations more often: at 512 KB two pieces side by side take about a
// third of what one compile of a 20,000-line program did (bench/README.md).
inline constexpr std::size_t kPieceBytes = 512 * 1024;

// False when the unit is better built whole: its parts are fewer than two
// pieces' worth, or it lacks the marking lines (a web program, say).
bool cutIntoPieces(const std::string& unit, std::size_t pieceBytes, UnitPieces& result);

#endif  // KELA_UNIT_PIECES_H
