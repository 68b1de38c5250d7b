// Web-only: pasted text for the focused canvas input.
// kela-prelude: standalone begin
#include "09_scroll_binding.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
#endif

