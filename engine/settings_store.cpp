#include "engine/settings_store.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/log.hpp"
#include "engine/move_aside.hpp"
#include "engine/quote.hpp"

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

// The log is kept small, since a phone near full storage has little room for it: SQLite copies it into
// the file every kLogPages pages (its own default lets it grow to 4 MB), and a log that has been copied
// is cut back to kLogBytes when it starts again. trimLog() empties it at scene loads and on the way out.
constexpr int kLogPages = 16;
constexpr int kLogBytes = 64 * 1024;

constexpr std::string_view kInMemoryOnly = "settings are kept in memory only and will not be saved";

// Only a file SQLite itself finds corrupt, or that is not a database, counts as damaged and is moved aside.
// Any other failure (a full or read-only disk, a lock, no memory) says nothing about the file, which is
// left exactly as it is.
enum class Trouble { Damaged, Unavailable };

struct OpenFailure {
    Trouble trouble;
    std::string reason;
    bool hotJournal = false;  // a read-only look found a journal that a read-write open would roll back
};

OpenFailure failure(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const Trouble trouble =
        primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Trouble::Damaged : Trouble::Unavailable;
    // A reader cannot roll back the journal left beside the file; SQLite's own words name no journal.
    if (rc == SQLITE_READONLY_ROLLBACK)
        return {trouble, "a journal beside it must be rolled back first", true};
    return {trouble, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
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
        case SQLITE_FLOAT: {
            // A finite real beyond a float's range would turn into infinity, a value it never held.
            const double v = sqlite3_column_double(stmt, column);
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) break;
            return static_cast<float>(v);
        }
    }
    return std::nullopt;  // a value we never write reads as missing
}

using StrayValue = SettingsStore::StrayValue;

StrayValue strayOf(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return {StrayValue::Kind::Whole, {}, sqlite3_column_int64(stmt, column), 0};
        case SQLITE_FLOAT:
            return {StrayValue::Kind::Real, {}, 0, sqlite3_column_double(stmt, column)};
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            return {StrayValue::Kind::Text,
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column))), 0,
                    0};
        }
        default:
            return {StrayValue::Kind::Blob, {}, 0, 0};
    }
}

// What a value we never write is, for the line that reports it.
std::string describe(const StrayValue& stray) {
    switch (stray.kind) {
        case StrayValue::Kind::Whole:
            return fmt::format("{}, beyond an int's range", stray.whole);
        case StrayValue::Kind::Real:
            return fmt::format("{}, beyond a float's range", stray.real);
        case StrayValue::Kind::Text:
            return "the text " + quote(stray.text, 40);
        case StrayValue::Kind::Blob:
            break;
    }
    return "a blob";
}

