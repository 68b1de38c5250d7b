// Operations on values whose kinds are known only at run time: arithmetic
// (checked for integers, an overflow or division by zero an error), the
// truth of a value, a text read as a number and bit operations; and where a
// module's file is found.
// kela-prelude: standalone begin
#include "14_values.cpp"
// kela-prelude: standalone end

// The errors of integer arithmetic, thrown out of line: the checked
// operations inlined into a program only call them.
[[noreturn]] void fn_throw_division_by_zero();
[[noreturn]] void fn_throw_overflow();

#ifndef KELA_PRELUDE_PREBUILT
[[noreturn]] void fn_throw_division_by_zero() {
    throw _UlvexError("கெல-301", "சுழியத்தால் (0) வகுக்க முடியாது!");
}

[[noreturn]] void fn_throw_overflow() {
    throw _UlvexError("கெல-305", "எண் எல்லை மீறல் (Overflow)!");
}

// An operand of decimal arithmetic; anything that is no number fails the way
// reading a std::any as the wrong type fails.
inline long double fn_real_operand(const std::any& v) {
    long double number = 0;
    if (!fn_get_number(v, number)) throw std::bad_any_cast();
    return number;
}

inline bool fn_is_zero_divisor(const std::any& v) {
    long long whole = 1;
    if (fn_get_integer(v, whole)) return whole == 0;
    const long double* real = ulvex_as<long double>(&v);
    return real && *real == 0.0L;
}
#endif

long long fn_div_int(long long left, long long right);
long double fn_div_real(long double left, long double right);
std::any fn_div_any(const std::any& left, const std::any& right);
std::any fn_add_any(const std::any& left, const std::any& right);
std::any fn_add_any(std::any&& left, const std::any& right);
void fn_add_into(std::any& target, const std::any& right);
std::string fn_resolve_module_path(const std::string& module_name);
std::any fn_cast_to_number(const std::any& val, int line_num);
std::any fn_logic_not(const std::any& val);
bool fn_is_true(const std::any& val);
std::any fn_sub_any(const std::any& left, const std::any& right);
std::any fn_mul_any(const std::any& left, const std::any& right);
long long fn_mod_int(long long left, long long right);
long double fn_mod_real(long double left, long double right);
std::any fn_mod_any(const std::any& left, const std::any& right);
std::any fn_neg_any(const std::any& val);
std::any fn_plus_any(const std::any& val);
std::any fn_bitand_any(const std::any& left, const std::any& right);
std::any fn_bitor_any(const std::any& left, const std::any& right);
std::any fn_bitxor_any(const std::any& left, const std::any& right);
std::any fn_bitnot_any(const std::any& val);
long long fn_shift_int(long long value, long long count, bool left);
std::any fn_shl_any(const std::any& left, const std::any& right);
std::any fn_shr_any(const std::any& left, const std::any& right);

#ifndef KELA_PRELUDE_PREBUILT
long long fn_div_int(long long left, long long right) {
    if (right == 0) fn_throw_division_by_zero();
    if (left == LLONG_MIN && right == -1) fn_throw_overflow();
    return left / right;
}

long double fn_div_real(long double left, long double right) {
    if (right == 0.0L) fn_throw_division_by_zero();
    return left / right;
}

std::any fn_div_any(const std::any& left, const std::any& right) {
    if (const long double* a = ulvex_as<long double>(&left)) {
        if (const long double* b = ulvex_as<long double>(&right)) return std::any(fn_div_real(*a, *b));
    }
    if (fn_is_zero_divisor(right)) fn_throw_division_by_zero();
    long long wholeLeft = 0, wholeRight = 0;
    if (fn_get_integer(left, wholeLeft) && fn_get_integer(right, wholeRight)) {
        return std::any(fn_div_int(wholeLeft, wholeRight));
    }
    return std::any(fn_real_operand(left) / fn_real_operand(right));
}

// A whole number's digits as std::to_string writes them, at the end of
// `digits`; the first of them.
inline const char* fn_whole_digits(long long whole, char (&digits)[24]) {
    char* first = digits + sizeof digits;
    unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : whole;
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (whole < 0) *--first = '-';
    return first;
}

// The digits written after a text, without a text of their own in between.
inline void fn_append_whole(std::string& text, long long whole) {
    char digits[24];
    const char* first = fn_whole_digits(whole, digits);
    text.append(first, static_cast<std::size_t>(digits + sizeof digits - first));
}

