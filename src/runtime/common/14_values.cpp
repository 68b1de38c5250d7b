// Value helpers: every language value is a std::any holding long long, long
// double, std::string, _UlvexChar, bool, std::tm*, a list, a map, an object or
// a function. int is read as an integer and char as a character wherever they
// turn up.
// kela-prelude: standalone begin
#include "13_records_and_errors.cpp"
// kela-prelude: standalone end
std::string fn_முழுவதும்(std::tm* t);

// Readers of a value, for the prelude's own definitions only (04_globals.cpp).
#ifndef KELA_PRELUDE_PREBUILT
// The integer kinds; false for anything else.
ULVEX_INLINE bool fn_get_integer(const std::any& v, long long& out) {
    if (const long long* p = ulvex_as<long long>(&v)) {
        out = *p;
        return true;
    }
    if (const int* p = ulvex_as<int>(&v)) {
        out = *p;
        return true;
    }
    return false;
}

// Any number of the model as long double; false for anything else.
ULVEX_INLINE bool fn_get_number(const std::any& v, long double& out) {
    if (const long double* p = ulvex_as<long double>(&v)) {
        out = *p;
        return true;
    }
    long long whole = 0;
    if (fn_get_integer(v, whole)) {
        out = static_cast<long double>(whole);
        return true;
    }
    return false;
}

// Texts and characters as text; false for anything else.
inline bool fn_get_text(const std::any& v, std::string& out) {
    if (const std::string* p = ulvex_as<std::string>(&v)) {
        out = *p;
        return true;
    }
    if (const _UlvexChar* p = ulvex_as<_UlvexChar>(&v)) {
        out = p->val;
        return true;
    }
    if (const char* p = ulvex_as<char>(&v)) {
        out = std::string(1, *p);
        return true;
    }
    return false;
}

inline bool fn_is_function(const std::any& v) {
    if (ulvex_as<std::function<std::any()>>(&v) ||
        ulvex_as<std::function<std::any(std::any)>>(&v) ||
        ulvex_as<std::function<std::any(std::any, std::any)>>(&v) ||
        ulvex_as<std::function<std::any(std::any, std::any, std::any)>>(&v)) {
        return true;
    }
    // Functions of more parameters are functions too.
    return v.has_value() && std::strstr(v.type().name(), "function") != nullptr;
}
#endif

std::string fn_scalar_to_string(const std::any& val);
std::string fn_scalar_to_json(const std::any& val);
std::string fn_any_to_string(const std::any& val);
std::string fn_any_to_json(const std::any& val);
std::string என்னவகை_கண்டுபிடி(const std::any& மதிப்பு);
long double fn_get_double(const std::any& a);

#ifndef KELA_PRELUDE_PREBUILT
// A value that holds no other values, as printed.
std::string fn_scalar_to_string(const std::any& val) {
    if (const long long* p = ulvex_as<long long>(&val)) return std::to_string(*p);
    if (const int* p = ulvex_as<int>(&val)) return std::to_string(*p);
    if (const long double* p = ulvex_as<long double>(&val)) return std::to_string(*p);
    if (const std::string* p = ulvex_as<std::string>(&val)) return *p;
    if (const _UlvexChar* p = ulvex_as<_UlvexChar>(&val)) return p->val;
    if (const char* p = ulvex_as<char>(&val)) return std::string(1, *p);
    if (const bool* p = ulvex_as<bool>(&val)) return *p ? "மெய்" : "பொய்";
    if (std::tm* const* p = ulvex_as<std::tm*>(&val)) return fn_முழுவதும்(*p);
    if (fn_is_function(val)) return "[வினை]";
    if (ulvex_as<std::shared_ptr<_StructBase>>(&val)) return "[பொருள்]";
    return "[தெரியாத வகை]";
}

