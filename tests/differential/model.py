"""An independent model of the language's values and operators.

Values are pairs (kind, payload): ("int", Python int in the 64-bit range),
("dec", ldouble.Dec), ("text", bytes of UTF-8), ("char", bytes), ("bool",
bool), ("list", [values]) and ("map", {bytes: value}). An operation that the
language's try statement can catch raises Caught with the text the handler
sees; one that would end the program through the run-time error box (or stop
the build) raises Fatal, and the generator never keeps such an expression."""
import re
from fractions import Fraction

import ldouble as ld

INT_MIN, INT_MAX = -(2 ** 63), 2 ** 63 - 1

DIVISION_BY_ZERO = "சுழியத்தால் (0) வகுக்க முடியாது!"
OVERFLOW = "எண் எல்லை மீறல் (Overflow)!"
BAD_SHIFT = "தவறான கணிதச் செயல்பாடு (Shift)!"
WRONG_KIND = "bad any_cast"  # the C++ library's text for a value of the wrong kind

TRUE_WORD, FALSE_WORD = "மெய்", "பொய்"


class Caught(Exception):
    """A run-time error that the try statement catches, with its text."""


class Fatal(Exception):
    """An error no try statement catches (the error box), or a build error."""


def checked(i):
    if not INT_MIN <= i <= INT_MAX:
        raise Caught(OVERFLOW)
    return ("int", i)


def is_number(v):
    return v[0] in ("int", "dec")


def as_dec(v):
    return ld.from_int(v[1]) if v[0] == "int" else v[1]


def real_operand(v):
    if not is_number(v):
        raise Caught(WRONG_KIND)
    return as_dec(v)


# ---- Text of a value -----------------------------------------------------

def to_text(v):
    kind, x = v
    if kind == "int":
        return str(x).encode()
    if kind == "dec":
        return ld.to_text(x).encode()
    if kind in ("text", "char"):
        return x
    if kind == "bool":
        return (TRUE_WORD if x else FALSE_WORD).encode()
    if kind == "list":
        return b"[" + b", ".join(to_text(e) for e in x) + b"]"
    if kind == "map":
        items = sorted(x.items())
        return b"{" + b", ".join(b'"' + k + b'": ' + to_text(e) for k, e in items) + b"}"
    raise AssertionError(kind)


def truth(v):
    """A value as a condition: false for false, zero, the empty text and the
    empty character; true for everything else (NaN and lists included)."""
    kind, x = v
    if kind == "bool":
        return x
    if kind == "int":
        return x != 0
    if kind == "dec":
        return not (x.kind == ld.FINITE and x.mag == 0)
    if kind in ("text", "char"):
        return len(x) > 0
    return True


# ---- Operators -----------------------------------------------------------

def add(a, b):
    if a[0] == "int" and b[0] == "int":
        return checked(a[1] + b[1])
    if is_number(a) and is_number(b):
        return ("dec", ld.add(as_dec(a), as_dec(b)))
    return ("text", to_text(a) + to_text(b))


def sub(a, b):
    if a[0] == "int" and b[0] == "int":
        return checked(a[1] - b[1])
    return ("dec", ld.sub(real_operand(a), real_operand(b)))


def mul(a, b):
    if a[0] == "int" and b[0] == "int":
        return checked(a[1] * b[1])
    return ("dec", ld.mul(real_operand(a), real_operand(b)))


def zero_divisor(v):
    return (v[0] == "int" and v[1] == 0) or (v[0] == "dec" and v[1].is_zero())


def truncated_quotient(x, y):
    q = abs(x) // abs(y)
    return q if (x < 0) == (y < 0) else -q


def div(a, b):
    if zero_divisor(b):
        raise Caught(DIVISION_BY_ZERO)
    if a[0] == "int" and b[0] == "int":
        return checked(truncated_quotient(a[1], b[1]))
    return ("dec", ld.div(real_operand(a), real_operand(b)))


def mod(a, b):
    if zero_divisor(b):
        raise Caught(DIVISION_BY_ZERO)
    if a[0] == "int" and b[0] == "int":
        x, y = a[1], b[1]
        return ("int", x - truncated_quotient(x, y) * y)
    return ("dec", ld.fmod(real_operand(a), real_operand(b)))


