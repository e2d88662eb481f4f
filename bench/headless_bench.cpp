// The whole game headless, as `horserace --headless --autoplay` plays it with its output sent to a file:
// the built-in player's races from a fresh data folder, with both simulated ad networks, the analytics
// log and the settings store. Each iteration plays the first 600 s of game time (about ten races); the
// counters give the real-time factor (game seconds per wall second) and the frames per second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/common/options.hpp"
#include "app/headless/headless.hpp"

namespace {

constexpr double kGameSeconds = 600.0;

// Sends standard output to a file while it lives.
class StdoutToFile {
public:
    explicit StdoutToFile(const std::filesystem::path& file) {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
    ~StdoutToFile() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    StdoutToFile(const StdoutToFile&) = delete;
    StdoutToFile& operator=(const StdoutToFile&) = delete;

private:
    int saved_ = -1;
};

void BM_HeadlessAutoplay(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "horserace-headless-bench";
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.maxSeconds = kGameSeconds;
    options.dataDir = (dir / "data").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        state.ResumeTiming();
        const StdoutToFile out(dir / "out.txt");
        app::runHeadless(options);
    }
    std::filesystem::remove_all(dir);
    using benchmark::Counter;
    state.counters["game_s_per_s"] = Counter(kGameSeconds, Counter::kIsIterationInvariantRate);
    state.counters["frames_per_s"] =
        Counter(kGameSeconds / static_cast<double>(options.step), Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HeadlessAutoplay)->Unit(benchmark::kMillisecond);

}  // namespace
