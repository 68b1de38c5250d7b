"""Random valid programs of the language, reproducible from a seed.

`generate(seed)` returns the program's text and the modules it imports
({file name: text}). Every program is meant to pass the front end and to end
quickly: loops count to small bounds, recursion counts down from a small
number, functions only call functions defined before them. Values keep one
kind per name (integer, decimal, text, truth value, list, map, object,
function), so operators always meet operands of kinds they accept; a run-time
error is possible but rare.

Run as a script to print the program of one seed: `generate.py SEED`.
"""

import random
import sys

import names

OPS_INT = ["கூட்டு", "கழி", "பெருக்கு"]
OPS_BITS = ["பெருக்குஇருமை", "கூட்டுஇருமை", "வேறுஇருமை"]
OPS_SHIFT = ["இடதுஇருமை", "வலதுஇருமை"]
OPS_CMP = ["சமம்", "சமமில்லை", "பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்"]
COMPOUND_INT = ["கூட்டிசேர்", "கழிசேர்", "பெஇசேர்", "கூட்டுஇசேர்", "வேஇசேர்"]
TEXTS = [
    "வணக்கம்", "உலகம்", "hello", "", " ", "a,b,c", "%d %s", "??=", "*/ /*", "\\n", "\\t", "\\\\",
    "\\", "கீழடி", "x\\ny", "std::cout", "\\\\\\", "#include", "}", "{", "R(", ")\\", "0",
    "அ,ஆ,இ", "'", "$", "\\x41", "ஃ", "குறை", "int main", "நூஇறக்கி",
]
# Names of built-ins among the pools: a call by such a name reaches the built-in
# before a variable holding a function.
BUILTIN_NAMES = {"_set_index_internal"}
CHARS = ["'அ'", "'z'", "'க'", "'0'", "' '"]


class Scope:
    """The names a block may read, with their kinds."""

    def __init__(self, variables, in_function, in_loop, struct=None, callable_names=()):
        self.variables = dict(variables)
        self.in_function = in_function
        self.in_loop = in_loop
        self.struct = struct
        self.callable = set(callable_names)
        # Loop variables are read, never assigned: at the top level an
        # assignment writes the program-wide entry, not the loop's variable.
        self.fixed = set()

    def child(self, in_loop=None):
        loop = self.in_loop if in_loop is None else in_loop
        # Inside a function's loop no call is made: calls stay few, runs short.
        names = () if self.in_function and loop else self.callable
        scope = Scope(self.variables, self.in_function, loop, self.struct, names)
        scope.fixed = set(self.fixed)
        return scope


def steady_texts(scope):
    """The scope without the text variables that may change."""
    source = scope.child()
    source.variables = {n: k for n, k in scope.variables.items() if k != "text" or n in scope.fixed}
    return source


class Struct:
    def __init__(self, name, parent):
        self.name = name
        self.parent = parent
        self.fields = {} if parent is None else dict(parent.fields)  # name -> kind
        self.methods = {} if parent is None else dict(parent.methods)  # name -> (arity, kind)
        self.init_arity = None if parent is None else parent.init_arity


