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

struct CallTracker {
    const char* file;  // a literal of the translation: nothing is copied per call
    explicit CallTracker(const char* f) : file(f) {
        if (++g_call_depth > MAX_CALL_DEPTH) {
            // No destructor runs for a constructor that throws: the count
            // is given back here, or each caught overflow would leave the
            // next call one level less.
            --g_call_depth;
            ulvex_runtime_error("கெல-335", file, g_current_call_line);
        }
    }
    ~CallTracker() { --g_call_depth; }
    CallTracker(const CallTracker&) = delete;
    CallTracker& operator=(const CallTracker&) = delete;
};

