// Web-only: keyboard handling of canvas-drawn inputs. While an HTML input has
// the focus every key is left to the browser.
// kela-prelude: standalone begin
#include "11_paste.cpp"
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
EM_BOOL key_callback(int eventType, const EmscriptenKeyboardEvent* e, void* userData) {
    const int inInput = EM_ASM_INT({
        var active = document.activeElement;
        return (active && active.tagName === 'INPUT') ? 1 : 0;
    });
    if (inInput) return EM_FALSE;
    if (eventType != EMSCRIPTEN_EVENT_KEYDOWN && eventType != EMSCRIPTEN_EVENT_KEYPRESS) return EM_FALSE;
    const UlvexKeyResult result =
        ulvex_apply_key(eventType == EMSCRIPTEN_EVENT_KEYDOWN, e->key, e->ctrlKey);
    if (result.copy) copyToClipboard(result.copyText.c_str());
    return result.consumed ? EM_TRUE : EM_FALSE;
}
#endif
