"""Derives what the fuzz targets start from, out of the repository itself.

    make_corpus.py SOURCE_DIR OUTPUT_DIR

OUTPUT_DIR/seeds/    every program of tests/ and examples/ (the golden programs,
                     the parser's fixtures), and the program texts the web tests
                     build pages from (string constants of tests/web/*.py that
                     hold a line break and Tamil letters)
OUTPUT_DIR/kela.dict libFuzzer's dictionary: every word of the lexer's keyword
                     tables and of the generator's built-in function table, the
                     punctuation and the comment marks
OUTPUT_DIR/modules/  the targets' working folder: the modules the golden
                     programs import, so that seeds with an import still parse;
                     no other file is reachable from a fuzz input

The outputs are written only when their text changes, so a rebuild does not
restart what depends on them."""
import ast
import hashlib
import os
import re
import sys

PROGRAM_SUFFIX = ".உல்வெ"
KEYWORD_ROW = re.compile(r'\{"([^"]+)",\s*TokenType::')
BUILTIN_ROW = re.compile(r'^\s*\{"([^"]+)",\s*-?\d+,\s*-?\d+,', re.M)
PUNCTUATION = ["(", ")", ":", "?", ";", ",", ".", "[", "]", "{", "}", "*", "=", "=>",
               "ஃ", "ஃஃ", "\\n", "\\t", "    ", '"', "'", "\\\"", "%", "0.5", "௧௨"]


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    with open(path, "wb") as out:
        out.write(data)


def program_files(source):
    for top in ("tests", "examples"):
        for folder, dirs, files in os.walk(os.path.join(source, top)):
            dirs[:] = sorted(d for d in dirs if d != "node_modules")
            for name in sorted(files):
                if name.endswith(PROGRAM_SUFFIX):
                    yield os.path.join(folder, name)


def has_tamil(text):
    return any("\u0b80" <= c <= "\u0bff" for c in text)


def web_test_programs(source):
    folder = os.path.join(source, "tests", "web")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".py"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            tree = ast.parse(f.read())
        for node in ast.walk(tree):
            if isinstance(node, ast.Constant) and isinstance(node.value, str):
                if "\n" in node.value and has_tamil(node.value):
                    yield node.value.encode("utf-8")


def seeds(source):
    for path in program_files(source):
        with open(path, "rb") as f:
            yield f.read()
    yield from web_test_programs(source)


def table_words(source, path, row):
    with open(os.path.join(source, *path.split("/")), encoding="utf-8") as f:
        return row.findall(f.read())


def dictionary(source):
    words = (table_words(source, "src/lexer/keywords.cpp", KEYWORD_ROW) +
             table_words(source, "src/generator/generator_builtins.cpp", BUILTIN_ROW))
    entries = []
    for word in words + PUNCTUATION:
        if word not in entries:
            entries.append(word)
    lines = []
    for word in entries:
        escaped = "".join("\\x%02x" % b if b < 0x20 or b >= 0x7f or b in b'"\\' else chr(b)
                          for b in word.encode("utf-8"))
        lines.append('"%s"' % escaped)
    return ("\n".join(lines) + "\n").encode("ascii")


def main():
    source, output = sys.argv[1], sys.argv[2]
    seed_dir = os.path.join(output, "seeds")
    module_dir = os.path.join(output, "modules")
    os.makedirs(seed_dir, exist_ok=True)
    os.makedirs(module_dir, exist_ok=True)

    wanted = set()
    for text in seeds(source):
        name = hashlib.sha1(text).hexdigest()
        wanted.add(name)
        write_if_changed(os.path.join(seed_dir, name), text)
    for name in os.listdir(seed_dir):
        if name not in wanted:
            os.remove(os.path.join(seed_dir, name))

    write_if_changed(os.path.join(output, "kela.dict"), dictionary(source))

    modules = os.path.join(source, "tests", "programs", "modules")
    for folder, _, files in sorted(os.walk(modules)):
        for name in sorted(files):
            if name.endswith(PROGRAM_SUFFIX) and folder != modules:
                with open(os.path.join(folder, name), "rb") as f:
                    write_if_changed(os.path.join(module_dir, name), f.read())


if __name__ == "__main__":
    main()
