"""Random programs of the language that print many expressions, one a line,
with the lines the model expects of them.

A program prints expressions over variables and literals: a few at its top
level, over variables whose kinds the translator records, and most in
functions whose parameters hold values of every kind (so their operations are
decided while the program runs). Literals give operations the translator may
decide at once. Every print stands in its own try statement, so a caught
error prints "! " and its text and the next line still runs; the program
ends with one error that nothing can catch."""
from fractions import Fraction

import ldouble as ld
import model as m
from expressions import (Binary, Call, Index, ListLiteral, Literal, MapLiteral, Ternary, Unary, Variable,
                         evaluate, Failed, grouped, static_check, static_type)

MARK = "@@ வேறுபாட்டுச் சோதனை"
TAMIL_DIGITS = "௦௧௨௩௪௫௬௭௮௯"

INT_EDGES = [0, 1, 2, 3, 7, 10, 63, 64, 100, 255, 1000, 65536, 2 ** 31 - 1, 2 ** 31, 2 ** 32,
             3037000499, 3037000500, 2 ** 62, 2 ** 63 - 2, 2 ** 63 - 1, 4611686018427387904,
             999999999999999999, 1000000000000000000]
DEC_FORMS = ["0.0", "0.5", "1.5", "2.", "0.1", "0.2", "0.3", "3.14159", "2.5", "1.0", "10.0", "0.0078125",
             "0.0234375", "0.0000005", "0.0000015", "123456.7890125", "9223372036854775807.0",
             "9223372036854775808.0", "18446744073709551616.5", "0.000000000000000000001",
             "1" + "0" * 40 + ".25", "7" * 25 + ".5", "0." + "0" * 30 + "1", "1.0000000000000000001",
             "4294967296.0", "1099511627776.0078125"]
TEXT_PIECES = ["a", "b", "Z", "xy", "0", "42", "அ", "தமிழ்", "க", " ", "-", "!", "?", "??", "'", "\\t", "\\\\",
               "\\q", "ஃ", "%", "#", "abc", "A1", "é", "𝔸", "மெய்", "1.5"]
NUMERIC_TEXTS = ["0", "7", "-12", "+5", " 42", "\\t8", "007", "-0", "9223372036854775807", "-9223372036854775808",
                 "9223372036854775808", "123456789012345678901234", "3.5", "-2.25", ".5", "5.", "1e3", "2.5E-3",
                 "-0.0", "1e-5", "0x10", "0x1p4", "0X.8P1", "inf", "-INF", "Infinity", "1e400", "1e-400", "nan",
                 "  +0.125", "12abc", "", "1 ", "--1", "0x", "e5"]
CHARS = ["a", "Z", "அ", "க்", "ab", "0", " ", "மெ"]
BINARY_WORDS = ["கூட்டு", "கழி", "பெருக்கு", "வகு", "மீதி", "இணை", "பெருக்குஇருமை", "கூட்டுஇருமை",
                "வேறுஇருமை", "இடதுஇருமை", "வலதுஇருமை", "சமம்", "சமமில்லை", "பெரிது", "சிறிது",
                "பெரிதுசமம்", "சிறிதுசமம்", "மற்றும்", "அல்லது"]
NUMBER_CALLS = ["மேல்எண்", "கீழ்எண்", "தனிமதிப்பு", "வர்க்கமூலம்", "எண்"]
TEXT_CALLS = ["நீளம்", "பெரியஎ", "சிறியஎ", "பதில்", "பிளவு"]


def decimal_digits(value):
    """The exact numeral of a Fraction whose denominator is a power of two."""
    whole = value.numerator // value.denominator
    rest = value - whole
    digits = ""
    while rest:
        rest *= 10
        digit = rest.numerator // rest.denominator
        digits += str(digit)
        rest -= digit
    return f"{whole}.{digits or '0'}"


