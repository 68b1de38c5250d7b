// Web-only: platform and drawing headers, the text layer, clipboard and SVG
// image helpers.
// kela-prelude: standalone begin
#include "01_includes.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
#endif