class Program:
    def __init__(self, seed, size):
        self.r = random.Random(seed)
        self.size = size
        self.used = set()
        self.lines = []
        self.functions = {}  # name -> (parameter kinds, result kind)
        self.top_level = set()  # the functions every part of the program may call
        self.structs = []
        self.enums = {}  # name -> members
        self.modules = {}
        self.depth = 0

    # names -------------------------------------------------------------
    def fresh(self, extra=()):
        r = self.r
        for _ in range(20):
            pool = r.choice([names.TAMIL, names.TAMIL, names.ASCII, names.CPP, names.PRELUDE])
            name = r.choice(pool)
            if r.random() < 0.15:
                name = name + "_" + str(r.randint(0, 9))
            if name not in self.used and name not in extra:
                self.used.add(name)
                return name
        name = "பெயர்_" + str(len(self.used))
        self.used.add(name)
        return name

    def parameter_name(self):
        """A parameter may look like what the translation emits for other names."""
        r = self.r
        if r.random() < 0.25 and (self.functions or self.structs):
            if self.functions and (not self.structs or r.random() < 0.6):
                name = "fn_" + r.choice(sorted(self.functions))
            else:
                name = "T_" + r.choice(self.structs).name
            if name not in self.used:
                self.used.add(name)
                return name
        return self.fresh()

    # expressions ---------------------------------------------------------
    def pick(self, scope, kind):
        found = [n for n, k in scope.variables.items() if k == kind]
        return self.r.choice(found) if found else None

    def expr(self, scope, kind, depth=0):
        r = self.r
        if depth > 3 or r.random() < 0.3:
            variable = self.pick(scope, kind)
            if variable is not None and r.random() < 0.7:
                return variable
            return self.literal(kind)
        maker = getattr(self, "expr_" + kind.split(":")[0])
        return maker(scope, kind, depth + 1)

    def literal(self, kind):
        r = self.r
        if kind == "int":
            if r.random() < 0.05:
                return r.choice(["௧௨", "௫", "0"])
            return str(r.randint(0, 60))
        if kind == "dec":
            return r.choice(["0.5", "1.25", "2.0", "3.75", "0.001", "100.5"])
        if kind == "text":
            return '"' + r.choice(TEXTS) + '"'
        if kind == "bool":
            return r.choice(["மெய்", "பொய்"])
        if kind == "list":
            return "[" + ", ".join(str(r.randint(0, 9)) for _ in range(r.randint(1, 4))) + "]"
        if kind == "map":
            keys = ["அ"] + r.sample(["ஆ", "k", "key", "class", "new"], r.randint(0, 2))
            return "{" + ", ".join('"%s": %d' % (k, r.randint(0, 9)) for k in keys) + "}"
        if kind == "fn":
            return "(x => x கூட்டு %d)" % r.randint(0, 9)
        if kind.startswith("obj:"):
            return self.construct(kind[4:])
        raise ValueError(kind)

    def construct(self, struct_name):
        struct = next(s for s in self.structs if s.name == struct_name)
        arguments = ", ".join(str(self.r.randint(0, 9)) for _ in range(struct.init_arity or 0))
        return struct.name + "(" + arguments + ")"

    def nonzero(self):
        return str(self.r.randint(1, 9))

    def expr_int(self, scope, kind, depth):
        r = self.r
        choice = r.randint(0, 17)
        if choice <= 3:
            return "(%s %s %s)" % (self.expr(scope, "int", depth), r.choice(OPS_INT), self.expr(scope, "int", depth))
        if choice == 4:
            return "(%s %s %s)" % (self.expr(scope, "int", depth), r.choice(["வகு", "மீதி"]), self.nonzero())
        if choice == 5:
            return "(%s %s %s)" % (self.expr(scope, "int", depth), r.choice(OPS_BITS), self.expr(scope, "int", depth))
        if choice == 6:
            return "(%s %s %d)" % (self.expr(scope, "int", depth), r.choice(OPS_SHIFT), r.randint(0, 6))
        if choice == 7:
            return r.choice(["குறை ", "எதிர்இருமை ", "மிகை "]) + "(" + self.expr(scope, "int", depth) + ")"
        if choice == 8:
            return "நீளம்(%s)" % self.expr(scope, r.choice(["list", "text", "map"]), depth)
        if choice == 9:
            return "தனிமதிப்பு(%s)" % self.expr(scope, "int", depth)
        if choice == 10:
            return '(%s ? %s : %s)' % (self.cond(scope, depth), self.expr(scope, "int", depth), self.expr(scope, "int", depth))
        if choice == 11 and self.enums:
            enum = r.choice(sorted(self.enums))
            return enum + "." + r.choice(self.enums[enum])
        if choice == 12:
            call = self.call(scope, "int", depth)
            if call:
                return call
        if choice == 13:
            lst = self.pick(scope, "list")
            if lst:
                return "%s[தனிமதிப்பு(%s) மீதி நீளம்(%s)]" % (lst, self.expr(scope, "int", depth), lst)
        if choice == 14:
            mp = self.pick(scope, "map")
            if mp:
                return '%s["அ"]' % mp
            return "((%s) => %s)(%s)" % (self.fresh(), self.literal("int"), self.expr(scope, "int", depth))
        if choice == 15:
            member = self.member(scope, "int", depth)
            if member:
                return member
        if choice == 16:
            fn = self.pick(scope, "fn")
            if fn and fn not in BUILTIN_NAMES:  # a built-in's name calls the built-in
                return "%s(%s)" % (fn, self.expr(scope, "int", depth))
        if choice == 17:
            return 'எண்("%d")' % r.randint(0, 99)
        return self.literal("int")

    def expr_dec(self, scope, kind, depth):
        r = self.r
        choice = r.randint(0, 4)
        if choice == 0:
            return "(%s %s %s)" % (self.expr(scope, "dec", depth), r.choice(OPS_INT), self.expr(scope, "int", depth))
        if choice == 1:
            return "(%s வகு %s)" % (self.expr(scope, r.choice(["dec", "int"]), depth), self.nonzero() + ".5")
        if choice == 2:
            return "வர்க்கமூலம்(%s)" % self.literal("int")
        if choice == 3:
            return "(%s கூட்டு 0.5)" % self.expr(scope, "int", depth)
        return self.literal("dec")

    def expr_text(self, scope, kind, depth):
        r = self.r
        choice = r.randint(0, 8)
        if choice <= 2:
            other = r.choice(["int", "dec", "text", "bool", "list", "map"])
            return "(%s இணை %s)" % (self.expr(scope, "text", depth), self.expr(scope, other, depth))
        if choice == 3:
            return "(%s கூட்டு %s)" % (self.expr(scope, "text", depth), self.expr(scope, "text", depth))
        if choice == 4:
            return r.choice(["பெரியஎ", "சிறியஎ"]) + "(%s)" % self.expr(scope, "text", depth)
        if choice == 5:
            return 'பதில்(%s, "a", "%s")' % (self.expr(scope, "text", depth), r.choice(["b", "அ", "\\\\"]))
        if choice == 6:
            return "என்னவகை(%s)" % self.expr(scope, r.choice(["int", "text", "list", "map", "bool"]), depth)
        if choice == 7:
            call = self.call(scope, "text", depth)
            if call:
                return call
        if choice == 8:
            member = self.member(scope, "text", depth)
            if member:
                return member
        return self.literal("text")

    def expr_bool(self, scope, kind, depth):
        return "(" + self.cond(scope, depth) + ")"

    def cond(self, scope, depth):
        r = self.r
        choice = r.randint(0, 5)
        if depth > 3:
            choice = 0
        if choice <= 1:
            return "%s %s %s" % (self.expr(scope, "int", depth), r.choice(OPS_CMP), self.expr(scope, "int", depth))
        if choice == 2:
            return '%s %s %s' % (self.expr(scope, "text", depth), r.choice(["சமம்", "சமமில்லை"]), self.expr(scope, "text", depth))
        if choice == 3:
            return "(%s) %s (%s)" % (self.cond(scope, depth + 1), r.choice(["மற்றும்", "அல்லது"]), self.cond(scope, depth + 1))
        if choice == 4:
            return "இல்லை (%s)" % self.cond(scope, depth + 1)
        variable = self.pick(scope, "bool")
        return variable if variable else self.literal("bool")

    def expr_list(self, scope, kind, depth):
        r = self.r
        if r.random() < 0.5:
            return "[" + ", ".join(self.expr(scope, "int", depth) for _ in range(r.randint(1, 4))) + "]"
        return self.literal("list")

    def expr_map(self, scope, kind, depth):
        return self.literal("map")

    def expr_fn(self, scope, kind, depth):
        r = self.r
        parameter = self.fresh()
        inner = scope.child()
        inner.variables[parameter] = "int"
        body = self.expr(inner, "int", depth + 1)
        # A lambda among operands stands in brackets: its body would take them.
        if r.random() < 0.2:
            outer = self.fresh()
            return "((%s) => (%s => %s கூட்டு %s))(%s)" % (outer, parameter, parameter, outer, self.expr(scope, "int", depth + 1))
        if r.random() < 0.5:
            return "((%s) => %s)" % (parameter, body)
        return "(%s => %s)" % (parameter, body)

    def expr_obj(self, scope, kind, depth):
        return self.construct(kind[4:])

    def call(self, scope, kind, depth):
        candidates = [n for n, (params, result) in self.functions.items() if result == kind and n in scope.callable]
        if not candidates:
            return None
        name = self.r.choice(candidates)
        params, _ = self.functions[name]
        arguments = []
        for p in params:
            if p == "ref":
                variable = self.pick(scope, "int")
                if variable is None:
                    return None
                arguments.append(variable)
            elif p == "count":
                arguments.append(str(self.r.randint(0, 5)))
            else:
                arguments.append(self.expr(scope, p, depth + 1))
        return "%s(%s)" % (name, ", ".join(arguments))

    def member(self, scope, kind, depth):
        objects = [(n, k[4:]) for n, k in scope.variables.items() if k.startswith("obj:")]
        if scope.struct is not None:
            objects.append(("தான்", scope.struct.name))
        if not objects:
            return None
        variable, struct_name = self.r.choice(objects)
        struct = next(s for s in self.structs if s.name == struct_name)
        fields = [f for f, k in struct.fields.items() if k == kind]
        methods = [m for m, (arity, k) in struct.methods.items() if k == kind and variable != "தான்"]
        if methods and self.r.random() < 0.5:
            method = self.r.choice(methods)
            arity = struct.methods[method][0]
            return "%s.%s(%s)" % (variable, method, ", ".join(self.literal("int") for _ in range(arity)))
        if fields:
            return "%s.%s" % (variable, self.r.choice(fields))
        return None

    # statements ----------------------------------------------------------
    def emit(self, indent, text):
        self.lines.append("    " * indent + text)

    def block(self, scope, indent, count):
        start = len(self.lines)
        for _ in range(count):
            self.statement(scope, indent)
        if len(self.lines) == start:
            self.emit(indent, "அச்சிடு " + self.literal("text"))

    def statement(self, scope, indent):
        r = self.r
        self.depth += 1
        try:
            nested = self.depth < 4
            weights = [
                ("assign", 6), ("print", 5), ("compound", 3), ("if", 3 if nested else 0),
                ("while", 2 if nested else 0), ("for", 2 if nested else 0), ("switch", 1 if nested else 0),
                ("try", 1 if nested else 0), ("list", 2), ("map", 2), ("object", 2), ("call", 2),
                ("jump", 2 if scope.in_loop else 0), ("comment", 1), ("other", 1),
            ]
            kinds, w = zip(*weights)
            getattr(self, "stmt_" + r.choices(kinds, w)[0])(scope, indent)
        finally:
            self.depth -= 1

    def stmt_assign(self, scope, indent):
        r = self.r
        kinds = ["int", "int", "dec", "text", "bool", "list", "map", "fn"] + ["obj:" + s.name for s in self.structs]
        existing = [n for n in scope.variables if n not in scope.fixed]
        if existing and r.random() < 0.4:
            name = r.choice(existing)
            kind = scope.variables[name]
        else:
            name = self.fresh()
            kind = r.choice(kinds)
        decimals = [n for n in existing if scope.variables[n] == "dec"]
        if decimals and r.random() < 0.2:
            # A decimal may become an integer while the program goes on using
            # it as before. (A value of another kind the front end may reject
            # where the name is used, by its own rule.)
            self.emit(indent, "%s = %s" % (r.choice(decimals), self.expr(scope, "int")))
            return
        # A text is made from texts that do not change in loops: one built
        # from itself or another text variable could double on every turn.
        source = steady_texts(scope) if kind == "text" else scope
        self.emit(indent, "%s = %s" % (name, self.expr(source, kind)))
        scope.variables[name] = kind

    def stmt_print(self, scope, indent):
        r = self.r
        parts = []
        for _ in range(r.randint(1, 3)):
            kind = r.choice(["int", "dec", "text", "bool", "list", "map", "fn"] + ["obj:" + s.name for s in self.structs])
            parts.append(self.expr(scope, kind))
        if r.random() < 0.1:
            parts.append(r.choice(CHARS))
        if r.random() < 0.1:
            a, b = self.fresh(), self.fresh()
            parts.append(r.choice(["(() => %s)()" % self.expr(scope, "text", 2),
                                   "((%s, %s) => %s கழி %s)(%s, %s)" % (a, b, a, b, self.literal("int"), self.literal("int"))]))
        if r.random() < 0.15:
            a, b = r.sample(["int", "dec", "text", "bool", "list", "map", "fn"], 2)
            parts.append("(%s ? %s : %s)" % (self.cond(scope, 2), self.expr(scope, a, 2), self.expr(scope, b, 2)))
        if r.random() < 0.1:
            parts.append('(%s எனில் "ஆம்" இல்லைஎனில் "இல்லை")' % self.expr(scope, "int"))
        self.emit(indent, "அச்சிடு " + ', " ", '.join(parts))

    def stmt_compound(self, scope, indent):
        r = self.r
        ints = [n for n, k in scope.variables.items() if k == "int" and n not in scope.fixed]
        texts = [n for n, k in scope.variables.items() if k == "text" and n not in scope.fixed]
        if ints and (not texts or r.random() < 0.7):
            word = r.choice(COMPOUND_INT + ["மீதிசேர்", "இடதுஇசேர்", "வலதுஇசேர்"])
            value = self.nonzero() if word in ("மீதிசேர்", "இடதுஇசேர்", "வலதுஇசேர்") else self.expr(scope, "int", 2)
            self.emit(indent, "%s %s %s" % (r.choice(ints), word, value))
        elif texts:
            self.emit(indent, "%s கூட்டிசேர் %s" % (r.choice(texts), self.literal("text")))
        else:
            self.stmt_assign(scope, indent)

    def stmt_if(self, scope, indent):
        r = self.r
        self.emit(indent, "எனில் %s:" % self.cond(scope, 1))
        self.block(scope.child(), indent + 1, r.randint(1, 3))
        for _ in range(r.randint(0, 2)):
            self.emit(indent, "இல்லைஎனில் %s:" % self.cond(scope, 1))
            self.block(scope.child(), indent + 1, r.randint(1, 2))
        if r.random() < 0.5:
            self.emit(indent, "இல்லை:")
            self.block(scope.child(), indent + 1, r.randint(1, 2))

    def stmt_while(self, scope, indent):
        r = self.r
        counter = self.fresh()
        self.emit(indent, "%s = 0" % counter)
        self.emit(indent, "சுற்று %s சிறிது %d:" % (counter, r.randint(0, 4)))
        self.emit(indent + 1, "%s கூட்டிசேர் 1" % counter)
        inner = scope.child(in_loop=True)
        self.block(inner, indent + 1, r.randint(1, 3))
        scope.variables[counter] = "int"

    def stmt_for(self, scope, indent):
        r = self.r
        variable = self.fresh()
        inner = scope.child(in_loop=True)
        choice = r.randint(0, 4)
        if choice == 0:
            self.emit(indent, "ஒவ்வொன்றாக %s இல் வரம்பு(%d):" % (variable, r.randint(0, 4)))
            inner.variables[variable] = "int"
        elif choice == 1:
            self.emit(indent, "ஒவ்வொன்றாக %s இல் வரம்பு(%s, %d):" % (variable, r.choice(["குறை 2", "0", "1", "2"]), r.randint(0, 5)))
            inner.variables[variable] = "int"
        elif choice == 2:
            self.emit(indent, "ஒவ்வொன்றாக %s இல் %s:" % (variable, self.expr(scope, "list")))
            inner.variables[variable] = "int"
        elif choice == 3:
            self.emit(indent, "ஒவ்வொன்றாக %s இல் %s:" % (variable, self.expr(scope, "map")))
            inner.variables[variable] = "text"
        else:
            # Its pieces are counted from texts the loop cannot grow: one
            # its body adds to would multiply the turns of every later run.
            self.emit(indent, 'ஒவ்வொன்றாக %s இல் பிளவு(%s, ","):' % (variable, self.expr(steady_texts(scope), "text")))
            inner.variables[variable] = "text"
        inner.fixed.add(variable)
        self.block(inner, indent + 1, r.randint(1, 3))

    def stmt_jump(self, scope, indent):
        word = self.r.choice(["நிறுத்து", "தொடர்"])
        if self.r.random() < 0.7:
            self.emit(indent, "எனில் %s:" % self.cond(scope, 2))
            self.emit(indent + 1, word)
        else:
            self.emit(indent, word)

    def stmt_switch(self, scope, indent):
        r = self.r
        if self.enums and r.random() < 0.4:
            enum = r.choice(sorted(self.enums))
            self.emit(indent, "தேர்வு %s:" % self.expr(scope, "int"))
            cases = [enum + "." + m for m in r.sample(self.enums[enum], r.randint(1, len(self.enums[enum])))]
        elif r.random() < 0.5:
            self.emit(indent, "தேர்வு %s:" % self.expr(scope, "text"))
            cases = ['"%s"' % t for t in r.sample(["அ", "hello", "", "x"], r.randint(1, 3))]
        else:
            self.emit(indent, "தேர்வு %s:" % self.expr(scope, "int"))
            cases = [str(v) for v in r.sample(range(10), r.randint(1, 3))]
        for case in cases:
            self.emit(indent + 1, "நிலை %s:" % case)
            self.block(scope.child(), indent + 2, r.randint(1, 2))
        if r.random() < 0.6:
            self.emit(indent + 1, "மற்றவை:")
            self.block(scope.child(), indent + 2, 1)

    def stmt_try(self, scope, indent):
        r = self.r
        self.emit(indent, "முயற்சி:")
        self.block(scope.child(), indent + 1, r.randint(0, 2))
        if r.random() < 0.5:
            # Division by zero is caught; a failed conversion would end the run.
            self.emit(indent + 1, "அச்சிடு 1 வகு (%s கழி %s)" % (self.literal("int"), self.literal("int")))
        if r.random() < 0.6:
            reason = self.fresh()
            self.emit(indent, "பிடி (%s):" % reason)
            inner = scope.child()
            inner.variables[reason] = "text"
            inner.fixed.add(reason)
            self.block(inner, indent + 1, r.randint(1, 2))
        else:
            self.emit(indent, "பிடி:")
            self.block(scope.child(), indent + 1, 1)

    def stmt_list(self, scope, indent):
        r = self.r
        lst = self.pick(scope, "list")
        if lst is None:
            return self.stmt_assign(scope, indent)
        choice = r.randint(0, 5)
        if choice == 0:
            self.emit(indent, "%s.சேர்(%s)" % (lst, self.expr(scope, "int")))
        elif choice == 1:
            self.emit(indent, "%s[0] = %s" % (lst, self.expr(scope, "int")))
        elif choice == 2:
            self.emit(indent, "%s[0] கூட்டிசேர் %s" % (lst, self.expr(scope, "int")))
        elif choice == 3:
            self.emit(indent, "வை(%s, 0, %s)" % (lst, self.expr(scope, "int")))
        elif choice == 4:
            self.emit(indent, "எனில் நீளம்(%s) பெரிது 1:" % lst)
            self.emit(indent + 1, "நீக்கு(%s, %s[0])" % (lst, lst))  # by value
        else:
            self.emit(indent, "அச்சிடு எடு(%s, 0), \" \", %s" % (lst, lst))

    def stmt_map(self, scope, indent):
        r = self.r
        mp = self.pick(scope, "map")
        if mp is None:
            return self.stmt_assign(scope, indent)
        key = '"%s"' % r.choice(["அ", "ஆ", "k", "key", "class", "new"])
        choice = r.randint(0, 2)
        if choice == 0:
            self.emit(indent, "%s[%s] = %s" % (mp, key, self.expr(scope, "int")))
        elif choice == 1:
            self.emit(indent, "வை(%s, %s, %s)" % (mp, key, self.expr(scope, "int")))
        else:
            self.emit(indent, "ஒவ்வொன்றாக சாவி_%d இல் %s:" % (indent, mp))
            self.emit(indent + 1, "அச்சிடு சாவி_%d, \"=\", %s[சாவி_%d]" % (indent, mp, indent))

    def stmt_object(self, scope, indent):
        r = self.r
        objects = [(n, k[4:]) for n, k in scope.variables.items() if k.startswith("obj:")]
        if scope.struct is not None and r.random() < 0.5:
            objects = [("தான்", scope.struct.name)]
        if not objects:
            return self.stmt_assign(scope, indent)
        variable, struct_name = r.choice(objects)
        struct = next(s for s in self.structs if s.name == struct_name)
        int_fields = [f for f, k in struct.fields.items() if k == "int"]
        if variable != "தான்" and struct.methods and r.random() < 0.5:
            method = r.choice(sorted(struct.methods))
            arity = struct.methods[method][0]
            self.emit(indent, "%s.%s(%s)" % (variable, method, ", ".join(self.expr(scope, "int", 2) for _ in range(arity))))
        elif int_fields:
            field = r.choice(int_fields)
            if r.random() < 0.5:
                self.emit(indent, "%s.%s = %s" % (variable, field, self.expr(scope, "int", 2)))
            else:
                self.emit(indent, "%s.%s கூட்டிசேர் %s" % (variable, field, self.expr(scope, "int", 2)))
        else:
            self.emit(indent, "அச்சிடு %s" % variable)

    def stmt_call(self, scope, indent):
        kind = self.r.choice(["int", "text"])
        call = self.call(scope, kind, 1)
        if call:
            self.emit(indent, call)
        else:
            self.stmt_print(scope, indent)

    def stmt_other(self, scope, indent):
        """Forms that are rare in programs: constants, text and nested indexes, time, waiting."""
        r = self.r
        choice = r.randint(0, 6)
        if choice == 0:
            name = "மாறிலி_" + self.fresh()
            self.emit(indent, "%s = %s" % (name, self.literal(r.choice(["int", "text"]))))
            self.emit(indent, "அச்சிடு %s" % name)
        elif choice == 1:
            self.emit(indent, 'அச்சிடு "hello"[%d], " ", "அஆ"[0], " ", \'க\' சமம் "க"' % r.randint(0, 4))
        elif choice == 2:
            self.emit(indent, "அச்சிடு [[1, 2], [%s]][1][0], \" \", {\"அ\": {\"ஆ\": [%s]}}[\"அ\"][\"ஆ\"][0]"
                      % (self.expr(scope, "int"), self.expr(scope, "text")))
        elif choice == 3:
            self.emit(indent, "அச்சிடு என்னவகை(இப்போதுநேரம்())")
        elif choice == 4:
            self.emit(indent, "காத்திரு 0")
            self.emit(indent, "அச்சிடு 9223372036854775807, \" \", குறை 9223372036854775807")
        elif choice == 5:
            decimals = [n for n, k in scope.variables.items() if k == "dec"]
            if decimals:
                self.emit(indent, "%s %s %s" % (r.choice(decimals), r.choice(["கூட்டிசேர்", "கழிசேர்", "பெருக்குசேர்", "வகுசேர்"]), self.literal("dec")))
            else:
                self.stmt_print(scope, indent)
        else:
            self.emit(indent, "அச்சிடு %s(%s), \" \", எடு(%s, 0)" % (r.choice(["மேல்எண்", "கீழ்எண்", "தனிமதிப்பு", "வர்க்கமூலம்"]),
                                                          self.expr(scope, "dec"), self.expr(scope, "list")))

    def stmt_comment(self, scope, indent):
        self.emit(indent, "ஃ " + self.r.choice(["குறிப்பு", "*/ // note", "\\", "\"unterminated"]))
        self.stmt_print(scope, indent)  # a comment alone is no statement of its block

    # definitions ---------------------------------------------------------
    def define_enum(self):
        name = self.fresh()
        members = [self.fresh() for _ in range(self.r.randint(1, 4))]
        self.emit(0, "வகை %s:" % name)
        for m in members:
            self.emit(1, m)
        self.enums[name] = members

    def define_function(self, indent=0, callable_names=(), outer=None):
        r = self.r
        name = self.fresh()
        result = r.choice(["int", "int", "text"])
        scope = Scope(outer or {}, True, False)
        scope.callable = set(callable_names)
        if r.random() < 0.25 and indent == 0:
            # Recursion that counts down to an end (a function inside a
            # function cannot call itself: the front end says so).
            n = self.parameter_name()
            self.emit(indent, "செயல் %s(%s):" % (name, n))
            self.emit(indent + 1, "எனில் %s சிறிதுசமம் 0:" % n)
            self.emit(indent + 2, "திரும்பு %s" % self.literal(result))
            scope.variables[n] = "int"
            step = "%s(%s கழி 1)" % (name, n)
            body = "(%s கூட்டு %s)" % (self.expr(scope, "int", 2), step) if result == "int" else "(%s இணை %s)" % (step, self.expr(scope, "int", 2))
            self.emit(indent + 1, "திரும்பு " + body)
            self.functions[name] = (["count"], result)
            self.top_level.add(name)
            return name
        params, kinds = [], []
        for _ in range(r.randint(0, 3)):
            p = self.parameter_name()
            kind = r.choice(["int", "int", "text", "list", "ref"])
            params.append(("மாற்று " if kind == "ref" else "") + p)
            kinds.append(kind)
            scope.variables[p] = "int" if kind == "ref" else kind
        self.emit(indent, "செயல் %s(%s):" % (name, ", ".join(params)))
        if r.random() < 0.2 and indent == 0:
            inner = self.define_function(indent + 1, callable_names, scope.variables)
            scope.callable.add(inner)
            self.top_level.discard(inner)  # a function inside a function is its own
        self.block(scope, indent + 1, r.randint(1, 4))
        if "ref" in kinds and r.random() < 0.7:
            p = params[kinds.index("ref")].split()[-1]
            self.emit(indent + 1, "%s = %s கூட்டு 1" % (p, p))
        self.emit(indent + 1, "திரும்பு " + self.expr(scope, result))
        self.functions[name] = (kinds, result)
        self.top_level.add(name)
        return name

    def define_struct(self):
        r = self.r
        parent = r.choice(self.structs) if self.structs and r.random() < 0.5 else None
        struct = Struct(self.fresh(), parent)
        self.emit(0, "கட்டமைப்பு %s%s:" % (struct.name, "(" + parent.name + ")" if parent else ""))
        for _ in range(r.randint(0 if parent else 1, 3)):
            field = self.fresh()
            kind = r.choice(["int", "int", "text"])
            private = "ரகசிய " if r.random() < 0.1 else ""
            self.emit(1, "%s%s = %s" % (private, field, self.literal(kind)))
            if not private:
                struct.fields[field] = kind
        if r.random() < 0.4:
            p = self.parameter_name()
            int_fields = [f for f, k in struct.fields.items() if k == "int"]
            self.emit(1, "செயல் துவக்கம்(தான், %s):" % p)
            if int_fields:
                self.emit(2, "தான்.%s = %s" % (r.choice(int_fields), p))
            else:
                self.emit(2, "அச்சிடு %s" % p)
            struct.init_arity = 1
        self.structs.append(struct)
        overridable = [m for m in struct.methods if r.random() < 0.5]
        for method in overridable + [None] * r.randint(1, 2):
            if method is None:
                method = self.fresh()
                arity = r.randint(0, 2)
                kind = r.choice(["int", "text"])
            else:
                arity, kind = struct.methods[method]
            params = [self.parameter_name() for _ in range(arity)]
            scope = Scope({p: "int" for p in params}, True, False, struct)
            scope.callable = set(self.top_level)
            self.emit(1, "செயல் %s(%s):" % (method, ", ".join(["தான்"] + params)))
            self.block(scope, 2, r.randint(0, 2))
            self.emit(2, "திரும்பு " + self.expr(scope, kind))
            struct.methods[method] = (arity, kind)

    def define_interface(self):
        name = self.fresh()
        method = self.fresh()
        self.emit(0, "வடிவமைப்பு %s:" % name)
        self.emit(1, "செயல் %s(தான்)" % method)
        struct = Struct(self.fresh(), None)
        self.emit(0, "கட்டமைப்பு %s(%s):" % (struct.name, name))
        field = self.fresh()
        self.emit(1, "%s = %d" % (field, self.r.randint(0, 9)))
        self.emit(1, "செயல் %s(தான்):" % method)
        self.emit(2, "திரும்பு தான்.%s கூட்டு 1" % field)
        struct.fields[field] = "int"
        struct.methods[method] = (0, "int")
        self.structs.append(struct)

    def define_module(self):
        r = self.r
        module = self.fresh()
        saved, self.lines = self.lines, []
        name = self.fresh()
        p = self.fresh()
        self.emit(0, "செயல் %s(%s):" % (name, p))
        self.emit(1, "திரும்பு %s கூட்டு %d" % (p, r.randint(0, 9)))
        if r.random() < 0.3:
            self.emit(0, "அச்சிடு \"தொகுதி %s\"" % module)
        self.modules[module + ".உல்வெ"] = "\n".join(self.lines) + "\n"
        self.lines = saved
        self.emit(0, 'நூஇறக்கி "%s"' % module)
        self.functions[name] = (["int"], "int")
        self.top_level.add(name)

    def build(self):
        r = self.r
        if r.random() < 0.5:
            self.define_module()
        for _ in range(r.randint(0, 2)):
            self.define_enum()
        for _ in range(r.randint(0, 3)):
            self.define_struct()
        if r.random() < 0.3:
            self.define_interface()
        for _ in range(r.randint(1, 5)):
            self.define_function(0, sorted(self.top_level))
        scope = Scope({}, False, False, None, self.top_level)
        self.block(scope, 0, self.size)
        if r.random() < 0.05:
            self.emit(0, "விடு")
        return "\n".join(self.lines) + "\n"


def generate(seed, size=20):
    program = Program(seed, size)
    text = program.build()
    return text, program.modules


if __name__ == "__main__":
    text, modules = generate(int(sys.argv[1]) if len(sys.argv) > 1 else 0)
    for file_name, module_text in modules.items():
        print("ஃ --- " + file_name)
        print(module_text, end="")
        print("ஃ ---")
    print(text, end="")
