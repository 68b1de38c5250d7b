// Value records, the run-time error box, and what happens at program start:
// the random generator is seeded, and an error that no try statement catches
// still ends in the error box with the catalogue's words.
// kela-prelude: standalone begin
#include "../web/12_key_callback.cpp"
// kela-prelude: standalone end
struct _UlvexChar {
    std::string val;
};

struct _StructBase {
    std::map<std::string, std::any> properties;
    virtual ~_StructBase();
};

// The value of type T that a std::any holds, or null when it holds another
// type. std::any_cast compares the two types' names byte by byte whenever
// they differ, and a test that fails (is this decimal an integer?) is the
// commonest test of all. A program is linked statically, so each type has one
// std::any manager and one type_info: with the standard libraries of g++ and
// of em++ the held type is told by the manager (the handler, in em++'s), the
// first word of a std::any, as std::any_cast does before it falls back on the
// names; elsewhere by the address of the type_info. Asking em++'s std::any
// itself would also cost a call by way of the page's script whenever the
// caller may not throw.
//
// The tests, and the fast paths built on them, are forced inline: the
// program's part is compiled at a level that inlines little by itself, and a
// call per test costs more than the test.
#define ULVEX_INLINE inline __attribute__((always_inline))

#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
ULVEX_INLINE const void* ulvex_manager_of(const std::any& value) noexcept {
    static_assert(sizeof(std::any) >= 2 * sizeof(void*), "a std::any is its manager and its storage");
    const void* manager = nullptr;
    std::memcpy(&manager, &value, sizeof manager);
    return manager;
}

// Where a std::any keeps a T: in its own room after the manager when T is
// small (a pointer's size in g++'s library, three in em++'s) and may be moved
// without throwing, behind a pointer there otherwise. The first test of a T
// checks this against a probe; should the library keep a T elsewhere, that
// kind is asked of std::any_cast ever after.
#if defined(__GLIBCXX__)
inline constexpr std::size_t kUlvexAnyRoom = sizeof(void*);
#else
inline constexpr std::size_t kUlvexAnyRoom = 3 * sizeof(void*);
#endif

template <typename T>
inline constexpr bool kUlvexHeldInside = std::is_nothrow_move_constructible_v<T> && sizeof(T) <= kUlvexAnyRoom &&
                                         alignof(T) <= alignof(void*);

// The manager a kind has until it is learnt, and the one it has when it is
// not kept where it was expected: no std::any has either (not even an empty
// one, whose manager is null), so no value passes for such a kind.
inline const char ulvex_unknown_managers[2] = {0, 0};
inline const void* const kUlvexUnlearnt = &ulvex_unknown_managers[0];
inline const void* const kUlvexAskAnyCast = &ulvex_unknown_managers[1];

// The manager of each T, read by every test of a T without a guard: it starts
// as a constant (so a test made while static objects are being constructed
// finds it unlearnt, never half made), and the probe fills it in on the first
// test that misses. A function-local static would put its guard, and the
// call that takes it, into every test the program's part inlines. It is
// written and read with atomics: a value may be tested on the main thread
// before the program's own thread starts.
template <typename T>
struct _UlvexManagerOf {
    static inline const void* manager = kUlvexUnlearnt;
};

template <typename T>
__attribute__((noinline, cold)) const void* ulvex_learn_manager() noexcept {
    std::any probe{T()};
    const char* storage = reinterpret_cast<const char*>(&probe) + sizeof(void*);
    const void* value = std::any_cast<T>(&probe);
    const void* pointer = nullptr;
    std::memcpy(&pointer, storage, sizeof pointer);
    const bool expected = kUlvexHeldInside<T> ? value == storage : value == pointer;
    const void* manager = expected ? ulvex_manager_of(probe) : kUlvexAskAnyCast;
    __atomic_store_n(&_UlvexManagerOf<T>::manager, manager, __ATOMIC_RELAXED);
    return manager;
}

// A value that does not hold a T by its manager's word: it may still, when
// the kind is not learnt yet or must be asked of std::any_cast.
template <typename T>
__attribute__((noinline, cold)) const T* ulvex_as_unknown(const std::any* value, const void* known) noexcept {
    if (known == kUlvexUnlearnt) known = ulvex_learn_manager<T>();
    if (known == kUlvexAskAnyCast) return std::any_cast<T>(value);
    if (ulvex_manager_of(*value) != known) return nullptr;
    const char* storage = reinterpret_cast<const char*>(value) + sizeof(void*);
    if constexpr (kUlvexHeldInside<T>) return __builtin_launder(reinterpret_cast<const T*>(storage));
    const void* pointer = nullptr;
    std::memcpy(&pointer, storage, sizeof pointer);
    return static_cast<const T*>(pointer);
}

