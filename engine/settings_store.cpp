#include "engine/settings_store.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/log.hpp"
#include "engine/move_aside.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Value = std::variant<int32_t, float>;

// The value column has no declared type, so SQLite keeps each value's own type (INTEGER or REAL)
// and a float that happens to be whole never comes back as an int.
constexpr std::string_view kTable = "settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

#ifdef __EMSCRIPTEN__
// WAL keeps its index in shared memory, which the browser's file system cannot really share: a later
// visit's open hangs on it. A rollback journal needs no shared memory.
constexpr std::string_view kJournalMode = "PRAGMA journal_mode=DELETE";
#else
constexpr std::string_view kJournalMode = "PRAGMA journal_mode=WAL";
#endif

// A damaged file is moved aside and replaced; an unavailable one (locked, read-only, disk full) is
// left alone, since the file itself is probably fine.
enum class Trouble { Damaged, Unavailable };

struct OpenFailure {
    Trouble trouble;
    std::string reason;
};

OpenFailure failure(sqlite3* db, int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
            return {Trouble::Unavailable, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        default:
            return {Trouble::Damaged, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    }
}

// Runs sql and returns its first row's first column as text (empty if none).
std::optional<OpenFailure> queryText(sqlite3* db, std::string_view sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out.assign(text ? text : "");
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    }
    std::optional<OpenFailure> result;
    if (rc != SQLITE_OK) result = failure(db, rc);
    sqlite3_finalize(stmt);
    return result;
}

std::optional<Value> valueOf(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) break;
            return static_cast<int32_t>(v);
        }
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(stmt, column));
    }
    return std::nullopt;  // a value we never write reads as missing
}

// fsync on a folder makes the names in it (a newly created file or folder) survive power loss.
bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return ".";
}

}  // namespace

struct SettingsStore::Impl {
    fs::path path;
    sqlite3* db = nullptr;  // null when the settings live in memory only
    sqlite3_stmt* upsert = nullptr;
    std::unordered_map<std::string, Value> cache;  // every stored value; reads never touch the file
    std::vector<fs::path> foldersToSync;           // whose entries flush() has yet to make durable
    bool saveFailing = false;                      // so a failing disk logs once, not on every write
    uint64_t writesSaved = 0;

    std::optional<OpenFailure> check();
    std::optional<OpenFailure> open();
    std::optional<OpenFailure> validate();
    std::optional<OpenFailure> load();
    bool setAside(const OpenFailure& why);
    void close();
    void save(const std::string& key, Value value);
    void flush();
};

// Looks at an existing file through a read-only connection, so a damaged one is kept exactly as found:
// a read-write connection would delete or reset its -wal on closing.
std::optional<OpenFailure> SettingsStore::Impl::check() {
    std::vector<fs::path> created;
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = path;
        companion += suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) created.push_back(std::move(companion));
    }
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Closing must not checkpoint a log found beside the file: where file locks always succeed (the
    // browser build) that would then delete the log.
    if (rc == SQLITE_OK) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto result = rc == SQLITE_OK ? validate() : failure(db, rc);
    close();
    // Even a read-only look makes an empty log and an index; they are ours, not part of what was found.
    for (const fs::path& companion : created) fs::remove(companion, ec);
    return result;
}

std::optional<OpenFailure> SettingsStore::Impl::open() {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    // SQLite quietly opens a write-protected file read-only; every write would then fail.
    if (sqlite3_db_readonly(db, "main") == 1)
        return OpenFailure{Trouble::Unavailable, "the file is read-only"};
    if (auto bad = validate()) return bad;

    std::string text;
    if (auto bad = queryText(db, kJournalMode, text)) return bad;
    // NORMAL is enough in WAL mode: a committed write survives a killed process; flush() covers power loss.
    if (auto bad = queryText(db, "PRAGMA synchronous=NORMAL", text)) return bad;
    if (auto bad = queryText(db, fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable), text)) return bad;

    constexpr std::string_view kUpsert =
        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    rc = sqlite3_prepare_v3(db, kUpsert.data(), static_cast<int>(kUpsert.size()), SQLITE_PREPARE_PERSISTENT,
                            &upsert, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    return load();
}

// The file must be sound and hold our table alone, or nothing yet.
std::optional<OpenFailure> SettingsStore::Impl::validate() {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);
    std::string text;
    if (auto bad = queryText(db, "PRAGMA quick_check", text)) return bad;
    if (text != "ok") return OpenFailure{Trouble::Damaged, "integrity check failed: " + text};

    constexpr std::string_view kOthers =
        "SELECT count(*) FROM sqlite_master WHERE name NOT IN ('settings', 'sqlite_autoindex_settings_1')";
    if (auto bad = queryText(db, kOthers, text)) return bad;
    if (text != "0") return OpenFailure{Trouble::Damaged, "it holds tables that are not settings"};
    // SQLite keeps the creating statement verbatim, so any other shape (types, collation, columns) shows.
    if (auto bad = queryText(db, "SELECT sql FROM sqlite_master WHERE name = 'settings'", text)) return bad;
    if (!text.empty() && text != fmt::format("CREATE TABLE {}", kTable))
        return OpenFailure{Trouble::Damaged, "the settings table has an unexpected shape: " + text};
    return std::nullopt;
}

