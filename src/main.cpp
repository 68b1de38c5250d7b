// Entry point of the கெல tool. The pipeline stages are added one by one; until
// the driver stands, the tool only says so.
#include <iostream>

int main() {
    std::cerr << "கெல: இந்தக் கருவி இன்னும் முழுமையாக உருவாக்கப்படவில்லை.\n";
    return 0;
}
