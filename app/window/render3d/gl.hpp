#pragma once
// OpenGL ES 3.0, the one GL the 3D view draws with: natively through libepoxy, in the browser build
// emscripten's WebGL 2, which is OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
