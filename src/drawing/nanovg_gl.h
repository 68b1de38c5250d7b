// nanovg's GLES2 entry points. Web programs create their drawing context
// through these names; WebGL's canvas has no 2D context, so the context they
// get draws on a 2D canvas laid over it (see nanovg.h).
#ifndef NANOVG_GL_H
#define NANOVG_GL_H

#include "nanovg.h"

enum NVGcreateFlags {
    NVG_ANTIALIAS = 1 << 0,        // the canvas always antialiases
    NVG_STENCIL_STROKES = 1 << 1,  // canvas strokes never overlap themselves
    NVG_DEBUG = 1 << 2,
};

NVGcontext* nvgCreateGLES2(int flags);
void nvgDeleteGLES2(NVGcontext* ctx);

#endif

// The unit that defines NANOVG_GLES2_IMPLEMENTATION before including this
// header holds the definitions, as with nanovg.
#if defined(NANOVG_GLES2_IMPLEMENTATION) && !defined(NANOVG_GLES2_DEFINED)
#define NANOVG_GLES2_DEFINED

NVGcontext* nvgCreateGLES2(int flags) { return nvgCreateCanvas2D(flags); }

void nvgDeleteGLES2(NVGcontext* ctx) { nvgDeleteCanvas2D(ctx); }

#endif