// A URI that opens path read-only as immutable: SQLite then reads the main file without the -shm index.
std::string immutableUri(const fs::path& path) {
    std::string uri = "file:";
    std::error_code ec;
    for (const char ch : fs::absolute(path, ec).string()) {
        const auto byte = static_cast<unsigned char>(ch);
        if (std::isalnum(byte) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~')
            uri += ch;
        else
            uri += fmt::format("%{:02X}", byte);
    }
    return uri + "?immutable=1";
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
    sqlite3* db = nullptr;  // the read-write connection; null while the settings live in memory only
    sqlite3_stmt* upsert = nullptr;
    std::unordered_map<std::string, Value> cache;        // every stored value; reads never touch the file
    std::set<std::string> pending;                       // written here but not yet to the file
    std::unordered_map<std::string, StrayValue> strays;  // stored values that are no int or float
    mutable std::set<std::string> reportedStrays;        // read, and said so once
    std::vector<fs::path> foldersToSync;                 // whose entries flush() has yet to make durable
    bool retryOpen = false;          // the file was sound but could not be written: try again at each write
    bool retriesEnded = false;       // the file turned out damaged on a retry: changes since stay unsaved
    bool saveFailing = false;        // so a failing disk logs once, not on every write
    bool durabilityFailing = false;  // said once a run: the way out calls flush() once more
    uint64_t writesSaved = 0;  // writes that reached the file, for a copy that follows them (the browser)

    std::optional<OpenFailure> look(bool immutable);
    bool copyRollsBackSound();
    std::optional<OpenFailure> open();
    std::optional<OpenFailure> validate();
    std::optional<OpenFailure> load();
    bool setAside(const OpenFailure& why, std::string_view then);
    void closeDb();
    void save(const std::string& key, Value value);
    int writeOnce(std::string& error);
    void reopen();
    bool writePending();
    bool trimLog();
    void flush();
    void reportStray(const std::string& key) const;
    void forget() {
        cache.clear();
        strays.clear();
    }
};

// Reads an existing file through a read-only connection, so a damaged one is kept exactly as found: a
// read-write connection would delete or reset its -wal on closing. immutable reads the main file alone,
// for media where not even SQLite's shared-memory index can be made (a full or read-only disk).
std::optional<OpenFailure> SettingsStore::Impl::look(bool immutable) {
    std::vector<fs::path> created;
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = path;
        companion += suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) created.push_back(std::move(companion));
    }
    const std::string name = immutable ? immutableUri(path) : path.string();
    const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // Closing must not checkpoint a log found beside the file: where file locks always succeed (the
    // browser build) that would then delete the log.
    if (rc == SQLITE_OK) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto result = rc == SQLITE_OK ? validate() : failure(db, rc);
    if (!result) result = load();
    closeDb();
    // Even a read-only look makes an empty log and an index; they are ours, not part of what was found.
    for (const fs::path& companion : created) fs::remove(companion, ec);
    return result;
}

// A journal left beside the file by a writer killed mid-write (even the first open's switch of a new file
// to its journal mode writes through one) must be rolled back, or no later run could save. One that
// belongs to another database would damage the file instead, so it is first rolled into a copy: true when
// the copy comes out sound, and open() may roll back the file itself.
bool SettingsStore::Impl::copyRollsBackSound() {
    std::error_code ec;
    // SQLite names the journal beside the file a link leads to.
    fs::path file = fs::canonical(path, ec);
    if (ec) file = path;
    fs::path copy = file;
    copy += ".rollback";
    auto removeCopy = [&copy, &ec] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(copy.string() + suffix, ec);
    };
    removeCopy();  // left by a run that died here
    bool copied = fs::copy_file(file, copy, ec);
    for (const char* suffix : {"-journal", "-wal"}) {
        const fs::path companion = file.string() + suffix;
        if (copied && fs::exists(companion, ec))
            copied = fs::copy_file(companion, copy.string() + suffix, ec);
    }
    // Where no copy can be made (a full disk), the file stays as found and its writes wait as for any
    // file that cannot be written.
    bool sound = false;
    if (copied && sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sound = !validate();
    closeDb();
    removeCopy();
    return sound;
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
    if (auto bad = queryText(db, fmt::format("PRAGMA journal_size_limit={}", kLogBytes), text)) return bad;
    if (auto bad = queryText(db, fmt::format("PRAGMA wal_autocheckpoint={}", kLogPages), text)) return bad;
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
    // The full check: the quick one skips indexes, and an index missing a row sends writes to the wrong one.
    if (auto bad = queryText(db, "PRAGMA integrity_check", text)) return bad;
    if (text != "ok") return OpenFailure{Trouble::Damaged, "integrity check failed: " + text};

    // Every schema row, compared whole with the game's own: a trigger or view shares no name space with
    // the table, and one on settings could drop or undo every write while the table itself looks right.
    struct SchemaRow {
        std::string type, name, table, sql;
        bool operator==(const SchemaRow&) const = default;
    };
    const std::vector<SchemaRow> ours = {
        {"index", "sqlite_autoindex_settings_1", "settings", ""},
        {"table", "settings", "settings", fmt::format("CREATE TABLE {}", kTable)},
    };
    std::vector<SchemaRow> found;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name",
                                -1, &stmt, nullptr);
    auto column = [&stmt](int i) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return std::string(chars ? chars : "");
    };
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        found.push_back({column(0), column(1), column(2), column(3)});
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return failure(db, rc);
    if (found.empty() || found == ours) return std::nullopt;
    for (const SchemaRow& row : found)
        if (std::find(ours.begin(), ours.end(), row) == ours.end())
            return OpenFailure{Trouble::Damaged,
                               fmt::format("it holds the {} {} on {} that the game never makes: {}", row.type,
                                           quote(row.name, 40), quote(row.table, 40), quote(row.sql, 120))};
    return OpenFailure{Trouble::Damaged, "its settings table lacks its key's index"};
    return std::nullopt;
}

