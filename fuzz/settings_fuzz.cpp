// Fuzzes opening a settings file: the input is the file's bytes. The store must read it, or move it aside
// with one line, and then save and read back a value, whatever the bytes were.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/log.hpp"
#include "engine/settings_store.hpp"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        // Memory-backed where there is such a folder: the store syncs its file, and a disk makes that slow.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "horserace-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return std::filesystem::path(pattern);
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool saidSo = false;  // that the file cannot be used or written, so its values stay in memory
    engine::Log::setSink([&saidSo](engine::LogLevel, std::string_view line) {
        saidSo = saidSo || line.find("cannot use settings file") != std::string_view::npos ||
                 line.find("cannot write settings file") != std::string_view::npos;
    });
    for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove(entry);
    const std::filesystem::path file = folder() / "settings.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;
    {
        engine::SettingsStore store(file);
        store.getInt("Total_Cash");
        store.getFloat("Music", 0.5f);
        store.setInt("Total_Cash", 750);
        if (store.getInt("Total_Cash") != 750) std::abort();
    }
    // Nothing is lost in silence: the write reached the file, or the store said why not and left the file
    // exactly as it was (a file of a newer format, say).
    engine::SettingsStore reopened(file);
    if (reopened.getInt("Total_Cash") == 750) return 0;
    std::ifstream in(file, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(in), {}};
    if (!saidSo || after != bytes) std::abort();
    return 0;
}
