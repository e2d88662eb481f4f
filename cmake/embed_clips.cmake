# Writes OUT, a C++ source holding every Ogg Vorbis clip of DIR as bytes, named by its file's stem, so
# that every build (the browser's too) carries the clips with no file to find at run time.
file(GLOB clips "${DIR}/*.ogg")
list(SORT clips)
set(arrays "")
set(table "")
set(n 0)
foreach(clip IN LISTS clips)
  get_filename_component(name "${clip}" NAME_WE)
  file(READ "${clip}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const unsigned char clip${n}[] = {\n${bytes}};\n")
  string(APPEND table "        {\"${name}\", {clip${n}, sizeof clip${n}}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUT}.new" "// Made by cmake/embed_clips.cmake from the clips in sounds/; not to be edited.
#include \"app/sound/clip_data.hpp\"

namespace app {
namespace {
${arrays}}  // namespace

std::span<const EmbeddedClip> embeddedClips() {
    static const EmbeddedClip all[] = {
${table}    };
    return all;
}

}  // namespace app
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
