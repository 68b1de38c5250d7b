// The built-in library: files, text, time, console input, length, indexing,
// object properties, numbers and removal from lists. Functions that can fail
// take the source file and line of the call and report through the run-time
// error box. Text lengths and positions count bytes of the UTF-8 text.
// kela-prelude: standalone begin
#include "16_animation.cpp"
// kela-prelude: standalone end
std::any fn_கோப்பு_எழுது(std::string path, std::string content, const char* file, int line);
std::any fn_கோப்பு_படி(std::string path, const char* file, int line);
std::any fn_கோப்பு_சேர்(std::string path, std::string content, const char* file, int line);
std::any fn_கோப்பு_அழி(std::string path);
std::any fn_கோப்பு_உள்ளதா(std::string path);
std::any fn_பிளவு(const std::string& s, const std::string& delim);
std::any fn_பதில்(std::string s, std::string find, std::string replace);
std::any fn_பெரியஎ(std::string s);
std::any fn_சிறியஎ(std::string s);
std::any fn_சுத்தம்(std::string s);
std::string fn_நேரம்_உருவாக்கு(std::tm* t, const char* format);
std::string fn_தேதி(std::tm* t);
std::string fn_நேரம்(std::tm* t);
std::tm* fn_time_copy(const std::tm& value);
std::tm* fn_இப்போதுநேரம்();
std::any fn_நேரம்_வினாடிகள்();
std::any fn_உள்ளீடு(std::string prompt = "");
#ifdef __EMSCRIPTEN__
inline void ulvex_check_output() {}
#else
// Ends the program when standard output has failed (26_console_main.cpp).
[[noreturn]] void ulvex_output_failed(int error);

// Called after each write to standard output: a failed write is seen in the
// stream's error flag (read without taking the stream's lock) at the print
// that lost output, with the write's errno still standing.
inline void ulvex_check_output() {
    if (__builtin_expect(ferror_unlocked(stdout) != 0, 0)) ulvex_output_failed(errno);
}
#endif
long long fn_நீளம்(const std::any& val);
std::any fn_எடு(const std::any& obj, const std::any& key, const char* file, int line);
std::any fn_எடு(const std::any& obj, long long index, const char* file, int line);
const std::any& fn_element_find(const std::any& obj, const std::any& key, const char* file, int line);
const std::any& fn_element_read(const std::any& obj, long long index, const char* file, int line);
// A list's element at a whole index, the commonest read of all, is found
// where the program reads it; a text's character and every error take the call.
// A packed list's number is handed back in `held`, which the caller's
// statement keeps to its end, as long as a reference to an element is used
// (a reference kept longer comes with room of its own).
ULVEX_INLINE const std::any& fn_element_ref(const std::any& obj, long long index, const char* file, int line,
                                            _UlvexHeld&& held = _UlvexHeld()) {
    if (const auto* list = ulvex_held<std::vector<std::any>>(&obj)) {
        if (static_cast<unsigned long long>(index) < list->size()) return (*list)[static_cast<std::size_t>(index)];
    } else if (const auto* packed = ulvex_held<_UlvexWholeList>(&obj)) {
        if (static_cast<unsigned long long>(index) >= packed->size) ulvex_runtime_error("கெல-311", file, line);
        return held.hold(packed->data[index]);
    }
    return fn_element_read(obj, index, file, line);
}

// The element of a list at a whole-number index that is in range; null for
// anything else, which the callers then treat in full.
ULVEX_INLINE const std::any* fn_list_element(const std::any& obj, const std::any& key) {
    const auto* list = ulvex_held<std::vector<std::any>>(&obj);
    if (list == nullptr) return nullptr;
    const long long* index = ulvex_as<long long>(&key);
    if (index == nullptr || static_cast<unsigned long long>(*index) >= list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(*index)];
}

