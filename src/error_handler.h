// The fatal error report. Every stage of the compiler, and every generated
// program at run time, ends a failed run through this module: one boxed report
// on standard output, then exit status 1. There is no recovery and no list of
// errors.
#ifndef ULVEX_ERROR_HANDLER_H
#define ULVEX_ERROR_HANDLER_H

#include <string>

#include "error_codes.h"

class ErrorHandler {
public:
    // Prints the box for one catalogue error and ends the process with status 1.
    [[noreturn]] static void அறிக்கை(பிழைவகை வகை, std::string code, std::string title,
                                    std::string fileName, int line, std::string lineText,
                                    std::string hint);

    // One of the fixed proverbs, drawn at random; also closes the run-time
    // error box of generated programs.
    static std::string பொன்மொழி_பெறு();

    // Terminal columns of a UTF-8 text: one per character, two for a
    // four-byte character.
    static int visualWidth(std::string text);
};

#endif  // ULVEX_ERROR_HANDLER_H
