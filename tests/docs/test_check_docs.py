#!/usr/bin/env python3
"""The doc checker itself: a malformed page block is refused with its place,
and a page that does not do what its steps say fails the check, naming the
step. A checker that passed every page would let the web guide drift again.

usage: test_check_docs.py TOOL"""
import os, subprocess, sys, tempfile, unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_docs.py")
TOOL = None

WEB = """வலைதளம் சோதனை (
    தலைமை ( இணைய_தலைப்பு: "சோதனை" )
    குமரி ( நெடுவரிசை(இடைவெளி: 10)(பொத்தான்("கூட்டு", அழுத்தினால்(எண் = எண் கூட்டு 1)), உரை(எண்)) )
    வரையறை ( எண் = 0 )
)
"""


def doc(*blocks):
    return "".join("```%s\n%s```\n\n" % (info, text) for info, text in blocks)


def table(*rows, mark=""):
    """A vocabulary table of (word, example) rows, after a web example: a doc
    with web examples has its tables' widgets checked."""
    body = "".join("| `%s` | gloss | %s |\n" % row for row in rows)
    return doc(("உல்வெ web", WEB), ("page", "shows 0\n")) + mark + "| word | gloss | example |\n|---|---|---|\n" + body


def run(text, *args, env=None):
    with tempfile.TemporaryDirectory(prefix="kela-doc-check-") as folder:
        path = os.path.join(folder, "doc.md")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        done = subprocess.run([sys.executable, CHECK, *args[:1], path, *args[1:]], capture_output=True,
                              env=dict(os.environ, **(env or {})))
        return done.returncode, (done.stdout + done.stderr).decode("utf-8", "replace")


class CheckDocs(unittest.TestCase):

    def test_a_code_or_a_word_the_tool_does_not_know_fails_unless_claimed(self):
        prose = "Check with `உள்ளதா`, or see கெல-999; `நீளம்(x)` and கெல-311 are the tool's.\n"
        status, output = run(prose, TOOL, "names")
        self.assertEqual(status, 1, output)
        self.assertIn("doc.md:1: கெல-999 is not in the catalogue", output)
        self.assertIn("doc.md:1: `உள்ளதா` is no word of the tool", output)
        self.assertNotIn("நீளம்", output)
        self.assertNotIn("கெல-311", output)
        status, output = run("<!-- names: உள்ளதா -->\n" + prose.replace("கெல-999", "கெல-404"), TOOL, "names")
        self.assertEqual(status, 0, output)

    def test_a_malformed_page_block_is_refused_with_its_line(self):
        cases = [
            ("after a console program", doc(("உல்வெ", 'அச்சிடு 1\n'), ("page", "shows 1\n")),
             "doc.md:5: a page block must follow a web example"),
            ("first in the doc", doc(("page", "shows 1\n")), "doc.md:1: a page block must follow a web example"),
            ("an unknown step", doc(("உல்வெ web", WEB), ("page", "shows 0\npress கூட்டு\n")),
             "doc.md:11: a page step is one of"),
            ("a step without a text", doc(("உல்வெ web", WEB), ("page", "click\n")), "doc.md:10: a page step is one of"),
            ("a strip without its place", doc(("உல்வெ web", WEB), ("page", "moves கூட்டு\n")),
             "doc.md:10: moves takes a text and DX DY"),
            ("a web example without steps", doc(("உல்வெ web", WEB)), "doc.md:1: a web example needs a page block"),
            ("a setting alone in a table", table(("உரை", "`உரை(\"அ\")`"), ("இடைவெளி", "`இடைவெளி: 10`")),
             "doc.md:16: the example 'இடைவெளி: 10' is no widget"),
            ("no example in a table", table(("உரை", "as above")), "doc.md:15: the example 'as above' is no widget"),
        ]
        for name, text, message in cases:
            status, output = run(text, "--plan")
            self.assertNotEqual(status, 0, name)
            self.assertIn(message, output, name)

    def test_a_page_that_does_not_do_what_its_steps_say_fails_at_that_step(self):
        text = doc(("உல்வெ web", WEB), ("page", "click கூட்டு\nshows 1\n"),
                   ("உல்வெ web", WEB), ("page", "click கூட்டு\nshows 2\n"))
        status, output = run(text, TOOL, "web", "1")
        self.assertEqual(status, 0, output)
        # A state that never comes is waited for up to the ceiling.
        status, output = run(text, TOOL, "web", "2", env={"KELA_PAGE_CEILING": "10"})
        self.assertEqual(status, 1, output)
        self.assertIn("step 2 (shows 2) failed: the page never drew '2'", output)

    def test_a_table_widget_that_draws_nothing_in_its_place_or_lacks_its_variable_fails(self):
        def rows(gap_mark):
            return [("உரை", "`உரை(எண்ணிக்கை)`"), ("இவெ", "`இவெ(உயரம்: 40)`" + gap_mark),
                    ("பெட்டி", "`பெட்டி(பெட்டி_பாணி(அகலம்: 40, உயரம்: 40, பெட்டிபின்னணி: நிறம்.நீலம்))`")]
        status, output = run(table(*rows("")), TOOL, "table", "1")
        self.assertEqual(status, 1, output)
        self.assertIn("line 16: `இவெ` draws nothing where it stands", output)
        self.assertIn("a widget shows a variable the page lacks", output)
        self.assertNotIn("`பெட்டி`", output)
        status, output = run(table(*rows(" <!-- not drawn in place -->"),
                                   mark="<!-- examples state: எண்ணிக்கை = 0 -->\n"), TOOL, "table", "1")
        self.assertEqual(status, 0, output)


if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