ULVEX_INLINE std::any* fn_list_element(std::any& obj, const std::any& key) {
    return const_cast<std::any*>(fn_list_element(static_cast<const std::any&>(obj), key));
}

// The same for a key of any kind: a whole number in range of a list is found
// here, a map's key and every error by the call.
ULVEX_INLINE const std::any& fn_element_ref(const std::any& obj, const std::any& key, const char* file, int line,
                                            _UlvexHeld&& held = _UlvexHeld()) {
    if (const std::any* element = fn_list_element(obj, key)) return *element;
    const long long* index = ulvex_held<_UlvexWholeList>(&obj) != nullptr ? ulvex_held<long long>(&key) : nullptr;
    if (index != nullptr) return fn_element_ref(obj, *index, file, line, std::move(held));
    return fn_element_find(obj, key, file, line);
}
std::any& fn_index_ref(std::any& obj, const std::any& key, const char* file = "", int line = 0);
std::any fn_index_ref(std::any&& obj, const std::any& key, const char* file = "", int line = 0);
std::any& fn_index_ref(std::any& obj, std::any&& key, const char* file = "", int line = 0);
std::any fn_get_property(std::shared_ptr<_StructBase> obj, std::string prop, const char* file, int line);
long long fn_மேல்எண்(long double val);
long long fn_கீழ்எண்(long double val);
std::any fn_மேல்எண்(const std::any& val, const char* file, int line);
std::any fn_கீழ்எண்(const std::any& val, const char* file, int line);
long double fn_வர்க்கமூலம்(const std::any& val, const char* file, int line);
long double fn_decimal_argument(const std::any& val, const char* file, int line);
std::any fn_அடுக்கு(const std::any& base, const std::any& exponent, const char* file, int line);
std::any fn_தனிமதிப்பு(const std::any& val, const char* file, int line);
long double fn_சைன்(const std::any& val, const char* file, int line);
long double fn_காஸ்(const std::any& val, const char* file, int line);
long double fn_டேன்(const std::any& val, const char* file, int line);
long double fn_மடக்கு(const std::any& val, const char* file, int line);
std::any fn_சீரற்ற_எண்(const std::any& first, const std::any& second, const char* file, int line);
std::any fn_நீக்கு(std::any& lst_any, const std::any& item, const char* file, int line);
std::any fn_நீக்கு(std::any&& lst_any, const std::any& item, const char* file, int line);

#ifndef KELA_PRELUDE_PREBUILT
// ---- Files ----

inline bool fn_bad_path(const std::string& path) {
    return path.empty() || path.find("//") != std::string::npos ||
           path.find('*') != std::string::npos || path.find('?') != std::string::npos;
}

std::any fn_கோப்பு_எழுது(std::string path, std::string content, const char* file, int line) {
    if (fn_bad_path(path)) ulvex_runtime_error("கெல-342", file, line);
    std::ofstream out(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out.is_open()) ulvex_runtime_error("கெல-343", file, line);
    out << content;
    out.close();
    if (out.fail()) ulvex_runtime_error("கெல-343", file, line);
    return std::any();
}

std::any fn_கோப்பு_படி(std::string path, const char* file, int line) {
    if (fn_bad_path(path)) ulvex_runtime_error("கெல-342", file, line);
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) ulvex_runtime_error("கெல-341", file, line);
    // Read through the stream itself, not its buffer, so that a failed read (a
    // folder, a device error) shows in the stream's state instead of passing
    // for an empty or cut-short file.
    std::string content;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        content.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad() || !in.eof() || path == "/dev/null") ulvex_runtime_error("கெல-344", file, line);
    in.close();
    return std::any(content);
}

std::any fn_கோப்பு_சேர்(std::string path, std::string content, const char* file, int line) {
    if (fn_bad_path(path)) ulvex_runtime_error("கெல-342", file, line);
    std::ofstream out(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!out.is_open()) ulvex_runtime_error("கெல-343", file, line);
    out << content;
    out.close();
    if (out.fail()) ulvex_runtime_error("கெல-343", file, line);
    return std::any();
}

