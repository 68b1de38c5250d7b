// Text inputs: their texts by id, the caret and selection of canvas-drawn
// inputs, and which one has the keyboard.
// kela-prelude: standalone begin
#include "06_navigation.cpp"
// kela-prelude: standalone end
std::map<std::string, std::string> g_inputValues;
std::map<std::string, int> g_inputCursorPos;
std::string g_focusedInput = "";
std::map<std::string, bool> g_inputSelected;

