"""Random web pages: what the tool exports, the browser must load.

Each page is a tree of rows and columns of random sizes (up to 300 children)
whose texts show sums of up to 300 terms, calls nested up to 150 deep and
parentheses nested as deep, each with the value it must draw. Pages are
exported in batches, many pages a program (one em++ build), and every
program is opened in one shared headless Chromium. A batch fails when the
export fails, when the browser refuses or aborts the module, when the
console has an error or an error box, or when a page's first value is not
drawn.

    web_pages.py --tool build/tool/கெல --seeds 0-300 [--per-program 30]
    web_pages.py --print 7        # the program of page 7 alone

Run with /usr/bin/python3: the browser comes from tests/web/harness.py."""
import argparse, os, random, shutil, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "web"))

FUNCTION = "செயல் அடுத்து(n):\n    திரும்பு n கூட்டு 1\n"


def sizes(rng, most):
    """Mostly small, one in ten near `most`: the sizes where limits are met."""
    roll = rng.random()
    return rng.randint(1, 8) if roll < 0.5 else rng.randint(1, 40) if roll < 0.9 else rng.randint(most - 60, most)


def value(rng, page):
    """An expression and the integer it has: a sum, nested calls or nested
    parentheses, of a random size; the page's own variable `அ<page>` is 1."""
    kind = rng.randrange(3)
    one = "அ%d" % page
    if kind == 0:
        terms = [rng.randint(0, 9) for _ in range(sizes(rng, 300))]
        return " கூட்டு ".join([one] + [str(t) for t in terms]), 1 + sum(terms)
    depth = sizes(rng, 150)
    if kind == 1:
        return "அடுத்து(" * depth + one + ")" * depth, 1 + depth
    return "(%s கூட்டு " % one * depth + "0" + ")" * depth, depth


def tree(rng, page, indent, budget, values):
    """A row or a column of children (texts, or smaller rows and columns)."""
    kind = rng.choice(["கிடைவரிசை", "நெடுவரிசை"])
    lines = ["%s%s(இடைவெளி: %d)" % (indent, kind, rng.randint(0, 8)), indent + "("]
    for _ in range(min(sizes(rng, 300), budget[0])):
        budget[0] -= 1
        if budget[0] > 20 and rng.random() < 0.05:
            lines += tree(rng, page, indent + "    ", budget, values)
        elif rng.random() < 0.1:
            expression, number = value(rng, page)
            values.append(number)
            lines.append('%s    உரை(%s)' % (indent, expression))
        else:
            lines.append('%s    உரை("ப%d")' % (indent, page))
    lines.append(indent + ")")
    return lines


def page_of(seed):
    """Page `seed`: its widget lines, its definitions and the value of its
    first text that shows one (None without any)."""
    rng = random.Random(seed)
    values = []
    lines = tree(rng, seed, "            ", [sizes(rng, 300)], values)
    first_value, number = value(rng, seed)
    lines.insert(2, "                உரை(%s)" % first_value)
    return lines, "        அ%d = 1\n" % seed, number


def program(seeds):
    """One web program whose scrolling column holds the pages of `seeds`."""
    pages, definitions, firsts = [], "", []
    for seed in seeds:
        lines, logic, first = page_of(seed)
        pages += lines
        definitions += logic
        firsts.append(first)
    text = (FUNCTION + "வலைதளம் சீரற்றது (\n    தலைமை (\n        இணைய_தலைப்பு: \"சீரற்றது\"\n    )\n    குமரி (\n"
            "        நெடுவரிசை(இடைவெளி: 4, உருளும்பட்டை: மெய்)\n        (\n" + "\n".join(pages) +
            "\n        )\n    )\n    வரையறை (\n" + definitions + "    )\n)\n")
    return text, firsts


def export(tool, text, folder):
    """The tool's export of `text` in `folder`; (status, output)."""
    with open(os.path.join(folder, "முதன்மை.உல்வெ"), "w", encoding="utf-8") as f:
        f.write(text)
    tmp = os.path.join(folder, "tmp")
    os.makedirs(tmp, exist_ok=True)
    run = subprocess.run([tool, "--ஏற்றுமதி"], cwd=folder, env=dict(os.environ, TMPDIR=tmp),
                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return run.returncode, run.stdout.decode("utf-8", "replace")


def problems_in_browser(browser, page_dir, firsts):
    """What is wrong with the exported page in the browser; [] when nothing."""
    import harness, large_pages
    try:
        browser.open(page_dir)
    except harness.PageError as error:
        return [str(error)]
    browser.driver.execute_script(large_pages.SPY)
    browser.wait_frames(3)
    found = []
    if large_pages.drawn_in_view(browser, str(firsts[0])) is None:
        found.append("the first page's value %d is not drawn" % firsts[0])
    browser.console_lines()
    for line in browser.console_history:
        text = str(line)
        if (line.level == "SEVERE" and line.source != "network") or "கெல-" in text:
            found.append("console: " + text[:300])
    return found


def seed_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or int(first) + 1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool")
    parser.add_argument("--seeds", default="0-300")
    parser.add_argument("--per-program", type=int, default=30)
    parser.add_argument("--print", type=int)
    args = parser.parse_args()
    if args.print is not None:
        print(program([args.print])[0], end="")
        return 0
    import harness
    seeds = list(seed_range(args.seeds))
    browser = harness.browser()
    failures = 0
    work = tempfile.mkdtemp(prefix="kela-random-web-")
    try:
        for start in range(0, len(seeds), args.per_program):
            batch = seeds[start:start + args.per_program]
            text, firsts = program(batch)
            folder = os.path.join(work, "%d" % batch[0])
            os.makedirs(folder)
            status, output = export(os.path.abspath(args.tool), text, folder)
            found = ([] if status == 0 else ["the export failed (status %d):\n%s" % (status, output[-3000:])])
            if not found:
                found = problems_in_browser(browser, os.path.join(folder, "வெளியீடு"), firsts)
                browser.close_page()
            name = "pages %d-%d" % (batch[0], batch[-1])
            if found:
                failures += 1
                print("FAIL %s (web_pages.py --print N shows page N):\n  %s" % (name, "\n  ".join(found)))
            else:
                print("ok   %s" % name)
            sys.stdout.flush()
            shutil.rmtree(folder, ignore_errors=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
