// Arithmetic on values whose kinds are known only at run time, its result
// kept in hand for the next operation or for the store. A decimal in a
// std::any lives on the heap, so a formula over decimal variables and
// elements used to make and destroy a value at every operation; here two
// decimals give a plain long double (two whole numbers a checked long long),
// nothing is boxed until the result is stored, and a store into a variable
// or an element that holds a decimal writes over it. Any other pair of
// operands takes the operation on two values, with the same result and the
// same errors.
// kela-prelude: standalone begin
#include "18_translation_walks.cpp"
// kela-prelude: standalone end

struct _UlvexNumber {
    explicit _UlvexNumber(long double result) : real(result), decimal(true) {}
    explicit _UlvexNumber(long long result) : whole(result), integer(true) {}
    explicit _UlvexNumber(std::any&& result) : value(std::move(result)) {}
    ULVEX_INLINE _UlvexNumber(_UlvexNumber&& moved) noexcept : decimal(moved.decimal), integer(moved.integer) {
        if (decimal) real = moved.real;
        else if (integer) whole = moved.whole;
        else new (&value) std::any(std::move(moved.value));
    }
    _UlvexNumber(const _UlvexNumber&) = delete;
    _UlvexNumber& operator=(const _UlvexNumber&) = delete;
    _UlvexNumber& operator=(_UlvexNumber&&) = delete;
    // A number has no value to destroy: the test is made where the result
    // goes out of hand, without a call.
    ULVEX_INLINE ~_UlvexNumber() {
        if (!decimal && !integer) value.~any();
    }

    // One of the three, as the flags say; a result makes only its own.
    union {
        long double real;  // the result, when it is a decimal
        long long whole;   // the result, when it is a whole number
        std::any value;    // the result of any other kind
    };
    bool decimal = false;
    bool integer = false;
};

// The decimal an operand is, or null when it is something else.
ULVEX_INLINE const long double* fn_number_real(const std::any& operand) { return ulvex_as<long double>(&operand); }
ULVEX_INLINE const long double* fn_number_real(const _UlvexNumber& operand) {
    return operand.decimal ? &operand.real : nullptr;
}
ULVEX_INLINE const long double* fn_number_real(const long double& operand) { return &operand; }
ULVEX_INLINE const long double* fn_number_real(const long long&) { return nullptr; }

// The whole number an operand is, or null when it is something else.
ULVEX_INLINE const long long* fn_number_whole(const std::any& operand) { return ulvex_as<long long>(&operand); }
ULVEX_INLINE const long long* fn_number_whole(const _UlvexNumber& operand) {
    return operand.integer ? &operand.whole : nullptr;
}
ULVEX_INLINE const long long* fn_number_whole(const long double&) { return nullptr; }
ULVEX_INLINE const long long* fn_number_whole(const long long& operand) { return &operand; }

// An operand as a value, boxed into `boxed` when it is a decimal in hand.
inline const std::any& fn_number_value(const std::any& operand, std::any&) { return operand; }
inline const std::any& fn_number_value(const _UlvexNumber& operand, std::any& boxed) {
    if (operand.decimal) return boxed = std::any(operand.real);
    if (operand.integer) return boxed = std::any(operand.whole);
    return operand.value;
}
template <typename Plain>
inline const std::any& fn_number_value(Plain operand, std::any& boxed) {
    boxed = std::any(operand);
    return boxed;
}

// The operation on two values, for any pair that is not two numbers.
// Its result is held as a number when it is one, for the next operation.
template <typename Left, typename Right, typename General>
_UlvexNumber fn_number_general(const Left& left, const Right& right, General general) {
    std::any boxedLeft, boxedRight;
    std::any result = general(fn_number_value(left, boxedLeft), fn_number_value(right, boxedRight));
    if (const long double* real = ulvex_as<long double>(&result)) return _UlvexNumber(*real);
    if (const long long* whole = ulvex_as<long long>(&result)) return _UlvexNumber(*whole);
    return _UlvexNumber(std::move(result));
}