// Keys written here and not yet saved keep their newer value; a table not made yet reads as empty.
std::optional<OpenFailure> SettingsStore::Impl::load() {
    std::string table;
    if (auto bad = queryText(db, "SELECT name FROM sqlite_master WHERE name = 'settings'", table)) return bad;
    if (table.empty()) return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // As text, which SQLite hands over in UTF-8 whatever the file's own encoding (a UTF-16 store's raw
        // bytes would be no key the game asks for); the size is asked after, of the UTF-8 form.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        rc = SQLITE_OK;
        if (pending.contains(key)) continue;
        if (auto value = valueOf(stmt, 1)) {
            strays.erase(key);
            cache.insert_or_assign(std::move(key), *value);
        } else {
            cache.erase(key);
            strays.insert_or_assign(std::move(key), strayOf(stmt, 1));
        }
    }
    std::optional<OpenFailure> result;
    if (rc != SQLITE_DONE) result = failure(db, rc);
    sqlite3_finalize(stmt);
    return result;
}

void SettingsStore::Impl::closeDb() {
    sqlite3_finalize(upsert);
    upsert = nullptr;
    sqlite3_close(db);
    db = nullptr;
}

void SettingsStore::Impl::save(const std::string& key, Value value) {
    cache.insert_or_assign(key, value);
    strays.erase(key);
    pending.insert(key);
    // The disk may have room again, or the file may be writable now; what it holds meanwhile is read.
    if (!db && retryOpen) reopen();
    if (db) writePending();
}

// A file that could not be written is opened again. Found damaged now (a journal beside it may have been
// rolled into it), it is set aside and a fresh file gets every setting this run holds, so nothing read or
// changed is lost; where even that fails, the line says so and the exit names what stayed unsaved.
void SettingsStore::Impl::reopen() {
    auto bad = open();
    if (!bad) return;
    closeDb();
    if (bad->trouble == Trouble::Unavailable) return;
    retryOpen = false;
    retriesEnded = true;
    if (!setAside(*bad, "saved this run's settings to a fresh file")) return;
    bad = open();
    if (!bad) {
        for (const auto& [key, value] : cache) pending.insert(key);
        return;
    }
    closeDb();
    retryOpen = bad->trouble == Trouble::Unavailable;
    Log::error(
        fmt::format("cannot use the fresh settings file {} ({}); {}", path.string(), bad->reason,
                    retryOpen ? "settings are kept in memory until it can be written" : kInMemoryOnly));
}

// Every pending key in one transaction, so a failing disk never leaves half of them behind.
int SettingsStore::Impl::writeOnce(std::string& error) {
    auto exec = [this](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
    int rc = exec("BEGIN IMMEDIATE");
    for (auto key = pending.begin(); rc == SQLITE_OK && key != pending.end(); ++key) {
        const Value& value = cache.at(*key);
        sqlite3_bind_text64(upsert, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int64(upsert, 2, *i);
        } else {
            sqlite3_bind_double(upsert, 2, static_cast<double>(std::get<float>(value)));
        }
        rc = sqlite3_step(upsert);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
    }
    if (rc == SQLITE_OK) rc = exec("COMMIT");
    error = rc == SQLITE_OK ? "" : sqlite3_errmsg(db);
    // A failed statement may already have rolled the transaction back; then this does nothing.
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) exec("ROLLBACK");
    return rc;
}