def join(a, b):
    return ("text", to_text(a) + to_text(b))


def integer_operand(v):
    if v[0] != "int":
        raise Caught(WRONG_KIND)
    return v[1]


def wrap64(i):
    i &= 2 ** 64 - 1
    return i - 2 ** 64 if i >= 2 ** 63 else i


def bitwise(op):
    def apply(a, b):
        if a[0] == "bool" and b[0] == "bool":
            return ("bool", bool(op(int(a[1]), int(b[1]))))
        return ("int", op(integer_operand(a), integer_operand(b)))
    return apply


def shift(left):
    def apply(a, b):
        value, count = integer_operand(a), integer_operand(b)
        if count < 0 or count >= 64:
            raise Caught(BAD_SHIFT)
        return ("int", wrap64(value << count) if left else value >> count)
    return apply


def text_of(v):
    """Texts and characters compare as text."""
    return v[1] if v[0] in ("text", "char") else None


def comparison(test):
    def apply(a, b):
        if a[0] == "int" and b[0] == "int":
            c = (a[1] > b[1]) - (a[1] < b[1])
            return ("bool", test(c))
        if is_number(a) and is_number(b):
            c = ld.compare(as_dec(a), as_dec(b))
            if c is None:  # NaN: only "not equal" holds
                return ("bool", test is NOT_EQUAL)
            return ("bool", test(c))
        equality = test in (EQUAL, NOT_EQUAL)
        ta, tb = text_of(a), text_of(b)
        if ta is not None and tb is not None:
            return ("bool", equality and test(0 if ta == tb else 1))
        if a[0] == "bool" and b[0] == "bool":
            return ("bool", equality and test(0 if a[1] == b[1] else 1))
        return ("bool", False)
    return apply


def EQUAL(c): return c == 0
def NOT_EQUAL(c): return c != 0


BINARY = {
    "கூட்டு": add, "கழி": sub, "பெருக்கு": mul, "வகு": div, "மீதி": mod, "இணை": join,
    "பெருக்குஇருமை": bitwise(lambda x, y: x & y),
    "கூட்டுஇருமை": bitwise(lambda x, y: x | y),
    "வேறுஇருமை": bitwise(lambda x, y: x ^ y),
    "இடதுஇருமை": shift(True), "வலதுஇருமை": shift(False),
    "சமம்": comparison(EQUAL), "சமமில்லை": comparison(NOT_EQUAL),
    "பெரிது": comparison(lambda c: c > 0), "சிறிது": comparison(lambda c: c < 0),
    "பெரிதுசமம்": comparison(lambda c: c >= 0), "சிறிதுசமம்": comparison(lambda c: c <= 0),
}


def negate(v):
    if v[0] == "int":
        return checked(-v[1])
    return ("dec", ld.neg(real_operand(v)))


def plus(v):
    if v[0] == "int":
        return v
    return ("dec", real_operand(v))


UNARY = {
    "குறை": negate,
    "கழி": negate,
    "மிகை": plus,
    "இல்லை": lambda v: ("bool", not truth(v)),
    "எதிர்இருமை": lambda v: ("int", ~integer_operand(v)),
}


# ---- Conversions and built-in functions ----------------------------------

SPACES = " \t\n\v\f\r"
INTEGER_TEXT = re.compile(r"[+-]?[0-9]+")
DECIMAL_TEXT = re.compile(r"([+-]?)((?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)")
HEX_TEXT = re.compile(r"([+-]?)0[xX]((?:[0-9a-fA-F]+\.?[0-9a-fA-F]*|\.[0-9a-fA-F]+))(?:[pP]([+-]?[0-9]+))?")
SPECIAL_TEXT = re.compile(r"([+-]?)(inf|infinity|nan)", re.I)


