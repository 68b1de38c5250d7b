// The page being shown; it starts on the program's start page (defined with
// the program's other values, 28_program_values.cpp).
// kela-prelude: standalone begin
#include "06_screen.cpp"
// kela-prelude: standalone end
extern std::string g_currentPage;
void செல்க(std::string pageName);

#ifndef KELA_PRELUDE_PREBUILT
void செல்க(std::string pageName) {
    g_currentPage = pageName;
}
#endif

