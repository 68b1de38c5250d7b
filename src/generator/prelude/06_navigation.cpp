// The page being shown; it starts on the program's start page.
// kela-prelude: standalone begin
#include "05_screen.cpp"
// kela-prelude: standalone end
extern std::string g_currentPage;
void செல்க(std::string pageName);

#ifndef KELA_PRELUDE_OBJECT
std::string g_currentPage = "@@KELA_START_PAGE@@";
#endif

#ifndef KELA_PRELUDE_PREBUILT
void செல்க(std::string pageName) {
    g_currentPage = pageName;
}
#endif