def text_to_number(text):
    """The number a text converts to: the whole text as an integer (leading
    blanks and a sign allowed), else as a decimal in any form the C library
    reads. None when it is neither (the conversion error)."""
    try:
        s = text.decode()
    except UnicodeDecodeError:
        return None
    body = s.lstrip(SPACES)
    if INTEGER_TEXT.fullmatch(body):
        value = int(body)
        if INT_MIN <= value <= INT_MAX:
            return ("int", value)
    m = DECIMAL_TEXT.fullmatch(body)
    if m:
        value = ld.from_exact(Fraction(m.group(2).rstrip(".") if m.group(2).endswith(".")
                                       and "e" not in m.group(2).lower() else m.group(2)))
        return finite_parse(m.group(1), value)
    m = HEX_TEXT.fullmatch(body)
    if m:
        digits, exponent = m.group(2), int(m.group(3) or 0)
        whole, _, fraction = digits.partition(".")
        mantissa = Fraction(int((whole + fraction) or "0", 16), 16 ** len(fraction))
        return finite_parse(m.group(1), ld.from_exact(mantissa * Fraction(2) ** exponent))
    m = SPECIAL_TEXT.fullmatch(body)
    if m:
        sign = 1 if m.group(1) == "-" else 0
        kind = ld.NAN if m.group(2).lower() == "nan" else ld.INF
        return ("dec", ld.Dec(sign, kind))
    return None


def finite_parse(sign, value):
    # Out of range either way is the conversion error (the C library says
    # ERANGE); the generator keeps its numerals well inside the range.
    if value.kind == ld.INF or (value.is_zero() is False and value.mag < Fraction(2) ** ld.MIN_EXP):
        return None
    return ("dec", ld.neg(value) if sign == "-" else value)


def to_number(v):
    if v[0] == "text":
        number = text_to_number(v[1])
        if number is None:
            raise Fatal("கெல-302")
        return number
    if is_number(v):
        return v
    raise Fatal("கெல-302")


def number_argument(v):
    if not is_number(v):
        raise Fatal("கெல-302")
    return as_dec(v)


def whole(up):
    def apply(v):
        if v[0] == "int":
            return v
        result = ld.ceil_floor(number_argument(v), up)
        if result is None:
            raise Caught(OVERFLOW)
        return ("int", result)
    return apply


def absolute(v):
    if v[0] == "int":
        return checked(abs(v[1]))
    return ("dec", ld.fabs(number_argument(v)))


def length(v):
    kind, x = v
    if kind in ("text",):
        return ("int", len(x))
    if kind == "char":
        return ("int", 1)
    if kind in ("list", "map"):
        return ("int", len(x))
    if kind in ("int", "dec"):
        return ("int", len(to_text(v)))
    return ("int", 0)


def text_argument(v):
    if v[0] != "text":
        raise Caught(WRONG_KIND)
    return v[1]


def upper(v):
    return ("text", text_argument(v).upper())


def lower(v):
    return ("text", text_argument(v).lower())


def replace(s, find, by):
    s, find, by = text_argument(s), text_argument(find), text_argument(by)
    return ("text", s if not find else s.replace(find, by))


def split(s, delimiter):
    s, delimiter = text_argument(s), text_argument(delimiter)
    pieces = [s] if not delimiter else s.split(delimiter)
    return ("list", [("text", p) for p in pieces])


KIND_NAMES = {"int": "எண் ", "dec": "தசம_எண்", "text": "உரை", "char": "எழுத்து", "bool": "நிலை ",
              "list": "பட்டியல்", "map": "அகராதி"}


def kind_name(v):
    return ("text", KIND_NAMES[v[0]].encode())


BUILTINS = {
    "என்னவகை": kind_name,
    "எண்": to_number,
    "மேல்எண்": whole(True),
    "கீழ்எண்": whole(False),
    "தனிமதிப்பு": absolute,
    "வர்க்கமூலம்": lambda v: ("dec", ld.sqrt(number_argument(v))),
    "நீளம்": length,
    "பெரியஎ": upper,
    "சிறியஎ": lower,
    "பதில்": replace,
    "பிளவு": split,
}


def index(obj, key):
    if obj[0] == "text" and key[0] == "int":
        i = key[1]
        if 0 <= i < len(obj[1]):
            return ("char", obj[1][i:i + 1])
        return ("text", b"")
    if obj[0] == "list" and key[0] == "int":
        if 0 <= key[1] < len(obj[1]):
            return obj[1][key[1]]
        raise Fatal("கெல-311")
    if obj[0] == "map" and key[0] == "text":
        if key[1] in obj[1]:
            return obj[1][key[1]]
        raise Fatal("கெல-312")
    raise Fatal("கெல-313")
