// Web-only: the scroll function exported to page scripts.
// kela-prelude: standalone begin
#include "08_web_bridges.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
#endif

