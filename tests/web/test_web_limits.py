"""Programs at the sizes where em++ or the browser once gave up: rows and
columns of hundreds of children, sums of hundreds of terms and parentheses
nested 150 deep export with the tool and load and draw in the browser; a
function of 40 or 700 statements recurses as deep as the language allows, in the
definition section and in a handler, and a recursion deeper than that shows
the error box of a console program while the page goes on answering clicks."""
import os, re, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import large_pages


def app(body, logic):
    return ("வலைதளம் அளவுகள் (\n    தலைமை (\n        இணைய_தலைப்பு: \"அளவுகள்\"\n    )\n    குமரி (\n" + body +
            "\n    )\n    வரையறை (\n" + logic + "    )\n)\n")


def texts(kind, count, prefix):
    return ("            %s(இடைவெளி: 2)\n            (\n" % kind +
            "\n".join('                உரை("%s%d")' % (prefix, i) for i in range(count)) + "\n            )")


# Every fifth statement of many kinds, the last of 40 a branch.
STATEMENT_FORMS = ["    a{i} = n கூட்டு {i}", "    b{i} = \"அ\" இணை n", "    c{i} = [n, {i}]",
                   "    d{i} = n பெருக்கு 2 கழி {i}", "    எனில் n சமம் {i}:\n        e{i} = 1"]
RECURSION_LINE = 52  # the function's recursive call


def recursion(depth, count=40):
    """A page whose definition section and first button recurse `depth`
    calls deep through a function of `count` statements; the second button
    counts its clicks."""
    statements = "\n".join(STATEMENT_FORMS[i % 5].format(i=i) for i in range(count))
    function = ("செயல் ஆழம்(n):\n" + statements + "\n    எனில் n சிறிது 1:\n        திரும்பு 0\n"
                "    திரும்பு ஆழம்(n கழி 1) கூட்டு 1\n")
    body = ('        நெடுவரிசை(இடைவெளி: 8)\n        (\n            உரை(முடிவு)\n'
            '            பொத்தான்("ஆழம்", அழுத்தினால்(முடிவு = ஆழம்(%d)))\n'
            '            பொத்தான்("எண்ணு", அழுத்தினால்(எண் = எண் கூட்டு 1))\n'
            '            உரை(எண் இணை " முறை")\n        )' % depth)
    return function + app(body, "        எண் = 0\n        முடிவு = ஆழம்(%d)\n" % depth)


class Limits(harness.PageTest):

    def click_text(self, text):
        self.assertTrue(large_pages.click_drawn(self.browser, text), text)

    def boxes(self):
        self.browser.console_lines()
        return [str(line) for line in self.browser.console_history if "கெல-335" in line]

    def test_functions_of_40_and_700_statements_recurse_149_deep_in_definitions_and_handlers(self):
        # 700 statements take a stack frame of tens of kilobytes: 149 of
        # them overflowed em++'s own 5 MB stack.
        for count in (40, 700):
            with self.subTest(statements=count):
                self.browser.open(self.build_page(recursion(149, count)))
                self.browser.driver.execute_script(large_pages.SPY)
                self.assertIsNotNone(large_pages.drawn_in_view(self.browser, "149"))
                self.click_text("ஆழம்")
                self.click_text("எண்ணு")
                self.assertIsNotNone(large_pages.drawn_in_view(self.browser, "1 முறை"))
                self.assertIsNotNone(large_pages.drawn_in_view(self.browser, "149"))
                self.assertEqual(large_pages.console_errors(self.browser), [])
                self.assertEqual(self.boxes(), [])

    def test_a_recursion_past_150_calls_shows_its_box_and_the_page_answers_clicks(self):
        self.browser.open(self.build_page(recursion(200)))
        self.browser.wait_console("கெல-335")
        self.browser.driver.execute_script(large_pages.SPY)
        self.click_text("ஆழம்")
        self.click_text("எண்ணு")
        self.assertIsNotNone(large_pages.drawn_in_view(self.browser, "1 முறை"))
        self.browser.console_lines()
        texts = [str(line) for line in self.browser.console_history]
        self.assertTrue(any(re.search(r"இடம்.*: வரி %d$" % RECURSION_LINE, t) for t in texts), texts)
        # The handler's recursion is the same error at the same line: counted.
        self.assertEqual(len([t for t in texts if "பொருள் பிழை" in t]), 1, texts)
        self.assertFalse(any("RangeError" in t or "Aborted" in t for t in texts), texts)

    def test_rows_columns_sums_and_nesting_past_256_brackets_export_and_load(self):
        terms = 300
        depth = 150
        body = ("        நெடுவரிசை(இடைவெளி: 4)\n        (\n            உரை(மொத்தம்)\n            உரை(ஆழம்)\n" +
                texts("கிடைவரிசை", 300, "வ") + "\n" + texts("நெடுவரிசை", 300, "நெ") + "\n        )")
        logic = ("        மொத்தம் = " + " கூட்டு ".join(str(i) for i in range(terms)) + "\n"
                 "        ஒன்று = 1\n"
                 "        ஆழம் = " + "(ஒன்று கூட்டு " * depth + "0" + ")" * depth + "\n")
        page = self.build_page(app(body, logic))
        self.browser.open(page)
        self.browser.driver.execute_script(large_pages.SPY)
        for text in (str(terms * (terms - 1) // 2), str(depth), "வ0", "நெ0"):
            self.assertIsNotNone(large_pages.drawn_in_view(self.browser, text), text)
        self.assertEqual(large_pages.console_errors(self.browser), [])


if __name__ == "__main__":
    harness.main()