bool SettingsStore::Impl::writePending() {
    if (!db || pending.empty()) return pending.empty();
    std::string error;
    int rc = writeOnce(error);
    // A full disk may be full of the log itself: copied into the file and cut, it leaves room to try again.
    if ((rc & 0xff) == SQLITE_FULL && trimLog()) rc = writeOnce(error);
    if (rc == SQLITE_OK) {
        pending.clear();
        if (saveFailing) Log::info(fmt::format("saving settings to {} works again", path.string()));
        saveFailing = false;
        ++writesSaved;
        return true;
    }
    if (!saveFailing)
        Log::error(
            fmt::format("cannot save settings to {} ({}); {} changed settings are kept in memory and saved "
                        "with the next write that works",
                        path.string(), error, pending.size()));
    saveFailing = true;
    return false;
}

// Copies the whole log into the file and cuts it to nothing; false when some of it stays.
bool SettingsStore::Impl::trimLog() {
    if (!db) return false;
    int logFrames = 0;
    int copiedFrames = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copiedFrames);
    return rc == SQLITE_OK && logFrames == copiedFrames;
}

void SettingsStore::Impl::flush() {
    if (!db && retryOpen && !pending.empty()) reopen();
    if (!db) return;
    writePending();
    // With synchronous=NORMAL a checkpoint syncs the log before copying it and the database file after.
    int logFrames = 0;
    int copiedFrames = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copiedFrames);
    if (rc != SQLITE_OK || logFrames != copiedFrames) {
        const std::string reason = rc != SQLITE_OK ? sqlite3_errmsg(db) : "the log is still being read";
        if (!durabilityFailing)
            Log::error(fmt::format("cannot make settings in {} durable ({})", path.string(), reason));
        durabilityFailing = true;
        return;
    }
    while (!foldersToSync.empty() && syncFolder(foldersToSync.back())) foldersToSync.pop_back();
    if (foldersToSync.empty() || durabilityFailing) return;
    Log::error(fmt::format("cannot sync folder {} holding the settings", foldersToSync.back().string()));
    durabilityFailing = true;
}

bool SettingsStore::Impl::setAside(const OpenFailure& why, std::string_view then) {
    const MovedAside moved = moveAside(path, ".damaged", {"-wal", "-shm", "-journal"});
    if (!moved.error.empty()) {
        Log::error(fmt::format("settings file {} is damaged ({}) and cannot be moved aside ({}); {}",
                               path.string(), why.reason, moved.error, kInMemoryOnly));
        return false;
    }
    Log::error(fmt::format("settings file {} is damaged ({}); moved it to {} and {}", path.string(),
                           why.reason, moved.path.string(), then));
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

    // A FIFO would block the first read forever, and a device or folder is not ours to write.
    const fs::file_type type = fs::status(s.path, ec).type();
    if (type == fs::file_type::none) {  // a link loop, a folder without permission, a name too long
        Log::error(fmt::format("settings file {} cannot be reached ({}); {}", s.path.string(), ec.message(),
                               kInMemoryOnly));
        return;
    }
    if (type != fs::file_type::not_found && type != fs::file_type::regular) {
        Log::error(fmt::format("settings file {} is not a regular file; {}", s.path.string(), kInMemoryOnly));
        return;
    }

    if (const std::string tooLong = pathTooLong(s.path); !tooLong.empty()) {
        Log::error(fmt::format("{}; {}", tooLong, kInMemoryOnly));
        return;
    }

    const bool existed = fs::symlink_status(s.path, ec).type() != fs::file_type::not_found;
    std::optional<OpenFailure> failed;
    if (existed) failed = s.look(false);
    if (failed && failed->hotJournal && s.copyRollsBackSound()) failed.reset();
    if (!failed) {
        failed = s.open();
        if (!failed) return;
        s.closeDb();
    }
    if (failed->trouble == Trouble::Unavailable && existed) {
        // A sound file that cannot be written is still read and played; only its writes wait.
        s.forget();
        std::optional<OpenFailure> read = s.look(false);
        bool mainFileOnly = false;
        if (read && read->trouble == Trouble::Unavailable) {
            read = s.look(true);
            mainFileOnly = true;
        }
        if (!read) {
            // SQLite only says it cannot open the file; a folder that refuses writing says why.
            if (::access(folder.c_str(), W_OK) != 0)
                failed->reason = fmt::format("its folder cannot be written: {}", std::strerror(errno));
            // Read without its log, the file may lack its latest changes; they stay in the log, untouched.
            fs::path log = s.path;
            log += "-wal";
            const bool logUnread = mainFileOnly && fs::file_size(log, ec) > 0 && !ec;
            s.retryOpen = s.saveFailing = true;
            Log::error(fmt::format(
                "cannot write settings file {} ({}); playing with the settings it holds{}, "
                "and changes are kept in memory until it can be written",
                s.path.string(), failed->reason, logUnread ? " except the latest, still in its -wal" : ""));
            return;
        }
        if (read->trouble == Trouble::Damaged) failed = read;
    }
    s.forget();
    if (failed->trouble == Trouble::Damaged && existed) {
        if (!s.setAside(*failed, "started with default settings")) return;
        failed = s.open();
        if (!failed) return;
        s.closeDb();
        s.forget();
    }
    s.retryOpen = s.saveFailing = failed->trouble == Trouble::Unavailable;
    Log::error(
        fmt::format("cannot use settings file {} ({}); {}", s.path.string(), failed->reason,
                    s.retryOpen ? "settings are kept in memory until it can be written" : kInMemoryOnly));
}

