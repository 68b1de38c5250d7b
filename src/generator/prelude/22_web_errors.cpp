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
// Shows the error being handled; called inside a catch block.
void ulvex_report_web_error();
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

void ulvex_report_web_error() {
    const _UlvexHalt failure = ulvex_current_failure();
    const std::string key = failure.code + '\n' + failure.file + '\n' + std::to_string(failure.line);
    UlvexErrorRepeats& seen = g_error_repeats[key];
    const double now = emscripten_get_now();
    if (++seen.count == 1) {
        ulvex_release_error_reserve();
        ulvex_print_error_box(failure.code, failure.file, failure.line);
        // The page goes on, and may run out of memory later.
        g_error_box_reserve = std::malloc(1 << 20);
    } else if (now - seen.toldAt >= kErrorRepeatLineMs) {
        ulvex_tell_repeats(failure, seen.count);
    } else {
        return;
    }
    seen.toldAt = now;
}

void ulvex_run_definitions(void (*definitions)()) {
    try {
        definitions();
    } catch (...) {
        ulvex_report_web_error();
    }
}

void ulvex_guarded_frame() {
    try {
        render_frame();
    } catch (...) {
        ulvex_report_web_error();
        g_overlays.clear();
        g_inside_overlay = false;
        nvgEndFrame(vg);
    }
}
#endif
