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
#include <csignal>
#include <fcntl.h>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Small blocks come back to the program that freed them instead of to
// malloc: arithmetic on decimals makes and frees a 16-byte box for nearly
// every value it computes, and lists, texts and the boxes of both are blocks
// of a few dozen bytes made and freed by the million (a tree of lists). A
// block is kept on the list of its size class, one per size of malloc's
// smallest chunks, and every block of a class is malloc'd at the class's
// full size, so any block on a list serves any request of its class. Every
// block is malloc's all the same: one freed without its size goes back to
// malloc, as anything else, and so does one of the larger classes freed
// while its class already keeps as many bytes as it may (the rest of the
// program may need them in larger blocks). The smallest class, the boxes of
// decimals among them, is kept whole, as those boxes always were, and
// counted not at all: it is the one every decimal goes through.
namespace {
constexpr std::size_t kUlvexPoolClassSizes[] = {24, 40, 56};
constexpr std::size_t kUlvexPoolClasses = sizeof kUlvexPoolClassSizes / sizeof kUlvexPoolClassSizes[0];
constexpr std::size_t kUlvexPoolLimit = std::size_t{64} << 20;  // bytes kept per class
constexpr std::size_t kUlvexPoolKept[] = {kUlvexPoolLimit / 24, kUlvexPoolLimit / 40, kUlvexPoolLimit / 56};
thread_local void* g_ulvex_pooled_blocks[kUlvexPoolClasses] = {};
thread_local std::size_t g_ulvex_pooled_counts[kUlvexPoolClasses] = {};

// The class of a size (1 to 24, 25 to 40, 41 to 56), or kUlvexPoolClasses
// for a size no class takes (0 among them).
inline std::size_t ulvex_pool_class(std::size_t size) {
    if (size - 1 < kUlvexPoolClassSizes[0]) return 0;
    return size - 1 < kUlvexPoolClassSizes[kUlvexPoolClasses - 1] ? (size + 7) / 16 - 1 : kUlvexPoolClasses;
}

void* ulvex_allocate(std::size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* block = std::malloc(size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

// A block of megabytes (a long list's elements) is offered huge pages where
// the system hands them out on request: otherwise each 4 KiB page of it is
// a fault of its own when first touched, and a list a million long spent a
// third of its time in them. Only the whole huge pages inside the block are
// offered; a system that refuses changes nothing.
constexpr std::size_t kUlvexHugeBlock = std::size_t{4} << 20;

// A block no class takes; out of line, so that the pooled path of operator
// new needs no frame of its own.
__attribute__((noinline)) void* ulvex_allocate_unpooled(std::size_t size) {
    void* block = ulvex_allocate(size);
#ifdef MADV_HUGEPAGE
    if (size >= kUlvexHugeBlock) {
        constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
        const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + huge - 1) & ~(huge - 1);
        const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(huge - 1);
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
#endif
    return block;
}

// A block of the larger classes, or one no class takes.
__attribute__((noinline)) void* ulvex_allocate_larger(std::size_t size) {
    const std::size_t kind = ulvex_pool_class(size);
    if (kind >= kUlvexPoolClasses) return ulvex_allocate_unpooled(size);
    if (void* block = g_ulvex_pooled_blocks[kind]) {
        g_ulvex_pooled_blocks[kind] = *static_cast<void**>(block);
        --g_ulvex_pooled_counts[kind];
        return block;
    }
    return ulvex_allocate(kUlvexPoolClassSizes[kind]);
}

__attribute__((noinline)) void ulvex_release_larger(void* block, std::size_t size) noexcept {
    const std::size_t kind = ulvex_pool_class(size);
    if (block != nullptr && kind < kUlvexPoolClasses && g_ulvex_pooled_counts[kind] < kUlvexPoolKept[kind]) {
        *static_cast<void**>(block) = g_ulvex_pooled_blocks[kind];
        g_ulvex_pooled_blocks[kind] = block;
        ++g_ulvex_pooled_counts[kind];
        return;
    }
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) {
    if (size - 1 < kUlvexPoolClassSizes[0]) {
        if (void* block = g_ulvex_pooled_blocks[0]) {
            g_ulvex_pooled_blocks[0] = *static_cast<void**>(block);
            return block;
        }
        return ulvex_allocate(kUlvexPoolClassSizes[0]);
    }
    return ulvex_allocate_larger(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t size) noexcept {
    if (size - 1 < kUlvexPoolClassSizes[0] && block != nullptr) {
        *static_cast<void**>(block) = g_ulvex_pooled_blocks[0];
        g_ulvex_pooled_blocks[0] = block;
        return;
    }
    ulvex_release_larger(block, size);
}

// Output that never arrived is no success: a full disk, /dev/full or a
// closed standard output ends the program with one line on standard error
// and status 1, at the print that failed or at the last flush. A reader that
// has gone (`| head -1`) wanted no more: the program ends quietly, as the
// signal of the broken pipe ends it when it is not ignored.
void ulvex_output_failed(int error) {
    if (error == EPIPE) {
        sigset_t broken_pipe;
        sigemptyset(&broken_pipe);
        sigaddset(&broken_pipe, SIGPIPE);
        std::signal(SIGPIPE, SIG_DFL);
        pthread_sigmask(SIG_UNBLOCK, &broken_pipe, nullptr);
        std::raise(SIGPIPE);
        std::_Exit(128 + SIGPIPE);
    }
    const int mode = fcntl(STDOUT_FILENO, F_GETFL);
    const bool closed = error == EBADF || mode < 0 || (mode & O_ACCMODE) == O_RDONLY;
    const bool full = error == ENOSPC || error == EDQUOT;
    std::fputs(closed ? "\x1b[1;31m🚨 [ கெல-343 ] நிரலின் வெளியீடு (Standard Output) மூடப்பட்டுள்ளது! "
                        "அச்சிட்டவை எங்கும் சேரவில்லை.\x1b[0m\n"
                 : full ? "\x1b[1;31m🚨 [ கெல-343 ] வட்டில் இடம் இல்லை! "
                          "நிரல் அச்சிட்டவை முழுதாக எழுதப்படவில்லை.\x1b[0m\n"
                        : "\x1b[1;31m🚨 [ கெல-343 ] நிரல் அச்சிட்டவற்றை எழுத முடியவில்லை! "
                          "வெளியீடு முழுதாகச் சேரவில்லை.\x1b[0m\n",
               stderr);
    std::exit(1);
}

// The program's status, once what it printed has reached standard output.
int ulvex_end_output(int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) ulvex_output_failed(errno);
    return status;
}

struct _UlvexMainCall {
    int (*body)();
};

void* ulvex_main_thread(void* argument) {
    std::exit(ulvex_end_output(static_cast<_UlvexMainCall*>(argument)->body()));
}

// Standard output to a pipe or a file is written a large block at a time
// (a terminal keeps stdio's line buffering). std::exit flushes it; a signal
// that ends the program flushes it here first. The handler runs on the
// waiting thread only (the program's thread has these signals blocked), and
// it takes the stream's lock only when the program's thread lets go of it
// within a moment: a write blocked on a full pipe must not keep the signal
// from ending the program.
constexpr int kUlvexEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void ulvex_flush_and_end(int signal_number) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (ftrylockfile(stdout) == 0) {
            fflush_unlocked(stdout);
            funlockfile(stdout);
            break;
        }
        const timespec pause{0, 1000000};
        nanosleep(&pause, nullptr);
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void ulvex_flush_on_ending_signals() {
    for (int signal_number : kUlvexEndingSignals) {
        struct sigaction action {};
        if (sigaction(signal_number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action.sa_handler = ulvex_flush_and_end;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(signal_number, &action, nullptr);
    }
}

// The program's thread starts with the ending signals blocked.
bool ulvex_start_program_thread(pthread_t* thread, pthread_attr_t* attributes, _UlvexMainCall* call) {
    sigset_t ending, previous;
    sigemptyset(&ending);
    for (int signal_number : kUlvexEndingSignals) sigaddset(&ending, signal_number);
    pthread_sigmask(SIG_BLOCK, &ending, &previous);
    const bool started = pthread_create(thread, attributes, ulvex_main_thread, call) == 0;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return started;
}

int ulvex_run_main(int (*body)()) {
    static _UlvexMainCall call;
    call.body = body;
    static char output_buffer[1 << 16];
    if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
#ifdef __GLIBC__
    // The other thread would get an arena of its own, which grows a page
    // range at a time; with one arena it grows like the process's heap.
    mallopt(M_ARENA_MAX, 1);
    // A program that builds a list or a map of tens of thousands of values
    // at every call drops it again at the return. Blocks that large came
    // from mappings of their own, and space freed at the heap's top went
    // back to the system, so each new list faulted in fresh pages; up to
    // these sizes the heap keeps them for the next one.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    for (std::size_t megabytes : {4096, 1024, 256, 64}) {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0) break;
        pthread_t thread;
        const bool started = pthread_attr_setstacksize(&attributes, megabytes << 20) == 0 &&
                             ulvex_start_program_thread(&thread, &attributes, &call);
        pthread_attr_destroy(&attributes);
        if (started) {
            ulvex_flush_on_ending_signals();
            pthread_join(thread, nullptr);  // never returns: the thread ends the process
            return 0;
        }
    }
    return ulvex_end_output(body());
}
#endif
#endif
