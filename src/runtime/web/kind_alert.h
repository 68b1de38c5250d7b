// The alert's default look, the one copy that both sides read: the runtime's
// section that places and draws it (25_web_widgets_kinds_overlays.cpp) and
// its description in the compiler (src/widgets/alert.cpp), which writes a
// program's settings and leaves out those equal to these defaults. The
// section inlines this header into the prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_ALERT_H
#define KELA_RUNTIME_KIND_ALERT_H

struct UlvexAlertStyle {
    float radius = 16;
    float shadow = 8;  // 0 for none
    int fill[3] = {255, 255, 255};  // always opaque
};

#endif  // KELA_RUNTIME_KIND_ALERT_H
