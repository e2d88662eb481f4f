#pragma once
// Runs the game program headless, as a player's machine would, and collects what it printed.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/common/options.hpp"
#include "tests/support/temp_dir.hpp"

namespace app_testing {

struct Run {
    int exitCode = -1;
    std::string out;  // standard output: the engine's log
    std::string err;  // standard error: the runner's own complaints
    bool printed(const std::string& text) const { return out.find(text) != std::string::npos; }
};

inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `horserace --headless ARGS` with its data in `dataDir`, its output kept in `outputs` (by default
// the data folder).
inline Run runGame(const std::string& args, const std::filesystem::path& dataDir,
                   const std::filesystem::path& outputs = {}) {
    const auto out = (outputs.empty() ? dataDir : outputs) / "stdout.txt";
    const auto err = (outputs.empty() ? dataDir : outputs) / "stderr.txt";
    const std::string command = std::string(HORSERACE_BINARY) + " --headless --data-dir " +
                                quoted(dataDir.string()) + " " + args + " > " + quoted(out.string()) +
                                " 2> " + quoted(err.string());
    Run run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

// The options of a headless run in this process for `seconds` of game time, its data in `dataDir`.
inline app::Options headlessFor(const std::filesystem::path& dataDir, double seconds) {
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.maxSeconds = seconds;
    return options;
}

inline std::string journey(const std::string& name) {
    return std::string(HORSERACE_JOURNEYS) + "/" + name;
}

}  // namespace app_testing
