// The whole life of one run of the tool: the command line, the source file,
// the front end, the native build and run or the web build, and the watch
// modes.
#ifndef KELA_DRIVER_DRIVER_H
#define KELA_DRIVER_DRIVER_H

#include <string>
#include <vector>

// Runs the tool with these arguments (the program name first) in the working
// directory; returns the exit status. In watch mode and in a web preview it
// does not return (a preview ends the process on Ctrl+C with status 0).
int runDriver(const std::vector<std::string>& arguments);

#endif  // KELA_DRIVER_DRIVER_H
