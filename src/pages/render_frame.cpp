// render_frame, and first its head: the prelude starts the frame
// (ulvex_begin_frame: the window, the alerts, the pointer, the text layer,
// the viewport, the drawing) and the head keeps what it read in locals.
// Every page block and widget after it reads those locals, so this text is
// their contract.
#include "pages/pages.h"

namespace {

const char* const kLayoutFunctions = R"CPP(float responsiveW(float w, float winW, float margin = 40.0f) {
    if (w > winW - margin) return winW - margin;
    return w;
}

)CPP";

const char* const kFrameHead = R"CPP(#ifdef __EMSCRIPTEN__
void render_frame() {
    const UlvexFrameStart frame = ulvex_begin_frame();
    float winWidth = frame.winWidth;
    float winHeight = frame.winHeight;
    float mx = frame.mx;
    float my = frame.my;
    bool g_mouseDown = frame.mouseDown;
)CPP";

}  // namespace

namespace pages {

void writeFrame(WidgetContext& context, const std::vector<const WebAppNode*>& apps) {
    std::ostream& out = context.out;
    out << kLayoutFunctions << kFrameHead;
    out << "    float forcedW = -1.0f;\n";
    out << "    float forcedH = -1.0f;\n";
    out << "    float maxW = -1.0f;\n";
    out << "    float maxH = -1.0f;\n";
    for (const WebAppNode* app : apps) writePage(context, app);
    out << "    (void)forcedW;\n";
    out << "    (void)forcedH;\n";
    out << "    (void)maxW;\n";
    out << "    (void)maxH;\n";
    out << "    (void)winHeight;\n";
    out << "    (void)mx;\n";
    out << "    (void)my;\n";
    out << "    (void)g_mouseDown;\n";
    out << "    ulvex_finish_frame(winWidth);\n";
    out << "}\n";
    out << "#endif\n\n";
}

}  // namespace pages
