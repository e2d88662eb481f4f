// Draws the game's icon with the game's own renderer: horserace_icon SIZE FILE.png (scripts/screenshots.sh
// keeps app/icon/horserace.png up to date; the install takes that file).
#include <cstdio>
#include <string>

#include "app/common/numbers.hpp"
#include "app/icon/icon.hpp"
#include "app/window/png_file.hpp"

int main(int argc, char** argv) {
    const auto size = argc == 3 ? app::wholeIn(argv[1], 16, 1024) : std::nullopt;
    if (!size) {
        std::fprintf(stderr, "usage: horserace_icon SIZE FILE.png (SIZE from 16 to 1024)\n");
        return 2;
    }
    std::string why;
    const auto rgb = app::drawIcon(static_cast<int>(*size), why);
    if (rgb.empty()) {
        std::fprintf(stderr, "horserace_icon: %s\n", why.c_str());
        return 1;
    }
    why = app::writePng(argv[2], static_cast<int>(*size), static_cast<int>(*size), rgb);
    if (!why.empty()) {
        std::fprintf(stderr, "horserace_icon: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
