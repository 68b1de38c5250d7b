// The two bars' fixed sizes and default colours, the one copy that both sides
// read: the runtime's section that places and draws them
// (25_web_widgets_navigation.cpp) and their descriptions in the compiler
// (src/widgets/navigation.cpp), which writes a program's settings and leaves
// out those equal to these defaults. The section inlines this header into
// the prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_NAVIGATION_H
#define KELA_RUNTIME_KIND_NAVIGATION_H

struct UlvexBottomBarStyle {
    int selected = 0;  // the item drawn as chosen
    int fill[4] = {255, 255, 255, 255};
};

struct UlvexTabBarStyle {
    int fill[4] = {33, 150, 243, 255};
};

// The tab bar's height, whatever the program writes.
constexpr float kUlvexTabBarHeight = 50;

#endif  // KELA_RUNTIME_KIND_NAVIGATION_H
