// Scrolling to a widget, the state refresh, and page changes; every program
// has these, console programs included.
// kela-prelude: standalone begin
#include "17_library.cpp"
// kela-prelude: standalone end
struct WidgetPos {
    float x = 0;
    float y = 0;
};

extern std::map<std::string, WidgetPos> g_widgetPositions;
extern std::string g_scrollToId;
void நகர்த்து(std::string id);
std::any fn_நகர்த்து(std::any id_any);
void updateUI();
std::any fn_செல்க(const std::any& page);

#ifdef __EMSCRIPTEN__
extern bool g_mouseClicked;
#endif

#ifndef KELA_PRELUDE_PREBUILT
std::map<std::string, WidgetPos> g_widgetPositions;
std::string g_scrollToId = "";

void நகர்த்து(std::string id) {
    g_scrollToId = id;
}

std::any fn_நகர்த்து(std::any id_any) {
    if (const std::string* id = std::any_cast<std::string>(&id_any)) {
        g_scrollToId = *id;
        நகர்த்து(*id);
    }
    return std::any();
}

// The browser redraws every frame on its own, so a refresh has nothing to do.
void updateUI() {}

// Goes to another page. Only web programs have a click to forget; a console
// program merely records the page.
std::any fn_செல்க(const std::any& page) {
    g_currentPage = std::any_cast<std::string>(page);
#ifdef __EMSCRIPTEN__
    g_mouseClicked = false;
#endif
    return std::any();
}
#endif

