"""The example column of a doc's vocabulary tables, loaded in the browser.

In a doc with web examples, a table whose head is `| word | gloss | example |`
holds in its example column one or more widgets in backquotes (a setting is
shown inside the smallest widget that takes it). All the widgets of one table
are placed in one page, each the child of a column after a marker text; the
page must build, load with no console error, show no value of a variable the
page lacks, and draw something between each widget's marker and the next.

Marks, HTML comments that a reader does not see:
  <!-- examples: not widgets -->   on the line before a table: its examples
                                   are no widgets, and are shown elsewhere
  <!-- examples state: a = 1; b = 2 -->   on the line before a table: the
                                   page's definitions, for the variables its
                                   widgets show or their handlers change
  <!-- not drawn in place -->     in a row: its widget draws nothing where
                                   it stands in the column: a gap, a
                                   bottom bar (drawn at the window's foot)
                                   or an
                                   alert (drawn over the page, only while its
                                   variable is true, as page examples show)
Picture files that the examples name are supplied as small pictures."""
import re, sys

import page_steps

HEAD = re.compile(r"^\|\s*word\s*\|\s*gloss\s*\|\s*example\s*\|\s*$")
MARK = re.compile(r"^<!--\s*examples(?::\s*(not widgets)|\s+state:\s*(.*?))\s*-->\s*$")
WIDGET = re.compile(r"^[^\s(:`]+\s*\(.*\)$")
PICTURE = re.compile(r'"([^"]+\.(?:png|jpe?g|gif))"')
NOT_IN_PLACE = "<!-- not drawn in place -->"
UNKNOWN_VALUE = "[தெரியாத வகை]"  # what a text shows for a variable that does not exist
VIEWPORT_HEIGHT = 1600  # every table's widgets in view at once
# A marker's ink, from the y it is drawn at: a row above it and ten below.
MARKER_INK = (-2, 12)


class Table:
    def __init__(self, line, state):
        self.line, self.state, self.rows = line, state, []  # rows: (line, word, widgets, draws)


def cells(row):
    """The cells of a table row; a | inside backquotes is part of its cell."""
    found, cell, quoted = [], "", False
    for c in row.strip().strip("|"):
        if c == "`":
            quoted = not quoted
        if c == "|" and not quoted:
            found.append(cell.strip())
            cell = ""
        else:
            cell += c
    return found + [cell.strip()]


def tables(path, lines):
    """The doc's widget tables; an example that is no widget in a table not
    marked is an error naming its line."""
    found = []
    for i, line in enumerate(lines):
        if not HEAD.match(line):
            continue
        mark = MARK.match(lines[i - 1]) if i else None
        if mark and mark.group(1):
            continue
        table = Table(i + 1, [s.strip() for s in (mark.group(2) or "").split(";") if s.strip()] if mark else [])
        for number in range(i + 2, len(lines)):
            if not lines[number].lstrip().startswith("|"):
                break
            word, _, example = cells(lines[number])[:3]
            widgets = re.findall(r"`([^`]+)`", example)
            wrong = [w for w in widgets if not WIDGET.match(w)] or ([] if widgets else [example])
            if wrong:
                raise SystemExit(f"{path}:{number + 1}: the example {wrong[0]!r} is no widget: show it inside "
                                 "the smallest widget that takes it, or mark the table "
                                 "<!-- examples: not widgets -->")
            table.rows.append((number + 1, word, widgets, NOT_IN_PLACE not in lines[number]))
        found.append(table)
    return found


def marker(index):
    return f"«{index}»"


def program(table):
    """A page whose column holds a marker before each row's widgets and one
    after the last."""
    children = []
    for index, (_, _, widgets, _) in enumerate(table.rows):
        children += [f'உரை("{marker(index)}")'] + widgets
    children.append(f'உரை("{marker(len(table.rows))}")')
    body = "".join(f"            {c}\n" for c in children)
    state = "".join(f"        {s}\n" for s in table.state)
    return ("வலைதளம் அட்டவணை (\n    தலைமை ( இணைய_தலைப்பு: \"அட்டவணை\" )\n    குமரி (\n"
            f"        நெடுவரிசை(இடைவெளி: 4)\n        (\n{body}        )\n    )\n"
            f"    வரையறை (\n{state}    )\n)\n")


def pictures(table):
    """{path: a small picture} for every picture file the examples name."""
    sys.path.insert(0, page_steps.WEB_TESTS)
    from test_pages import png
    return {name: png((200, 60, 60, 255), 16, 16)
            for _, _, widgets, _ in table.rows for w in widgets for name in PICTURE.findall(w)}


def check(folder, table):
    """Problems of the table's page in folder (empty when it holds)."""
    with page_steps.opened(folder) as page:
        browser = page.browser
        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": page_steps.harness.VIEWPORT[0], "height": VIEWPORT_HEIGHT, "deviceScaleFactor": 1,
            "mobile": False})
        browser.wait_for("window.innerHeight === %d" % VIEWPORT_HEIGHT)
        last = marker(len(table.rows))
        try:
            texts = page.wait_texts(lambda t: last in t, "the page never drew its last marker")
        except page_steps.harness.PageError as failure:
            return [str(failure)] + page.errors()
        problems = page.errors()
        if UNKNOWN_VALUE in texts:
            problems.append(f"a widget shows a variable the page lacks ({UNKNOWN_VALUE}): "
                            "give the table its state, <!-- examples state: … -->")
        width = page_steps.harness.VIEWPORT[0]
        for index, (line, word, widgets, draws) in enumerate(table.rows):
            top = texts[marker(index)]["y"] + MARKER_INK[1]
            bottom = texts[marker(index + 1)]["y"] + MARKER_INK[0]
            if not draws:
                continue
            if bottom - top < 1:
                problems.append(f"line {line}: {word} takes no room in the column")
                continue
            shot = browser.screenshot_rgba(0, top, width, bottom - top)
            background = browser.pixel(width - 1, texts[marker(index)]["y"])
            if not any(sum(abs(a - b) for a, b in zip(shot.pixel(x, y)[:3], background[:3])) > 20
                       for y in range(shot.height) for x in range(shot.width)):
                problems.append(f"line {line}: {word} draws nothing where it stands ({' '.join(widgets)})")
        return problems