template <typename T>
ULVEX_INLINE const T* ulvex_held(const std::any* value) noexcept {
    const void* known = __atomic_load_n(&_UlvexManagerOf<T>::manager, __ATOMIC_RELAXED);
    const char* storage = reinterpret_cast<const char*>(value) + sizeof(void*);
    if (__builtin_expect(ulvex_manager_of(*value) == known, 1)) {
        if constexpr (kUlvexHeldInside<T>) return __builtin_launder(reinterpret_cast<const T*>(storage));
        const void* pointer = nullptr;
        std::memcpy(&pointer, storage, sizeof pointer);
        return static_cast<const T*>(pointer);
    }
    const std::uintptr_t unknown = reinterpret_cast<std::uintptr_t>(known) -
                                   reinterpret_cast<std::uintptr_t>(ulvex_unknown_managers);
    if (__builtin_expect(unknown < sizeof ulvex_unknown_managers, 0)) return ulvex_as_unknown<T>(value, known);
    return nullptr;
}

template <typename T>
ULVEX_INLINE bool ulvex_holds(const std::any& value) noexcept {
    return ulvex_held<T>(&value) != nullptr;
}
#else
template <typename T>
ULVEX_INLINE bool ulvex_holds(const std::any& value) noexcept {
    return &value.type() == &typeid(T);
}

template <typename T>
ULVEX_INLINE const T* ulvex_held(const std::any* value) noexcept {
    return ulvex_holds<T>(*value) ? std::any_cast<T>(value) : nullptr;
}
#endif

// A long list of whole numbers, held as the numbers themselves: 8 bytes an
// element where a value takes 16, and grown by realloc, which moves a big
// block's pages instead of copying them, so a long list built by appending
// never needs its old and new blocks at once. Only appends make one (console
// programs alone), from kUlvexPackedFrom elements on; storing anything else
// into it, or asking for its elements as values, turns it into the general
// list once, in place (ulvex_as below). A reader that wants no such change
// tests for it with ulvex_held first.
inline constexpr std::size_t kUlvexPackedFrom = 64;

struct _UlvexWholeList {
    long long* data = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;

    _UlvexWholeList() = default;
    _UlvexWholeList(const _UlvexWholeList& other) : size(other.size), capacity(other.size) {
        if (size == 0) return;
        data = static_cast<long long*>(std::malloc(size * sizeof(long long)));
        if (data == nullptr) throw std::bad_alloc();
        std::memcpy(data, other.data, size * sizeof(long long));
    }
    _UlvexWholeList(_UlvexWholeList&& other) noexcept : data(other.data), size(other.size), capacity(other.capacity) {
        other.data = nullptr;
        other.size = other.capacity = 0;
    }
    _UlvexWholeList& operator=(const _UlvexWholeList&) = delete;
    ~_UlvexWholeList() { std::free(data); }

    ULVEX_INLINE void push(long long value) {
        if (size == capacity) grow();
        data[size++] = value;
    }
    void grow() {
        const std::size_t wanted = capacity < 8 ? 8 : capacity * 2;
#ifdef __GLIBC__
        const auto before = reinterpret_cast<std::uintptr_t>(data);
#endif
        void* grown = std::realloc(data, wanted * sizeof(long long));
        if (grown == nullptr) throw std::bad_alloc();
#ifdef __GLIBC__
        // A big block that had to move leaves its old pages in the heap, which
        // the console program asks to keep freed space for the next value:
        // those of a list that outgrew them go back to the system at once.
        if (reinterpret_cast<std::uintptr_t>(grown) != before && capacity >= (std::size_t{1} << 17)) malloc_trim(0);
#endif
        data = static_cast<long long*>(grown);
        capacity = wanted;
    }
};

// Room for the value a read or a store of a packed list hands back as an
// element: a whole number, whose std::any needs no destructor run, so the
// room has none and costs nothing where no number is put in it.
struct _UlvexHeld {
    alignas(std::any) unsigned char room[sizeof(std::any)];
    ULVEX_INLINE _UlvexHeld() {}
    ULVEX_INLINE std::any& hold(long long value) { return *::new (static_cast<void*>(room)) std::any(value); }
};

// The general form of the packed list `value` holds, made in its place.
const std::vector<std::any>* ulvex_unpack_list(const std::any* value) noexcept;

