#!/usr/bin/env python3
"""Checks the examples of a documentation file against the real tool.

usage: check_docs.py TOOL DOC console K/N   run every Nth console example, from the Kth
       check_docs.py TOOL DOC web I         export the Ith web example (from 1)
       check_docs.py TOOL DOC table I       load the widgets of the Ith vocabulary table
                                            in a page (see table_pages.py)
       (web and table also take K/N: every Nth from the Kth, in one browser)
       check_docs.py TOOL DOC keywords      the doc's tables name every word of the
                                            lexer's lists that the doc claims
       check_docs.py TOOL DOC names         every code the doc names is in the catalogue,
                                            and every word it quotes is the tool's or
                                            a name its examples define
       check_docs.py --plan DOC             print how many examples of each kind DOC has,
                                            and how many widget tables

Fenced blocks with these info strings are examples:
  உல்வெ            a complete program; it must run and end with status 0
  உல்வெ கெல-NNN    a complete program that must stop with an error box naming கெல-NNN
  உல்வெ web        a web program that the tool's export must build, followed
                   by a page block (below)
  உல்வெ fragment   a piece of a program; not run
  உல்வெ module F   a module that the next example imports: saved beside it as file F
A block fenced `output` right after a program (only blank lines between) is the
program's expected standard output (the tool's banner and compile line go to
standard error), without colour codes; in an error box the proverb line may be
any of the tool's proverbs.
A block fenced `page` right after a web example holds what its page does, step
by step (see page_steps.py): the exported page is opened in headless Chromium
and each step must hold. A web example without one is a malformed doc. A web
example with a database section talks to an empty database server started for
it on this machine, whatever its database_url says.

A doc quotes on purpose words the tool does not know (a misspelling an error
shows, a name its prose makes up) after a comment line
  <!-- names: அழுத்தினல் கூட்டல் -->
and every other code it names (கெல-NNN) must be in the catalogue and every
word it quotes (`word` or `word(…`) one the tool knows or an example defines.

A doc claims keyword lists with a comment line
  <!-- keywords: FIXED_KEYWORDS IF_KEYWORD_LIST -->
naming arrays of src/lexer/keywords.cpp; every word of a claimed list must stand
in backquotes in a table row of the doc.

Each example runs in a fresh temporary working directory with its own TMPDIR,
removed afterwards whether the example passes or not."""
import difflib, os, re, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tests", "programs"))
from run_case import ANSI, compare, proverbs  # noqa: E402
import page_steps, table_pages  # noqa: E402

LANG = "உல்வெ"
FENCE = re.compile(r"^( {0,3})(`{3,}|~{3,})\s*([^`]*?)\s*$")
CODE = re.compile(r"^கெல-\d{3}$")
CLAIM = re.compile(r"^<!--\s*keywords:\s*(.*?)\s*-->\s*$")
NAMES_CLAIM = re.compile(r"^<!--\s*names:\s*(.*?)\s*-->\s*$")
TIMEOUT = 240


class Example:
    def __init__(self, line, kind, text, code=None):
        self.line, self.kind, self.text, self.code = line, kind, text, code
        self.output = None      # the expected output, when an output block follows
        self.steps = None       # a web example's page steps, when a page block follows
        self.modules = {}       # file name -> text, saved beside the program


def blocks(lines):
    """Yields (first line number, info string, text, last line number) of every fenced block."""
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        indent, fence, info = len(m.group(1)), m.group(2), m.group(3)
        start, body = i + 1, []
        i += 1
        while i < len(lines):
            close = FENCE.match(lines[i])
            if close and close.group(2)[0] == fence[0] and len(close.group(2)) >= len(fence) \
                    and not close.group(3):
                break
            line = lines[i]
            body.append(line[min(indent, len(line) - len(line.lstrip(" "))):])
            i += 1
        yield start, info, "".join(l + "\n" for l in body), i + 1
        i += 1


