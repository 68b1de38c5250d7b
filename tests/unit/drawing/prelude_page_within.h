// prelude_page.h's page for a section whose widgets answer the pointer
// within the view they stand in: what the earlier sections hold in a web
// program, an alert that holds the page and the pointer as such a widget
// reads it. The test file defines KELA_PAGE_SECTION first.
#pragma once

inline bool g_block_background_clicks = false;
inline bool g_inside_overlay = false;
inline bool ulvex_pointer_within(float x, float y, float w, float h);

#include "prelude_page.h"

inline bool ulvex_pointer_within(float x, float y, float w, float h) {
    if (!ulvex_pointer_in(x, y, w, h) || (g_block_background_clicks && !g_inside_overlay)) return false;
    return g_currentClipW < 0.0f || g_currentClipH < 0.0f ||
           ulvex_pointer_in(g_currentClipX, g_currentClipY, g_currentClipW, g_currentClipH);
}
