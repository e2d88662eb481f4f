#pragma once
// The settings store: int and float values by case-sensitive key, persisted in a SQLite file (WAL;
// a rollback journal in the browser build, whose files cannot share memory).
// Every write is committed before it returns, so a crash loses no completed write; flush() makes the
// writes durable against power loss. A file that cannot be read is reported in one log line, moved
// aside (never overwritten) and replaced by a fresh store.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SettingsStore {
public:
    // Opens (or creates) the store at path, creating missing folders.
    explicit SettingsStore(std::filesystem::path path);
    ~SettingsStore();  // flushes
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A missing key, or a key that holds the other type, reads as fallback.
    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setInt(const std::string& key, int32_t value);
    void setFloat(const std::string& key, float value);
    bool hasKey(const std::string& key) const;

    // A stored value this store never writes (a hand-edited or damaged file): a text, a whole number
    // beyond an int, a finite real beyond a float, a blob. getInt and getFloat read it as their fallback
    // and log that once, by key.
    struct StrayValue {
        enum class Kind { Text, Whole, Real, Blob } kind;
        std::string text;   // Text: the text
        int64_t whole = 0;  // Whole: the number
        double real = 0;    // Real: the number
    };
    std::optional<StrayValue> stray(const std::string& key) const;
    std::vector<std::string> keys() const;  // every stored key, strays too, in byte order

    void flush();  // durable against power loss once it returns
    // Copies the write-ahead log into the file and cuts it to nothing, so that it never fills a small
    // disk: the world does it at every scene load, flush() and closing do it too.
    void trimLog();

    const std::filesystem::path& path() const;
    // How many writes have reached the file so far: a front-end that copies the file elsewhere (the
    // browser build keeps it in the page's storage) copies it when this grows.
    uint64_t writesSaved() const;

    // Why a store at path can never be opened, for a front-end to refuse it before play starts: empty
    // while its full path is short enough for the store and the files beside it.
    static std::string pathTooLong(const std::filesystem::path& path);

    // $XDG_DATA_HOME/horserace/settings.db, falling back to ~/.local/share/horserace/settings.db.
    static std::filesystem::path defaultPath();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