std::any fn_கோப்பு_அழி(std::string path) {
    return std::any(std::remove(path.c_str()) == 0);
}

std::any fn_கோப்பு_உள்ளதா(std::string path) {
    return std::any(std::ifstream(path).is_open());
}

// ---- Text ----

std::any fn_பிளவு(const std::string& s, const std::string& delim) {
    std::vector<std::any> pieces;
    if (delim.empty()) {
        // No delimiter to search for: the text stays whole.
        pieces.push_back(std::any(s));
        return std::any(pieces);
    }
    // Counted first, so the list is made at its size and no piece moves.
    std::size_t count = 1;
    for (std::size_t at = s.find(delim); at != std::string::npos; at = s.find(delim, at + delim.size())) ++count;
    pieces.reserve(count);
    std::size_t start = 0;
    std::size_t found = 0;
    while ((found = s.find(delim, start)) != std::string::npos) {
        pieces.emplace_back(std::in_place_type<std::string>, s, start, found - start);
        start = found + delim.size();
    }
    pieces.emplace_back(std::in_place_type<std::string>, s, start);
    return std::any(std::move(pieces));
}

std::any fn_பதில்(std::string s, std::string find, std::string replace) {
    if (find.empty()) {
        // Nothing to find: nothing is replaced.
        return std::any(s);
    }
    std::size_t position = 0;
    while ((position = s.find(find, position)) != std::string::npos) {
        s.replace(position, find.size(), replace);
        position += replace.size();
    }
    return std::any(s);
}

std::any fn_பெரியஎ(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::any(s);
}

std::any fn_சிறியஎ(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::any(s);
}

std::any fn_சுத்தம்(std::string s) {
    const char* const blanks = " \t\n\r\f\v";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return std::any(std::string());
    const std::size_t last = s.find_last_not_of(blanks);
    return std::any(s.substr(first, last - first + 1));
}

// ---- Time ----

std::string fn_நேரம்_உருவாக்கு(std::tm* t, const char* format) {
    if (t == nullptr) return "";
    char buffer[80];
    const std::size_t length = std::strftime(buffer, sizeof(buffer), format, t);
    return std::string(buffer, length);
}

std::string fn_தேதி(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%d-%m-%Y");
}

std::string fn_நேரம்(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%H:%M:%S");
}

std::string fn_முழுவதும்(std::tm* t) {
    return fn_நேரம்_உருவாக்கு(t, "%d-%m-%Y %H:%M:%S");
}

// Every time value owns its own record here: std::localtime hands out one
// shared buffer, so a stored time would otherwise change when another time
// is read. Records are never changed or freed; a read that gives the same
// time as the previous one shares its record.
std::deque<std::tm> g_time_values;

inline bool fn_same_time(const std::tm& a, const std::tm& b) {
    return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour &&
           a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon && a.tm_year == b.tm_year &&
           a.tm_wday == b.tm_wday && a.tm_yday == b.tm_yday && a.tm_isdst == b.tm_isdst;
}

std::tm* fn_time_copy(const std::tm& value) {
    if (g_time_values.empty() || !fn_same_time(g_time_values.back(), value)) {
        g_time_values.push_back(value);
    }
    return &g_time_values.back();
}

// The current local time as a value of its own.
std::tm* fn_இப்போதுநேரம்() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return fn_time_copy(local != nullptr ? *local : std::tm{});
}

// Seconds since the epoch, as a decimal of the value model.
std::any fn_நேரம்_வினாடிகள்() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::any(static_cast<long double>(std::chrono::duration<long double>(since).count()));
}

// ---- Console ----

std::any fn_உள்ளீடு(std::string prompt) {
    std::cout << prompt << std::flush;
    ulvex_check_output();
    std::string text;
    if (!std::getline(std::cin, text)) text.clear();
    return std::any(text);
}
#endif

