// Web-only: keyboard handling of canvas-drawn inputs.
// kela-prelude: standalone begin
#include "10_paste.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
#endif