def examples(path):
    """The examples of a doc, in order; a malformed info string is an error."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found, last, last_end, modules = [], None, -1, {}
    for start, info, text, end in blocks(lines):
        words = info.split()
        if words[:1] in (["output"], ["page"]):
            between = lines[last_end:start - 1] if last is not None else ["x"]
            follows = last is not None and not any(l.strip() for l in between) \
                and last.output is None and last.steps is None
            if words == ["page"]:
                if not follows or last.kind != "web":
                    raise SystemExit(f"{path}:{start}: a page block must follow a web example")
                last.steps = page_steps.parse(text, path, start + 1)
                continue
            if not follows or last.kind in ("fragment", "web"):
                raise SystemExit(f"{path}:{start}: an output block must follow a program")
            last.output = text
            continue
        last, last_end = None, end
        if words[:1] != [LANG]:
            continue
        if len(words) == 1:
            last = Example(start, "console", text)
        elif len(words) == 2 and words[1] in ("web", "fragment"):
            last = Example(start, words[1], text)
        elif len(words) == 2 and CODE.match(words[1]):
            last = Example(start, "error", text, words[1])
        elif len(words) == 3 and words[1] == "module" and "/" not in words[2]:
            modules[words[2]] = text
            continue
        else:
            raise SystemExit(f"{path}:{start}: unknown example kind {info!r}")
        if last.kind != "fragment":
            last.modules, modules = modules, {}
        found.append(last)
    if modules:
        raise SystemExit(f"{path}: a module block is not followed by a program")
    for example in found:
        if example.kind == "web" and example.steps is None:
            raise SystemExit(f"{path}:{example.line}: a web example needs a page block saying what it does")
    return found


def scratch_run(args, example, then=None, text=None, files=None):
    """Runs the tool with args on the example (or on `text` in its place),
    saved as முதன்மை.உல்வெ with its modules and the given {path: bytes} files
    in a fresh working directory; returns (status, standard output, standard
    error, files in the directory afterwards), or what `then` makes of them
    and the directory before it is removed."""
    with tempfile.TemporaryDirectory(prefix="kela-doc-") as scratch:
        work, tmp = os.path.join(scratch, "work"), os.path.join(scratch, "tmp")
        os.makedirs(work)
        os.makedirs(tmp)
        name = "முதன்மை." + LANG
        sources = [(name, example.text if text is None else text)] + list(example.modules.items())
        for file_name, content in sources + list((files or {}).items()):
            path = os.path.join(work, file_name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(content.encode("utf-8") if isinstance(content, str) else content)
        env = dict(os.environ, TMPDIR=tmp, LC_ALL="C.UTF-8")
        try:
            run = subprocess.run(args + [name], cwd=work, env=env, stdin=subprocess.DEVNULL,
                                 capture_output=True, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return None, "", f"the tool did not finish within {TIMEOUT} s", set()
        made = set()
        for root, _, files in os.walk(work):
            made.update(os.path.relpath(os.path.join(root, f), work) for f in files)
        result = (run.returncode, ANSI.sub("", run.stdout.decode("utf-8", "replace")),
                  run.stderr.decode("utf-8", "replace"), made)
        return then(*result, work) if then else result


def check_console(tool, example, known):
    status, out, err, _ = scratch_run([tool], example)
    problems = []
    if status is None:
        return [err]
    if example.kind == "error":
        if status == 0:
            problems.append("the program ended with status 0, expected an error")
        if f"[ {example.code} ]" not in out:
            problems.append(f"no error box with code {example.code}")
    elif status != 0:
        problems.append(f"exit status {status}, expected 0")
    if "warning:" in err or "generated.cpp" in err:
        problems.append("the build wrote compiler text to standard error")
    if example.output is not None:
        actual = out
        if compare(example.output, actual, known):
            diff = difflib.unified_diff(example.output.split("\n"), actual.split("\n"),
                                        "expected", "actual", lineterm="")
            problems.append("output differs:\n" + "\n".join(diff))
    if problems and example.output is None:
        problems.append("---- standard output ----\n" + out)
    if problems and err:
        problems.append("---- standard error ----\n" + err)
    return problems


def check_web(tool, example):
    """Exports the example; when it has page steps, opens the page in the
    browser and runs them."""
    def on_page(status, out, err, made, work):
        if status != 0 or os.path.join("வெளியீடு", "index.html") not in made:
            return [f"the export failed (status {status}):\n{out}{err}"]
        if example.steps is None:
            return []
        return page_steps.check(os.path.join(work, "வெளியீடு"), example.steps)
    with page_steps.database(example.text) as (text, files):
        return scratch_run([tool, "--ஏற்றுமதி"], example, on_page, text, files)


def check_table(tool, table):
    """Exports the table's page, with the pictures it names, and loads it."""
    def on_page(status, out, err, made, work):
        if status != 0 or os.path.join("வெளியீடு", "index.html") not in made:
            return [f"the export failed (status {status}):\n{out}{err}"]
        return table_pages.check(os.path.join(work, "வெளியீடு"), table)
    page = Example(table.line, "web", table_pages.program(table))
    return scratch_run([tool, "--ஏற்றுமதி"], page, on_page, files=table_pages.pictures(table))


def widget_tables(path, found):
    """The vocabulary tables of a doc about web programs (one with web
    examples); other docs' tables list words of console programs."""
    if not any(e.kind == "web" for e in found):
        return []
    with open(path, encoding="utf-8") as f:
        return table_pages.tables(path, f.read().split("\n"))


def keyword_lists():
    text = open(os.path.join(SOURCE, "src", "lexer", "keywords.cpp"), encoding="utf-8").read()
    lists = {}
    for name, body in re.findall(r"const KeywordEntry (\w+)\[\] = \{(.*?)\n\};", text, re.S):
        lists[name] = re.findall(r'\{"([^"]+)",\s*TokenType::\w+\}', body)
    return lists