// Backslash before each quote and backslash; line ends spelled out when asked.
inline std::string fn_json_escape(const std::string& text, bool lineEnds) {
    std::string escaped;
    for (char c : text) {
        if (c == '\'' || c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (lineEnds && c == '\n') {
            escaped += "\\n";
        } else if (lineEnds && c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// A value that holds no other values, as JSON.
std::string fn_scalar_to_json(const std::any& val) {
    if (const long long* p = ulvex_as<long long>(&val)) return std::to_string(*p);
    if (const int* p = ulvex_as<int>(&val)) return std::to_string(*p);
    if (const long double* p = ulvex_as<long double>(&val)) return std::to_string(*p);
    if (const bool* p = ulvex_as<bool>(&val)) return *p ? "true" : "false";
    if (const std::string* p = ulvex_as<std::string>(&val)) {
        return "'" + fn_json_escape(*p, true) + "'";
    }
    if (const _UlvexChar* p = ulvex_as<_UlvexChar>(&val)) return "'" + p->val + "'";
    if (const char* p = ulvex_as<char>(&val)) return "'" + std::string(1, *p) + "'";
    return "null";
}

// One step of writing a nested value: a separator or bracket, a map key, or
// a value still to write.
struct _UlvexRenderStep {
    const char* mark;
    const std::string* key;
    const std::any* value;
};

// A list or map and everything in it as text: `scalar` writes each value that
// holds no others, `key` each map key with what follows it. The steps still to
// take are kept on a stack of their own rather than the call stack, so a list
// nested a hundred thousand deep is written like a flat one.
template <typename Scalar, typename Key>
std::string fn_render_nested(const std::any& root, Scalar scalar, Key key) {
    std::string text;
    std::vector<_UlvexRenderStep> pending{{nullptr, nullptr, &root}};
    std::vector<const std::pair<const std::string, std::any>*> entries;
    while (!pending.empty()) {
        const _UlvexRenderStep step = pending.back();
        pending.pop_back();
        if (step.mark) {
            text += step.mark;
        } else if (step.key) {
            text += key(*step.key);
        } else if (const auto* packed = ulvex_held<_UlvexWholeList>(step.value)) {
            text += '[';
            for (std::size_t i = 0; i < packed->size; ++i) {
                if (i > 0) text += ", ";
                text += scalar(std::any(packed->data[i]));
            }
            text += ']';
        } else if (const auto* list = ulvex_as<std::vector<std::any>>(step.value)) {
            text += '[';
            pending.push_back({"]", nullptr, nullptr});
            for (std::size_t i = list->size(); i-- > 0;) {
                pending.push_back({nullptr, nullptr, &(*list)[i]});
                if (i > 0) pending.push_back({", ", nullptr, nullptr});
            }
        } else if (const auto* map = ulvex_as<_UlvexMap>(step.value)) {
            text += '{';
            pending.push_back({"}", nullptr, nullptr});
            entries.clear();
            for (const auto& entry : *map) entries.push_back(&entry);
            for (std::size_t i = entries.size(); i-- > 0;) {
                pending.push_back({nullptr, nullptr, &entries[i]->second});
                pending.push_back({nullptr, &entries[i]->first, nullptr});
                if (i > 0) pending.push_back({", ", nullptr, nullptr});
            }
        } else {
            text += scalar(*step.value);
        }
    }
    return text;
}

inline bool fn_is_container(const std::any& val) {
    return ulvex_held<_UlvexWholeList>(&val) || ulvex_as<std::vector<std::any>>(&val) || ulvex_as<_UlvexMap>(&val);
}

std::string fn_any_to_string(const std::any& val) {
    if (!fn_is_container(val)) return fn_scalar_to_string(val);
    return fn_render_nested(val, fn_scalar_to_string,
                            [](const std::string& key) { return "\"" + key + "\": "; });
}

std::string fn_any_to_json(const std::any& val) {
    if (!fn_is_container(val)) return fn_scalar_to_json(val);
    return fn_render_nested(val, fn_scalar_to_json,
                            [](const std::string& key) { return "'" + fn_json_escape(key, false) + "': "; });
}

std::string என்னவகை_கண்டுபிடி(const std::any& மதிப்பு) {
    if (ulvex_as<long long>(&மதிப்பு) || ulvex_as<int>(&மதிப்பு)) return "எண் ";
    if (ulvex_as<long double>(&மதிப்பு)) return "தசம_எண்";
    if (ulvex_as<std::string>(&மதிப்பு)) return "உரை";
    if (ulvex_as<_UlvexChar>(&மதிப்பு) || ulvex_as<char>(&மதிப்பு)) return "எழுத்து";
    if (ulvex_as<bool>(&மதிப்பு)) return "நிலை ";
    if (ulvex_held<_UlvexWholeList>(&மதிப்பு) || ulvex_as<std::vector<std::any>>(&மதிப்பு)) return "பட்டியல்";
    if (ulvex_as<_UlvexMap>(&மதிப்பு)) return "அகராதி";
    if (ulvex_as<std::tm*>(&மதிப்பு)) return "நேரம் ";
    if (ulvex_as<std::shared_ptr<_StructBase>>(&மதிப்பு)) return "பொருள் ";
    if (மதிப்பு.has_value() && std::strstr(மதிப்பு.type().name(), "function") != nullptr) {
        return "வினை";
    }
    return "தெரியாத_வகை (Unknown)";
}

long double fn_get_double(const std::any& a) {
    long double number = 0;
    return fn_get_number(a, number) ? number : 0.0L;
}
#endif

// Comparison operators by code, so the hot path compares no strings twice.
enum class _UlvexCompare { EQ, NE, GT, LT, GE, LE, NONE };

#ifndef KELA_PRELUDE_PREBUILT
inline _UlvexCompare fn_compare_code(const char* op) {
    static const std::pair<const char*, _UlvexCompare> table[] = {
        {"==", _UlvexCompare::EQ}, {"சமம்", _UlvexCompare::EQ},
        {"!=", _UlvexCompare::NE}, {"சமமில்லை", _UlvexCompare::NE},
        {">", _UlvexCompare::GT},  {"பெரிது", _UlvexCompare::GT},
        {"<", _UlvexCompare::LT},  {"சிறிது", _UlvexCompare::LT},
        {">=", _UlvexCompare::GE}, {"பெரிதுசமம்", _UlvexCompare::GE},
        {"<=", _UlvexCompare::LE}, {"சிறிதுசமம்", _UlvexCompare::LE},
    };
    for (const auto& entry : table) {
        if (std::strcmp(op, entry.first) == 0) return entry.second;
    }
    return _UlvexCompare::NONE;
}
#endif

template <typename T>
ULVEX_INLINE bool fn_compare_values(const T& a, const T& b, _UlvexCompare op) {
    switch (op) {
        case _UlvexCompare::EQ: return a == b;
        case _UlvexCompare::NE: return a != b;
        case _UlvexCompare::GT: return a > b;
        case _UlvexCompare::LT: return a < b;
        case _UlvexCompare::GE: return a >= b;
        case _UlvexCompare::LE: return a <= b;
        default: return false;
    }
}

bool fn_compare_any(const std::any& left, const std::any& right, _UlvexCompare code);
bool fn_compare_any(const std::any& left, const std::any& right, const char* op);
bool fn_compare_any(const std::any& left, const std::any& right, std::string op);
long long fn_index(long long val);
long long fn_index(int val);
long long fn_index(const std::any& val);

#ifndef KELA_PRELUDE_PREBUILT
// The comparison of two values, its operator already decoded (the
// translation writes the code itself, so nothing is looked up per compare).
bool fn_compare_any(const std::any& left, const std::any& right, _UlvexCompare code) {
    if (const long double* a = ulvex_as<long double>(&left)) {
        if (const long double* b = ulvex_as<long double>(&right)) return fn_compare_values(*a, *b, code);
    }
    long long wholeLeft = 0, wholeRight = 0;
    if (fn_get_integer(left, wholeLeft) && fn_get_integer(right, wholeRight)) {
        return fn_compare_values(wholeLeft, wholeRight, code);
    }
    long double numberLeft = 0, numberRight = 0;
    if (fn_get_number(left, numberLeft) && fn_get_number(right, numberRight)) {
        return fn_compare_values(numberLeft, numberRight, code);
    }
    const bool equality = code == _UlvexCompare::EQ || code == _UlvexCompare::NE;
    const std::string* stringLeft = ulvex_as<std::string>(&left);
    const std::string* stringRight = ulvex_as<std::string>(&right);
    if (stringLeft && stringRight) return equality && fn_compare_values(*stringLeft, *stringRight, code);
    std::string textLeft, textRight;
    if (fn_get_text(left, textLeft) && fn_get_text(right, textRight)) {
        return equality && fn_compare_values(textLeft, textRight, code);
    }
    const bool* truthLeft = ulvex_as<bool>(&left);
    const bool* truthRight = ulvex_as<bool>(&right);
    if (truthLeft && truthRight) {
        return equality && fn_compare_values(*truthLeft, *truthRight, code);
    }
    return false;
}

bool fn_compare_any(const std::any& left, const std::any& right, const char* op) {
    return fn_compare_any(left, right, fn_compare_code(op));
}

bool fn_compare_any(const std::any& left, const std::any& right, std::string op) {
    return fn_compare_any(left, right, op.c_str());
}

long long fn_index(long long val) {
    return val;
}

long long fn_index(int val) {
    return val;
}
#endif

// Any other number (a decimal bound such as range(2.5), a size, a truth value)
// truncates towards zero, as a decimal held in a value does.
template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
long long fn_index(T val) {
    return static_cast<long long>(val);
}

#ifndef KELA_PRELUDE_PREBUILT
long long fn_index(const std::any& val) {
    long long whole = 0;
    if (fn_get_integer(val, whole)) return whole;
    if (const long double* p = ulvex_as<long double>(&val)) return static_cast<long long>(*p);
    throw std::runtime_error("பொருந்தாத தரவு வகை (Type Mismatch)!");
}
#endif
