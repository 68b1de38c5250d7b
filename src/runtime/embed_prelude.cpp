// Build-time tool: turns the runtime prelude's section files into one C++
// source that holds their text, so the compiler carries the prelude inside its
// own executable and needs no files beside it to write a translation unit.
//
// Usage: kela_embed_prelude OUTPUT.cpp SECTION.cpp...
//        kela_embed_prelude --text PRELUDE.cpp SECTION.cpp...
//        kela_embed_prelude --shared PRELUDE.h SECTION.cpp...
//
// The second form writes the prelude's text itself, byte for byte the text
// the tool carries: the tool folder's prelude object is compiled from it.
// The third writes the part of it that is the same for every program: the
// sections before the first one that holds a program's values (a
// placeholder). The tool folder holds that part precompiled; in the text it
// stands inside an include guard, so that a unit compiled after the
// precompiled part skips its own copy.
//
// Each section file is real C++ that compiles on its own; the lines between
// "// kela-prelude: standalone begin" and "// kela-prelude: standalone end"
// exist only for that and are left out of the embedded text.
//
// A line `#include "NAME.h"  // kela-prelude: inline` stands for the text of
// that header, found beside the section and left out of the text the second
// time: a header that the compiler shares with the runtime (the fixed sizes
// and default colours of the widget kinds) reaches a program inside the
// prelude, which includes nothing but the standard headers and its libraries.
//
// The first section, the standard headers, is also given on its own: the tool
// folder holds it precompiled, and the driver uses that only while it was
// made from this very text.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kBegin = "// kela-prelude: standalone begin";
const char* const kEnd = "// kela-prelude: standalone end";
const char* const kInline = "// kela-prelude: inline";
const char* const kDelimiter = "KELA_PRELUDE";
const char* const kPlaceholder = "\"@@KELA_";
const char* const kSharedOpen =
    "// Everything up to the program's own values: the same for every program.\n"
    "#ifndef KELA_PRELUDE_SHARED\n"
    "#define KELA_PRELUDE_SHARED\n";
const char* const kSharedClose = "#endif  // KELA_PRELUDE_SHARED\n";

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The section's text without its standalone-only lines; false when a block is
// left open, so a broken marker fails the build instead of leaking into every
// generated program.
bool stripStandalone(const std::string& text, std::string& result) {
    std::istringstream in(text);
    std::string line;
    bool skipping = false;
    while (std::getline(in, line)) {
        std::string bare = line;
        if (!bare.empty() && bare.back() == '\r') {
            bare.pop_back();
        }
        if (bare == kBegin) {
            skipping = true;
            continue;
        }
        if (bare == kEnd) {
            skipping = false;
            continue;
        }
        if (!skipping) {
            result += line;
            result += '\n';
        }
    }
    return !skipping;
}

// The header a line names for inlining, else "".
std::string inlinedHeader(const std::string& line) {
    const std::string include = "#include \"";
    if (line.compare(0, include.size(), include) != 0) return "";
    const std::size_t close = line.find('"', include.size());
    if (close == std::string::npos || line.find(kInline, close) == std::string::npos) return "";
    return line.substr(include.size(), close - include.size());
}

// The section's text with each header it inlines in place of its include
// line, every header once; false (with `problem` set) for a header that
// cannot be read or is not closed.
bool inlineHeaders(const std::string& sectionPath, const std::string& text, std::vector<std::string>& seen,
                   std::string& result, std::string& problem) {
    const std::size_t slash = sectionPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : sectionPath.substr(0, slash + 1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string header = inlinedHeader(line);
        if (header.empty()) {
            result += line;
            result += '\n';
            continue;
        }
        bool already = false;
        for (const std::string& name : seen) already = already || name == header;
        if (already) continue;
        seen.push_back(header);
        std::string raw;
        std::string body;
        if (!readFile(folder + header, raw)) {
            problem = "cannot read " + folder + header;
            return false;
        }
        if (!stripStandalone(raw, body)) {
            problem = "unterminated standalone block in " + folder + header;
            return false;
        }
        result += body;
    }
    return true;
}

// Written through a temporary name so an interrupted run never leaves a
// half-written file that a later build would take as up to date.
bool writeFile(const std::string& target, const std::string& text) {
    const std::string temporary = target + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file || !(file << text) || !file.flush()) {
            std::cerr << "kela_embed_prelude: cannot write " << temporary << "\n";
            return false;
        }
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::cerr << "kela_embed_prelude: cannot replace " << target << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool textOnly = mode == "--text";
    const bool sharedOnly = mode == "--shared";
    if (textOnly || sharedOnly) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::cerr << "usage: kela_embed_prelude [--text|--shared] OUTPUT SECTION.cpp...\n";
        return 2;
    }
    const std::string closing = std::string(")") + kDelimiter + "\"";
    std::vector<std::string> bodies;
    std::vector<std::string> inlined;
    for (int i = 2; i < argc; ++i) {
        std::string raw;
        std::string body;
        if (!readFile(argv[i], raw)) {
            std::cerr << "kela_embed_prelude: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::string stripped;
        if (!stripStandalone(raw, stripped)) {
            std::cerr << "kela_embed_prelude: unterminated standalone block in " << argv[i] << "\n";
            return 1;
        }
        std::string problem;
        if (!inlineHeaders(argv[i], stripped, inlined, body, problem)) {
            std::cerr << "kela_embed_prelude: " << problem << "\n";
            return 1;
        }
        if (body.find(closing) != std::string::npos) {
            std::cerr << "kela_embed_prelude: " << argv[i] << " contains the raw-string delimiter\n";
            return 1;
        }
        bodies.push_back(body);
    }
    // The shared part is guarded; the sections from the first placeholder on
    // follow it. Each piece becomes one raw literal of the embedded text.
    std::vector<std::string> pieces = {kSharedOpen};
    bool shared = true;
    for (const std::string& body : bodies) {
        if (shared && body.find(kPlaceholder) != std::string::npos) {
            pieces.push_back(kSharedClose);
            shared = false;
        }
        pieces.push_back(body);
    }
    if (shared) pieces.push_back(kSharedClose);
    std::string whole;
    std::size_t sharedSize = 0;
    for (const std::string& piece : pieces) {
        whole += piece;
        if (piece == kSharedClose) sharedSize = whole.size();
    }

    std::ostringstream out;
    out << "// Generated from the runtime prelude's section files; do not edit.\n"
        << "#include \"runtime/prelude_text.h\"\n\n"
        << "std::string_view preludeText() {\n"
        << "    static const char text[] =\n";
    for (const std::string& piece : pieces) {
        out << "        R\"" << kDelimiter << "(" << piece << ")" << kDelimiter << "\"\n";
    }
    out << "        ;\n"
        << "    return std::string_view(text, sizeof(text) - 1);\n"
        << "}\n\n"
        << "std::string_view preludeHeadersText() {\n"
        << "    return preludeText().substr(" << std::string(kSharedOpen).size() << ", " << bodies.front().size()
        << ");\n"
        << "}\n\n"
        << "std::string_view preludeSharedText() {\n"
        << "    return preludeText().substr(0, " << sharedSize << ");\n"
        << "}\n";

    const std::string written = textOnly ? whole : sharedOnly ? whole.substr(0, sharedSize) : out.str();
    return writeFile(argv[1], written) ? 0 : 1;
}
