// How deep each function of a web program can recurse on its page. A call
// takes a frame on two stacks: em++'s, in the module's memory (the build
// line sizes it), and the engine's own, where each local of the function
// takes a slot. A function of a couple of thousand statements needs more of
// either than 150 calls, the language's depth, leave room for; its
// recursion then ends early with the error of a recursion too deep. The
// build reads each function's frames out of the module and warns of such a
// function, by its name and line.
#ifndef KELA_DRIVER_PAGE_DEPTH_H
#define KELA_DRIVER_PAGE_DEPTH_H

#include <string>
#include <vector>

#include "driver/wasm_frames.h"
#include "pages/page_facts.h"

// em++'s stack of a page, as the build line gives it.
inline constexpr unsigned long kPageStackBytes = 16ul << 20;

struct ShallowFunction {
    std::string name;
    int line;
    int depth;          // the calls of it that fit, fewer than the language allows
    bool engineStack;   // the engine's stack ends first, not em++'s
};

// The calls of a function with this frame that fit on the page, at most
// the language's 150; `engineStack` tells which stack ends first.
int pageDepth(const WasmFunctionFrame& frame, bool& engineStack);

// The functions of `facts` that cannot recurse 150 deep in the module
// `moduleBytes`, by their line.
std::vector<ShallowFunction> shallowFunctions(const std::string& moduleBytes, const PageFacts& facts);

#endif  // KELA_DRIVER_PAGE_DEPTH_H
