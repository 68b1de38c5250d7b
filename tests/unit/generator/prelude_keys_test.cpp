// Keys typed into a canvas-drawn input, applied natively: the editing must
// treat a Tamil letter (three UTF-8 bytes) as one character.
#include <gtest/gtest.h>

#include "prelude_harness.h"

namespace {

// Each line of input is one event: "D key" (key-down), "P key" (key-press),
// "C key" (key-down with Ctrl), "F id" (focus an input); after each event the
// program prints the input's text, the caret and whether the key was consumed.
const char* const kKeyProgram = R"CPP(
int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string key = line.substr(2);
        if (line[0] == 'F') {
            g_focusedInput = key;
            continue;
        }
        const UlvexKeyResult r = ulvex_apply_key(line[0] != 'P', key, line[0] == 'C');
        const std::string& id = g_focusedInput.empty() ? std::string("x") : g_focusedInput;
        std::cout << g_inputValues[id] << "|" << g_inputCursorPos[id] << "|" << r.consumed
                  << (r.copy ? "|copy:" + r.copyText : std::string()) << "\n";
    }
    return 0;
}
)CPP";

struct KeyCase {
    const char* name;
    const char* events;
    const char* expected;
};

TEST(PreludeKeys, EditWholeCharactersOfTamilText) {
    const std::string program = buildPreludeProgram(kKeyProgram);
    ASSERT_FALSE(program.empty());
    const KeyCase cases[] = {
        {"typing appends and advances by bytes", "F x\nP த\nP மி\n", "த|3|1\nதமி|9|1\n"},
        {"backspace removes one code point", "F x\nP தமி\nD Backspace\nD Backspace\n",
         "தமி|9|1\nதம|6|1\nத|3|1\n"},
        {"arrows step over whole characters", "F x\nP அஆ\nD ArrowLeft\nD ArrowLeft\nD ArrowLeft\nD ArrowRight\n",
         "அஆ|6|1\nஅஆ|3|1\nஅஆ|0|1\nஅஆ|0|1\nஅஆ|3|1\n"},
        {"delete removes the character at the caret", "F x\nP அஆ\nD ArrowLeft\nD ArrowLeft\nD Delete\nD Delete\n",
         "அஆ|6|1\nஅஆ|3|1\nஅஆ|0|1\nஆ|0|1\n|0|1\n"},
        {"typing in the middle", "F x\nP அஇ\nD ArrowLeft\nP ஆ\n", "அஇ|6|1\nஅஇ|3|1\nஅஆஇ|6|1\n"},
        {"select all then type replaces", "F x\nP ab\nC a\nP க\n", "ab|2|1\nab|2|1\nக|3|1\n"},
        {"select all then backspace empties", "F x\nP ab\nC a\nD Backspace\n", "ab|2|1\nab|2|1\n|0|1\n"},
        {"copy and cut", "F x\nP தமிழ்\nC c\nC x\n", "தமிழ்|15|1\nதமிழ்|15|1|copy:தமிழ்\n|0|1|copy:தமிழ்\n"},
        {"enter gives up the focus", "F x\nP a\nP Enter\nP b\n", "a|1|1\na|1|1\na|1|0\n"},
        {"no focused input, nothing is consumed", "D Backspace\nP a\n", "|0|0\n|0|0\n"},
        {"other keys are left to the browser", "F x\nD Shift\n", "|0|0\n"},
    };
    for (const KeyCase& c : cases) {
        const ProgramRun run = runProgram(program, {}, c.events);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err;
        EXPECT_EQ(run.out, c.expected) << c.name;
    }
}

}  // namespace