def check_keywords(doc):
    with open(doc, encoding="utf-8") as f:
        lines = f.read().split("\n")
    claimed = [n for l in lines for m in [CLAIM.match(l)] if m for n in m.group(1).split()]
    if not claimed:
        return [f"{doc}: claims no keyword list (<!-- keywords: … -->)"]
    in_tables = set()
    for l in lines:
        if l.lstrip().startswith("|"):
            in_tables.update(re.findall(r"`([^`]+)`", l))
    lists, problems = keyword_lists(), []
    for name in claimed:
        if name not in lists:
            problems.append(f"{doc}: src/lexer/keywords.cpp has no list {name}")
            continue
        for word in lists[name]:
            if word not in in_tables:
                problems.append(f"{doc}: no table row names `{word}` ({name})")
    return problems


TAMIL_WORD = r"[\u0B80-\u0BFF][\u0B80-\u0BFF_0-9]*"
# A word quoted alone, or as a call: `வை`, `கோப்பு_உள்ளதா(path)`.
QUOTED_WORD = re.compile(r"`(" + TAMIL_WORD + r")(?:`|\()")
# Beside the catalogue, the line the tool prints when the web compiler fails.
DRIVER_CODES = {"கெல-404"}


def catalogue_codes():
    text = open(os.path.join(SOURCE, "src", "error_codes.h"), encoding="utf-8").read()
    return set(re.findall(r'\{"(கெல-\d{3})",', text))


def tool_words():
    """The Tamil words the tool knows: its string literals that are one word
    (not its messages' sentences), and the names of the prelude's functions
    (fn_<word>)."""
    words = set()
    for folder, _, files in os.walk(os.path.join(SOURCE, "src")):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            text = open(os.path.join(folder, name), encoding="utf-8").read()
            for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
                if re.fullmatch(r"(?:style_)?(" + TAMIL_WORD + ")", literal):
                    words.add(literal.replace("style_", "", 1))
            words.update(re.findall(r"fn_(" + TAMIL_WORD + ")", text))
    return words


def example_words():
    """The words that the examples of every doc write: names they define."""
    words = set()
    for doc in os.listdir(os.path.join(SOURCE, "docs")):
        if doc.endswith(".md"):
            with open(os.path.join(SOURCE, "docs", doc), encoding="utf-8") as f:
                for _, info, text, _ in blocks(f.read().split("\n")):
                    if info.startswith(LANG):
                        words.update(re.findall(TAMIL_WORD, text))
    return words


def check_names(doc):
    with open(doc, encoding="utf-8") as f:
        text = f.read()
    problems = []
    known_codes = catalogue_codes() | DRIVER_CODES
    known_words = tool_words() | example_words()
    for line in text.split("\n"):
        claim = NAMES_CLAIM.match(line)
        if claim:
            known_words.update(claim.group(1).split())
    for number, line in enumerate(text.split("\n"), 1):
        for code in re.findall(r"கெல-\d{3}", line):
            if code not in known_codes:
                problems.append(f"{doc}:{number}: {code} is not in the catalogue")
        for word in QUOTED_WORD.findall(line):
            if word not in known_words:
                problems.append(f"{doc}:{number}: `{word}` is no word of the tool, nor a name an example defines")
    return problems


def pick(items, which):
    """The Ith item (from 1), or every Nth from the Kth for "K/N"."""
    if "/" in which:
        k, n = (int(x) for x in which.split("/"))
        return items[k - 1::n]
    return [items[int(which) - 1]]


def main(argv):
    if argv[0] == "--plan":
        found = examples(argv[1])
        run = [e for e in found if e.kind in ("console", "error")]
        print(len(run), len([e for e in found if e.kind == "web"]), len(widget_tables(argv[1], found)))
        return 0
    tool, doc, mode = os.path.abspath(argv[0]), os.path.abspath(argv[1]), argv[2]
    failures = []
    if mode in ("keywords", "names"):
        failures = check_keywords(doc) if mode == "keywords" else check_names(doc)
        for f in failures:
            print("FAIL " + f)
        return 1 if failures else 0
    found = examples(doc)
    if mode == "console":
        chosen = pick([e for e in found if e.kind in ("console", "error")], argv[3])
        known = proverbs()
        check = lambda e: check_console(tool, e, known)
    elif mode == "web":
        chosen = pick([e for e in found if e.kind == "web"], argv[3])
        check = lambda e: check_web(tool, e)
    elif mode == "table":
        chosen = pick(widget_tables(doc, found), argv[3])
        check = lambda t: check_table(tool, t)
    else:
        raise SystemExit(f"unknown mode {mode!r}")
    for example in chosen:
        problems = check(example)
        if problems:
            failures.append(example)
            print(f"FAIL {doc}:{example.line}: the {'table' if mode == 'table' else 'example'} starting here")
            for p in problems:
                print(p)
    print(f"{len(chosen) - len(failures)} of {len(chosen)} examples of {os.path.basename(doc)} pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
