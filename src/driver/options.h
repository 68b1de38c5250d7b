// The command line of the tool.
#ifndef KELA_DRIVER_OPTIONS_H
#define KELA_DRIVER_OPTIONS_H

#include <string>
#include <vector>

class Options {
public:
    bool showVersion = false;
    bool web = false;
    bool watch = false;
    bool exportSite = false;
    std::string sourceFile;  // empty when no argument names a source file
    // The first argument that is neither an option nor a source file; the
    // reading stops there, since what the user meant by it is unknown.
    std::string unknownArgument;
    bool hasUnknownArgument = false;
    // A second source file named after the first: which one was meant is
    // unknown too, so the reading stops there.
    std::string secondSourceFile;
};

// Reads the arguments after the program name, in order. A version flag stops
// the reading; an argument ending in ".உல்வெ" names the source file, and a
// second one stops the reading; anything else stops the reading and is
// kept as the unknown argument.
Options readOptions(const std::vector<std::string>& arguments);

#endif  // KELA_DRIVER_OPTIONS_H
