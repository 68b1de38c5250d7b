// The fatal error report. Every stage of the compiler, and every generated
// program at run time, ends a failed run through this module: one boxed report
// on standard output, then exit status 1. There is no recovery and no list of
// errors.
#ifndef ULVEX_ERROR_HANDLER_H
#define ULVEX_ERROR_HANDLER_H

#include <string>

#include "error_codes.h"

#ifdef KELA_FUZZ_BUILD
// Thrown by ErrorHandler::stop in the fuzz build. Not a std::exception, so
// that nothing between the failed stage and the fuzz target catches it.
struct CatalogueErrorStop {
    std::string code;
};
#endif

// What one error box says. The tool's reports and a generated program's
// run-time errors are drawn by the same writer; a run-time box has grey
// rules and a blank line before its proverb.
struct ErrorBox {
    std::string code;
    std::string category;  // the text after the code: the kind of error
    std::string fileName;
    int line = 0;
    std::string lineText;  // the source line, as read
    std::string title;
    std::string hint;
    bool runTime = false;
};

class ErrorHandler {
public:
    // Prints the box for one catalogue error and ends the run through stop().
    [[noreturn]] static void அறிக்கை(பிழைவகை வகை, std::string code, std::string title,
                                    std::string fileName, int line, std::string lineText,
                                    std::string hint);

    // Writes the box to standard output, a line at a time, and returns. In a
    // web program the box goes to the browser's console, which shows no
    // terminal colours: it is written without them, and every byte of the
    // source line that is no part of UTF-8 shows as U+FFFD, as a terminal
    // shows it. Control bytes of the source line show as their pictures.
    static void writeBox(const ErrorBox& box);

    // Ends a failed run with status 1, without static destructors. The fuzz
    // build throws CatalogueErrorStop with this code instead, so that a fuzz
    // target sees a rejected input as an ordinary return.
    [[noreturn]] static void stop(const std::string& code);

    // One of the fixed proverbs, drawn at random; also closes the run-time
    // error box of generated programs.
    static std::string பொன்மொழி_பெறு();

    // Terminal columns of a UTF-8 text: one per character, two for a
    // four-byte character.
    static int visualWidth(std::string text);
};

#endif  // ULVEX_ERROR_HANDLER_H
