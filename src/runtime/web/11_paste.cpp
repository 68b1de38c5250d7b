// Web-only: pasted text for the focused canvas input.
// kela-prelude: standalone begin
#include "10_scroll_binding.cpp"
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
extern "C" {

EMSCRIPTEN_KEEPALIVE void on_paste_text(const char* text) {
    if (g_focusedInput.empty()) return;
    g_inputValues[g_focusedInput] += text;
}

}  // extern "C"
#endif
