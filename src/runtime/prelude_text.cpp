// Writing the runtime prelude with the values of this program filled in.
#include "cpp_text/cpp_literal.h"
#include "runtime/prelude_text.h"

// Makes a single pass: copies the text between `done` and the next marker, then the literal in
// place of the placeholder. Inserted literals are never searched, so a file name containing a
// marker stays as it is.
std::string renderPrelude(const std::string& startPage, const std::string& fileName) {
    const std::string_view text = preludeText();
    const std::string pageLiteral = cppStringLiteral(startPage);
    const std::string fileLiteral = cppStringLiteral(fileName);
    std::string result;
    // Only a capacity estimate; further occurrences just make the string grow.
    result.reserve(text.size() + 8 * fileLiteral.size() + pageLiteral.size());
    std::size_t done = 0;
    while (true) {
        const std::size_t marker = text.find("\"@@KELA_", done);
        if (marker == std::string_view::npos) break;
        if (text.compare(marker, kStartPagePlaceholder.size(), kStartPagePlaceholder) == 0) {
            result.append(text.substr(done, marker - done));
            result += pageLiteral;
            done = marker + kStartPagePlaceholder.size();
        } else if (text.compare(marker, kSourceFilePlaceholder.size(), kSourceFilePlaceholder) == 0) {
            result.append(text.substr(done, marker - done));
            result += fileLiteral;
            done = marker + kSourceFilePlaceholder.size();
        } else {
            // Some other text with the same beginning: copy through its opening quote and resume
            // one character later, or the search would find this marker forever.
            result.append(text.substr(done, marker + 1 - done));
            done = marker + 1;
        }
    }
    // The tail after the last placeholder, or the whole text if there was none.
    result.append(text.substr(done));
    return result;
}