// Writes one printed line. Every value is turned into text before the call, so
// an error while forming the line prints nothing of it.
inline std::string fn_print_piece(const std::any& value) {
    return fn_any_to_string(value);
}

// Anything else is wrapped first; a value already held in std::any is read
// where it is, not copied (a deep list's copy would recurse through it).
template <typename Value>
std::string fn_print_piece(const Value& value) {
    return fn_any_to_string(std::any(value));
}

// A printed line goes into standard output's buffer: stdio flushes it at
// each line end only when that is a terminal (a pipe or a file takes whole
// blocks), and the buffer is emptied before input is read, at exit and when
// a signal ends the program (26_console_main.cpp). The error box is written
// to the same stream, so it always comes after the lines before it.
template <typename... Values>
void fn_print_line(const Values&... values) {
    std::string text;
    ((text += fn_print_piece(values)), ...);
    text += '\n';
    std::cout << text;
    ulvex_check_output();
}

// The commonest line, one text, is that text as it stands: written by the
// prelude's definitions, it costs a program's part no instantiation.
void fn_print_line(const std::string& text);

#ifndef KELA_PRELUDE_PREBUILT
void fn_print_line(const std::string& text) {
    std::cout << text << '\n';
    ulvex_check_output();
}

// ---- Length, indexing, properties ----

long long fn_நீளம்(const std::any& val) {
    if (const std::string* p = ulvex_as<std::string>(&val)) return static_cast<long long>(p->size());
    if (ulvex_as<_UlvexChar>(&val) || ulvex_as<char>(&val)) return 1;
    if (const auto* packed = ulvex_held<_UlvexWholeList>(&val)) return static_cast<long long>(packed->size);
    if (const auto* list = ulvex_as<std::vector<std::any>>(&val)) {
        return static_cast<long long>(list->size());
    }
    if (const auto* map = ulvex_as<_UlvexMap>(&val)) {
        return static_cast<long long>(map->size());
    }
    long long whole = 0;
    if (fn_get_integer(val, whole)) return static_cast<long long>(std::to_string(whole).size());
    if (const long double* p = ulvex_as<long double>(&val)) {
        return static_cast<long long>(std::to_string(*p).size());
    }
    return 0;
}

// The character of each byte as a value, made once: a read of a text's
// character hands out one of these instead of making a value per read.
inline const std::any& fn_byte_character(unsigned char byte) {
    static const std::vector<std::any> characters = [] {
        std::vector<std::any> made;
        made.reserve(256);
        for (int b = 0; b < 256; ++b) made.emplace_back(_UlvexChar{std::string(1, static_cast<char>(b))});
        return made;
    }();
    return characters[byte];
}

// An element read where it stands, for a read that goes on into it
// (`x[i][j]`) or only looks at it: a list's or map's element is not copied.
// A text's character is one of the values made once for each byte, and a
// read past a text's end is the empty text.
const std::any& fn_element_read(const std::any& obj, long long index, const char* file, int line) {
    if (const auto* list = ulvex_as<std::vector<std::any>>(&obj)) {
        if (index < 0 || index >= static_cast<long long>(list->size())) {
            ulvex_runtime_error("கெல-311", file, line);
        }
        return (*list)[static_cast<std::size_t>(index)];
    }
    if (const std::string* text = ulvex_as<std::string>(&obj)) {
        if (index < 0 || index >= static_cast<long long>(text->size())) {
            static const std::any empty = std::any(std::string());
            return empty;
        }
        return fn_byte_character(static_cast<unsigned char>((*text)[static_cast<std::size_t>(index)]));
    }
    ulvex_runtime_error("கெல-313", file, line);
}

