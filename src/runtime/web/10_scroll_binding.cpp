// Web-only: the scroll function exported to page scripts. Embind files a
// name that is not ASCII under a mangled key, so the function is also
// exported under an ASCII name, which the page template makes
// Module["நகர்த்து"].
// kela-prelude: standalone begin
#include "09_web_bridges.cpp"
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
EMSCRIPTEN_BINDINGS(scroll_logic) {
    emscripten::function("நகர்த்து", &நகர்த்து);
    emscripten::function("ulvex_scroll_to", &நகர்த்து);
}
#endif
