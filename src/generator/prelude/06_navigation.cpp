// The page being shown; it starts on the program's start page.
// kela-prelude: standalone begin
#include "05_screen.cpp"
// kela-prelude: standalone end
std::string g_currentPage = "@@KELA_START_PAGE@@";

void செல்க(std::string pageName) {
    g_currentPage = pageName;
}

