// Texts as keys: a key the translation knows to be a text is made, looked
// up and stored by its text, never boxed into a value on the way.
// kela-prelude: standalone begin
#include "18_translation_support.cpp"
// kela-prelude: standalone end

// A text joined with a value (`"சாவி" கூட்டு i`), made as the addition makes
// it (a whole number's digits, anything else as printed) but kept a text of
// its own: a key made for one use is looked up or stored by its text, never
// boxed into a value only to be taken out again.
std::string fn_join_text(std::string text, long long whole);
std::string fn_join_text(std::string text, const std::any& value);
std::string fn_join_literal(const char* text, long long whole);
std::string fn_join_literal(const char* text, const std::any& value);

// Reads, additions and stores at a key the translation knows to be a text.
// A map finds it where it is; anything else (a list, a text, a value that
// holds no elements) takes the key as a value, with that path's errors.
const std::any& fn_element_ref(const std::any& obj, const std::string& key, const char* file, int line);
// A packed list has nothing at a text key: nothing is kept in `held`.
inline const std::any& fn_element_ref(const std::any& obj, const std::string& key, const char* file, int line,
                                      _UlvexHeld&& /*held*/) {
    return fn_element_ref(obj, key, file, line);
}
std::any fn_எடு(const std::any& obj, const std::string& key, const char* file, int line);
void fn_add_element_into(std::any& target, const std::any& obj, const std::string& key, const char* file, int line);
std::any& fn_add_at(std::any& obj, const std::string& key, const std::any& value, const char* file, int line);
std::any& fn_add_whole_at(std::any& obj, const std::string& key, long long value, const char* file, int line);

// `obj[key] = value` with a text key made for the store: as the element slot
// above (the value copied before the element is found), and a new map entry
// takes the key's text over.
struct _UlvexTextSlot {
    std::any& obj;
    std::string& key;
    const char* file;
    int line;
    std::any& operator=(long long value) const;
    std::any& operator=(const std::any& value) const;
    std::any& operator=(std::any&& value) const;
    std::any& element() const;
};

inline _UlvexTextSlot fn_element_slot(std::any& obj, std::string&& key, const char* file, int line) {
    return _UlvexTextSlot{obj, key, file, line};
}

#ifndef KELA_PRELUDE_PREBUILT
std::string fn_join_text(std::string text, long long whole) {
    fn_append_whole(text, whole);
    return text;
}

std::string fn_join_text(std::string text, const std::any& value) {
    if (const long long* whole = ulvex_as<long long>(&value)) return fn_join_text(std::move(text), *whole);
    text.append(fn_any_to_string(value));
    return text;
}

// Made at its full size at once: one allocation, no appends.
std::string fn_join_literal(const char* text, long long whole) {
    char digits[24];
    const char* first = fn_whole_digits(whole, digits);
    const std::size_t size = std::strlen(text), count = static_cast<std::size_t>(digits + sizeof digits - first);
    std::string joined(size + count, '\0');
    std::memcpy(joined.data(), text, size);
    std::memcpy(joined.data() + size, first, count);
    return joined;
}

std::string fn_join_literal(const char* text, const std::any& value) {
    if (const long long* whole = ulvex_as<long long>(&value)) return fn_join_literal(text, *whole);
    return fn_join_text(std::string(text), value);
}

const std::any& fn_element_ref(const std::any& obj, const std::string& key, const char* file, int line) {
    if (const auto* map = ulvex_as<_UlvexMap>(&obj)) {
        const std::any* found = map->find(key);
        if (found == nullptr) ulvex_runtime_error("கெல-312", file, line);
        return *found;
    }
    return fn_element_find(obj, std::any(key), file, line);
}

std::any fn_எடு(const std::any& obj, const std::string& key, const char* file, int line) {
    return fn_element_ref(obj, key, file, line);
}

void fn_add_element_into(std::any& target, const std::any& obj, const std::string& key, const char* file, int line) {
    fn_add_into(target, fn_element_ref(obj, key, file, line));
}

std::any& fn_add_at(std::any& obj, const std::string& key, const std::any& value, const char* file, int line) {
    if (auto* map = ulvex_as<_UlvexMap>(&obj)) {
        if (std::any* element = map->find(key)) {
            fn_add_into(*element, value);
            return *element;
        }
    }
    return fn_add_at(obj, std::any(key), value, file, line);
}

std::any& fn_add_whole_at(std::any& obj, const std::string& key, long long value, const char* file, int line) {
    if (auto* map = ulvex_as<_UlvexMap>(&obj)) {
        std::any* element = map->find(key);
        if (long long* whole = element != nullptr ? ulvex_as<long long>(element) : nullptr) {
            *whole = fn_add_int(*whole, value);
            return *element;
        }
    }
    return fn_add_whole_at(obj, std::any(key), value, file, line);
}

std::any& _UlvexTextSlot::element() const {
    if (auto* map = ulvex_as<_UlvexMap>(&obj)) return (*map)[std::move(key)];
    return fn_index_ref(obj, std::any(std::move(key)), file, line);
}

std::any& _UlvexTextSlot::operator=(long long value) const { return fn_set_whole(element(), value); }

std::any& _UlvexTextSlot::operator=(const std::any& value) const {
    if (const long long* whole = ulvex_as<long long>(&value)) return *this = *whole;
    std::any copy(value);
    return element() = std::move(copy);
}

std::any& _UlvexTextSlot::operator=(std::any&& value) const {
    if (const long long* whole = ulvex_as<long long>(&value)) return *this = *whole;
    return element() = std::move(value);
}
#endif
