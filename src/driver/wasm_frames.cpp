#include "driver/wasm_frames.h"

#include <map>

#include "driver/wasm_reader.h"

namespace {

struct Section {
    std::size_t begin = 0, end = 0;
};

// The module's sections by their id; the custom ones are left out. Empty
// when the module is not well-formed.
std::map<std::uint8_t, Section> moduleSections(const std::string& bytes) {
    std::map<std::uint8_t, Section> sections;
    if (bytes.compare(0, 8, std::string("\0asm\1\0\0\0", 8)) != 0) return {};
    WasmReader module(bytes, 8, bytes.size());
    while (!module.done()) {
        const std::uint8_t id = module.byte();
        const std::uint64_t size = module.number();
        const std::size_t begin = module.position();
        if (!module.skip(size)) return {};
        if (id != 0) sections[id] = {begin, begin + static_cast<std::size_t>(size)};
    }
    return sections;
}

// The functions the module imports: they come first in its index space.
bool importedFunctions(const std::string& bytes, const Section& section, std::uint64_t& functions) {
    WasmReader imports(bytes, section.begin, section.end);
    functions = 0;
    for (std::uint64_t count = imports.number(); count > 0 && !imports.failed(); --count) {
        for (int name = 0; name < 2; ++name) imports.skip(imports.number());
        const std::uint8_t kind = imports.byte();
        if (kind == 0) {
            imports.number();
            ++functions;
        } else if (kind == 1 || kind == 2) {
            if (kind == 1) imports.byte();  // the table's type
            const std::uint8_t flags = imports.byte();
            imports.number();
            if (flags & 1) imports.number();
        } else if (kind == 3) {
            imports.skip(2);
        } else {
            return false;  // a kind em++ does not import
        }
    }
    return !imports.failed();
}

// A constant expression of one i32.const, as em++ writes segments' offsets.
bool constantOffset(WasmReader& reader, std::uint64_t& offset) {
    if (reader.byte() != 0x41) return false;
    const std::int64_t value = reader.signedNumber();
    offset = static_cast<std::uint64_t>(value);
    return value >= 0 && reader.byte() == 0x0b && !reader.failed();
}

// The function at each index of the table that em++'s element segments
// fill (the first form of segment, the only one it writes).
bool tableFunctions(const std::string& bytes, const Section& section, std::map<std::uint64_t, std::uint64_t>& table) {
    WasmReader elements(bytes, section.begin, section.end);
    for (std::uint64_t count = elements.number(); count > 0 && !elements.failed(); --count) {
        std::uint64_t offset = 0;
        if (elements.number() != 0 || !constantOffset(elements, offset)) return false;
        const std::uint64_t entries = elements.number();
        for (std::uint64_t e = 0; e < entries && !elements.failed(); ++e) table[offset + e] = elements.number();
    }
    return !elements.failed();
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int b = 3; b >= 0; --b) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + b]);
    return value;
}

// The table of program functions in a data segment: (table index, index
// in the program's list) pairs. False when no segment holds it whole.
bool functionTable(const std::string& bytes, const Section& section, const std::string& mark,
                   std::vector<std::pair<std::uint64_t, int>>& entries) {
    std::string opening = mark;
    opening.resize(16, '\0');
    WasmReader data(bytes, section.begin, section.end);
    for (std::uint64_t count = data.number(); count > 0 && !data.failed(); --count) {
        const std::uint64_t flags = data.number();
        std::uint64_t offset = 0;
        if (flags == 2) data.number();  // the memory
        if (flags != 1 && !constantOffset(data, offset)) return false;
        const std::uint64_t size = data.number();
        const std::size_t begin = data.position();
        if (!data.skip(size)) return false;
        const std::size_t at = bytes.find(opening, begin);
        if (at == std::string::npos || at + 20 > begin + size) continue;
        const std::uint64_t functions = littleEndian(bytes, at + 16);
        if (functions > (begin + size - at - 20) / 8) return false;
        for (std::uint64_t f = 0; f < functions; ++f) {
            const std::size_t entry = at + 20 + 8 * f;
            entries.emplace_back(littleEndian(bytes, entry), static_cast<int>(littleEndian(bytes, entry + 4)));
        }
        return true;
    }
    return false;
}

// Where each function body of the code section starts and ends.
bool functionBodies(const std::string& bytes, const Section& section, std::vector<Section>& bodies) {
    WasmReader code(bytes, section.begin, section.end);
    for (std::uint64_t count = code.number(); count > 0 && !code.failed(); --count) {
        const std::uint64_t size = code.number();
        const std::size_t begin = code.position();
        if (code.skip(size)) bodies.push_back({begin, begin + static_cast<std::size_t>(size)});
    }
    return !code.failed();
}

// A body's locals in 4-byte slots, and the bytes its prologue takes from
// em++'s stack: `global.get <stack pointer>; i32.const <bytes>; i32.sub`.
WasmFunctionFrame bodyFrame(const std::string& bytes, const Section& body, int index) {
    WasmFunctionFrame frame{index, 0, 0};
    WasmReader reader(bytes, body.begin, body.end);
    for (std::uint64_t groups = reader.number(); groups > 0 && !reader.failed(); --groups) {
        const std::uint64_t count = reader.number();
        const std::uint8_t type = reader.byte();
        frame.localSlots += count * (type == 0x7e || type == 0x7c ? 2 : type == 0x7b ? 4 : 1);
    }
    if (reader.byte() != 0x23) return frame;
    reader.number();
    if (reader.byte() != 0x41) return frame;
    const std::int64_t taken = reader.signedNumber();
    if (reader.byte() == 0x6b && !reader.failed() && taken > 0) frame.stackBytes = static_cast<std::uint64_t>(taken);
    return frame;
}

}  // namespace

std::vector<WasmFunctionFrame> programFunctionFrames(const std::string& moduleBytes, const std::string& mark) {
    std::map<std::uint8_t, Section> sections = moduleSections(moduleBytes);
    if (!sections.count(10) || !sections.count(11) || !sections.count(9)) return {};
    std::uint64_t imported = 0;
    std::map<std::uint64_t, std::uint64_t> table;
    std::vector<std::pair<std::uint64_t, int>> entries;
    std::vector<Section> bodies;
    if ((sections.count(2) && !importedFunctions(moduleBytes, sections[2], imported)) ||
        !tableFunctions(moduleBytes, sections[9], table) || !functionTable(moduleBytes, sections[11], mark, entries) ||
        !functionBodies(moduleBytes, sections[10], bodies))
        return {};
    std::vector<WasmFunctionFrame> frames;
    for (const auto& [tableIndex, index] : entries) {
        auto function = table.find(tableIndex);
        if (function == table.end() || function->second < imported || function->second - imported >= bodies.size())
            continue;  // a function of the program that em++ did not make one of the module
        frames.push_back(bodyFrame(moduleBytes, bodies[function->second - imported], index));
    }
    return frames;
}