def decode(raw):
    """A text literal's value: backslash n, t and backslash are escapes."""
    out, i = [], 0
    while i < len(raw):
        if raw[i] == "\\" and i + 1 < len(raw) and raw[i + 1] in "nt\\":
            out.append({"n": "\n", "t": "\t", "\\": "\\"}[raw[i + 1]])
            i += 2
        else:
            out.append(raw[i])
            i += 1
    return "".join(out).encode()


class Source:
    """Draws literals, parameters and trees from one seeded generator."""

    def __init__(self, rng, parameters, kinds=None):
        self.rng = rng
        self.parameters = parameters  # name -> value
        self.kinds = kinds or {}  # name -> the kind the translator has recorded for it

    # -- literals ----------------------------------------------------------
    def integer(self):
        r = self.rng
        choice = r.random()
        if choice < 0.4:
            value = r.choice(INT_EDGES)
        elif choice < 0.7:
            value = r.randint(0, 100)
        else:
            value = r.randint(0, 2 ** r.randint(1, 63) - 1)
        text = str(value)
        if r.random() < 0.05:
            text = "".join(TAMIL_DIGITS[int(d)] for d in text)
        elif r.random() < 0.05:
            text = "0" + text
        return Literal("int", text, ("int", value))

    def halfway(self):
        """A numeral at, just below or just above the point halfway between
        two neighbouring decimals, where rounding to nearest decides."""
        r = self.rng
        mantissa = r.randint(2 ** 63, 2 ** 64 - 1)
        exponent = r.randint(-90, 40)
        value = Fraction(2 * mantissa + 1) * Fraction(2) ** (exponent - 1)
        digits = decimal_digits(value)
        step = r.random()
        if step < 0.3:
            digits += "1"  # a hair above
        elif step < 0.6 and digits.endswith("5"):
            digits = digits[:-1] + "4"  # a hair below
        return digits

    def decimal(self):
        r = self.rng
        if r.random() < 0.12:
            text = self.halfway()
            return Literal("dec", text, ("dec", ld.from_decimal_text(text)))
        if r.random() < 0.003:
            text = "0." + "0" * r.randint(4930, 4940) + str(r.randint(1, 999))  # below the normal range
            return Literal("dec", text, ("dec", ld.from_decimal_text(text)))
        if r.random() < 0.5:
            text = r.choice(DEC_FORMS)
        else:
            whole = str(r.randint(0, 10 ** r.randint(0, 12)))
            text = whole + "." + "".join(r.choice("0123456789") for _ in range(r.randint(0, 10)))
        if r.random() < 0.004:
            text = "1" + "0" * r.choice([2500, 4000]) + ".0"  # squares of these overflow
        return Literal("dec", text, ("dec", ld.from_decimal_text(text)))

    def text(self, numeric=False):
        r = self.rng
        if numeric:
            raw = r.choice(NUMERIC_TEXTS) if r.random() < 0.8 else self.halfway()
        else:
            raw = "".join(r.choice(TEXT_PIECES) for _ in range(r.choice([0, 1, 1, 2, 3])))
            if raw.startswith("#") and r.random() < 0.5:
                raw = raw[1:]
        return Literal("text", raw, ("text", decode(raw)))

    def char(self):
        raw = self.rng.choice(CHARS)
        return Literal("char", raw, ("char", decode(raw)))

    def boolean(self):
        word = self.rng.choice([m.TRUE_WORD, m.FALSE_WORD])
        return Literal("bool", word, ("bool", word == m.TRUE_WORD))

    def negative(self, literal):
        return Unary(self.rng.choice(["குறை", "கழி"]), literal)

    def leaf(self, flavour):
        r = self.rng
        if self.parameters and r.random() < 0.45:
            wanted = {"number": ("int", "dec"), "integer": ("int",), "text": ("text", "char"),
                      "truth": ("bool",)}.get(flavour)
            names = [n for n, v in self.parameters.items() if wanted is None or v[0] in wanted]
            if names and r.random() < 0.85:
                name = r.choice(names)
            else:
                name = r.choice(list(self.parameters))
            return Variable(name, self.parameters[name], self.kinds.get(name, "ANY"))
        if flavour in ("number", "integer") and r.random() < 0.03:
            return most_negative()
        if flavour in ("number", "integer") or (flavour is None and r.random() < 0.5):
            literal = self.integer() if flavour == "integer" or r.random() < 0.55 else self.decimal()
            return self.negative(literal) if r.random() < 0.15 else literal
        if flavour == "text" or (flavour is None and r.random() < 0.5):
            return self.char() if r.random() < 0.15 else self.text(numeric=r.random() < 0.2)
        if flavour == "truth" or r.random() < 0.5:
            return self.boolean()
        if r.random() < 0.5:
            return ListLiteral([self.leaf(None) for _ in range(r.randint(0, 3))])
        keys = [r.choice(["a", "b", "அ", "z1", "\\t"]) for _ in range(r.randint(0, 3))]
        return MapLiteral([(k, decode(k), self.leaf(None)) for k in keys])

    # -- trees -------------------------------------------------------------
    # Each flavour of value has the operations that mostly give it; now and
    # then an operand of any kind is taken, so mixed kinds are tried too.
    OPERATIONS = {
        "number": ["கூட்டு", "கழி", "பெருக்கு", "வகு", "மீதி", "unary", "ternary", "number call"],
        "integer": ["கூட்டு", "கழி", "பெருக்கு", "வகு", "மீதி", "பெருக்குஇருமை", "கூட்டுஇருமை", "வேறுஇருமை",
                    "இடதுஇருமை", "வலதுஇருமை", "unary", "number call", "length"],
        "text": ["இணை", "கூட்டு", "text call", "index", "ternary", "kind name"],
        "truth": ["சமம்", "சமமில்லை", "பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்", "மற்றும்", "அல்லது",
                  "இல்லை", "ternary"],
    }
    OPERAND = {"இணை": "text", "மற்றும்": "truth", "அல்லது": "truth", "பெருக்குஇருமை": "integer",
               "கூட்டுஇருமை": "integer", "வேறுஇருமை": "integer", "இடதுஇருமை": "integer", "வலதுஇருமை": "integer"}

    def tree(self, depth, flavour=None):
        r = self.rng
        if depth <= 0 or r.random() < 0.15:
            return self.leaf(flavour)
        if flavour is None:
            flavour = r.choice(list(self.OPERATIONS))
        operation = r.choice(self.OPERATIONS[flavour])
        mixed = r.random() < 0.1
        if operation in BINARY_WORDS:
            inner = self.OPERAND.get(operation, "integer" if flavour == "integer" else
                                     "text" if flavour == "text" else "number")
            if operation == "சமம்" or operation == "சமமில்லை":
                inner = r.choice(["number", "text", "truth", None])
            if mixed:
                inner = None
            return Binary(operation, self.tree(depth - 1, inner), self.tree(depth - 1, inner))
        if operation == "unary":
            word = r.choice(["குறை", "கழி", "மிகை"] + (["எதிர்இருமை"] * 3 if flavour == "integer" else []))
            return Unary(word, self.tree(depth - 1, None if mixed else flavour))
        if operation == "இல்லை":
            return Unary(operation, self.tree(depth - 1, None))
        if operation == "ternary":
            spelling = r.choice([("எனில்", "இல்லைஎனில்"), ("?", ":"), ("எனில்", ":")])
            return Ternary(self.tree(depth - 1, None), self.tree(depth - 1, flavour),
                           self.tree(depth - 1, None if mixed else flavour), spelling)
        if operation == "number call":
            name = r.choice(NUMBER_CALLS)
            if name == "எண்" and r.random() < 0.7:
                return Call(name, [self.text(numeric=True)])
            return Call(name, [self.tree(depth - 1, "number")])
        if operation == "length":
            return Call("நீளம்", [self.tree(depth - 1, None)])
        if operation == "kind name":
            return Call("என்னவகை", [self.tree(depth - 1, None)])
        if operation == "text call":
            name = r.choice(TEXT_CALLS)
            count = {"பதில்": 3, "பிளவு": 2}.get(name, 1)
            return Call(name, [self.tree(depth - 1, None if mixed else "text") for _ in range(count)])
        key = self.integer() if r.random() < 0.7 else self.negative(self.integer())
        if r.random() < 0.3:
            key = Literal("int", str(r.randint(0, 6)), None)
            key.value = ("int", int(key.src))
        return Index(self.text(), key)

    def expression(self, depth):
        """A tree the translator accepts and whose evaluation ends in a value
        or a caught error, with the line the model expects."""
        while True:
            node = grouped(self.tree(depth), 1, self.rng)
            try:
                static_check(node)
                return node, expected_line(node)
            except m.Fatal:
                continue