const std::any& fn_element_find(const std::any& obj, const std::any& key, const char* file, int line) {
    if (const std::any* element = fn_list_element(obj, key)) return *element;
    long long index = 0;
    if (fn_get_integer(key, index)) return fn_element_read(obj, index, file, line);
    const auto* map = ulvex_as<_UlvexMap>(&obj);
    const std::string* name = ulvex_as<std::string>(&key);
    // A letter taken from a text is the one-letter text it stands for, as a
    // store at it keeps it.
    if (const auto* letter = ulvex_as<_UlvexChar>(&key)) name = &letter->val;
    if (map && name) {
        const std::any* found = map->find(*name);
        if (found == nullptr) ulvex_runtime_error("கெல-312", file, line);
        return *found;
    }
    ulvex_runtime_error("கெல-313", file, line);
}

std::any fn_எடு(const std::any& obj, const std::any& key, const char* file, int line) {
    return fn_element_ref(obj, key, file, line);
}

std::any fn_எடு(const std::any& obj, long long index, const char* file, int line) {
    return fn_element_ref(obj, index, file, line);
}

std::any& fn_index_ref(std::any& obj, const std::any& key, const char* file, int line) {
    static std::any nothing;
    if (std::any* element = fn_list_element(obj, key)) return *element;
    if (auto* map = ulvex_as<_UlvexMap>(&obj)) {
        const std::string* name = ulvex_as<std::string>(&key);
        return name ? (*map)[*name] : (*map)[fn_any_to_string(key)];
    }
    if (auto* list = ulvex_as<std::vector<std::any>>(&obj)) {
        const long long index = fn_index(key);
        if (index < 0 || index >= static_cast<long long>(list->size())) {
            ulvex_runtime_error("கெல-311", file, line);
        }
        return (*list)[static_cast<std::size_t>(index)];
    }
    ulvex_runtime_error("கெல-313", file, line);
    return nothing;
}

std::any fn_index_ref(std::any&& obj, const std::any& key, const char* file, int line) {
    return fn_index_ref(obj, key, std::move(file), line);
}

// A key made for this one use (`m["k" கூட்டு i] = v`): a new map entry takes
// its text over instead of copying it.
std::any& fn_index_ref(std::any& obj, std::any&& key, const char* file, int line) {
    if (auto* map = ulvex_as<_UlvexMap>(&obj)) {
        if (std::string* name = ulvex_as<std::string>(&key)) return (*map)[std::move(*name)];
    }
    return fn_index_ref(obj, static_cast<const std::any&>(key), file, line);
}

std::any fn_get_property(std::shared_ptr<_StructBase> obj, std::string prop, const char* file, int line) {
    if (!obj) ulvex_runtime_error("கெல-313", file, line);
    auto found = obj->properties.find(prop);
    if (found == obj->properties.end()) ulvex_runtime_error("கெல-324", file, line);
    return found->second;
}

// ---- Numbers ----

// A number of any kind of the model; anything else ends the program with the
// catalogue's conversion error.
inline long double fn_number_argument(const std::any& v, const char* file, int line) {
    long double number = 0;
    if (!fn_get_number(v, number)) ulvex_runtime_error("கெல-302", file, line);
    return number;
}

// A decimal beyond the integer range has no integer ceiling or floor.
inline long long fn_whole_of(long double value) {
    if (!(value >= -9223372036854775808.0L && value < 9223372036854775808.0L)) fn_throw_overflow();
    return static_cast<long long>(value);
}

long long fn_மேல்எண்(long double val) {
    return fn_whole_of(std::ceil(val));
}

long long fn_கீழ்எண்(long double val) {
    return fn_whole_of(std::floor(val));
}

std::any fn_மேல்எண்(const std::any& val, const char* file, int line) {
    long long whole = 0;
    if (fn_get_integer(val, whole)) return std::any(whole);
    return std::any(fn_மேல்எண்(fn_number_argument(val, file, line)));
}

std::any fn_கீழ்எண்(const std::any& val, const char* file, int line) {
    long long whole = 0;
    if (fn_get_integer(val, whole)) return std::any(whole);
    return std::any(fn_கீழ்எண்(fn_number_argument(val, file, line)));
}

