// What translated statements and operations rely on beyond the library:
// checked integer arithmetic for operands whose kinds are known when the
// program is translated, the statement line kept across calls, in-place
// access to object properties and lists, and appends to a list.
// kela-prelude: standalone begin
#include "17_library.cpp"
// kela-prelude: standalone end

inline long long fn_add_int(long long left, long long right) {
    long long sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) fn_throw_overflow();
    return sum;
}

inline long long fn_sub_int(long long left, long long right) {
    long long difference = 0;
    if (__builtin_sub_overflow(left, right, &difference)) fn_throw_overflow();
    return difference;
}

inline long long fn_mul_int(long long left, long long right) {
    long long product = 0;
    if (__builtin_mul_overflow(left, right, &product)) fn_throw_overflow();
    return product;
}

inline long long fn_neg_int(long long value) {
    if (value == LLONG_MIN) fn_throw_overflow();
    return -value;
}

inline long long fn_shl_int(long long value, long long count) {
    return fn_shift_int(value, count, true);
}

inline long long fn_shr_int(long long value, long long count) {
    return fn_shift_int(value, count, false);
}

// Every function body holds one: after a call returns, an error of the
// calling statement is reported at that statement's line again.
struct _StmtLineKeeper {
    int saved;
    _StmtLineKeeper() : saved(g_current_stmt_line) {}
    ~_StmtLineKeeper() { g_current_stmt_line = saved; }
    _StmtLineKeeper(const _StmtLineKeeper&) = delete;
    _StmtLineKeeper& operator=(const _StmtLineKeeper&) = delete;
};

std::any& fn_property_ref(const std::any& obj, const std::string& prop, const char* file, int line);

// The element an indexed assignment (`obj[key] = value`) writes. The right
// side of = runs first; the element is found when the value is stored. A
// whole number is written over the element's own; any other value is copied
// before the element is found, since finding it may add a key to the very
// map that value is or holds, and the value stored is the one from before.
struct _UlvexElementSlot {
    std::any& obj;
    const std::any& key;
    const char* file;
    int line;
    std::any* madeKey;  // a key made for this store, which a new map entry takes over
    // What a store into a packed list hands back: the number stored, kept to
    // the end of the statement as the slot is.
    mutable _UlvexHeld stored;
    std::any& operator=(long long value) const;
    ULVEX_INLINE std::any& operator=(const std::any& value) const;
    std::any& operator=(std::any&& value) const;
    std::any& store(const std::any& value) const;
    std::any& element() const;
    ULVEX_INLINE bool storePacked(long long value) const;
};

// A whole number stored at a whole index of a packed list is written there,
// and the list stays packed; false for every other store.
ULVEX_INLINE bool _UlvexElementSlot::storePacked(long long value) const {
    _UlvexWholeList* packed = ulvex_held<_UlvexWholeList>(&obj);
    const long long* index = packed != nullptr ? ulvex_held<long long>(&key) : nullptr;
    if (index == nullptr) return false;
    if (static_cast<unsigned long long>(*index) >= packed->size) ulvex_runtime_error("கெல-311", file, line);
    packed->data[*index] = value;
    return true;
}

// A whole number written over the whole number a list's element holds, the
// commonest store of all, is written where the program stores it; any other
// store takes the call.
ULVEX_INLINE std::any& _UlvexElementSlot::operator=(const std::any& value) const {
    const long long* whole = ulvex_as<long long>(&value);
    std::any* element = whole != nullptr ? fn_list_element(obj, key) : nullptr;
    if (long long* held = element != nullptr ? ulvex_as<long long>(element) : nullptr) {
        *held = *whole;
        return *element;
    }
    if (whole != nullptr && storePacked(*whole)) return stored.hold(*whole);
    return store(value);
}

inline _UlvexElementSlot fn_element_slot(std::any& obj, const std::any& key, const char* file, int line) {
    return _UlvexElementSlot{obj, key, file, line, nullptr, {}};
}

