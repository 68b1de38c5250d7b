// Lines the generator writes into a translation unit so that a build can
// compile a large console program's main in pieces, side by side: each piece
// is a run of main's parts after a copy of everything above the declarations
// line (the prelude, the program variables' accessors, the prototypes of
// every function, the structs), and the rest of the unit, without those
// parts, is compiled and linked with the pieces; main's parts are declared
// after the last of them. Compiled as one unit, the lines are comments.
#ifndef KELA_UNIT_PARTS_H
#define KELA_UNIT_PARTS_H

inline constexpr const char* kDeclarationsEnd = "// kela: declarations end\n";
inline constexpr const char* kMainPartsBegin = "// kela: parts of main begin\n";
inline constexpr const char* kMainPartsEnd = "// kela: parts of main end\n";
// Every part of main starts a line with this.
inline constexpr const char* kMainPartHead = "bool _main_part";

#endif  // KELA_UNIT_PARTS_H
