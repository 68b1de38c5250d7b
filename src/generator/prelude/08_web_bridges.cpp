// Web-only: the input and realtime-database bridges that page scripts call.
// kela-prelude: standalone begin
#include "07_input_state.cpp"
// kela-prelude: standalone end
#ifdef __EMSCRIPTEN__
#endif

