# Run at every build (cmake -P): writes the game's version and the commit it is built from into OUT, and
# touches OUT only when that text changed, so a new commit rebuilds one small file and nothing else.
# Inputs: SOURCE_DIR (the checkout), VERSION (the project's version), OUT (the C++ file to write).
execute_process(
  COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0 OR commit STREQUAL "")
  set(commit "unknown")  # a tarball or a copy outside git
endif()
message(VERBOSE "version ${VERSION}, commit ${commit}")
file(CONFIGURE OUTPUT "${OUT}" CONTENT
"// Made by cmake/version.cmake at build time; not to be edited.
#include \"app/common/version.hpp\"

namespace app {

const char* versionNumber() { return \"${VERSION}\"; }
const char* versionCommit() { return \"${commit}\"; }

}  // namespace app
" @ONLY)
