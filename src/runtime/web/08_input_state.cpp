// Text inputs: their texts by id, the caret and selection of canvas-drawn
// inputs, and which one has the keyboard.
// kela-prelude: standalone begin
#include "../common/07_navigation.cpp"
// kela-prelude: standalone end
extern std::map<std::string, std::string> g_inputValues;
extern std::map<std::string, int> g_inputCursorPos;
extern std::string g_focusedInput;
extern std::map<std::string, bool> g_inputSelected;

int ulvex_utf8_previous(const std::string& text, int pos);
int ulvex_utf8_next(const std::string& text, int pos);

// What a key did to the focused canvas input: whether it was consumed, and
// the text to put on the clipboard for a copy or a cut.
struct UlvexKeyResult {
    bool consumed = false;
    bool copy = false;
    std::string copyText;
};

UlvexKeyResult ulvex_apply_key(bool keyDown, const std::string& key, bool ctrl);

#ifndef KELA_PRELUDE_PREBUILT
std::map<std::string, std::string> g_inputValues;
std::map<std::string, int> g_inputCursorPos;
std::string g_focusedInput = "";
std::map<std::string, bool> g_inputSelected;

// Carets are byte offsets into UTF-8 text, but a key edits or steps over a
// whole character: these find the character boundary before and after one.
int ulvex_utf8_previous(const std::string& text, int pos) {
    if (pos > (int)text.size()) pos = (int)text.size();
    if (pos <= 0) return 0;
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

int ulvex_utf8_next(const std::string& text, int pos) {
    if (pos < 0) return 0;
    if (pos >= (int)text.size()) return (int)text.size();
    ++pos;
    while (pos < (int)text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

// One key-down (keyDown) or key-press event, by its DOM key name, applied to
// the canvas input that has the keyboard.
UlvexKeyResult ulvex_apply_key(bool keyDown, const std::string& key, bool ctrl) {
    UlvexKeyResult result;
    if (g_focusedInput.empty()) return result;
    const std::string id = g_focusedInput;
    std::string& text = g_inputValues[id];
    int& caret = g_inputCursorPos[id];
    bool& selected = g_inputSelected[id];
    if (caret < 0) caret = 0;
    if (caret > (int)text.size()) caret = (int)text.size();
    auto clearAll = [&]() {
        text.clear();
        caret = 0;
        selected = false;
    };
    result.consumed = true;
    if (keyDown && key == "Backspace") {
        if (selected) {
            clearAll();
        } else if (caret > 0 && !text.empty()) {
            const int start = ulvex_utf8_previous(text, caret);
            text.erase(start, caret - start);
            caret = start;
        }
    } else if (keyDown && key == "Delete") {
        if (selected) {
            clearAll();
        } else if (caret < (int)text.size()) {
            text.erase(caret, ulvex_utf8_next(text, caret) - caret);
        }
    } else if (keyDown && ctrl && key == "c") {
        result.copy = true;
        result.copyText = text;
    } else if (keyDown && ctrl && key == "x") {
        result.copy = true;
        result.copyText = text;
        text.clear();
        caret = 0;
    } else if (keyDown && ctrl && key == "a") {
        selected = true;
    } else if (keyDown && key == "ArrowLeft") {
        caret = ulvex_utf8_previous(text, caret);
    } else if (keyDown && key == "ArrowRight") {
        caret = ulvex_utf8_next(text, caret);
    } else if (!keyDown && !ctrl) {
        g_inputErrors[id] = "";
        if (key == "Enter") {
            g_focusedInput = "";
            g_inputSelected.clear();
            return result;
        }
        if (selected) clearAll();
        // The caret may sit inside a character only if something else moved
        // it there; typing never splits one.
        while (caret > 0 && caret < (int)text.size() &&
               (static_cast<unsigned char>(text[caret]) & 0xC0) == 0x80) {
            --caret;
        }
        text.insert(caret, key);
        caret += (int)key.size();
    } else {
        result.consumed = false;
    }
    return result;
}
#endif
