// Screen size under the language's own words. Programs read the live size
// from global_vars; these keep their first values.
// kela-prelude: standalone begin
#include "05_call_tracking.cpp"
// kela-prelude: standalone end
extern float திரை_அகலம்;
extern float திரை_உயரம்;
#ifndef KELA_PRELUDE_PREBUILT
float திரை_அகலம் = 1280.0f;
float திரை_உயரம் = 720.0f;
#endif