std::any fn_add_any(const std::any& left, const std::any& right) {
    if (const long double* a = ulvex_as<long double>(&left)) {
        if (const long double* b = ulvex_as<long double>(&right)) return std::any(*a + *b);
    }
    long long wholeLeft = 0, wholeRight = 0;
    if (fn_get_integer(left, wholeLeft) && fn_get_integer(right, wholeRight)) {
        long long sum = 0;
        if (__builtin_add_overflow(wholeLeft, wholeRight, &sum)) fn_throw_overflow();
        return std::any(sum);
    }
    // A text and a whole number, as in a key made per use: the same result
    // as below with one copy of the text instead of two.
    if (const std::string* text = ulvex_as<std::string>(&left)) {
        if (const long long* whole = ulvex_as<long long>(&right)) {
            std::string joined;
            joined.reserve(text->size() + 20);  // room for any whole number's digits
            joined.append(*text);
            fn_append_whole(joined, *whole);
            return std::any(std::move(joined));
        }
    }
    long double numberLeft = 0, numberRight = 0;
    if (fn_get_number(left, numberLeft) && fn_get_number(right, numberRight)) {
        return std::any(numberLeft + numberRight);
    }
    return std::any(fn_any_to_string(left) + fn_any_to_string(right));
}

// A text made for this one use (`"சாவி" கூட்டு i`) grows in place and the
// value holding it is passed on.
std::any fn_add_any(std::any&& left, const std::any& right) {
    if (std::string* text = ulvex_as<std::string>(&left)) {
        if (const long long* whole = ulvex_as<long long>(&right)) {
            fn_append_whole(*text, *whole);
            return std::move(left);
        }
    }
    return fn_add_any(static_cast<const std::any&>(left), right);
}

// `target = target + right` with the same result as fn_add_any, but a text
// grows in place, so building a text piece by piece takes linear time.
void fn_add_into(std::any& target, const std::any& right) {
    if (long long* whole = ulvex_as<long long>(&target)) {
        if (const long long* step = ulvex_as<long long>(&right)) {
            long long sum = 0;
            if (__builtin_add_overflow(*whole, *step, &sum)) fn_throw_overflow();
            *whole = sum;
            return;
        }
    }
    if (long double* real = ulvex_as<long double>(&target)) {
        long double number = 0;
        if (fn_get_number(right, number)) {
            *real += number;
            return;
        }
    }
    if (std::string* text = ulvex_as<std::string>(&target)) {
        if (const _UlvexChar* character = ulvex_as<_UlvexChar>(&right)) {
            if (character->val.size() == 1) {
                text->push_back(character->val[0]);
            } else {
                text->append(character->val);
            }
            return;
        }
        if (const std::string* piece = ulvex_as<std::string>(&right)) {
            text->append(*piece);  // append takes its own text too
            return;
        }
        std::string piece = fn_any_to_string(right);  // read before it grows: right may be the target
        text->append(piece);
        return;
    }
    target = fn_add_any(target, right);
}

std::string fn_resolve_module_path(const std::string& module_name) {
    const std::string fileName = module_name + ".உல்வெ";
    if (std::ifstream(fileName).is_open()) return fileName;
    const std::string library = "/usr/local/lib/Qelmorath/தொகுப்புகள்/" + fileName;
    if (std::ifstream(library).is_open()) return library;
    throw std::runtime_error("தொகுப்பு (Module) கிடைக்கவில்லை!");
}
#endif

#ifndef KELA_PRELUDE_PREBUILT
std::any fn_cast_to_number(const std::any& val, int line_num) {
    if (const std::string* text = ulvex_as<std::string>(&val)) {
        try {
            std::size_t used = 0;
            const long long whole = std::stoll(*text, &used, 10);
            if (used == text->size()) return std::any(whole);
        } catch (const std::exception&) {
        }
        try {
            std::size_t used = 0;
            const long double real = std::stold(*text, &used);
            if (used == text->size()) return std::any(real);
        } catch (const std::exception&) {
        }
        ulvex_runtime_error("கெல-302", g_source_file, line_num);
    }
    long long whole = 0;
    if (fn_get_integer(val, whole)) return std::any(whole);
    if (const long double* real = ulvex_as<long double>(&val)) return std::any(*real);
    ulvex_runtime_error("கெல-302", g_source_file, line_num);
}
#endif

#ifndef KELA_PRELUDE_PREBUILT
inline bool fn_is_false(const std::any& val) {
    if (const bool* p = ulvex_as<bool>(&val)) return !*p;
    long double number = 0;
    if (fn_get_number(val, number)) return number == 0;
    if (const std::string* p = ulvex_as<std::string>(&val)) return p->empty();
    if (const _UlvexChar* p = ulvex_as<_UlvexChar>(&val)) return p->val.empty();
    if (const char* p = ulvex_as<char>(&val)) return *p == 0;
    return false;
}

std::any fn_logic_not(const std::any& val) {
    return std::any(fn_is_false(val));
}

// The truth of a value as a condition: always the opposite of its negation,
// so a condition and its negation never hold together.
bool fn_is_true(const std::any& val) {
    if (const bool* truth = ulvex_as<bool>(&val)) return *truth;  // the commonest condition, without a call
    return !fn_is_false(val);
}

