// The whole life of one run of the tool: the command line, the source file,
// the front end, the build and run, and the watch mode.
#ifndef KELA_DRIVER_DRIVER_H
#define KELA_DRIVER_DRIVER_H

#include <string>
#include <vector>

// Runs the tool with these arguments (the program name first) in the working
// directory; returns the exit status. In watch mode it does not return.
int runDriver(const std::vector<std::string>& arguments);

#endif  // KELA_DRIVER_DRIVER_H
