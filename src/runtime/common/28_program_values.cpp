// The values of one program, filled in by the generator: its start page and
// its source file. They stand after every other section so that the prelude
// up to here is the same text for every program, which the tool folder holds
// precompiled; a build from it compiles only this and the program.
// kela-prelude: standalone begin
#include "../web/27_web_main.cpp"
// kela-prelude: standalone end
#ifndef KELA_PRELUDE_OBJECT
std::string g_currentPage = "@@KELA_START_PAGE@@";
const char* const g_source_file = "@@KELA_SOURCE_FILE@@";
#endif
