// Web-only: the drawing context and window, clipping, hover and click state,
// and the helpers of animated widgets.
// kela-prelude: standalone begin
#include "16_scroll_and_pages.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
#endif

