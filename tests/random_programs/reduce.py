"""A reducer over the statements of a program: it removes what the failure does not need.

A statement is a line together with the lines indented under it, so a removal
keeps the layout of blocks. The reducer tries chunks of statements first,
then single statements, at every depth, until no removal keeps the failure.
"""


def statements(lines):
    """(start, end) of every statement, outer ones first."""
    def indent(line):
        return len(line) - len(line.lstrip(" "))

    spans = []
    for start, line in enumerate(lines):
        if not line.strip():
            continue
        end = start + 1
        while end < len(lines) and (not lines[end].strip() or indent(lines[end]) > indent(line)):
            end += 1
        spans.append((start, end))
    spans.sort(key=lambda span: (-(span[1] - span[0]), span[0]))
    return spans


def without(lines, spans):
    gone = set()
    for start, end in spans:
        gone.update(range(start, end))
    return [line for i, line in enumerate(lines) if i not in gone]


def reduce(text, still_fails, budget=400):
    lines = text.splitlines()
    tries = 0
    changed = True
    while changed and tries < budget:
        changed = False
        # The top-level statements in halves, quarters, … first.
        top = [(s, e) for s, e in statements(lines) if not lines[s].startswith(" ")]
        top.sort()
        size = len(top) // 2
        while size >= 1 and tries < budget:
            for first in range(0, len(top), size):
                group = top[first:first + size]
                candidate = without(lines, group)
                tries += 1
                if candidate and still_fails("\n".join(candidate) + "\n"):
                    lines = candidate
                    changed = True
                    break
            else:
                size //= 2
                continue
            top = sorted((s, e) for s, e in statements(lines) if not lines[s].startswith(" "))
            size = min(size, len(top) // 2) or 1
            if len(top) <= 1:
                break
        spans, i = statements(lines), 0
        while i < len(spans) and tries < budget:
            candidate = without(lines, [spans[i]])
            tries += 1
            if candidate and still_fails("\n".join(candidate) + "\n"):
                lines = candidate
                changed = True
                spans = statements(lines)
            else:
                i += 1
    return "\n".join(lines) + "\n"
