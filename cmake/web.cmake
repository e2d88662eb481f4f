# The browser build (the web preset): what every program needs under emscripten, and the options of the
# programs that run under Node (the test programs and the headless game), which see the real files of
# the machine they run on. The page itself (app/web/) sets its own.
add_compile_options(-fexceptions)  # the game catches the standard library's exceptions (std::stod)
# Its libc++ keeps the coroutine types in std::experimental (engine/compat/coroutine.hpp), which this
# clang still takes, with a warning that it will not always.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# The Node programs: the host's file system, and an exit code that Node passes on once main returns.
add_link_options(-sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