// The value of type T that a std::any holds, or null when it holds another
// type; a list of whole numbers held packed is a list like any other here,
// turned into the general form on the way.
template <typename T>
ULVEX_INLINE const T* ulvex_as(const std::any* value) noexcept {
    const T* held = ulvex_held<T>(value);
    if constexpr (std::is_same_v<T, std::vector<std::any>>) {
        if (held == nullptr && ulvex_held<_UlvexWholeList>(value) != nullptr) return ulvex_unpack_list(value);
    }
    return held;
}

template <typename T>
ULVEX_INLINE T* ulvex_as(std::any* value) noexcept {
    return const_cast<T*>(ulvex_as<T>(static_cast<const std::any*>(value)));
}

template <typename T>
ULVEX_INLINE T* ulvex_held(std::any* value) noexcept {
    return const_cast<T*>(ulvex_held<T>(static_cast<const std::any*>(value)));
}

#ifndef KELA_PRELUDE_PREBUILT
// True for the values that may hold a long chain of others: lists, maps and objects.
inline bool fn_holds_values(const std::any& value) {
    return ulvex_held<std::vector<std::any>>(&value) ||
           ulvex_as<_UlvexMap>(&value) ||
           ulvex_as<std::shared_ptr<_StructBase>>(&value);
}

// The values an object holds are destroyed one after another from a work list
// rather than each inside its holder's destructor, so a chain of a million
// objects (or lists) ends without a million nested destructor calls. An object
// freed while the list is being worked through only adds its values to it.
_StructBase::~_StructBase() {
    thread_local std::vector<std::any>* draining = nullptr;
    auto putAside = [](std::any& value, std::vector<std::any>& later) {
        if (!fn_holds_values(value)) return;
        try {
            later.push_back(std::move(value));
        } catch (const std::bad_alloc&) {
            value.reset();  // no room to put it aside: freed where it is
        }
    };
    if (draining) {
        for (auto& entry : properties) putAside(entry.second, *draining);
        return;
    }
    std::vector<std::any> later;
    for (auto& entry : properties) putAside(entry.second, later);
    draining = &later;
    while (!later.empty()) {
        std::any value = std::move(later.back());
        later.pop_back();
        if (auto* list = ulvex_as<std::vector<std::any>>(&value)) {
            for (auto& element : *list) putAside(element, later);
        } else if (auto* map = ulvex_as<_UlvexMap>(&value)) {
            for (auto& entry : map->entries()) putAside(entry.second, later);
        }
    }
    draining = nullptr;
}

#include "error_codes.h"
#include "error_handler.h"
#endif

// Memory kept from the start for the error box: once a program has used up
// all it may have, the box, its source line and its proverb are still written
// from this.
extern void* g_error_box_reserve;
#ifndef KELA_PRELUDE_PREBUILT
void* g_error_box_reserve = nullptr;
#endif

inline void ulvex_release_error_reserve() {
    std::free(g_error_box_reserve);
    g_error_box_reserve = nullptr;
}

// A run-time error in a web program: it unwinds to the frame or the
// definition section that was running, which shows its box and goes on; the
// page stays. It is no std::exception, so the language's try statement lets
// it pass, as it lets a console program's error end the program.
struct _UlvexHalt {
    std::string code;
    std::string file;
    int line;
};

void ulvex_print_error_box(const std::string& code, const std::string& file, int line);
// The title an error's box shows for `code`.
std::string ulvex_error_title(const std::string& code);

// The source file of this program, for errors that carry no file of their own
// (defined with the program's other values, 28_program_values.cpp).
extern const char* const g_source_file;

// The text of a web program's source file, which the page cannot read: the
// program sets it before it runs. Null in console programs.
extern const char* g_program_text;

#ifndef KELA_PRELUDE_PREBUILT
const char* g_program_text = nullptr;

// The source line an error box shows, as written. A line ends where the
// lexer ends it, at LF, CRLF or a CR alone, so that the box shows the line
// its number names whatever the file's line ends.
std::string ulvex_source_line(const std::string& file, int line) {
    std::ifstream opened(file, std::ios::binary);
    std::istringstream carried(g_program_text != nullptr && file == g_source_file ? g_program_text : "");
    std::istream& source = opened.is_open() ? static_cast<std::istream&>(opened) : carried;
    if (!opened.is_open() && carried.str().empty()) {
        return "(கோப்பு கிடைக்கவில்லை)";
    }
    // A line the file does not have shows the last line when no line end
    // closes it, else nothing.
    std::string lineText;
    std::string current;
    bool open = false;
    int count = 1;
    for (char c; source.get(c);) {
        if (c != '\r' && c != '\n') {
            current += c;
            open = true;
            continue;
        }
        if (c == '\r' && source.peek() == '\n') source.get();
        lineText.swap(current);
        current.clear();
        open = false;
        if (count++ == line) return lineText;
    }
    return open ? current : std::string();
}
#endif