COMPOUND_WORDS = {
    "ஒன்றுசேர்": "கூட்டு", "கூட்டிசேர்": "கூட்டு", "ஒன்றுகழி": "கழி", "கழிசேர்": "கழி",
    "பெருக்குசேர்": "பெருக்கு", "வகுசேர்": "வகு", "மீதிசேர்": "மீதி", "பெஇசேர்": "பெருக்குஇருமை",
    "கூட்டுஇசேர்": "கூட்டுஇருமை", "வேஇசேர்": "வேறுஇருமை", "இடதுஇசேர்": "இடதுஇருமை", "வலதுஇசேர்": "வலதுஇருமை",
}


def assignment_case(source, name, depth):
    """Statements that give a variable a value and then change it with a
    compound word (or with "=" and a sum of the variable and a value), with
    the line the model expects of printing it afterwards."""
    r = source.rng
    while True:
        first = grouped(source.tree(depth, r.choice(["number", "integer", "text", None])), 1, r)
        word = r.choice(list(COMPOUND_WORDS) + ["="])
        flavour = {"இணை": "text"}.get(COMPOUND_WORDS.get(word), "number")
        second = grouped(source.tree(depth, None if r.random() < 0.2 else flavour), 1, r)
        try:
            static_check(first)
            static_check(second)
            if word == "=":
                change = grouped(Binary("கூட்டு", Variable(name, None, static_type(first)), second), 1, r, 0)
                static_check(change)
                second = change.right
                statement = f"{name} = {change.source()}"
            else:
                statement = f"{name} {word} {second.source()}"
            lines = [f"{name} = {first.source()}", statement, f"அச்சிடு {name}"]
            return lines, expected_steps(first, COMPOUND_WORDS.get(word, "கூட்டு"), second)
        except m.Fatal:
            continue


