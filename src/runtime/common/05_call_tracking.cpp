// Call depth: every user function, method, nested function and lambda body
// starts with a CallTracker, so a runaway recursion ends with the catalogue's
// error box instead of overflowing the stack.
// kela-prelude: standalone begin
#include "04_globals.cpp"
// kela-prelude: standalone end
extern int g_call_depth;
extern int g_current_call_line;
#ifndef KELA_PRELUDE_PREBUILT
int g_call_depth = 0;
int g_current_call_line = 0;
#endif
const int MAX_CALL_DEPTH = 150;
#ifdef __EMSCRIPTEN__
// The page's stack (the build line sizes it) holds 150 calls of a function
// of thousands of statements; a deeper need is the language's error of a
// recursion too deep while this much is left, rather than a write past the
// stack's end.
const std::size_t kStackReserve = 1u << 20;
#endif

// The error of a call one level too deep, out of line: every call's own
// code is only the count and a test.
[[noreturn]] void ulvex_call_too_deep(const char* file);

#ifndef KELA_PRELUDE_PREBUILT
[[noreturn]] void ulvex_call_too_deep(const char* file) {
    // No destructor runs for a constructor that throws: the count is given
    // back here, or each caught overflow would leave the next call one
    // level less.
    --g_call_depth;
    ulvex_runtime_error("கெல-335", file, g_current_call_line);
}
#endif

struct CallTracker {
    const char* file;  // a literal of the translation: nothing is copied per call
    inline __attribute__((always_inline)) explicit CallTracker(const char* f) : file(f) {
        if (++g_call_depth > MAX_CALL_DEPTH || stackNearlyFull()) ulvex_call_too_deep(file);
    }
    ~CallTracker() { --g_call_depth; }
    static bool stackNearlyFull() {
#ifdef __EMSCRIPTEN__
        return emscripten_stack_get_free() < kStackReserve;
#else
        return false;
#endif
    }
    CallTracker(const CallTracker&) = delete;
    CallTracker& operator=(const CallTracker&) = delete;
};

