"""Random expressions of the language: a tree, its source text, the kind the
translator infers for it before the program runs, and its value by the model.

Groups (parentheses) are nodes of their own, as in the language's syntax
tree: they change what the translator knows of an operand's kind."""
import model as m

# Precedence levels of the expression grammar, lowest first.
TERNARY, OR, AND, BITOR, BITXOR, BITAND, EQUALITY, COMPARISON, SHIFT, TERM, FACTOR, UNARY, POSTFIX = range(2, 15)

LEVEL = {
    "அல்லது": OR, "மற்றும்": AND,
    "கூட்டுஇருமை": BITOR, "வேறுஇருமை": BITXOR, "பெருக்குஇருமை": BITAND,
    "சமம்": EQUALITY, "சமமில்லை": EQUALITY,
    "பெரிது": COMPARISON, "சிறிது": COMPARISON, "பெரிதுசமம்": COMPARISON, "சிறிதுசமம்": COMPARISON,
    "இடதுஇருமை": SHIFT, "வலதுஇருமை": SHIFT,
    "கூட்டு": TERM, "கழி": TERM, "இணை": TERM,
    "பெருக்கு": FACTOR, "வகு": FACTOR, "மீதி": FACTOR,
}
ARITHMETIC = {"கூட்டு", "கழி", "பெருக்கு", "வகு", "மீதி"}
TEXT_ARGUMENTS = {"பதில்", "பிளவு", "பெரியஎ", "சிறியஎ"}
BOOLEAN_WORDS = {"சமம்", "சமமில்லை", "பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்", "மற்றும்", "அல்லது"}


class Node:
    level = POSTFIX + 1


class Literal(Node):
    """kind: int, dec, text, char or bool; src: the literal as written."""

    def __init__(self, kind, src, value):
        self.kind, self.src, self.value = kind, src, value

    def source(self):
        if self.kind == "text":
            return '"' + self.src + '"'
        if self.kind == "char":
            return "'" + self.src + "'"
        return self.src


class Variable(Node):
    """stype: the kind the translator has recorded for the name."""

    def __init__(self, name, value, stype="ANY"):
        self.name, self.value, self.stype = name, value, stype

    def source(self):
        return self.name


class ListLiteral(Node):
    def __init__(self, items):
        self.items = items

    def source(self):
        return "[" + ", ".join(i.source() for i in self.items) + "]"


class MapLiteral(Node):
    """entries: (key as written between quotes, its text, value node)."""

    def __init__(self, entries):
        self.entries = entries

    def source(self):
        return "{" + ", ".join(f'"{k}": {v.source()}' for k, _, v in self.entries) + "}"


class Group(Node):
    def __init__(self, inner):
        self.inner = inner

    def source(self):
        return "(" + self.inner.source() + ")"


class Binary(Node):
    def __init__(self, op, left, right):
        self.op, self.left, self.right = op, left, right
        self.level = LEVEL[op]

    def source(self):
        return f"{self.left.source()} {self.op} {self.right.source()}"


class Unary(Node):
    level = UNARY

    def __init__(self, op, operand):
        self.op, self.operand = op, operand

    def source(self):
        return f"{self.op} {self.operand.source()}"


class Ternary(Node):
    level = TERNARY

    def __init__(self, condition, then, otherwise, spelling):
        self.condition, self.then, self.otherwise, self.spelling = condition, then, otherwise, spelling

    def source(self):
        yes, no = self.spelling
        return f"{self.condition.source()} {yes} {self.then.source()} {no} {self.otherwise.source()}"


class Call(Node):
    def __init__(self, name, args):
        self.name, self.args = name, args

    def source(self):
        return self.name + "(" + ", ".join(a.source() for a in self.args) + ")"


class Index(Node):
    level = POSTFIX

    def __init__(self, obj, key):
        self.obj, self.key = obj, key

    def source(self):
        return f"{self.obj.source()}[{self.key.source()}]"


# ---- Parentheses -----------------------------------------------------------

def grouped(node, least, rng, extra=0.08):
    """node, in parentheses when the grammar needs them at a place that takes
    `least` or higher, and now and then when it does not."""
    node = place_groups(node, rng, extra)
    if node.level < least or (rng.random() < extra and not isinstance(node, Group)):
        return Group(node)
    return node


def place_groups(node, rng, extra):
    if isinstance(node, Binary):
        node.left = grouped(node.left, node.level, rng, extra)
        node.right = grouped(node.right, node.level + 1, rng, extra)
    elif isinstance(node, Unary):
        node.operand = grouped(node.operand, UNARY, rng, extra)
    elif isinstance(node, Ternary):
        node.condition = grouped(node.condition, OR, rng, extra)
        node.then = grouped(node.then, 1, rng, extra)
        node.otherwise = grouped(node.otherwise, TERNARY, rng, extra)
    elif isinstance(node, Call):
        node.args = [grouped(a, 1, rng, extra) for a in node.args]
    elif isinstance(node, Index):
        node.obj = grouped(node.obj, POSTFIX, rng, extra)
        node.key = grouped(node.key, 1, rng, extra)
    elif isinstance(node, ListLiteral):
        node.items = [grouped(i, 1, rng, extra) for i in node.items]
    return node


# ---- What the translator knows before the program runs ---------------------

