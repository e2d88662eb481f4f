#pragma once
// What the browser build's test programs, run under Node, cannot do: start processes (the game program,
// a browser, a child to kill), start threads, or reach the machine's devices. A test that needs one of
// these says so first with SKIP_WITHOUT_OS(what), and is skipped there and only there.
#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_OS(what) GTEST_SKIP() << "the browser build cannot " what
#else
#define SKIP_WITHOUT_OS(what) static_cast<void>(0)
#endif
