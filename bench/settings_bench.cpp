// How long one settings write (committed to the file) and one read (from memory) take.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/settings_store.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh temporary folder, removed afterwards.
struct TempFolder {
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "settings_bench.XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Declared in this order so the store closes before its folder goes.
struct BenchStore {
    TempFolder folder;
    engine::SettingsStore store{folder.path / "settings.db"};
};

void BM_SettingsSetInt(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "audio.volume";
    int32_t value = 0;
    for (auto _ : state) bench.store.setInt(key, ++value);
}
BENCHMARK(BM_SettingsSetInt);

void BM_SettingsGetInt(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "audio.volume";
    bench.store.setInt(key, 7);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store.getInt(key));
}
BENCHMARK(BM_SettingsGetInt);

}  // namespace