def expected_steps(first, operation, second):
    try:
        value = evaluate(first)
        value = m.BINARY[operation](value, evaluate(second))
        return frozenset([m.to_text(value)])
    except m.Caught as caught:
        return frozenset([b"! " + str(caught).encode()])
    except Failed as failure:
        return frozenset(b"! " + t.encode() for t in failure.texts)


def expected_line(node):
    """The printed line as bytes, or the set of lines that may show when an
    error can come from either of two operands."""
    try:
        return frozenset([m.to_text(evaluate(node))])
    except Failed as failure:
        return frozenset(b"! " + t.encode() for t in failure.texts)


def most_negative():
    """The most negative integer, which no literal can write."""
    return Binary("கழி", Unary("குறை", Literal("int", "9223372036854775807", ("int", m.INT_MAX))),
                  Literal("int", "1", ("int", 1)))


def parameter_values(source, count):
    """Values for a function's parameters: (source of the argument, value)."""
    r = source.rng
    values = []
    for _ in range(count):
        kind = r.choice(["int", "int", "dec", "dec", "text", "text", "char", "bool", "special"])
        if kind == "int":
            node = source.integer()
            if r.random() < 0.3:
                node = source.negative(node)
        elif kind == "dec":
            node = source.decimal()
            if r.random() < 0.3:
                node = source.negative(node)
        elif kind == "text":
            node = source.text(numeric=r.random() < 0.3)
        elif kind == "char":
            node = source.char()
        elif kind == "bool":
            node = source.boolean()
        else:
            node = r.choice([
                most_negative(),
                Unary("குறை", Literal("dec", "0.0", ("dec", ld.from_int(0)))),
                ListLiteral([source.integer(), source.text()]),
            ])
        node = grouped(node, 1, r, 0)
        values.append((node.source(), evaluate(node), static_type(node)))
    return values


