// Web-only: keyboard handling of canvas-drawn inputs, and the keys that
// scroll while none has the keyboard. While an HTML input has the focus
// every key is left to the browser.
// kela-prelude: standalone begin
#include "11_paste.cpp"
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
// A key that scrolls turns the wheel for the view under the pointer: the
// arrows by a line, the page keys and the space bar by most of the window,
// Home and End to the ends. True for such a key.
bool ulvex_scroll_key(const char* key, bool shift) {
    return EM_ASM_INT({
        var key = UTF8ToString($0);
        var page = window.innerHeight * 0.9;
        var turns = ({ArrowDown: 40, ArrowUp: -40, PageDown: page, PageUp: -page, End: 1e9, Home: -1e9,
                      ' ': $1 ? -page : page});
        if (!turns.hasOwnProperty(key)) return 0;
        window.wheelDelta = (window.wheelDelta || 0) + turns[key];
        return 1;
    }, key, shift) != 0;
}

EM_BOOL key_callback(int eventType, const EmscriptenKeyboardEvent* e, void* userData) {
    const int inInput = EM_ASM_INT({
        var active = document.activeElement;
        return (active && active.tagName === 'INPUT') ? 1 : 0;
    });
    if (inInput) return EM_FALSE;
    if (eventType != EMSCRIPTEN_EVENT_KEYDOWN && eventType != EMSCRIPTEN_EVENT_KEYPRESS) return EM_FALSE;
    const UlvexKeyResult result =
        ulvex_apply_key(eventType == EMSCRIPTEN_EVENT_KEYDOWN, e->key, e->ctrlKey);
    if (!result.consumed && eventType == EMSCRIPTEN_EVENT_KEYDOWN && ulvex_scroll_key(e->key, e->shiftKey)) {
        return EM_TRUE;
    }
    if (result.copy) copyToClipboard(result.copyText.c_str());
    return result.consumed ? EM_TRUE : EM_FALSE;
}
#endif
