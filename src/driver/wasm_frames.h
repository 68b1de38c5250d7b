// What each program function of a page's module takes of the two stacks a
// call uses: the engine's, where each of its locals takes a slot, and
// em++'s, in the module's memory, which its prologue takes a frame of.
#ifndef KELA_DRIVER_WASM_FRAMES_H
#define KELA_DRIVER_WASM_FRAMES_H

#include <cstdint>
#include <string>
#include <vector>

// A program function's frame, as the module at hand gives it: what one
// call of it takes on the engine's stack and on em++'s.
struct WasmFunctionFrame {
    int index;                 // its place in the unit's table of program functions
    std::uint64_t localSlots;  // its locals, in the engine's 4-byte slots (i64 and f64 take 2, v128 4)
    std::uint64_t stackBytes;  // what its prologue takes from em++'s stack, 0 when it takes none
};

// The frames of the functions that the unit's table (the 16 bytes of `mark`
// and the zeros after it, a count, then pairs of a function's address and
// its index, in the module's data) names, in the table's order. Empty when
// the module holds no such table, or is not as em++ writes one.
std::vector<WasmFunctionFrame> programFunctionFrames(const std::string& moduleBytes, const std::string& mark);

#endif  // KELA_DRIVER_WASM_FRAMES_H