// Always a decimal, given as one: a formula around it goes on without a value.
long double fn_வர்க்கமூலம்(const std::any& val, const char* file, int line) {
    return std::sqrt(fn_number_argument(val, file, line));
}

std::any fn_அடுக்கு(const std::any& base, const std::any& exponent, const char* file, int line) {
    return std::any(std::pow(fn_number_argument(base, file, line), fn_number_argument(exponent, file, line)));
}

// The absolute value keeps the kind: an integer stays an integer.
std::any fn_தனிமதிப்பு(const std::any& val, const char* file, int line) {
    long long whole = 0;
    if (fn_get_integer(val, whole)) {
        if (whole == LLONG_MIN) fn_throw_overflow();
        return std::any(whole < 0 ? -whole : whole);
    }
    return std::any(std::fabs(fn_number_argument(val, file, line)));
}

// The operand of a function of decimals: any number as a decimal; another
// kind fails where the call stands.
long double fn_decimal_argument(const std::any& val, const char* file, int line) {
    return fn_number_argument(val, file, line);
}

// Sine, cosine, tangent and logarithm are always decimals, given as ones.
long double fn_சைன்(const std::any& val, const char* file, int line) {
    return std::sin(fn_number_argument(val, file, line));
}

long double fn_காஸ்(const std::any& val, const char* file, int line) {
    return std::cos(fn_number_argument(val, file, line));
}

long double fn_டேன்(const std::any& val, const char* file, int line) {
    return std::tan(fn_number_argument(val, file, line));
}

long double fn_மடக்கு(const std::any& val, const char* file, int line) {
    return std::log(fn_number_argument(val, file, line));
}

// A whole number from the lower to the upper bound, both included, in either
// order; decimals count by their whole part.
inline long long fn_whole_argument(const std::any& v, const char* file, int line) {
    long long whole = 0;
    if (fn_get_integer(v, whole)) return whole;
    const long double number = fn_number_argument(v, file, line);
    return fn_whole_of(number < 0 ? std::ceil(number) : std::floor(number));
}

std::any fn_சீரற்ற_எண்(const std::any& first, const std::any& second, const char* file, int line) {
    long long low = fn_whole_argument(first, file, line);
    long long high = fn_whole_argument(second, file, line);
    if (low > high) std::swap(low, high);
    std::uniform_int_distribution<long long> pick(low, high);
    return std::any(pick(g_random_engine));
}
#endif

// ---- Calls of function values ----

// Calls a function value with the given arguments; a value that is not a
// function of that many parameters is the catalogue's not-callable error. The
// function's own body counts the call depth.
template <typename... Args>
std::any fn_call_value(const std::any& callee, const char* file, int line, Args&&... args) {
    using Function = std::function<std::any(decltype((void)args, std::any())...)>;
    g_current_call_line = line;
    const Function* function = ulvex_as<Function>(&callee);
    if (function == nullptr || !*function) ulvex_runtime_error("கெல-332", file, line);
    return (*function)(std::any(std::forward<Args>(args))...);
}

#ifndef KELA_PRELUDE_PREBUILT
// ---- Removal ----

std::any fn_நீக்கு(std::any& lst_any, const std::any& item, const char* file, int line) {
    auto* list = ulvex_as<std::vector<std::any>>(&lst_any);
    if (list == nullptr) ulvex_runtime_error("கெல-304", file, line);
    for (auto element = list->begin(); element != list->end(); ++element) {
        if (fn_compare_any(*element, item, "==")) {
            list->erase(element);
            return std::any();
        }
    }
    ulvex_runtime_error("கெல-314", file, line);
}

std::any fn_நீக்கு(std::any&& lst_any, const std::any& item, const char* file, int line) {
    return fn_நீக்கு(lst_any, item, std::move(file), line);
}
#endif