inline _UlvexElementSlot fn_element_slot(std::any& obj, std::any&& key, const char* file, int line) {
    return _UlvexElementSlot{obj, key, file, line, &key, {}};
}

// A value that lives nowhere lives to the end of the statement: the store
// changes nothing kept.
inline _UlvexElementSlot fn_element_slot(std::any&& obj, const std::any& key, const char* file, int line) {
    return _UlvexElementSlot{obj, key, file, line, nullptr, {}};
}

// `obj[key] = obj[key] + value`, the element read and written once: found as
// the read finds it and added to in place. Where the read fails (no such key
// or index), it fails as the read does.
std::any& fn_add_at(std::any& obj, const std::any& key, const std::any& value, const char* file, int line);
// The same for a whole number the translation knows (`m[k] கூட்டிசேர் 1`).
std::any& fn_add_whole_at(std::any& obj, const std::any& key, long long value, const char* file, int line);

// The element a read of obj[key] finds in a list or a map; null when the
// read would fail or give no element of its own (a text's character).
std::any* fn_stored_element(std::any& obj, const std::any& key);
// The same for an index the translation knows to be a whole number.
ULVEX_INLINE std::any* fn_stored_element(std::any& obj, long long index) {
    auto* list = ulvex_as<std::vector<std::any>>(&obj);
    if (list == nullptr || index < 0 || index >= static_cast<long long>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}

// The element at the end of a path of keys when every step finds a stored
// one; null otherwise, and the caller then takes the long way with its errors.
template <typename... Keys>
ULVEX_INLINE std::any* fn_stored_path(std::any& root, const Keys&... keys) {
    std::any* at = &root;
    ((at = at != nullptr ? fn_stored_element(*at, keys) : nullptr), ...);
    return at;
}

// `element = element OP value` for a stored element: two decimals change in
// place; anything else is the operation's own result, or its error, and the
// element is left as it was on an error.
std::any& fn_add_place(std::any& element, const std::any& value);
std::any& fn_sub_place(std::any& element, const std::any& value);
std::any& fn_mul_place(std::any& element, const std::any& value);
std::any& fn_div_place(std::any& element, const std::any& value);

// A map literal's entries, each moved in (the first of a key written twice
// is kept): `m = {"k": m}` puts the variable's map in without copying it.
inline void fn_map_add(_UlvexMap&) {}

template <typename Key, typename Value, typename... Rest>
void fn_map_add(_UlvexMap& map, Key&& key, Value&& value, Rest&&... rest) {
    map.emplace(std::forward<Key>(key), std::forward<Value>(value));
    fn_map_add(map, std::forward<Rest>(rest)...);
}

template <typename... Entries>
std::any fn_map_of(Entries&&... entries) {
    _UlvexMap map;
    fn_map_add(map, std::forward<Entries>(entries)...);
    return std::any(std::move(map));
}
void fn_add_text_into(std::any& target, std::string piece);
// `target கூட்டிசேர் obj[index]`: the element added on with no value made
// for it; a text's character is appended to a text as its byte. Anything
// else, errors included, goes as the read and the addition go.
void fn_add_element_into(std::any& target, const std::any& obj, long long index, const char* file, int line);
void fn_add_element_into(std::any& target, const std::any& obj, const std::any& key, const char* file, int line);
std::any fn_list_append(std::any& target, const std::any& value, const char* file, int line);
std::any fn_list_append(std::any&& target, const std::any& value, const char* file, int line);
std::vector<std::any> fn_iteration_items(const std::any& iterable, const char* file, int line);

#ifndef KELA_PRELUDE_PREBUILT
// The property itself, so that an indexed assignment or an append through a
// member changes the object.
std::any& fn_property_ref(const std::any& obj, const std::string& prop, const char* file, int line) {
    const auto* object = ulvex_as<std::shared_ptr<_StructBase>>(&obj);
    if (object == nullptr) throw std::bad_any_cast();
    if (!*object) ulvex_runtime_error("கெல-313", file, line);
    auto found = (*object)->properties.find(prop);
    if (found == (*object)->properties.end()) ulvex_runtime_error("கெல-324", file, line);
    return found->second;
}

#endif

// A value on the left and a whole number on the right that the translation
// knows to be one (a literal, say): nothing is wrapped for the number, and an
// integer on the left takes the direct path; any other left value the general
// one, with the same result.
bool fn_compare_any_whole(const std::any& left, long long right, _UlvexCompare code);
bool fn_compare_whole_any(long long left, const std::any& right, _UlvexCompare code);
std::any fn_add_any_whole(const std::any& left, long long right);
// The same with a decimal the translation holds as one (an unboxed local).
bool fn_compare_any_decimal(const std::any& left, long double right, _UlvexCompare code);
bool fn_compare_decimal_any(long double left, const std::any& right, _UlvexCompare code);

// A value compared with a text written out (`s[i] சமம் 'A'`): as the general
// comparison decides it (a text or a letter equal or not by its bytes; no
// order between texts; anything else neither equal nor unequal), without a
// value made for the literal or a copy of either text.
inline bool fn_compare_text_literal(const std::any& value, const char* literal, _UlvexCompare code) {
    if (code != _UlvexCompare::EQ && code != _UlvexCompare::NE) return false;
    std::string_view held;
    if (const std::string* text = ulvex_as<std::string>(&value)) {
        held = *text;
    } else if (const _UlvexChar* letter = ulvex_as<_UlvexChar>(&value)) {
        held = letter->val;
    } else if (const char* byte = ulvex_as<char>(&value)) {
        held = std::string_view(byte, 1);
    } else {
        return false;
    }
    return (held == std::string_view(literal)) == (code == _UlvexCompare::EQ);
}
std::any fn_sub_any_whole(const std::any& left, long long right);
std::any fn_mul_any_whole(const std::any& left, long long right);
std::any fn_mod_any_whole(const std::any& left, long long right);

// A value of a kind the translation knows, made into a program value; and
// the assignment of a program value to a variable, which is the variable
// afterwards. Kept out of line: written inline at every statement of a
// large program, they are most of what the compiler has to work through.
std::any fn_box_whole(long long value);
std::any fn_box_decimal(long double value);
std::any fn_box_truth(bool value);
std::any fn_box_text(std::string value);
std::any fn_box_literal(const char* text);
std::any& fn_assign(std::any& target, std::any&& value);
std::any& fn_assign(std::any& target, const std::any& value);
std::any& fn_assign_whole(std::any& target, long long value);
std::any& fn_assign_decimal(std::any& target, long double value);
std::any& fn_assign_truth(std::any& target, bool value);
std::any& fn_assign_literal(std::any& target, const char* text);
void fn_add_whole_into(std::any& target, long long value);
void fn_add_decimal_into(std::any& target, long double value);
void fn_sub_whole_into(std::any& target, long long value);

// A local the translation holds in its own type takes a value out of its box
// (one the translation proved to be of that kind); the other side of a
// decimal operation is read as a number, failing for anything else as the
// operation on two values does.
long long fn_unbox_whole(const std::any& value);
long double fn_unbox_decimal(const std::any& value);
long double fn_decimal_operand(const std::any& value);

#ifndef KELA_PRELUDE_PREBUILT
bool fn_compare_any_whole(const std::any& left, long long right, _UlvexCompare code) {
    if (const long long* whole = ulvex_as<long long>(&left)) return fn_compare_values(*whole, right, code);
    return fn_compare_any(left, std::any(right), code);
}

bool fn_compare_whole_any(long long left, const std::any& right, _UlvexCompare code) {
    if (const long long* whole = ulvex_as<long long>(&right)) return fn_compare_values(left, *whole, code);
    return fn_compare_any(std::any(left), right, code);
}

bool fn_compare_any_decimal(const std::any& left, long double right, _UlvexCompare code) {
    if (const long double* real = ulvex_as<long double>(&left)) return fn_compare_values(*real, right, code);
    return fn_compare_any(left, std::any(right), code);
}

bool fn_compare_decimal_any(long double left, const std::any& right, _UlvexCompare code) {
    if (const long double* real = ulvex_as<long double>(&right)) return fn_compare_values(left, *real, code);
    return fn_compare_any(std::any(left), right, code);
}

std::any fn_add_any_whole(const std::any& left, long long right) {
    if (const long long* whole = ulvex_as<long long>(&left)) return std::any(fn_add_int(*whole, right));
    return fn_add_any(left, std::any(right));
}

std::any fn_sub_any_whole(const std::any& left, long long right) {
    if (const long long* whole = ulvex_as<long long>(&left)) return std::any(fn_sub_int(*whole, right));
    return fn_sub_any(left, std::any(right));
}

std::any fn_mul_any_whole(const std::any& left, long long right) {
    if (const long long* whole = ulvex_as<long long>(&left)) return std::any(fn_mul_int(*whole, right));
    return fn_mul_any(left, std::any(right));
}

std::any fn_mod_any_whole(const std::any& left, long long right) {
    if (const long long* whole = ulvex_as<long long>(&left)) return std::any(fn_mod_int(*whole, right));
    return fn_mod_any(left, std::any(right));
}

long long fn_unbox_whole(const std::any& value) {
    long long whole = 0;
    if (!fn_get_integer(value, whole)) throw std::bad_any_cast();
    return whole;
}

long double fn_unbox_decimal(const std::any& value) {
    if (const long double* real = ulvex_as<long double>(&value)) return *real;
    throw std::bad_any_cast();
}

long double fn_decimal_operand(const std::any& value) { return fn_real_operand(value); }

std::any fn_box_whole(long long value) { return std::any(value); }
std::any fn_box_decimal(long double value) { return std::any(value); }
std::any fn_box_truth(bool value) { return std::any(value); }
std::any fn_box_text(std::string value) { return std::any(std::move(value)); }
std::any fn_box_literal(const char* text) { return std::any(std::string(text)); }

std::any& fn_assign(std::any& target, std::any&& value) {
    target = std::move(value);
    return target;
}

// A whole number is written over the one the target holds; nothing else of
// the target's is kept.
ULVEX_INLINE std::any& fn_set_whole(std::any& target, long long value) {
    if (long long* whole = ulvex_as<long long>(&target)) {
        *whole = value;
    } else {
        target.emplace<long long>(value);
    }
    return target;
}

std::any& fn_assign_whole(std::any& target, long long value) { return fn_set_whole(target, value); }

// A copy is made before the old value goes: the value may be part of it.
// A decimal over a decimal is written where the old one lives: a decimal's
// box is on the heap, and `a = xs[i]` in a loop would make one and drop one
// at every pass.
std::any& fn_assign(std::any& target, const std::any& value) {
    if (const long long* whole = ulvex_as<long long>(&value)) return fn_set_whole(target, *whole);
    if (const long double* real = ulvex_as<long double>(&value)) {
        if (long double* held = ulvex_as<long double>(&target)) {
            *held = *real;
            return target;
        }
    }
    target = value;
    return target;
}

std::any& fn_assign_decimal(std::any& target, long double value) { return fn_assign(target, std::any(value)); }
std::any& fn_assign_truth(std::any& target, bool value) { return fn_assign(target, std::any(value)); }
std::any& fn_assign_literal(std::any& target, const char* text) {
    // A text variable set again and again keeps its room.
    if (std::string* held = ulvex_as<std::string>(&target)) {
        if (*text == '\0') {
            held->clear();  // the commonest: a text started again
        } else {
            held->assign(text);
        }
        return target;
    }
    return fn_assign(target, std::any(std::string(text)));
}
void fn_add_whole_into(std::any& target, long long value) {
    if (long long* whole = ulvex_as<long long>(&target)) {
        *whole = fn_add_int(*whole, value);
        return;
    }
    fn_add_into(target, std::any(value));
}

// A decimal added onto a decimal is added where it is held: no box is made.
void fn_add_decimal_into(std::any& target, long double value) {
    if (long double* real = ulvex_as<long double>(&target)) {
        *real += value;
        return;
    }
    fn_add_into(target, std::any(value));
}

// `target = target - value`, the integer the target holds changed in place.
void fn_sub_whole_into(std::any& target, long long value) {
    if (long long* whole = ulvex_as<long long>(&target)) {
        *whole = fn_sub_int(*whole, value);
        return;
    }
    target = fn_sub_any(target, std::any(value));
}

std::any& _UlvexElementSlot::element() const {
    if (std::any* element = fn_list_element(obj, key)) return *element;
    if (madeKey != nullptr) return fn_index_ref(obj, std::move(*madeKey), file, line);
    return fn_index_ref(obj, key, file, line);
}

std::any& _UlvexElementSlot::operator=(long long value) const {
    if (storePacked(value)) return stored.hold(value);
    return fn_set_whole(element(), value);
}

std::any& _UlvexElementSlot::store(const std::any& value) const {
    if (const long long* whole = ulvex_as<long long>(&value)) {
        const long long number = *whole;
        return fn_set_whole(element(), number);
    }
    std::any copy(value);
    return element() = std::move(copy);
}

std::any& _UlvexElementSlot::operator=(std::any&& value) const {
    if (const long long* whole = ulvex_as<long long>(&value)) return *this = *whole;
    return element() = std::move(value);
}

std::any* fn_stored_element(std::any& obj, const std::any& key) {
    if (auto* list = ulvex_as<std::vector<std::any>>(&obj)) {
        long long index = 0;
        if (!fn_get_integer(key, index) || index < 0 || index >= static_cast<long long>(list->size())) return nullptr;
        return &(*list)[static_cast<std::size_t>(index)];
    }
    auto* map = ulvex_as<_UlvexMap>(&obj);
    const std::string* name = ulvex_as<std::string>(&key);
    if (map == nullptr || name == nullptr) return nullptr;
    return map->find(*name);
}

std::any& fn_add_place(std::any& element, const std::any& value) {
    fn_add_into(element, value);
    return element;
}

// Two decimals combined by `decimal` in place; any other pair by `general`,
// whose result replaces the element once it is made.
template <typename Decimal, typename General>
std::any& fn_change_place(std::any& element, const std::any& value, Decimal decimal, General general) {
    if (long double* left = ulvex_as<long double>(&element)) {
        if (const long double* right = ulvex_as<long double>(&value)) {
            *left = decimal(*left, *right);
            return element;
        }
    }
    std::any result = general(element, value);
    return element = std::move(result);
}

std::any& fn_sub_place(std::any& element, const std::any& value) {
    return fn_change_place(element, value, [](long double a, long double b) { return a - b; }, fn_sub_any);
}

std::any& fn_mul_place(std::any& element, const std::any& value) {
    return fn_change_place(element, value, [](long double a, long double b) { return a * b; }, fn_mul_any);
}

std::any& fn_div_place(std::any& element, const std::any& value) {
    return fn_change_place(element, value, fn_div_real, fn_div_any);
}

std::any& fn_add_at(std::any& obj, const std::any& key, const std::any& value, const char* file, int line) {
    if (std::any* element = fn_stored_element(obj, key)) {
        fn_add_into(*element, value);
        return *element;
    }
    std::any sum = fn_add_any(fn_element_ref(obj, key, file, line), value);
    return fn_index_ref(obj, key, file, line) = std::move(sum);
}

std::any& fn_add_whole_at(std::any& obj, const std::any& key, long long value, const char* file, int line) {
    if (std::any* element = fn_stored_element(obj, key)) {
        if (long long* whole = ulvex_as<long long>(element)) {
            *whole = fn_add_int(*whole, value);
            return *element;
        }
    }
    return fn_add_at(obj, key, std::any(value), file, line);
}

// `target கூட்டிசேர் piece` for a text made for it: appended where the
// target holds a text.
void fn_add_text_into(std::any& target, std::string piece) {
    if (std::string* text = ulvex_as<std::string>(&target)) {
        text->append(piece);
        return;
    }
    fn_add_into(target, std::any(std::move(piece)));
}

// Every case but a text's byte, kept apart so that the byte's path, taken
// once per character of a text built letter by letter, needs no frame.
__attribute__((noinline)) void fn_add_read_element_into(std::any& target, const std::any& obj, long long index,
                                                        const char* file, int line) {
    fn_add_into(target, fn_element_ref(obj, index, file, line));
}

void fn_add_element_into(std::any& target, const std::any& obj, long long index, const char* file, int line) {
    std::string* text = ulvex_as<std::string>(&target);
    const std::string* source = text != nullptr ? ulvex_as<std::string>(&obj) : nullptr;
    if (source != nullptr && static_cast<unsigned long long>(index) < source->size()) {
        const char byte = (*source)[static_cast<std::size_t>(index)];  // read before it grows: obj may be the target
        text->push_back(byte);
        return;
    }
    fn_add_read_element_into(target, obj, index, file, line);
}

void fn_add_element_into(std::any& target, const std::any& obj, const std::any& key, const char* file, int line) {
    if (const long long* index = ulvex_as<long long>(&key)) {
        fn_add_element_into(target, obj, *index, file, line);
        return;
    }
    fn_add_into(target, fn_element_ref(obj, key, file, line));
}
#endif

// The global_vars entry of a program variable, made as global_vars[name]
// makes it; the translation keeps the address in `slot` for later uses, so
// this runs once per variable and is kept out of line.
std::any& fn_global_slot(std::any*& slot, const char* name);

#ifndef KELA_PRELUDE_PREBUILT
std::any& fn_global_slot(std::any*& slot, const char* name) {
    slot = &global_vars[name];
    return *slot;
}

// The list `target` holds, packed with `next` after its elements, when every
// one of them is a whole number; false, and nothing changed, otherwise.
// `next` is read already: it may have been one of the elements.
inline bool ulvex_pack_list(std::any& target, const std::vector<std::any>& list, long long next) {
    _UlvexWholeList made;
    for (const std::any& element : list) {
        const long long* whole = ulvex_held<long long>(&element);
        if (whole == nullptr) return false;
        made.push(*whole);
    }
    made.push(next);
    target = std::move(made);
    return true;
}

// A whole number appended to a packed list keeps it packed, and one that
// makes a list of whole numbers kUlvexPackedFrom long packs it; shorter
// lists keep the general form, whose reads cost least. Console programs
// alone: the web's own readers of lists know the general form only.
std::any fn_list_append(std::any& target, const std::any& value, const char* file, int line) {
    try {
#ifndef __EMSCRIPTEN__
        if (const long long* whole = ulvex_held<long long>(&value)) {
            if (_UlvexWholeList* packed = ulvex_held<_UlvexWholeList>(&target)) {
                packed->push(*whole);
                return std::any();
            }
            const auto* list = ulvex_held<std::vector<std::any>>(&target);
            if (list != nullptr && list->size() + 1 == kUlvexPackedFrom && ulvex_pack_list(target, *list, *whole)) {
                return std::any();
            }
        }
#endif
        auto* list = ulvex_as<std::vector<std::any>>(&target);
        if (list == nullptr) throw std::bad_any_cast();
        list->push_back(value);
    } catch (const std::bad_alloc&) {
        ulvex_release_error_reserve();
        ulvex_runtime_error("கெல-382", file, line);
    }
    return std::any();
}

#endif
