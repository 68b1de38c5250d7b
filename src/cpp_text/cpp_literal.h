// Texts pasted into generated C++ as string literals.
#ifndef KELA_CPP_TEXT_CPP_LITERAL_H
#define KELA_CPP_TEXT_CPP_LITERAL_H

#include <string>

// A double-quoted C++ string literal whose value is exactly `text`, byte for
// byte: quotes, backslashes, line ends and other control bytes are escaped,
// every other byte (UTF-8 included) is written as it is.
std::string cppStringLiteral(const std::string& text);

#endif  // KELA_CPP_TEXT_CPP_LITERAL_H
