// Console-only: the thread a console program runs on. Copying and freeing a
// list or map goes through the standard library's own copy and destructor,
// one call inside the other for each level of nesting, so a list nested a
// hundred thousand deep needs far more stack than the 8 MB a process starts
// with. The program therefore runs on a thread whose stack is reserved large
// (pages are only backed once touched) and ends there with std::exit, so the
// globals are freed on that same stack too.
// kela-prelude: standalone begin
#include "../web/24_web_inputs.cpp"
// kela-prelude: standalone end
#ifndef __EMSCRIPTEN__
// Runs `body` on a thread with a large stack and ends the process with its
// status; under a tight memory limit it takes the largest stack it can get,
// and without one the body runs right here.
int ulvex_run_main(int (*body)());

#ifndef KELA_PRELUDE_PREBUILT
#include <new>
#include <pthread.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Blocks of 16 bytes, the size of a boxed decimal (a long double does not
// fit in std::any's own room), come back to the program that freed them
// instead of to malloc: arithmetic on decimals makes and frees one for
// nearly every value it computes. Every block is malloc's all the same, so
// a block freed without its size goes back to malloc, as anything else.
namespace {
constexpr std::size_t kUlvexPooledSize = 16;
thread_local void* g_ulvex_pooled_blocks = nullptr;

void* ulvex_allocate(std::size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* block = std::malloc(size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}
}  // namespace

void* operator new(std::size_t size) {
    if (size == kUlvexPooledSize && g_ulvex_pooled_blocks != nullptr) {
        void* block = g_ulvex_pooled_blocks;
        g_ulvex_pooled_blocks = *static_cast<void**>(block);
        return block;
    }
    return ulvex_allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t size) noexcept {
    if (block != nullptr && size == kUlvexPooledSize) {
        *static_cast<void**>(block) = g_ulvex_pooled_blocks;
        g_ulvex_pooled_blocks = block;
        return;
    }
    std::free(block);
}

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