// Two decimals, two whole numbers, or a decimal and a whole number (which
// the operation on two values reads as a decimal too) are computed here.
template <typename Operation, typename Left, typename Right>
ULVEX_INLINE _UlvexNumber fn_number_operation(const Left& left, const Right& right) {
    // Each kind is asked once, the left operand's first: a test that fails
    // goes straight to the next one.
    if (const long double* a = fn_number_real(left)) {
        if (const long double* b = fn_number_real(right)) return _UlvexNumber(Operation::real(*a, *b));
        if (const long long* y = fn_number_whole(right))
            return _UlvexNumber(Operation::real(*a, static_cast<long double>(*y)));
    } else if (const long long* x = fn_number_whole(left)) {
        if (const long long* y = fn_number_whole(right)) return _UlvexNumber(Operation::whole(*x, *y));
        if (const long double* b = fn_number_real(right))
            return _UlvexNumber(Operation::real(static_cast<long double>(*x), *b));
    }
    return fn_number_general(left, right, Operation::values);
}

struct _UlvexAdd {
    ULVEX_INLINE static long double real(long double a, long double b) { return a + b; }
    ULVEX_INLINE static long long whole(long long a, long long b) { return fn_add_int(a, b); }
    static std::any values(const std::any& a, const std::any& b) { return fn_add_any(a, b); }
};

struct _UlvexSub {
    ULVEX_INLINE static long double real(long double a, long double b) { return a - b; }
    ULVEX_INLINE static long long whole(long long a, long long b) { return fn_sub_int(a, b); }
    static std::any values(const std::any& a, const std::any& b) { return fn_sub_any(a, b); }
};

struct _UlvexMul {
    ULVEX_INLINE static long double real(long double a, long double b) { return a * b; }
    ULVEX_INLINE static long long whole(long long a, long long b) { return fn_mul_int(a, b); }
    static std::any values(const std::any& a, const std::any& b) { return fn_mul_any(a, b); }
};

struct _UlvexDiv {
    ULVEX_INLINE static long double real(long double a, long double b) { return fn_div_real(a, b); }
    ULVEX_INLINE static long long whole(long long a, long long b) { return fn_div_int(a, b); }
    static std::any values(const std::any& a, const std::any& b) { return fn_div_any(a, b); }
};

template <typename Left, typename Right>
ULVEX_INLINE _UlvexNumber fn_number_add(const Left& left, const Right& right) {
    return fn_number_operation<_UlvexAdd>(left, right);
}

template <typename Left, typename Right>
ULVEX_INLINE _UlvexNumber fn_number_sub(const Left& left, const Right& right) {
    return fn_number_operation<_UlvexSub>(left, right);
}

template <typename Left, typename Right>
ULVEX_INLINE _UlvexNumber fn_number_mul(const Left& left, const Right& right) {
    return fn_number_operation<_UlvexMul>(left, right);
}

template <typename Left, typename Right>
ULVEX_INLINE _UlvexNumber fn_number_div(const Left& left, const Right& right) {
    return fn_number_operation<_UlvexDiv>(left, right);
}

// Where a result in hand goes: into a value, a variable, an element changed
// by it, or a decimal operation.
std::any fn_box_number(_UlvexNumber&& number);
std::any fn_box_number(const _UlvexNumber& number);
std::any& fn_store_number(std::any& target, _UlvexNumber&& number);
void fn_add_number_into(std::any& target, _UlvexNumber&& number);
long double fn_decimal_operand(const _UlvexNumber& number);
long double fn_unbox_decimal(const _UlvexNumber& number);
// The square root of a formula's result in hand, or of a number the
// translation knows: nothing is boxed for the call.
ULVEX_INLINE long double fn_வர்க்கமூலம்(const _UlvexNumber& number, const char* file, int line) {
    if (number.decimal) return std::sqrt(number.real);
    if (number.integer) return std::sqrt(static_cast<long double>(number.whole));
    return fn_வர்க்கமூலம்(number.value, file, line);
}
inline long double fn_வர்க்கமூலம்(long double number, const char*, int) { return std::sqrt(number); }
// The same for the operand of the other functions of decimals.
ULVEX_INLINE long double fn_decimal_argument(const _UlvexNumber& number, const char* file, int line) {
    if (number.decimal) return number.real;
    if (number.integer) return static_cast<long double>(number.whole);
    return fn_decimal_argument(number.value, file, line);
}
inline long double fn_decimal_argument(long double number, const char*, int) { return number; }
// The absolute value, ceiling and floor of a formula's result in hand keep
// its kind, as they do for a value: nothing is boxed for the call.
ULVEX_INLINE std::any fn_தனிமதிப்பு(const _UlvexNumber& number, const char* file, int line) {
    if (number.decimal) return std::any(std::fabs(number.real));
    if (!number.integer) return fn_தனிமதிப்பு(number.value, file, line);
    if (number.whole == LLONG_MIN) fn_throw_overflow();
    return std::any(number.whole < 0 ? -number.whole : number.whole);
}
ULVEX_INLINE std::any fn_மேல்எண்(const _UlvexNumber& number, const char* file, int line) {
    if (number.decimal) return std::any(fn_மேல்எண்(number.real));
    return number.integer ? std::any(number.whole) : fn_மேல்எண்(number.value, file, line);
}
ULVEX_INLINE std::any fn_கீழ்எண்(const _UlvexNumber& number, const char* file, int line) {
    if (number.decimal) return std::any(fn_கீழ்எண்(number.real));
    return number.integer ? std::any(number.whole) : fn_கீழ்எண்(number.value, file, line);
}

