# The browser build's toolchain: Debian's emscripten, finding the libraries that scripts/web-deps.sh
# built into the prefix named by HORSERACE_WEB_CACHE. scripts/web-env.sh sets that and emscripten's own
# config; scripts/web.sh and `scripts/test.sh web` source it.
if(NOT DEFINED ENV{HORSERACE_WEB_CACHE} OR NOT EXISTS "$ENV{EM_CONFIG}")
  message(FATAL_ERROR "The web preset needs emscripten's config and the libraries built for the browser: "
                      "run scripts/web-deps.sh, then `source scripts/web-env.sh` (scripts/web.sh does both)")
endif()
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Ahead of the toolchain's own sysroot, whose SDL2 config would fetch its SDL2 port from the network.
list(PREPEND CMAKE_FIND_ROOT_PATH "$ENV{HORSERACE_WEB_CACHE}/prefix")
