// Console-only: the thread a console program runs on. Copying and freeing a
// list or map goes through the standard library's own copy and destructor,
// one call inside the other for each level of nesting, so a list nested a
// hundred thousand deep needs far more stack than the 8 MB a process starts
// with. The program therefore runs on a thread whose stack is reserved large
// (pages are only backed once touched) and ends there with std::exit, so the
// globals are freed on that same stack too.
// kela-prelude: standalone begin
#include "24_web_inputs.cpp"
// kela-prelude: standalone end
#ifndef __EMSCRIPTEN__
// Runs `body` on a thread with a large stack and ends the process with its
// status; under a tight memory limit it takes the largest stack it can get,
// and without one the body runs right here.
int ulvex_run_main(int (*body)());

#ifndef KELA_PRELUDE_PREBUILT
#include <pthread.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

struct _UlvexMainCall {
    int (*body)();
};

void* ulvex_main_thread(void* argument) {
    std::exit(static_cast<_UlvexMainCall*>(argument)->body());
}

int ulvex_run_main(int (*body)()) {
    static _UlvexMainCall call;
    call.body = body;
#ifdef __GLIBC__
    // The other thread would get an arena of its own, which grows a page
    // range at a time; with one arena it grows like the process's heap.
    mallopt(M_ARENA_MAX, 1);
#endif
    for (std::size_t megabytes : {4096, 1024, 256, 64}) {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0) break;
        pthread_t thread;
        const bool started = pthread_attr_setstacksize(&attributes, megabytes << 20) == 0 &&
                             pthread_create(&thread, &attributes, ulvex_main_thread, &call) == 0;
        pthread_attr_destroy(&attributes);
        if (started) {
            pthread_join(thread, nullptr);  // never returns: the thread ends the process
            return 0;
        }
    }
    return body();
}
#endif
#endif
