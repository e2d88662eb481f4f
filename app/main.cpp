// The game program: the window where there is a display, the headless runner with --headless.
#include "app/headless/program.hpp"
#include "app/window/display.hpp"
#include "app/window/frame_saver.hpp"
#include "app/window/window_runner.hpp"

int main(int argc, char** argv) {
    const app::WindowFrontEnd window{app::displayAvailable, app::noDisplayMessage, app::runWindow,
                                     app::openFrameSaver};
    return app::runProgram({argv + 1, argv + argc}, &window);
}
