// The கெல tool: compiles a program written in Tamil and runs it.
#include "driver/driver.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    return runDriver(utf8Arguments(argc, argv));
}
