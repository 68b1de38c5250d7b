// Writing WebAssembly modules by hand, for the tests of what the build reads
// out of the module em++ made.
#ifndef KELA_TEST_WASM_BYTES_H
#define KELA_TEST_WASM_BYTES_H

#include <string>

inline std::string leb128(unsigned value) {
    std::string bytes;
    do {
        unsigned char byte = value & 0x7f;
        value >>= 7;
        if (value != 0) byte |= 0x80;
        bytes.push_back(static_cast<char>(byte));
    } while (value != 0);
    return bytes;
}

inline std::string section(char id, const std::string& body) {
    return std::string(1, id) + leb128(body.size()) + body;
}

inline const std::string kHeader("\0asm\1\0\0\0", 8);

#endif  // KELA_TEST_WASM_BYTES_H