CALL_TYPES = {
    "நீளம்": "INTEGER", "வர்க்கமூலம்": "DECIMAL", "மேல்எண்": "INTEGER", "கீழ்எண்": "INTEGER",
    "பிளவு": "LIST", "பதில்": "STRING", "பெரியஎ": "STRING", "சிறியஎ": "STRING",
}


def static_type(node):
    if isinstance(node, Literal):
        if node.kind == "text":
            # A text that starts with "#" is a colour literal: of no known kind.
            return "ANY" if node.src.startswith("#") else "STRING"
        return {"int": "INTEGER", "dec": "DECIMAL", "bool": "BOOLEAN"}.get(node.kind, "ANY")
    if isinstance(node, Variable):
        return node.stype
    if isinstance(node, ListLiteral):
        return "LIST"
    if isinstance(node, MapLiteral):
        return "MAP"
    if isinstance(node, Call):
        if node.name == "தனிமதிப்பு":
            return static_type(node.args[0])
        return CALL_TYPES.get(node.name, "ANY")
    if isinstance(node, Binary) and node.op not in ("மற்றும்", "அல்லது"):
        left, right = static_type(node.left), static_type(node.right)
        if node.op in ("கூட்டு", "இணை") and "STRING" in (left, right):
            return "STRING"
        if "DECIMAL" in (left, right):
            return "DECIMAL"
        if left == right == "INTEGER":
            return "INTEGER"
        return "BOOLEAN" if node.op in BOOLEAN_WORDS else "ANY"
    if isinstance(node, Ternary):
        return static_type(node.then)
    return "ANY"


def static_check(node):
    """Raises Fatal for what the translator refuses: arithmetic on a list or a
    map, a literal zero divisor, a text and a number in arithmetic."""
    for child in children(node):
        static_check(child)
    if isinstance(node, Binary) and node.op in ARITHMETIC:
        left, right = static_type(node.left), static_type(node.right)
        if {"LIST", "MAP"} & {left, right}:
            raise m.Fatal("கெல-304")
        if node.op == "வகு" and isinstance(node.right, Literal) and node.right.src in ("0", "0.0", "0."):
            raise m.Fatal("கெல-301")
        numbers = ("INTEGER", "DECIMAL")
        if (left == "STRING" and right in numbers) or (right == "STRING" and left in numbers):
            raise m.Fatal("கெல-303")


def children(node):
    if isinstance(node, Binary):
        return [node.left, node.right]
    if isinstance(node, Unary):
        return [node.operand]
    if isinstance(node, Group):
        return [node.inner]
    if isinstance(node, Ternary):
        return [node.condition, node.then, node.otherwise]
    if isinstance(node, Call):
        return list(node.args)
    if isinstance(node, Index):
        return [node.obj, node.key]
    if isinstance(node, ListLiteral):
        return list(node.items)
    if isinstance(node, MapLiteral):
        return [v for _, _, v in node.entries]
    return []


# ---- Value ------------------------------------------------------------------

class Failed(Exception):
    """Evaluation ended in a caught error; `texts` holds every text the
    handler may see (two failing operands of one operation may fail in either
    order: the language leaves that order open)."""

    def __init__(self, texts):
        super().__init__(texts)
        self.texts = texts


def attempt(node, convert=None):
    try:
        value = evaluate(node)
        if convert:
            convert(value)
        return value, None
    except m.Caught as caught:
        return None, frozenset([str(caught)])
    except Failed as failure:
        return None, failure.texts


def operands(nodes, convert=None):
    """Values of operands evaluated together; any of their errors may show.
    `convert` checks the kind of each as soon as it is evaluated (a built-in
    that reads its arguments as texts)."""
    results = [attempt(n, convert) for n in nodes]
    errors = frozenset().union(*(e for _, e in results if e))
    if errors:
        raise Failed(errors)
    return [v for v, _ in results]


def evaluate(node):
    try:
        return _evaluate(node)
    except m.Caught as caught:
        raise Failed(frozenset([str(caught)]))


def _evaluate(node):
    if isinstance(node, (Literal, Variable)):
        return node.value
    if isinstance(node, Group):
        return evaluate(node.inner)
    if isinstance(node, ListLiteral):
        return ("list", operands(node.items))
    if isinstance(node, MapLiteral):
        values = operands([v for _, _, v in node.entries])
        result = {}
        for (_, key, _), value in zip(node.entries, values):
            result.setdefault(key, value)  # the first of two equal keys stays
        return ("map", result)
    if isinstance(node, Binary):
        if node.op in ("மற்றும்", "அல்லது"):
            left = m.truth(evaluate(node.left))
            if left == (node.op == "அல்லது"):
                return ("bool", left)
            return ("bool", m.truth(evaluate(node.right)))
        left, right = operands([node.left, node.right])
        return m.BINARY[node.op](left, right)
    if isinstance(node, Unary):
        return m.UNARY[node.op](evaluate(node.operand))
    if isinstance(node, Ternary):
        return evaluate(node.then if m.truth(evaluate(node.condition)) else node.otherwise)
    if isinstance(node, Call):
        convert = m.text_argument if node.name in TEXT_ARGUMENTS else None
        return m.BUILTINS[node.name](*operands(node.args, convert))
    if isinstance(node, Index):
        obj, key = operands([node.obj, node.key])
        return m.index(obj, key)
    raise AssertionError(node)
