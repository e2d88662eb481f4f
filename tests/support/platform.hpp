#pragma once
// What the browser build's test programs, run under Node, cannot do: start processes (the game program,
// a browser, a child to kill), start threads, reach the machine's devices, make FIFOs (its files make a
// plain file of one), lock files (its flock always succeeds) or draw with OpenGL ES (Node has no GL,
// and a page draws only into its canvas). A test that needs one of these says so
// first with SKIP_WITHOUT_OS(what), and is skipped there and only there. Mounts: scratch_mount.hpp.
#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_OS(what) GTEST_SKIP() << "the browser build cannot " what
#else
#define SKIP_WITHOUT_OS(what) static_cast<void>(0)
#endif
