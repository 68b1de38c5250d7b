// Text helpers shared by single lines and text boxes.
#pragma once

#include "nvg_context.h"

namespace nvg {

// The current font, size, spacing, align and blur as the canvas takes them;
// false when the size cannot be drawn.
bool currentTextStyle(NVGcontext* ctx, TextStyle& style);

// Bytes from string up to end, or up to its NUL when end is null.
int textLength(const char* string, const char* end);

}  // namespace nvg