// A decimal written over the decimal a variable holds; anything else
// assigned as a value is.
ULVEX_INLINE std::any& fn_assign_number(std::any& target, _UlvexNumber&& number) {
    if (number.decimal) {
        if (long double* held = ulvex_as<long double>(&target)) {
            *held = number.real;
            return target;
        }
    }
    return fn_store_number(target, std::move(number));
}

// `element = element OP number` for a stored element: two decimals change
// in place where the program changes them; any other pair takes the call,
// as the element and the value would.
std::any& fn_change_place_boxed(std::any& element, _UlvexNumber&& number,
                                std::any& (*general)(std::any&, const std::any&));

template <typename Operation>
ULVEX_INLINE std::any& fn_change_place(std::any& element, _UlvexNumber&& number,
                                       std::any& (*general)(std::any&, const std::any&)) {
    if (number.decimal) {
        if (long double* held = ulvex_as<long double>(&element)) {
            *held = Operation::real(*held, number.real);
            return element;
        }
    }
    return fn_change_place_boxed(element, std::move(number), general);
}

ULVEX_INLINE std::any& fn_add_place(std::any& element, _UlvexNumber&& number) {
    return fn_change_place<_UlvexAdd>(element, std::move(number), fn_add_place);
}

ULVEX_INLINE std::any& fn_sub_place(std::any& element, _UlvexNumber&& number) {
    return fn_change_place<_UlvexSub>(element, std::move(number), fn_sub_place);
}

ULVEX_INLINE std::any& fn_mul_place(std::any& element, _UlvexNumber&& number) {
    return fn_change_place<_UlvexMul>(element, std::move(number), fn_mul_place);
}

ULVEX_INLINE std::any& fn_div_place(std::any& element, _UlvexNumber&& number) {
    return fn_change_place<_UlvexDiv>(element, std::move(number), fn_div_place);
}

#ifndef KELA_PRELUDE_PREBUILT
std::any fn_box_number(_UlvexNumber&& number) {
    if (number.decimal) return std::any(number.real);
    if (number.integer) return std::any(number.whole);
    return std::move(number.value);
}

std::any fn_box_number(const _UlvexNumber& number) {
    if (number.decimal) return std::any(number.real);
    if (number.integer) return std::any(number.whole);
    return number.value;
}

std::any& fn_store_number(std::any& target, _UlvexNumber&& number) {
    if (number.integer) return fn_assign_whole(target, number.whole);
    return fn_assign(target, fn_box_number(std::move(number)));
}

void fn_add_number_into(std::any& target, _UlvexNumber&& number) {
    if (number.decimal) {
        if (long double* held = ulvex_as<long double>(&target)) {
            *held += number.real;
            return;
        }
    }
    if (number.integer) return fn_add_whole_into(target, number.whole);
    fn_add_into(target, fn_box_number(std::move(number)));
}

std::any& fn_change_place_boxed(std::any& element, _UlvexNumber&& number,
                                std::any& (*general)(std::any&, const std::any&)) {
    return general(element, fn_box_number(std::move(number)));
}

long double fn_decimal_operand(const _UlvexNumber& number) {
    if (number.decimal) return number.real;
    if (number.integer) return static_cast<long double>(number.whole);
    return fn_decimal_operand(fn_box_number(number));
}

long double fn_unbox_decimal(const _UlvexNumber& number) {
    return number.decimal ? number.real : fn_unbox_decimal(fn_box_number(number));
}
#endif
