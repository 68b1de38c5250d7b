"""The decimals of the language: x86 80-bit extended floats (long double),
modelled exactly with fractions. Every operation computes the exact result
and rounds it once, to nearest with ties to even, to 64 significant bits, as
the x87 unit does in its default precision.

A value is a Dec: a sign bit and either a finite magnitude (a Fraction), an
infinity or a NaN. Zero keeps its sign, as -0.0 prints as -0.000000."""
import sys
from fractions import Fraction

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)  # numerals of thousands of digits are read and printed

PRECISION = 64
MIN_EXP = -16382                      # exponent of the smallest normal value
QUANTUM_EXP = MIN_EXP - PRECISION + 1  # exponent of the smallest subnormal step
LIMIT = Fraction(2) ** 16384          # the first magnitude that is infinite

FINITE, INF, NAN = "finite", "inf", "nan"


class Dec:
    __slots__ = ("sign", "kind", "mag")

    def __init__(self, sign, kind, mag=Fraction(0)):
        self.sign, self.kind, self.mag = sign, kind, mag

    def __repr__(self):
        return f"Dec({to_text(self)})"

    def is_zero(self):
        return self.kind == FINITE and self.mag == 0

    def exact(self):
        """The value as a signed Fraction (finite values only)."""
        return -self.mag if self.sign else self.mag


def floor_log2(x):
    """The largest e with 2**e <= x, for a positive Fraction x."""
    n, d = x.numerator, x.denominator
    e = n.bit_length() - d.bit_length()
    if e >= 0:
        if n < d << e:
            e -= 1
    elif n << -e < d:
        e -= 1
    return e


def round_magnitude(x):
    """x (a non-negative Fraction) rounded to the format: a Fraction, or None
    when it overflows to infinity."""
    if x == 0:
        return Fraction(0)
    q = max(floor_log2(x) - PRECISION + 1, QUANTUM_EXP)
    scaled = x / Fraction(2) ** q
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    value = whole * Fraction(2) ** q
    return None if value >= LIMIT else value


def from_exact(x, zero_sign=0):
    """The decimal nearest to the exact value x; an exact zero takes zero_sign."""
    sign = 1 if x < 0 else 0
    mag = round_magnitude(abs(x))
    if mag is None:
        return Dec(sign, INF)
    if mag == 0:
        sign = zero_sign if x == 0 else sign
    return Dec(sign, FINITE, mag)


def from_int(i):
    return Dec(1 if i < 0 else 0, FINITE, Fraction(abs(i)))


def from_decimal_text(text):
    """A decimal literal or numeral (digits with an optional point)."""
    return from_exact(Fraction(text if not text.endswith(".") else text[:-1] or "0"))


def nan(sign=1):
    # The x87 unit's own NaN (from 0 * inf, inf - inf, the root of a
    # negative number) has its sign bit set.
    return Dec(sign, NAN)


def neg(a):
    return Dec(1 - a.sign, a.kind, a.mag)


def fabs(a):
    return Dec(0, a.kind, a.mag)


def _nan_of(a, b):
    return a if a.kind == NAN else b


def add(a, b):
    if a.kind == NAN or b.kind == NAN:
        return _nan_of(a, b)
    if a.kind == INF or b.kind == INF:
        if a.kind == INF and b.kind == INF and a.sign != b.sign:
            return nan()
        return a if a.kind == INF else b
    total = a.exact() + b.exact()
    if total == 0:
        # Round to nearest: -0 only when both are -0.
        return Dec(a.sign & b.sign if (a.is_zero() and b.is_zero()) else 0, FINITE)
    return from_exact(total)


def sub(a, b):
    if a.kind == NAN or b.kind == NAN:
        return _nan_of(a, b)  # a NaN passes through as it is, sign and all
    return add(a, neg(b))


def mul(a, b):
    if a.kind == NAN or b.kind == NAN:
        return _nan_of(a, b)
    sign = a.sign ^ b.sign
    if a.kind == INF or b.kind == INF:
        if a.is_zero() or b.is_zero():
            return nan()
        return Dec(sign, INF)
    return from_exact(a.exact() * b.exact(), sign)


def div(a, b):
    """b is never zero here: the language stops a zero divisor first."""
    if a.kind == NAN or b.kind == NAN:
        return _nan_of(a, b)
    sign = a.sign ^ b.sign
    if a.kind == INF:
        return nan() if b.kind == INF else Dec(sign, INF)
    if b.kind == INF:
        return Dec(sign, FINITE)
    return from_exact(a.exact() / b.exact(), sign)


def fmod(a, b):
    """The remainder of a / b truncated, with the sign of a (fmodl)."""
    if a.kind == NAN or b.kind == NAN:
        return _nan_of(a, b)
    if a.kind == INF:
        return nan()
    if b.kind == INF:
        return a
    x, y = a.exact(), b.exact()
    quotient = x / y
    whole = abs(quotient.numerator) // quotient.denominator
    whole = -whole if quotient < 0 else whole
    rest = x - whole * y
    return Dec(a.sign, FINITE, abs(rest)) if rest == 0 else from_exact(rest)


def sqrt(a):
    if a.kind == NAN:
        return a
    if a.is_zero():
        return a
    if a.sign:
        return nan()
    if a.kind == INF:
        return a
    # Enough bits that the rounding below sees the exact side of every tie.
    x = a.mag
    shift = 2 * (PRECISION + 8) - floor_log2(x)
    shift += shift % 2
    scaled = x * Fraction(2) ** shift
    root = isqrt_floor(scaled)
    exact = root * root == scaled
    value = Fraction(root) / Fraction(2) ** (shift // 2)
    if not exact:
        # A sticky bit below the last kept one: never a tie, rounds the right way.
        value += Fraction(2) ** -(shift // 2 + 1)
    return from_exact(value)


def isqrt_floor(x):
    """floor(sqrt(x)) of a non-negative Fraction."""
    from math import isqrt
    n, d = x.numerator, x.denominator
    r = isqrt(n * d) // d
    while (r + 1) * (r + 1) * d <= n:
        r += 1
    while r * r * d > n:
        r -= 1
    return r


def compare(a, b):
    """-1, 0 or 1; None when either is a NaN."""
    if a.kind == NAN or b.kind == NAN:
        return None
    va = _order_key(a)
    vb = _order_key(b)
    return (va > vb) - (va < vb)


def _order_key(a):
    if a.kind == INF:
        return (1 if not a.sign else -1, Fraction(0))
    return (0, a.exact())


def compare_int(a, i):
    return compare(a, from_int(i))


def to_text(a):
    """printf("%Lf"): six digits after the point, the exact binary value
    rounded half to even."""
    sign = "-" if a.sign else ""
    if a.kind == NAN:
        return sign + "nan"
    if a.kind == INF:
        return sign + "inf"
    scaled = a.mag * 10 ** 6
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    digits = str(whole).rjust(7, "0")
    return f"{sign}{digits[:-6]}.{digits[-6:]}"


def ceil_floor(a, up):
    """The ceiling or floor as a Python int, or None when it is no value of
    the integer range (NaN, infinite, or beyond 64 bits)."""
    if a.kind != FINITE:
        return None
    x = a.exact()
    whole = -((-x.numerator) // x.denominator) if up else x.numerator // x.denominator
    if not (-(2 ** 63) <= whole < 2 ** 63):
        return None
    return whole