#ifndef KELA_PRELUDE_PREBUILT
[[noreturn]] void ulvex_runtime_error(std::string code, std::string file, int line) {
    ulvex_release_error_reserve();
#ifdef __EMSCRIPTEN__
    throw _UlvexHalt{std::move(code), std::move(file), line};
#else
    ulvex_print_error_box(code, file, line);
    std::exit(1);
#endif
}

// The catalogue's entry of a code, the unknown error's for a code it lacks;
// null when it lacks both.
const பிழைதகவல்* ulvex_error_entry(const std::string& code) {
    auto entry = பிழை_அகராதி.find(code);
    if (entry == பிழை_அகராதி.end()) {
        entry = பிழை_அகராதி.find("கெல-399");
    }
    return entry != பிழை_அகராதி.end() ? &entry->second : nullptr;
}

std::string ulvex_error_title(const std::string& code) {
    const பிழைதகவல்* entry = ulvex_error_entry(code);
    return entry != nullptr ? entry->விளக்கம் : code;
}

void ulvex_print_error_box(const std::string& code, const std::string& file, int line) {
    const பிழைதகவல்* entry = ulvex_error_entry(code);
    const std::string title = entry != nullptr ? entry->விளக்கம் : code;
    const std::string hint = entry != nullptr ? entry->தீர்வு : "";

    ErrorHandler::writeBox({code, "பொருள் பிழை (இயக்கநேரம்)", file, line, ulvex_source_line(file, line), title, hint,
                            true});
}
#endif

// A run-time failure that the language's try statement can catch; its text is
// what the handler sees, and `code` names the catalogue entry of the error box
// shown when nothing catches it.
struct _UlvexError : public std::runtime_error {
    std::string code;
    _UlvexError(std::string errorCode, const std::string& message)
        : std::runtime_error(message), code(std::move(errorCode)) {}
};

// The source line of the statement being run, when the translated program
// records it; an error that nothing catches is reported there.
extern int g_current_stmt_line;
extern std::mt19937_64 g_random_engine;
_UlvexHalt ulvex_current_failure();

#ifndef KELA_PRELUDE_PREBUILT
int g_current_stmt_line = 0;

// The error box's code, file and line for the exception being handled (none
// is "கெல-399"): the run-time error's own, or the statement being run.
_UlvexHalt ulvex_current_failure() {
    std::string code = "கெல-399";
    if (std::exception_ptr failure = std::current_exception()) {
        try {
            std::rethrow_exception(failure);
        } catch (const _UlvexHalt& halt) {
            return halt;
        } catch (const _UlvexError& e) {
            code = e.code;
        } catch (const std::bad_any_cast&) {
            code = "கெல-302";
        } catch (const std::bad_alloc&) {
            ulvex_release_error_reserve();
            code = "கெல-382";
        } catch (...) {
        }
    }
    const int line = g_current_stmt_line > 0 ? g_current_stmt_line : g_current_call_line;
    return _UlvexHalt{code, g_source_file, line};
}

// Called for an exception that no try statement caught. Instead of the
// runtime's abort, the program ends like every other run-time error.
[[noreturn]] void ulvex_uncaught_exception() {
    const _UlvexHalt failure = ulvex_current_failure();
    ulvex_release_error_reserve();
    ulvex_print_error_box(failure.code, failure.file, failure.line);
    std::exit(1);
}

std::mt19937_64 g_random_engine;

bool ulvex_program_start() {
    std::set_terminate(ulvex_uncaught_exception);
    g_error_box_reserve = std::malloc(1 << 20);
    const auto seed = static_cast<unsigned long long>(
        std::chrono::system_clock::now().time_since_epoch().count());
    g_random_engine.seed(seed);
    std::srand(static_cast<unsigned>(seed ^ (seed >> 32)));
    return true;
}

// Runs before main, in console and web programs alike.
const bool g_program_started = ulvex_program_start();

// The holder may be a const reference to a list that is being read: the list
// is the same list afterwards, only held the other way. Should there be no
// room for the general form, the program ends with the memory error at the
// statement being run.
const std::vector<std::any>* ulvex_unpack_list(const std::any* value) noexcept {
    std::any* holder = const_cast<std::any*>(value);
    const _UlvexWholeList* packed = ulvex_held<_UlvexWholeList>(holder);
    std::vector<std::any> general;
    general.reserve(packed->size);
    for (std::size_t i = 0; i < packed->size; ++i) general.emplace_back(packed->data[i]);
    *holder = std::move(general);
    return ulvex_held<std::vector<std::any>>(holder);
}
#endif