def ending(source):
    """A print that ends the program through the run-time error box: a call
    or index that the model says no try statement can catch, with the
    catalogue code it names. Built of one operation on a leaf, so no other
    error can come first."""
    r = source.rng
    while True:
        choice = r.random()
        if choice < 0.5:
            node = Call(r.choice(NUMBER_CALLS), [source.leaf(r.choice(["text", "truth", None]))])
            if node.name == "எண்" and r.random() < 0.7:
                node.args = [source.text(numeric=True)]
        elif choice < 0.8:
            node = Index(source.leaf(r.choice(["text", "number", None])), source.leaf(None))
        else:
            node = Index(ListLiteral([source.integer() for _ in range(r.randint(0, 3))]), source.integer())
        node = grouped(node, 1, r, 0)
        try:
            static_check(node)
            evaluate(node)
        except m.Fatal as fatal:
            return node.source(), str(fatal)
        except Failed:
            pass


def add_case(source, cases, lines, depth, indent):
    """One try statement that prints an expression or a changed variable."""
    rng = source.rng
    choice = rng.random()
    if choice < 0.12:
        statements, expected = assignment_case(source, f"t{len(cases)}", rng.randint(0, depth - 1))
    elif choice < 0.17:
        # Two values on one line: either may fail first.
        first, second = (source.expression(rng.randint(1, depth - 1))[0] for _ in range(2))
        statements = [f'அச்சிடு {first.source()}, " ", {second.source()}']
        try:
            expected = frozenset([m.to_text(evaluate(first)) + b" " + m.to_text(evaluate(second))])
        except Failed:
            texts = set()
            for node in (first, second):
                try:
                    evaluate(node)
                except Failed as failure:
                    texts |= failure.texts
            expected = frozenset(b"! " + t.encode() for t in texts)
    else:
        node, expected = source.expression(rng.randint(1, depth))
        statements = [f"அச்சிடு {node.source()}"]
    lines += [indent + "முயற்சி:"] + [indent + "    " + s for s in statements] + \
             [indent + "பிடி (பி):", indent + '    அச்சிடு "! ", பி']
    cases.append(("; ".join(statements), expected))


def program(rng, count, per_function=100, parameters=12, depth=4):
    """(source text, [(expression source, expected lines)], (the last
    expression, the code of the error box it ends the program with)).

    A tenth of the expressions stand at the top of the program, over
    variables assigned there, whose kinds the translator records; the rest are
    in functions, over parameters of no known kind."""
    lines = [f'அச்சிடு "{MARK}"']
    cases = []
    values = parameter_values(Source(rng, {}), parameters)
    names = [f"g{i}" for i in range(parameters)]
    lines += [f"{n} = {text}" for n, (text, _, _) in zip(names, values)]
    source = Source(rng, {n: v for n, (_, v, _) in zip(names, values)},
                    {n: kind for n, (_, _, kind) in zip(names, values)})
    for _ in range(count // 10):
        add_case(source, cases, lines, depth, "")
    functions = (count - len(cases) + per_function - 1) // per_function
    for f in range(functions):
        args = parameter_values(Source(rng, {}), parameters)
        names = [f"x{i}" for i in range(parameters)]
        source = Source(rng, dict(zip(names, (v for _, v, _ in args))))
        lines.append(f"செயல் f{f}({', '.join(names)}):")
        for _ in range(min(per_function, count - len(cases))):
            add_case(source, cases, lines, depth, "    ")
        if f == functions - 1:
            last = ending(source)
            lines.append(f"    அச்சிடு {last[0]}")
        lines.append(f"f{f}({', '.join(s for s, _, _ in args)})")
    return "\n".join(lines) + "\n", cases, last
