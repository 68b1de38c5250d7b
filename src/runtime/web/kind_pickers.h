// The slider's range and the drop-down's settings as a program leaves them,
// the one copy that both sides read: the runtime's sections that place and
// draw them (25_web_widgets_inputs.cpp, 25_web_widgets_kinds_overlays.cpp)
// and their descriptions in the compiler (src/widgets/slider.cpp,
// dropdown.cpp), which write a program's settings and leave out those equal
// to these defaults. The sections inline this header into the prelude, so it
// holds plain C++ and the standard library only.
#ifndef KELA_RUNTIME_KIND_PICKERS_H
#define KELA_RUNTIME_KIND_PICKERS_H

#include <string>
#include <vector>

// The range and where the value starts: the ends as written, whichever is
// the larger.
struct UlvexSliderStyle {
    float low = 0;
    float high = 100;
    float start = 0;  // the written value, else the lower end
    bool disabled = false;
    bool widthWritten = false;  // kept within the room offered, not replaced by it
};

struct UlvexDropdownStyle {
    std::vector<std::string> items;
    bool disabled = false;  // the box does not open
};

#endif  // KELA_RUNTIME_KIND_PICKERS_H
