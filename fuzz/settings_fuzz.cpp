// Fuzzes opening a settings file: the input is the file's bytes. The store must read it, or move it aside
// with one line, and then save and read back a value, whatever the bytes were.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove(entry);
    const std::filesystem::path file = folder() / "settings.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::SettingsStore store(file);
        store.getInt("Total_Cash");
        store.getFloat("Music", 0.5f);
        store.setInt("Total_Cash", 750);
        if (store.getInt("Total_Cash") != 750) std::abort();
    }
    engine::SettingsStore reopened(file);
    if (reopened.getInt("Total_Cash") != 750) std::abort();
    return 0;
}
