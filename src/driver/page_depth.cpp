#include "driver/page_depth.h"

#include <algorithm>

namespace {

const int kLanguageDepth = 150;

// The runtime keeps the last megabyte of em++'s stack (05_call_tracking):
// a call that would reach into it is the error of a recursion too deep.
// What the page's own code holds below the program's first call is a few
// kilobytes; 64 are set aside for it.
const unsigned long kEmxxStackForCalls = kPageStackBytes - (1ul << 20) - (64ul << 10);

// The engine (V8, of Chromium) runs a page's code on a stack of 984 KiB, of
// which what called into the module holds some; 960 are counted. Measured
// in Chromium, a call takes 4.25 to 4.4 bytes a 4-byte local slot in
// functions of 1,500 to 3,000 statements of a mix of kinds (1,208 to 2,408
// locals, all i32), and 4.5 in one of 1,560 calls of a built-in function;
// the frame's fixed part and the values kept across a call are in that.
// 4.6 is counted: the depth it gives stays at or below the depth reached
// (132 of 146, 106 of 118 and 88 of 95 for the mix, 136 of 140 for the calls).
const unsigned long kEngineStackForCalls = 960ul << 10;
const unsigned long kEngineTenthsPerSlot = 46;

}  // namespace

int pageDepth(const WasmFunctionFrame& frame, bool& engineStack) {
    const unsigned long engineFrame = std::max<unsigned long>(1, frame.localSlots * kEngineTenthsPerSlot / 10);
    const unsigned long byEngine = kEngineStackForCalls / engineFrame;
    const unsigned long byEmxx = frame.stackBytes ? kEmxxStackForCalls / frame.stackBytes : kLanguageDepth;
    engineStack = byEngine < byEmxx;
    return static_cast<int>(std::min<unsigned long>({byEngine, byEmxx, kLanguageDepth}));
}

std::vector<ShallowFunction> shallowFunctions(const std::string& moduleBytes, const PageFacts& facts) {
    std::vector<ShallowFunction> shallow;
    for (const WasmFunctionFrame& frame : programFunctionFrames(moduleBytes, kFunctionTableMark)) {
        if (frame.index < 0 || static_cast<std::size_t>(frame.index) >= facts.functions.size()) continue;
        bool engineStack = false;
        const int depth = pageDepth(frame, engineStack);
        if (depth >= kLanguageDepth) continue;
        const PageFacts::Function& function = facts.functions[frame.index];
        shallow.push_back({function.name, function.line, depth, engineStack});
    }
    std::stable_sort(shallow.begin(), shallow.end(),
                     [](const ShallowFunction& a, const ShallowFunction& b) { return a.line < b.line; });
    return shallow;
}
