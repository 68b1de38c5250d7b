#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/page_depth.h"
#include "driver/wasm_frames.h"
#include "wasm_bytes.h"

namespace {

std::string sleb128(int value) {
    std::string bytes;
    for (bool more = true; more;) {
        unsigned char byte = value & 0x7f;
        value >>= 7;
        more = !((value == 0 && !(byte & 0x40)) || (value == -1 && (byte & 0x40)));
        bytes.push_back(static_cast<char>(more ? byte | 0x80 : byte));
    }
    return bytes;
}

std::string word(unsigned value) {
    std::string bytes;
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xff));
    return bytes;
}

// A function body as em++ writes one at -O1: groups of locals, then the
// prologue that takes `frame` bytes of its stack (none when 0).
struct Body {
    std::vector<std::pair<unsigned, char>> locals;  // (count, type)
    int frame;
};

std::string body(const Body& b) {
    std::string text = leb128(b.locals.size());
    for (const auto& [count, type] : b.locals) text += leb128(count) + type;
    if (b.frame) text += std::string("\x23\0\x41", 3) + sleb128(b.frame) + "\x6b\x1a";  // ...; drop
    text += "\x0b";
    return leb128(text.size()) + text;
}

const std::string kMark(kFunctionTableMark);

// A module shaped as em++ makes a page's: one imported function ahead of
// the module's own, whose bodies are `bodies`; a table that holds them from
// index 1; and, among other data, the unit's table of program functions,
// each (table index, index in the program's list).
std::string pageModule(const std::vector<Body>& bodies, const std::vector<std::pair<unsigned, unsigned>>& table,
                       const std::string& mark = kMark) {
    std::string types = section(1, std::string("\1\x60\0\0", 4));
    std::string imports = section(2, std::string("\1\1e\1f\0\0", 7));
    std::string functions = leb128(bodies.size()) + std::string(bodies.size(), '\0');
    std::string elements = std::string("\1\0\x41\1\x0b", 5) + leb128(bodies.size());
    for (std::size_t f = 0; f < bodies.size(); ++f) elements += leb128(f + 1);  // past the import
    std::string code = leb128(bodies.size());
    for (const Body& b : bodies) code += body(b);
    std::string entries = "other data" + mark + std::string(16 - mark.size(), '\0') + word(table.size());
    for (const auto& [tableIndex, index] : table) entries += word(tableIndex) + word(index);
    std::string data = std::string("\1\0\x41", 3) + sleb128(1024) + "\x0b" + leb128(entries.size()) + entries;
    return kHeader + types + imports + section(3, functions) + section(9, elements) +
           section(10, code) + section(11, data);
}

}  // namespace

// Each entry of the unit's table leads, through em++'s table of functions
// and past the imported ones, to its own body; the body's locals count by
// the engine's slots and its prologue gives em++'s frame.
TEST(PageDepth, TheUnitsTableLeadsToEachProgramFunctionsBody) {
    const std::string module = pageModule(
        {{{{3, '\x7f'}}, 64}, {{{10, '\x7f'}, {5, '\x7e'}, {1, '\x7b'}, {2, '\x7c'}}, 150000}, {{}, 0}},
        {{2, 0}, {3, 1}, {1, 2}});
    const std::vector<WasmFunctionFrame> frames = programFunctionFrames(module, kMark);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].index, 0);
    EXPECT_EQ(frames[0].localSlots, 10u + 10 + 4 + 4);
    EXPECT_EQ(frames[0].stackBytes, 150000u);
    EXPECT_EQ(frames[1].localSlots, 0u);
    EXPECT_EQ(frames[1].stackBytes, 0u);
    EXPECT_EQ(frames[2].index, 2);
    EXPECT_EQ(frames[2].localSlots, 3u);
    EXPECT_EQ(frames[2].stackBytes, 64u);
}

// A module without the table, an entry that names no function of the
// module, and every cut of a module: no frames, or fewer, and no crash.
TEST(PageDepth, AModuleWithoutTheTableOrCutShortGivesNoFrames) {
    EXPECT_TRUE(programFunctionFrames(pageModule({{{}, 16}}, {{1, 0}}, "other:functions"), kMark).empty());
    EXPECT_EQ(programFunctionFrames(pageModule({{{}, 16}}, {{1, 0}, {7, 1}, {0, 2}}), kMark).size(), 1u);
    const std::string module = pageModule({{{{3000, '\x7f'}}, 200000}}, {{1, 0}});
    for (std::size_t size = 0; size < module.size(); ++size)
        EXPECT_TRUE(programFunctionFrames(module.substr(0, size), kMark).empty()) << size;
    EXPECT_EQ(programFunctionFrames(module, kMark).size(), 1u);
}

// The depth a frame allows, against what pages reached in Chromium: the
// frames of functions of 1,500, 2,000, 2,500 and 3,000 statements of a mix
// of kinds recursed 150 (the language's depth), 146, 118 and 95 deep; with
// the engine's stack twice as large, 150, 150, 122 and 102, where em++'s
// stack ended. 1,560 calls of a built-in function recursed 140 deep, 1,400
// joins of texts 140. The depth given is never above the one reached.
TEST(PageDepth, TheDepthOfAFrameIsWithinWhatPagesReached) {
    const struct {
        std::uint64_t slots, bytes;
        int depth;
        bool engine;
    } cases[] = {
        {1208, 76896, 150, true}, {1608, 102496, 132, true}, {2008, 128096, 106, true},
        {2408, 153696, 88, true}, {1567, 99904, 136, true}, {1404, 112064, 139, false}, {0, 0, 150, false},
        {500, 128096, 122, false},  // few locals, a large frame: em++'s stack ends first
        {10, 16000000, 0, false},   // a frame larger than em++'s stack
    };
    for (const auto& c : cases) {
        bool engine = !c.engine;
        EXPECT_EQ(pageDepth({0, c.slots, c.bytes}, engine), c.depth) << c.slots << " " << c.bytes;
        if (c.depth < 150) {
            EXPECT_EQ(engine, c.engine) << c.slots << " " << c.bytes;
        }
    }
}

// Only the functions that cannot recurse 150 deep are named, by their
// name and line, in the order of their lines.
TEST(PageDepth, TheFunctionsThatCannotRecurse150DeepAreNamedByLine) {
    PageFacts facts;
    facts.functions = {{"பெரிது", 40}, {"சிறிது", 3}, {"அமைப்பு.பெருக்கு", 12}};
    const std::string module =
        pageModule({{{{2408, '\x7f'}}, 1000}, {{{4, '\x7f'}}, 96}, {{{20, '\x7f'}}, 140000}}, {{1, 0}, {2, 1}, {3, 2}});
    const std::vector<ShallowFunction> shallow = shallowFunctions(module, facts);
    ASSERT_EQ(shallow.size(), 2u);
    EXPECT_EQ(shallow[0].name, "அமைப்பு.பெருக்கு");
    EXPECT_EQ(shallow[0].line, 12);
    EXPECT_EQ(shallow[0].depth, 111);
    EXPECT_FALSE(shallow[0].engineStack);
    EXPECT_EQ(shallow[1].name, "பெரிது");
    EXPECT_EQ(shallow[1].line, 40);
    EXPECT_EQ(shallow[1].depth, 88);
    EXPECT_TRUE(shallow[1].engineStack);
    facts.functions.pop_back();  // an index past the program's functions names none
    EXPECT_EQ(shallowFunctions(module, facts).size(), 1u);
}