std::optional<OpenFailure> SettingsStore::Impl::load() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(stmt, 0));
        if (auto value = valueOf(stmt, 1)) cache.insert_or_assign(std::string(key ? key : "", size), *value);
        rc = SQLITE_OK;
    }
    std::optional<OpenFailure> result;
    if (rc != SQLITE_DONE) result = failure(db, rc);
    sqlite3_finalize(stmt);
    return result;
}

void SettingsStore::Impl::close() {
    sqlite3_finalize(upsert);
    upsert = nullptr;
    sqlite3_close(db);
    db = nullptr;
    cache.clear();
}

void SettingsStore::Impl::save(const std::string& key, Value value) {
    cache.insert_or_assign(key, value);
    if (!db) return;

    sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int64(upsert, 2, *i);
    } else {
        sqlite3_bind_double(upsert, 2, static_cast<double>(std::get<float>(value)));
    }
    const int rc = sqlite3_step(upsert);
    const std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);

    if (rc != SQLITE_DONE && !saveFailing) {
        Log::error(
            fmt::format("cannot save setting \"{}\" to {} ({}); it is kept in memory until saving works", key,
                        path.string(), error));
    } else if (rc == SQLITE_DONE && saveFailing) {
        Log::info(fmt::format("saving settings to {} works again", path.string()));
    }
    saveFailing = rc != SQLITE_DONE;
    if (rc == SQLITE_DONE) ++writesSaved;
}

void SettingsStore::Impl::flush() {
    if (!db) return;
    // With synchronous=NORMAL a checkpoint syncs the log before copying it and the database file after.
    int logFrames = 0;
    int copiedFrames = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
    if (rc != SQLITE_OK || logFrames != copiedFrames) {
        const std::string reason = rc != SQLITE_OK ? sqlite3_errmsg(db) : "the log is still being read";
        Log::error(fmt::format("cannot make settings in {} durable ({})", path.string(), reason));
        return;
    }
    while (!foldersToSync.empty() && syncFolder(foldersToSync.back())) foldersToSync.pop_back();
    if (!foldersToSync.empty())
        Log::error(fmt::format("cannot sync folder {} holding the settings", foldersToSync.back().string()));
}

constexpr std::string_view kInMemoryOnly = "settings are kept in memory only and will not be saved";

bool SettingsStore::Impl::setAside(const OpenFailure& why) {
    const MovedAside moved = moveAside(path, ".damaged", {"-wal", "-shm", "-journal"});
    if (!moved.error.empty()) {
        Log::error(fmt::format("settings file {} is damaged ({}) and cannot be moved aside ({}); {}",
                               path.string(), why.reason, moved.error, kInMemoryOnly));
        return false;
    }
    Log::error(
        fmt::format("settings file {} is damaged ({}); moved it to {} and started with default settings",
                    path.string(), why.reason, moved.path.string()));
    return true;
}

SettingsStore::SettingsStore(fs::path path) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.path = std::move(path);

    // Every folder from the file's own up to the first that already exists gets a new entry.
    fs::path folder = s.path.parent_path().empty() ? fs::path(".") : s.path.parent_path();
    std::error_code ec;
    for (fs::path f = folder; !f.empty(); f = f.parent_path()) {
        s.foldersToSync.insert(s.foldersToSync.begin(), f);
        if (fs::exists(f, ec) || f == f.parent_path()) break;
    }
    fs::create_directories(folder, ec);

    const bool existed = fs::symlink_status(s.path, ec).type() != fs::file_type::not_found;
    std::optional<OpenFailure> failed;
    if (existed) failed = s.check();
    // A locked or write-protected file is not damaged; the read-write open says what it can do.
    if (!failed || failed->trouble != Trouble::Damaged) {
        failed = s.open();
        if (!failed) return;
        s.close();
    }
    if (failed->trouble == Trouble::Damaged && existed) {
        if (!s.setAside(*failed)) return;
        failed = s.open();
        if (!failed) return;
        s.close();
    }
    Log::error(
        fmt::format("cannot use settings file {} ({}); {}", s.path.string(), failed->reason, kInMemoryOnly));
}

SettingsStore::~SettingsStore() {
    impl_->flush();
    impl_->close();
}

int32_t SettingsStore::getInt(const std::string& key, int32_t fallback) const {
    const auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) return fallback;
    const auto* value = std::get_if<int32_t>(&found->second);
    return value ? *value : fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    const auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) return fallback;
    const auto* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

void SettingsStore::setInt(const std::string& key, int32_t value) {
    impl_->save(key, value);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    // SQLite turns NaN into NULL, so it could not be read back; refusing it keeps the old value.
    if (std::isnan(value)) {
        Log::error(fmt::format("setting \"{}\" not changed: NaN cannot be saved", key));
        return;
    }
    impl_->save(key, value);
}

bool SettingsStore::hasKey(const std::string& key) const {
    return impl_->cache.contains(key);
}

void SettingsStore::flush() {
    impl_->flush();
}

uint64_t SettingsStore::writesSaved() const {
    return impl_->writesSaved;
}

const fs::path& SettingsStore::path() const {
    return impl_->path;
}

fs::path SettingsStore::defaultPath() {
    // Relative XDG_DATA_HOME values are invalid by the base-directory convention and are ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    const fs::path base =
        data && *data && fs::path(data).is_absolute() ? fs::path(data) : homeFolder() / ".local" / "share";
    return base / "horserace" / "settings.db";
}

}  // namespace engine
