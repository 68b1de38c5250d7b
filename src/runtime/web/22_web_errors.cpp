// Web-only: a run-time error that nothing caught, in the definition section
// or in a frame. Its box goes to the browser console, as a console program
// prints it, and the page goes on: the next frame is drawn and the handlers
// still run. An error met in every frame is shown once; after it, at most
// one line a second tells how often it came again, so that copies of one box
// drown neither the console nor the page's speed.
// kela-prelude: standalone begin
#include "21_web_menu_click.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
// The program's frame: the page drawn once.
void render_frame();
// Shows the error being handled; called inside a catch block. One that a
// widget's handler met (`widget` names it, as "பொத்தான் செயல் பிழை") shows
// one line in place of the box: the widget, the error's code, its line and
// its title. (Its default, none, is given where 09_web_bridges.cpp
// declares it first.)
void ulvex_report_web_error(const char* widget);
// The definition section runs once, before the first frame; a failure ends
// it there, and the frames begin all the same.
void ulvex_run_definitions(void (*definitions)());
// A frame that failed halfway drops the overlays it queued and ends its
// drawing, so that the next frame starts as any other.
void ulvex_guarded_frame();
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
const double kErrorRepeatLineMs = 1000;

struct UlvexErrorRepeats {
    long long count = 0;  // times met, the first included
    double toldAt = 0;    // when the box or the last line about it was printed
};

// By code, file and line: the same failure met again.
std::map<std::string, UlvexErrorRepeats> g_error_repeats;

void ulvex_tell_repeats(const _UlvexHalt& failure, long long count) {
    std::cout << "  🔁 [ " << failure.code << " ] வரி " << failure.line << ": இதே பிழை மீண்டும் வருகிறது ("
              << count << " முறை)" << std::endl;
}

void ulvex_tell_handler_failure(const char* widget, const _UlvexHalt& failure) {
    const std::string line = std::string(widget) + ": [ " + failure.code + " ] வரி " + std::to_string(failure.line) +
                             ": " + ulvex_error_title(failure.code);
    EM_ASM({ console.error(UTF8ToString($0)); }, line.c_str());
}

void ulvex_report_web_error(const char* widget) {
    const _UlvexHalt failure = ulvex_current_failure();
    const std::string key = failure.code + '\n' + failure.file + '\n' + std::to_string(failure.line);
    UlvexErrorRepeats& seen = g_error_repeats[key];
    const double now = emscripten_get_now();
    if (++seen.count == 1) {
        ulvex_release_error_reserve();
        if (widget != nullptr) ulvex_tell_handler_failure(widget, failure);
        else ulvex_print_error_box(failure.code, failure.file, failure.line);
        // The page goes on, and may run out of memory later.
        g_error_box_reserve = std::malloc(1 << 20);
    } else if (now - seen.toldAt >= kErrorRepeatLineMs) {
        ulvex_tell_repeats(failure, seen.count);
    } else {
        return;
    }
    seen.toldAt = now;
}

// The engine's stack may end before the language's 150 calls do, in a
// function of many statements: the engine then throws a RangeError, which
// unwinds the module's frames without any C++ catch or destructor seeing it.
// Each piece of work the page does is called from JavaScript, inside a
// catch of its own; an overflow restores em++'s stack, drops the call depth
// the lost frames had counted, and is the language's error of a recursion
// too deep, shown like any other.
extern "C" EMSCRIPTEN_KEEPALIVE void ulvex_sheltered_call(void (*work)()) { work(); }

// False when the engine's stack overflowed inside `work`.
bool ulvex_sheltered(void (*work)()) {
    return EM_ASM_INT({
        var top = stackSave();
        try {
            Module['_ulvex_sheltered_call']($0);
            return 1;
        } catch (e) {
            if (!(e instanceof RangeError)) throw e;
            stackRestore(top);
            return 0;
        }
    }, work);
}

void ulvex_report_stack_overflow() {
    g_call_depth = 0;
    try {
        ulvex_runtime_error("கெல-335", g_source_file, g_current_call_line);
    } catch (...) {
        ulvex_report_web_error();
    }
}

void (*g_definitions)() = nullptr;

void ulvex_definitions_once() {
    try {
        g_definitions();
    } catch (...) {
        ulvex_report_web_error();
    }
}

void ulvex_run_definitions(void (*definitions)()) {
    g_definitions = definitions;
    if (!ulvex_sheltered(ulvex_definitions_once)) ulvex_report_stack_overflow();
}

void ulvex_end_failed_frame() {
    g_overlays.clear();
    g_inside_overlay = false;
    nvgEndFrame(vg);
}

void ulvex_frame_once() {
    try {
        render_frame();
    } catch (...) {
        ulvex_report_web_error();
        ulvex_end_failed_frame();
    }
}

void ulvex_guarded_frame() {
    if (ulvex_sheltered(ulvex_frame_once)) return;
    ulvex_report_stack_overflow();
    ulvex_end_failed_frame();
}
#endif
