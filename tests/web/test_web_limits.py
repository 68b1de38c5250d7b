"""Programs at the sizes where em++ or the browser once gave up: rows and
columns of hundreds of children, sums of hundreds of terms and parentheses
nested 150 deep export with the tool and load and draw in the browser."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness
import large_pages


def app(body, logic):
    return ("வலைதளம் அளவுகள் (\n    தலைமை (\n        இணைய_தலைப்பு: \"அளவுகள்\"\n    )\n    குமரி (\n" + body +
            "\n    )\n    வரையறை (\n" + logic + "    )\n)\n")


def texts(kind, count, prefix):
    return ("            %s(இடைவெளி: 2)\n            (\n" % kind +
            "\n".join('                உரை("%s%d")' % (prefix, i) for i in range(count)) + "\n            )")


class Limits(harness.PageTest):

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
