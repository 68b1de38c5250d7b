// The error box. A stage of the compiler that meets a catalogue error
// throws it as a CatalogueError and stops there; only the driver prints its
// box, and decides whether the run ends (status 1) or watching goes on. A
// generated program prints its run-time errors' boxes with the same writer.
// There is no recovery inside a stage and no list of errors.
#ifndef ULVEX_ERROR_HANDLER_H
#define ULVEX_ERROR_HANDLER_H

#include <string>

#include "error_codes.h"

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

// A catalogue error a stage met, on its way to the driver with its box. Not a
// std::exception, so that no handler inside a stage that catches standard
// exceptions stops it.
struct CatalogueError {
    ErrorBox box;
};

class ErrorHandler {
public:
    // Throws the CatalogueError of one catalogue error, its box filled in.
    [[noreturn]] static void அறிக்கை(பிழைவகை வகை, std::string code, std::string title,
                                    std::string fileName, int line, std::string lineText,
                                    std::string hint);

    // Writes the box to standard output, a line at a time, and returns. In a
    // web program the box goes to the browser's console, which shows no
    // terminal colours: it is written without them (as into a file or a
    // pipe), and every byte of the source line that is no part of UTF-8
    // shows as U+FFFD, as a terminal shows it. Control bytes of the source
    // line show as their pictures.
    static void writeBox(const ErrorBox& box);

    // Boxes carry colour codes only on a terminal, and not when NO_COLOR is
    // set; this overrides that choice for the rest of the process.
    static void setColours(bool on);

    // One of the fixed proverbs, drawn at random; also closes the run-time
    // error box of generated programs.
    static std::string பொன்மொழி_பெறு();

    // Terminal columns of a UTF-8 text: one per character, two for a
    // four-byte character.
    static int visualWidth(std::string text);
};

#endif  // ULVEX_ERROR_HANDLER_H