// Arithmetic on values whose kinds are known only at run time. Two integers
// stay integers (an overflow is an error, not a wrapped result); a decimal on
// either side makes a decimal; anything else fails like a wrong std::any read.
std::any fn_sub_any(const std::any& left, const std::any& right) {
    if (const long double* a = ulvex_as<long double>(&left)) {
        if (const long double* b = ulvex_as<long double>(&right)) return std::any(*a - *b);
    }
    long long wholeLeft = 0, wholeRight = 0;
    if (fn_get_integer(left, wholeLeft) && fn_get_integer(right, wholeRight)) {
        long long difference = 0;
        if (__builtin_sub_overflow(wholeLeft, wholeRight, &difference)) fn_throw_overflow();
        return std::any(difference);
    }
    return std::any(fn_real_operand(left) - fn_real_operand(right));
}

std::any fn_mul_any(const std::any& left, const std::any& right) {
    if (const long double* a = ulvex_as<long double>(&left)) {
        if (const long double* b = ulvex_as<long double>(&right)) return std::any(*a * *b);
    }
    long long wholeLeft = 0, wholeRight = 0;
    if (fn_get_integer(left, wholeLeft) && fn_get_integer(right, wholeRight)) {
        long long product = 0;
        if (__builtin_mul_overflow(wholeLeft, wholeRight, &product)) fn_throw_overflow();
        return std::any(product);
    }
    return std::any(fn_real_operand(left) * fn_real_operand(right));
}

// Remainder with the sign of the dividend, as C++ computes it.
long long fn_mod_int(long long left, long long right) {
    if (right == 0) fn_throw_division_by_zero();
    if (right == -1) return 0;
    return left % right;
}

long double fn_mod_real(long double left, long double right) {
    if (right == 0.0L) fn_throw_division_by_zero();
    return std::fmod(left, right);
}

std::any fn_mod_any(const std::any& left, const std::any& right) {
    if (fn_is_zero_divisor(right)) fn_throw_division_by_zero();
    long long wholeLeft = 0, wholeRight = 0;
    if (fn_get_integer(left, wholeLeft) && fn_get_integer(right, wholeRight)) {
        return std::any(fn_mod_int(wholeLeft, wholeRight));
    }
    return std::any(fn_mod_real(fn_real_operand(left), fn_real_operand(right)));
}

std::any fn_neg_any(const std::any& val) {
    long long whole = 0;
    if (fn_get_integer(val, whole)) {
        if (whole == LLONG_MIN) fn_throw_overflow();
        return std::any(-whole);
    }
    return std::any(-fn_real_operand(val));
}

std::any fn_plus_any(const std::any& val) {
    long long whole = 0;
    if (fn_get_integer(val, whole)) return std::any(whole);
    return std::any(fn_real_operand(val));
}

// Bit operations take integers, and two truth values (below).
inline long long fn_integer_operand(const std::any& v) {
    long long whole = 0;
    if (!fn_get_integer(v, whole)) throw std::bad_any_cast();
    return whole;
}

// Two truth values combine bit by bit into a truth value, as they do when
// the translation sees them as truth values already.
inline bool fn_truth_pair(const std::any& left, const std::any& right, bool& a, bool& b) {
    const bool* l = ulvex_as<bool>(&left);
    const bool* r = ulvex_as<bool>(&right);
    if (!l || !r) return false;
    a = *l;
    b = *r;
    return true;
}

std::any fn_bitand_any(const std::any& left, const std::any& right) {
    bool a = false, b = false;
    if (fn_truth_pair(left, right, a, b)) return std::any(static_cast<bool>(a & b));
    return std::any(fn_integer_operand(left) & fn_integer_operand(right));
}

std::any fn_bitor_any(const std::any& left, const std::any& right) {
    bool a = false, b = false;
    if (fn_truth_pair(left, right, a, b)) return std::any(static_cast<bool>(a | b));
    return std::any(fn_integer_operand(left) | fn_integer_operand(right));
}

std::any fn_bitxor_any(const std::any& left, const std::any& right) {
    bool a = false, b = false;
    if (fn_truth_pair(left, right, a, b)) return std::any(static_cast<bool>(a ^ b));
    return std::any(fn_integer_operand(left) ^ fn_integer_operand(right));
}

std::any fn_bitnot_any(const std::any& val) {
    return std::any(~fn_integer_operand(val));
}

// A shift by a negative count or by the width or more has no defined result.
long long fn_shift_int(long long value, long long count, bool left) {
    if (count < 0 || count >= 64) {
        throw _UlvexError("கெல-304", "தவறான கணிதச் செயல்பாடு (Shift)!");
    }
    if (left) {
        return static_cast<long long>(static_cast<unsigned long long>(value) << count);
    }
    return value >> count;
}

std::any fn_shl_any(const std::any& left, const std::any& right) {
    return std::any(fn_shift_int(fn_integer_operand(left), fn_integer_operand(right), true));
}

std::any fn_shr_any(const std::any& left, const std::any& right) {
    return std::any(fn_shift_int(fn_integer_operand(left), fn_integer_operand(right), false));
}
#endif

