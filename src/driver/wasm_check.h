// Whether a browser will load the module em++ wrote. em++ can finish with a
// module that V8, the engine of Chromium and of Node, refuses to compile: it
// limits, among others, the locals of one function to 50,000 and the
// parameters of one function type to 1,000. Node compiling
// the module finds that before a page does.
#ifndef KELA_DRIVER_WASM_CHECK_H
#define KELA_DRIVER_WASM_CHECK_H

#include <string>

// Compiles the module at `wasmPath` with the first `node` (or `nodejs`) of
// `searchPath`, its messages into `scratchFile` (removed after). "" when the
// module compiles, else what the engine said. Without a node there is no
// engine to ask, and "" too: em++ runs on node, so a build that got here had
// one. Node is not started for a well-formed module whose every count and
// size that the engine limits (parameters and results of a function type,
// locals and bytes of a function, entries of each section, sizes of tables
// and memories, the module's bytes) stays far inside the limit, a fifth of
// it or less: what em++ makes of every program but a very large one, and a
// tenth of a second saved.
std::string wasmLoadProblem(const std::string& wasmPath, const std::string& searchPath,
                            const std::string& scratchFile);

#endif  // KELA_DRIVER_WASM_CHECK_H
