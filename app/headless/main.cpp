// The headless program: the same game as horserace --headless, without the window's libraries (SDL, GL,
// fonts), so that it starts in a few milliseconds.
#include "app/headless/program.hpp"

int main(int argc, char** argv) {
    return app::runProgram({argv + 1, argv + argc}, nullptr);
}
