// C++ identifiers for the user's names. Every name the program chose becomes
// an identifier that can never meet a C++ keyword, a macro of the standard
// headers, a name of the runtime prelude or a temporary of the generated
// code:
//   locals          "v_" + name   (nothing else starts with "v_")
//   functions       "fn_" + name
//   a function's number-returning body  "fnn_" + name
//   methods         "fn_" + struct + "_" + method
//   structs         the name itself when it holds a Tamil letter, else "க_" + name
//   struct aliases  "T_" + name
// Temporaries of the generated code start with "_", which no identifier
// above does. A preferred identifier that is taken, or that holds characters
// a compiler would refuse, gives way to a fallback, numbered when needed; the
// first claim of an identifier keeps it for the whole translation unit.
#include <string_view>

#include "generator/generator.h"
#include "runtime/prelude_text.h"
#include "cpp_text/translation_text.h"

namespace {

// Global names that the diagnostics headers bring into every program.
const char* const kDiagnosticsNames[] = {
    "பிழைவகை", "பிழைதகவல்", "பிழை_அகராதி", "ErrorHandler", "ErrorBox", "CatalogueError",
    "அறிக்கை", "பொன்மொழி_பெறு", "visualWidth", "விளக்கம்", "தீர்வு", "main", "std",
};

bool isIdentifierByte(unsigned char c) {
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Skips the comment or literal that starts at `i`, if one does.
std::size_t skipCommentOrLiteral(std::string_view text, std::size_t i) {
    if (text.compare(i, 2, "//") == 0) {
        const std::size_t end = text.find('\n', i);
        return end == std::string_view::npos ? text.size() : end;
    }
    if (text.compare(i, 2, "/*") == 0) {
        const std::size_t end = text.find("*/", i + 2);
        return end == std::string_view::npos ? text.size() : end + 2;
    }
    if (text[i] == '"' || text[i] == '\'') {
        const char quote = text[i];
        std::size_t j = i + 1;
        while (j < text.size() && text[j] != quote && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
        return j + 1;
    }
    return i;
}

// Every identifier of the prelude's code (not of its comments or literals).
const std::map<std::string, bool>& preludeIdentifiers() {
    static const std::map<std::string, bool> names = [] {
        std::map<std::string, bool> found;
        const std::string_view text = preludeText();
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t skipped = skipCommentOrLiteral(text, i);
            if (skipped != i) {
                i = skipped;
                continue;
            }
            if (!isIdentifierByte(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && isIdentifierByte(static_cast<unsigned char>(text[end]))) ++end;
            if (!(text[i] >= '0' && text[i] <= '9')) found[std::string(text.substr(i, end - i))] = true;
            i = end;
        }
        for (const char* name : kDiagnosticsNames) found[name] = true;
        return found;
    }();
    return names;
}

// The name itself when it may stand in an identifier, else its bytes in hex.
std::string encoded(const std::string& name) {
    return hasIdentifierCharactersOnly(name) ? name : "x" + hexBytes(name);
}

}  // namespace

std::string NameTable::claim(const std::string& key, const std::string& preferred, const std::string& fallback,
                             bool needsTamil) {
    auto known = emitted.find(key);
    if (known != emitted.end()) return known->second;
    const bool isLocal = preferred.compare(0, 2, "v_") == 0;
    auto usable = [&](const std::string& candidate) {
        return hasIdentifierCharactersOnly(candidate) && candidate[0] != '_' &&
               (isLocal || candidate.compare(0, 2, "v_") != 0) && !(needsTamil && isAsciiOnly(candidate)) &&
               taken.count(candidate) == 0 && preludeIdentifiers().count(candidate) == 0;
    };
    std::string chosen = preferred;
    for (int number = 1; !usable(chosen); ++number) {
        chosen = number == 1 ? fallback : fallback + "_" + std::to_string(number);
    }
    taken[chosen] = true;
    emitted[key] = chosen;
    return chosen;
}

std::string NameTable::localName(const std::string& name) {
    return claim("l:" + name, "v_" + name, "v_க_" + encoded(name), false);
}

std::string NameTable::functionName(const std::string& name) {
    return claim("f:" + name, "fn_" + name, "fn_க_" + encoded(name), false);
}

std::string NameTable::numberFunctionName(const std::string& name) {
    return claim("n:" + name, "fnn_" + name, "fnn_க_" + encoded(name), false);
}

std::string NameTable::methodName(const std::string& structName, const std::string& method) {
    return claim("m:" + structName + '\x01' + method, "fn_" + structName + "_" + method,
                     "fn_க_" + encoded(structName) + "_" + encoded(method), false);
}

std::string NameTable::structTypeName(const std::string& name) {
    return claim("s:" + name, name, "க_" + encoded(name), true);
}

std::string NameTable::structAliasName(const std::string& name) {
    return claim("a:" + name, "T_" + name, "T_க_" + encoded(name), false);
}

std::string Generator::nextTemporary(const std::string& stem) {
    return "_" + stem + std::to_string(++state.temporaryCounter);
}
