// Web-only: clicks on an open drop-down menu. The menu is drawn in the
// overlay pass, after every widget of the page has already looked at the
// click, and above widgets that stand under it. So each menu records the
// rectangle it was drawn in, and the next frame gives a click inside one of
// those rectangles to the menus alone before any widget sees it: what the
// pointer was over when the button went down is what was on the screen. A
// press that started on a menu stays the menu's until the button comes up,
// so a slider under the menu does not follow it either.
// kela-prelude: standalone begin
#include "20_web_globals.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
extern bool g_menuClicked;     // this frame's click, taken by a menu
extern bool g_menuHoldsPress;  // the held button went down on a menu

void ulvex_record_menu(float x, float y, float w, float h);
// Takes the frame's click from the page when it fell on a menu shown in the
// last frame. Safe to call again once an alert hands the click back.
void ulvex_claim_menu_click(float mx, float my, bool mouseDown);
// Called by the frame's start once it has read the pointer and the click.
void ulvex_begin_menu_frame(float mx, float my, bool mouseDown);
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
struct MenuArea {
    float x, y, w, h;
};

std::vector<MenuArea> g_menusDrawn;  // recorded by this frame's overlay pass
std::vector<MenuArea> g_menusShown;  // what the last frame showed
bool g_menuClicked = false;
bool g_menuHoldsPress = false;

void ulvex_record_menu(float x, float y, float w, float h) { g_menusDrawn.push_back(MenuArea{x, y, w, h}); }

void ulvex_claim_menu_click(float mx, float my, bool mouseDown) {
    bool over = false;
    for (const MenuArea& menu : g_menusShown) {
        over = over || (mx >= menu.x && mx <= menu.x + menu.w && my >= menu.y && my <= menu.y + menu.h);
    }
    if (g_mouseClicked && over) {
        g_menuClicked = true;
        g_mouseClicked = false;
    }
    g_menuHoldsPress = mouseDown && (g_menuHoldsPress || g_menuClicked);
}

void ulvex_begin_menu_frame(float mx, float my, bool mouseDown) {
    g_menusShown.swap(g_menusDrawn);
    g_menusDrawn.clear();
    g_menuClicked = false;
    ulvex_claim_menu_click(mx, my, mouseDown);
}
#endif