SettingsStore::~SettingsStore() {
    Impl& s = *impl_;
    s.flush();
    if (!s.pending.empty() && (s.retryOpen || s.db || s.retriesEnded)) {
        constexpr size_t kNamed = 10;  // a readable line, not a dump of every key
        std::string keys;
        size_t named = 0;
        for (const std::string& key : s.pending)
            if (named++ < kNamed) keys += (keys.empty() ? "" : ", ") + quote(key, 40);
        if (named > kNamed) keys += fmt::format(" and {} more", named - kNamed);
        Log::error(fmt::format("{} changed settings could not be saved to {}: {}", s.pending.size(),
                               s.path.string(), keys));
    }
    s.closeDb();
}

void SettingsStore::Impl::reportStray(const std::string& key) const {
    const auto found = strays.find(key);
    if (found == strays.end() || !reportedStrays.insert(key).second) return;
    Log::error(fmt::format("setting {} in {} holds {}, not an int or a float; it reads as the default",
                           quote(key), path.string(), describe(found->second)));
}

int32_t SettingsStore::getInt(const std::string& key, int32_t fallback) const {
    const auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        impl_->reportStray(key);
        return fallback;
    }
    const auto* value = std::get_if<int32_t>(&found->second);
    return value ? *value : fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    const auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        impl_->reportStray(key);
        return fallback;
    }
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

std::optional<SettingsStore::StrayValue> SettingsStore::stray(const std::string& key) const {
    const auto found = impl_->strays.find(key);
    if (found == impl_->strays.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> all;
    for (const auto& [key, value] : impl_->cache) all.push_back(key);
    for (const auto& [key, value] : impl_->strays) all.push_back(key);
    std::sort(all.begin(), all.end());
    return all;
}

void SettingsStore::flush() {
    impl_->flush();
}

void SettingsStore::trimLog() {
    impl_->trimLog();
}

uint64_t SettingsStore::writesSaved() const {
    return impl_->writesSaved;
}

const fs::path& SettingsStore::path() const {
    return impl_->path;
}

std::string SettingsStore::pathTooLong(const fs::path& path) {
    // SQLite opens a store by its full path, links resolved, and names its journal beside it.
    constexpr size_t kLongestSuffix = std::string_view("-journal").size();
    std::error_code ec;
    fs::path full = fs::weakly_canonical(path, ec);
    if (ec) full = fs::absolute(path, ec);
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const size_t limit = vfs ? static_cast<size_t>(vfs->mxPathname) - kLongestSuffix : 0;
    const size_t bytes = full.string().size();
    if (bytes <= limit) return "";
    return fmt::format("the settings file {} has a path of {} bytes, and at most {} can be opened",
                       path.string(), bytes, limit);
}

fs::path SettingsStore::defaultPath() {
    // Relative XDG_DATA_HOME values are invalid by the base-directory convention and are ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    const fs::path base =
        data && *data && fs::path(data).is_absolute() ? fs::path(data) : homeFolder() / ".local" / "share";
    return base / "horserace" / "settings.db";
}

}  // namespace engine
