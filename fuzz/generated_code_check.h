// Cheap checks of a generated translation unit that hold for every program
// the front end accepts, whatever the user wrote: the text is UTF-8 without a
// NUL, every comment and literal is closed (a string or character literal on
// its own line), and the brackets ( [ { outside them pair up. A user's text
// that broke out of a string literal would break one of these.
#ifndef KELA_FUZZ_GENERATED_CODE_CHECK_H
#define KELA_FUZZ_GENERATED_CODE_CHECK_H

#include <string>

// An empty text when the code passes; else what is wrong and where.
std::string checkGeneratedCode(const std::string& code);

#endif  // KELA_FUZZ_GENERATED_CODE_CHECK_H
