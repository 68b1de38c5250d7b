// Reading a WebAssembly module's bytes, for the checks the build makes of
// the module em++ wrote.
#ifndef KELA_DRIVER_WASM_READER_H
#define KELA_DRIVER_WASM_READER_H

#include <cstdint>
#include <string>

// Reads the bytes of a module in order; any read past the end, or a number
// longer than its encoding allows, makes it fail for good.
class WasmReader {
public:
    WasmReader(const std::string& bytes, std::size_t begin, std::size_t end) : bytes(bytes), at(begin), end(end) {}
    bool failed() const { return broken; }
    bool done() const { return at >= end; }
    std::size_t position() const { return at; }
    std::uint8_t byte() {
        if (at >= end) broken = true;
        return broken ? 0 : static_cast<std::uint8_t>(bytes[at++]);
    }
    std::uint64_t number() {  // unsigned LEB128 of at most 32 bits
        std::uint64_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t next = byte();
            value |= static_cast<std::uint64_t>(next & 0x7f) << shift;
            if (!(next & 0x80)) return value;
        }
        broken = true;
        return 0;
    }
    std::int64_t signedNumber() {  // signed LEB128 of at most 32 bits
        std::uint64_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t next = byte();
            value |= static_cast<std::uint64_t>(next & 0x7f) << shift;
            if (!(next & 0x80)) {
                if (shift < 28 && (next & 0x40)) value |= ~std::uint64_t(0) << (shift + 7);
                return static_cast<std::int64_t>(static_cast<std::int32_t>(value));
            }
        }
        broken = true;
        return 0;
    }
    // Skips `count` bytes; false past the end.
    bool skip(std::uint64_t count) {
        if (broken || count > end - at) broken = true;
        else at += count;
        return !broken;
    }

private:
    const std::string& bytes;
    std::size_t at;
    std::size_t end;
    bool broken = false;
};

#endif  // KELA_DRIVER_WASM_READER_H
