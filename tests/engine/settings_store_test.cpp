#include "engine/settings_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/compat/bit_cast.hpp"
#include "engine/log.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/temp_dir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "settings_test.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reports sizes rather than dumping kilobytes of binary when the contents differ.
::testing::AssertionResult holdsBytes(const fs::path& file, const std::string& expected) {
    const std::string actual = readBytes(file);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << file << " holds " << actual.size()
                                         << " bytes that differ from the " << expected.size() << " expected";
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Runs statements on a file with SQLite directly, to build files our store never writes.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return folder_.path() / "settings.db"; }

    TempFolder folder_;
};

using Value = std::variant<int32_t, float>;

void set(SettingsStore& store, const std::string& key, Value value) {
    if (const auto* i = std::get_if<int32_t>(&value))
        store.setInt(key, *i);
    else
        store.setFloat(key, std::get<float>(value));
}

// Floats are compared by bit pattern so -0 and denormals must survive exactly.
void expectHolds(const SettingsStore& store, const std::string& key, Value expected) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(store.hasKey(key));
    if (const auto* i = std::get_if<int32_t>(&expected)) {
        EXPECT_EQ(store.getInt(key, *i == 1 ? 2 : 1), *i);
    } else {
        const float f = std::get<float>(expected);
        EXPECT_EQ(engine::bitCast<uint32_t>(store.getFloat(key, f == 1.0f ? 2.0f : 1.0f)),
                  engine::bitCast<uint32_t>(f));
    }
}

TEST_F(SettingsStoreTest, ValuesAndKeysSurviveReopening) {
    const std::vector<std::pair<std::string, Value>> cases = {
        {"volume", 7},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"int.zero", 0},
        {"float.whole", 2.0f},  // must not come back as an int
        {"float.third", 1.0f / 3.0f},
        {"float.negative_zero", -0.0f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"", 11},
        {"x', 0); DROP TABLE settings; --", 12},
        {"ключ.蹄", 13},
        {std::string("nul\0inside", 10), 14},
        {"nul", 15},
        {"Volume", 16},  // keys differing only in case are distinct
        {"VOLUME", 17},
    };
    {
        SettingsStore store(file());
        for (const auto& [key, value] : cases) set(store, key, value);
        for (const auto& [key, value] : cases) expectHolds(store, key, value);
    }
    SettingsStore reopened(file());
    for (const auto& [key, value] : cases) expectHolds(reopened, key, value);
    EXPECT_FALSE(reopened.hasKey("vOLUME"));
    EXPECT_FALSE(reopened.hasKey(std::string("nul\0", 4)));
}

TEST_F(SettingsStoreTest, MissingKeysAndKeysOfTheOtherTypeReadTheFallback) {
    {
        SettingsStore store(file());
        store.setInt("laps", 3);
        store.setFloat("speed", 1.5f);
    }
    SettingsStore store(file());
    EXPECT_EQ(store.getFloat("laps", 9.5f), 9.5f);
    EXPECT_EQ(store.getInt("speed", 4), 4);
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getInt("missing", -1), -1);
    EXPECT_EQ(store.getFloat("missing", 0.25f), 0.25f);
    EXPECT_FALSE(store.hasKey("missing"));
    EXPECT_TRUE(store.hasKey("laps"));
    EXPECT_TRUE(store.hasKey("speed"));
}

TEST_F(SettingsStoreTest, OverwritingWithTheOtherTypeReplacesTheValue) {
    {
        SettingsStore store(file());
        store.setInt("difficulty", 1);
        store.setFloat("difficulty", 2.5f);
        store.setFloat("zoom", 0.5f);
        store.setInt("zoom", 9);
        EXPECT_EQ(store.getInt("difficulty", -1), -1);
        EXPECT_EQ(store.getFloat("zoom", -1.0f), -1.0f);
    }
    SettingsStore store(file());
    EXPECT_EQ(store.getFloat("difficulty"), 2.5f);
    EXPECT_EQ(store.getInt("difficulty", -1), -1);
    EXPECT_EQ(store.getInt("zoom"), 9);
    EXPECT_EQ(store.getFloat("zoom", -1.0f), -1.0f);
}

TEST_F(SettingsStoreTest, NaNIsRefusedWithALogLineAndKeepsTheOldValue) {
    {
        SettingsStore store(file());
        store.setFloat("sensitivity", 1.25f);
        LogCapture log;
        store.setFloat("sensitivity", std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(store.getFloat("sensitivity"), 1.25f);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("sensitivity"));
    }
    EXPECT_EQ(SettingsStore(file()).getFloat("sensitivity"), 1.25f);
}

TEST_F(SettingsStoreTest, AfterFlushTheMainFileAloneHoldsEveryValue) {
    TempFolder elsewhere;
    SettingsStore store(file());
    for (int32_t i = 0; i < 50; ++i) store.setInt("key" + std::to_string(i), i);
    store.flush();
    // Copied while the store is open and without its -wal, as a power cut would leave only flushed data.
    fs::copy_file(file(), elsewhere.path() / "settings.db");
    SettingsStore copy(elsewhere.path() / "settings.db");
    for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(copy.getInt("key" + std::to_string(i), -1), i);
}

// The browser's file system cannot share memory between connections, which WAL's index needs.
TEST_F(SettingsStoreTest, TheJournalIsWalButInTheBrowserBuildNeedsNoSharedMemory) {
    {
        SettingsStore store(file());
        store.setInt("laps", 3);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
#ifdef __EMSCRIPTEN__
    EXPECT_EQ(mode, "delete");
    EXPECT_FALSE(fs::exists(file().string() + "-shm"));
#else
    EXPECT_EQ(mode, "wal");
#endif
    EXPECT_EQ(SettingsStore(file()).getInt("laps"), 3);
}

TEST_F(SettingsStoreTest, CountsTheWritesThatReachedTheFileAndNoneKeptInMemoryOnly) {
    SettingsStore store(file());
    EXPECT_EQ(store.writesSaved(), 0u);
    store.setInt("laps", 3);
    store.setFloat("Music", 0.5f);
    EXPECT_EQ(store.writesSaved(), 2u);

    writeBytes(folder_.path() / "blocker", "not a folder");
    LogCapture log;
    SettingsStore inMemory(folder_.path() / "blocker" / "settings.db");
    inMemory.setInt("laps", 3);
    EXPECT_EQ(inMemory.writesSaved(), 0u);
}

// Writes keys k0, k1, ... one by one, reporting each index down the pipe once its write returned.
[[noreturn]] void writeAndReport(const fs::path& file, int32_t round, int pipeOut) {
    {
        SettingsStore store(file);
        for (int32_t i = 0; i < 1'000'000; ++i) {
            store.setInt("k" + std::to_string(i), round * 1'000'000 + i);
            if (::write(pipeOut, &i, sizeof i) != sizeof i) ::_exit(1);
        }
    }
    ::_exit(0);  // never back into the test framework from the child
}

std::vector<int32_t> readReports(int pipeIn) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeIn, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<size_t>(n));
    std::vector<int32_t> reported(bytes.size() / sizeof(int32_t));
    // A child killed before its first write reported nothing: no copy (memcpy must not see null).
    if (!reported.empty()) std::memcpy(reported.data(), bytes.data(), reported.size() * sizeof(int32_t));
    return reported;
}

// Starts a child writing round's values to file, kills it after delay microseconds, and opens the store
// again: it must say nothing and hold every write the child saw return, which are counted in reported.
void killWhileWritingAndReopen(const fs::path& file, int32_t round, int delay, size_t& reportedCount) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        writeAndReport(file, round, fds[1]);
    }
    ::close(fds[1]);
    ::usleep(static_cast<useconds_t>(delay));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::vector<int32_t> reported = readReports(fds[0]);
    ::close(fds[0]);

    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    reportedCount += reported.size();
    for (int32_t i : reported)
        ASSERT_EQ(store.getInt("k" + std::to_string(i), -1), round * 1'000'000 + i) << "key k" << i;
}

TEST_F(SettingsStoreTest, AKilledProcessLosesNoWriteThatReturned) {
    SKIP_WITHOUT_OS("start processes");
    constexpr unsigned kSeed = 20240611;  // fixed, so a failing round replays
    constexpr int32_t kRounds = 25;
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> delayMicros(0, 60'000);
    size_t reportedOverall = 0;
    for (int32_t round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "seed " << kSeed << ", round " << round);
        killWhileWritingAndReopen(file(), round, delayMicros(rng), reportedOverall);
        if (HasFailure()) return;
    }
    EXPECT_GT(reportedOverall, 0u) << "no child got as far as a write; the test proved nothing";
}

// The first open makes the file, switches it to its journal mode and makes the table, and a process
// killed at any point of that must leave a file the next run reads and writes without a word. The kills
// step through the first milliseconds, where a random delay seldom falls.
TEST_F(SettingsStoreTest, AProcessKilledWhileMakingTheStoreCostsNoLaterRunItsSaving) {
    SKIP_WITHOUT_OS("start processes");
    constexpr int kStepMicros = 100;
    constexpr int kLastMicros = 8'000;
    for (int delay = 0; delay <= kLastMicros; delay += kStepMicros) {
        SCOPED_TRACE(::testing::Message() << "killed after " << delay << " microseconds");
        TempFolder fresh;
        size_t reported = 0;
        killWhileWritingAndReopen(fresh.path() / "settings.db", 1, delay, reported);
        if (HasFailure()) return;
    }
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// A store the game wrote, then changed by `sql` as another tool would.
std::function<void(const fs::path&)> changedBy(std::string sql) {
    return [sql = std::move(sql)](const fs::path& f) {
        { SettingsStore(f).setInt("laps", 3); }
        runSql(f, sql);
    };
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"garbage bytes", [](const fs::path& f) { writeBytes(f, randomBytes(8192, 1)); }},
        {"a short text file", [](const fs::path& f) { writeBytes(f, "volume=7\n"); }},
        {"a database header then garbage",
         [](const fs::path& f) {
             writeBytes(f, std::string("SQLite format 3\0", 16) + randomBytes(4080, 2));
         }},
        {"a malformed schema",
         changedBy("PRAGMA writable_schema = ON;"
                   "UPDATE sqlite_master SET sql = 'CREATE TABLE settings (' WHERE name = 'settings';")},
        {"a table of the wrong shape",
         [](const fs::path& f) {
             runSql(f,
                    "CREATE TABLE settings (name TEXT, amount INTEGER, extra BLOB);"
                    "INSERT INTO settings VALUES ('laps', 3, x'00');");
         }},
        {"keys that ignore case",
         [](const fs::path& f) {
             runSql(f,
                    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, value NOT NULL);"
                    "INSERT INTO settings VALUES ('laps', 3);");
         }},
        // Schema rows beside a sound table: each would drop or undo writes while the table looks right.
        {"a trigger that drops every update",
         changedBy("CREATE TRIGGER settings BEFORE UPDATE ON settings BEGIN SELECT RAISE(IGNORE); END;")},
        {"a trigger that deletes after each update",
         changedBy("CREATE TRIGGER settings AFTER UPDATE ON settings BEGIN "
                   "DELETE FROM settings WHERE rowid % 10 != 0; END;")},
        {"a view and an index of their own",
         changedBy(
             "CREATE VIEW settings_view AS SELECT * FROM settings; CREATE INDEX v ON settings(value);")},
        {"a truncated store",
         [](const fs::path& f) {
             {
                 SettingsStore store(f);
                 for (int32_t i = 0; i < 3000; ++i) store.setInt("laps" + std::to_string(i), i);
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
    };
    return all;
}

TEST_F(SettingsStoreTest, ADamagedFileIsReportedKeptAsideAndReplaced) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const fs::path path = folder.path() / "settings.db";
        damage.make(path);
        const std::string damagedBytes = readBytes(path);
        {
            LogCapture log;
            SettingsStore store(path);
            ASSERT_EQ(log.lines().size(), 1u);
            const std::string& line = log.lines().front();
            EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
            EXPECT_NE(line.find(path.string() + " "), std::string::npos) << line;
            EXPECT_NE(line.find(path.string() + ".damaged "), std::string::npos) << line;
            EXPECT_FALSE(store.hasKey("laps"));
            EXPECT_EQ(store.getInt("laps"), 0);
            store.setInt("laps", 5);
        }
        EXPECT_TRUE(holdsBytes(path.string() + ".damaged", damagedBytes));
        LogCapture log;
        EXPECT_EQ(SettingsStore(path).getInt("laps"), 5);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(SettingsStoreTest, ALaterDamageNeverOverwritesAnEarlierKeptCopy) {
    const std::string first = randomBytes(5000, 10);
    const std::string firstLog = randomBytes(3000, 11);
    const std::string second = randomBytes(6000, 12);
    writeBytes(file(), first);
    writeBytes(file().string() + "-wal", firstLog);
    {
        LogCapture log;
        SettingsStore store(file());
        EXPECT_TRUE(log.contains(file().string() + ".damaged "));
    }
    writeBytes(file(), second);
    LogCapture log;
    SettingsStore store(file());
    EXPECT_TRUE(log.contains(file().string() + ".damaged.1 "));
    EXPECT_TRUE(holdsBytes(file().string() + ".damaged", first));
    EXPECT_TRUE(holdsBytes(file().string() + ".damaged-wal", firstLog));
    EXPECT_TRUE(holdsBytes(file().string() + ".damaged.1", second));
}

TEST_F(SettingsStoreTest, WithNowhereToSaveItKeepsSettingsInMemoryAndSaysSo) {
    // A plain file where a folder should be stops the store from being created, even for root.
    writeBytes(folder_.path() / "blocker", "not a folder");
    const fs::path path = folder_.path() / "blocker" / "horserace" / "settings.db";
    LogCapture log;
    SettingsStore store(path);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find(path.string()), std::string::npos) << log.lines().front();
    EXPECT_TRUE(log.contains("memory")) << log.lines().front();

    store.setInt("laps", 4);
    store.setFloat("zoom", 1.5f);
    store.flush();
    EXPECT_EQ(store.getInt("laps"), 4);
    EXPECT_EQ(store.getFloat("zoom"), 1.5f);
    EXPECT_EQ(store.getFloat("laps", -1.0f), -1.0f);
}

TEST_F(SettingsStoreTest, AFifoOrAFolderWhereTheFileShouldBeIsNeverOpened) {
    SKIP_WITHOUT_OS("make FIFOs");
    // A FIFO would block the first read until some writer came: the game would hang before its first frame.
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    fs::create_directory(folder_.path() / "folder.db");
    for (const fs::path& path : {file(), folder_.path() / "folder.db"}) {
        SCOPED_TRACE(path.string());
        LogCapture log;
        SettingsStore store(path);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("not a regular file")) << log.lines().front();
        store.setInt("laps", 1);
        EXPECT_EQ(store.getInt("laps"), 1);
    }
    EXPECT_TRUE(fs::is_fifo(file()));
    EXPECT_TRUE(fs::is_directory(folder_.path() / "folder.db"));
}

// A store another tool made in UTF-16 reads its keys as the game names them, and the next write changes
// the stored value instead of writing a fresh one over it.
TEST_F(SettingsStoreTest, AUtf16StoreOfEitherByteOrderIsReadAndWrittenByItsKeys) {
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        SCOPED_TRACE(encoding);
        TempFolder folder;
        const fs::path path = folder.path() / "settings.db";
        runSql(path, std::string("PRAGMA encoding = '") + encoding +
                         "';"
                         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                         "INSERT INTO settings VALUES ('Total_Cash', 7500), ('Music', 0.5), ('Grün', 2);");
        {
            LogCapture log;
            SettingsStore store(path);
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
            EXPECT_EQ(store.getInt("Total_Cash"), 7500);
            EXPECT_EQ(store.getFloat("Music"), 0.5f);
            EXPECT_EQ(store.getInt("Grün"), 2);
            store.setInt("Total_Cash", store.getInt("Total_Cash") + 750);
        }
        SettingsStore store(path);
        EXPECT_EQ(store.getInt("Total_Cash"), 8250);
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"Grün", "Music", "Total_Cash"}));
    }
}

// A journal left hot by a process that died mid-transaction: a child runs sql on file, which ends in an
// open transaction big enough to spill changed pages into the file, and dies, as a crashed tool would.
void makeHotJournal(const fs::path& file, const std::string& sql) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        ::_exit(0);  // no rollback, no close: the journal stays hot
    }
    ::waitpid(child, nullptr, 0);
    ASSERT_GT(fs::file_size(file.string() + "-journal"), 512u);
}

// Another database's journal.
void makeForeignHotJournal(const fs::path& other) {
    makeHotJournal(other,
                   "PRAGMA journal_mode=DELETE; CREATE TABLE other (a, b);"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                   "INSERT INTO other SELECT i, randomblob(100) FROM n;"
                   "PRAGMA cache_size=1; BEGIN; UPDATE other SET b = randomblob(200);");
}

// The store's own journal, left by a writer killed with half a change in the file, is rolled back by the
// next run without a word: it reads what was committed and saves again.
TEST_F(SettingsStoreTest, ItsOwnJournalLeftByAKilledWriterIsRolledBackWithoutAWord) {
    SKIP_WITHOUT_OS("start processes");
    constexpr int32_t kKeys = 2000;
    {
        SettingsStore store(file());
        for (int32_t i = 0; i < kKeys; ++i) store.setInt("key" + std::to_string(i), i);
    }
    const std::string committed = readBytes(file());
    makeHotJournal(file(),
                   "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN;"
                   "UPDATE settings SET value = value + 1; INSERT INTO settings VALUES ('extra', 1);");
    ASSERT_NE(readBytes(file()), committed) << "the child's change never reached the file";
    {
        LogCapture log;
        SettingsStore store(file());
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        for (int32_t i = 0; i < kKeys; ++i) ASSERT_EQ(store.getInt("key" + std::to_string(i), -1), i);
        EXPECT_FALSE(store.hasKey("extra"));
        store.setInt("laps", 3);
        EXPECT_EQ(store.writesSaved(), 1u);
    }
    EXPECT_EQ(SettingsStore(file()).getInt("laps"), 3);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_.path())) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"settings.db"}) << "a copy or a journal was left behind";
}

// A journal that belongs to another database, put beside the store, is rolled into it by the first
// write's open. The game then holds every setting it read and changed: they go to a fresh file, the
// damaged one kept aside, and nothing stops being saved without a line.
TEST_F(SettingsStoreTest, AForeignJournalRolledInOnAWriteLosesNoSetting) {
    SKIP_WITHOUT_OS("start processes");
    makeForeignHotJournal(folder_.path() / "other.db");
    // SQLite keeps the journal of a store reached through a link beside the file the link leads to.
    for (const bool throughALink : {false, true}) {
        SCOPED_TRACE(throughALink ? "through a link" : "the file itself");
        TempFolder fresh;
        const fs::path store = fresh.path() / "settings.db";
        const fs::path real = throughALink ? fresh.path() / "real.db" : store;
        if (throughALink) fs::create_symlink(real, store);
        {
            SettingsStore settings(store);
            settings.setInt("Total_Cash", 7500);
            settings.setFloat("Music", 0.5f);
        }
        fs::copy_file(folder_.path() / "other.db-journal", real.string() + "-journal");
        {
            LogCapture log;
            SettingsStore settings(store);
            EXPECT_EQ(settings.getInt("Total_Cash"), 7500);
            settings.setInt("Total_Cash", settings.getInt("Total_Cash") + 750);
            settings.setInt("Complete0", 1);
            ASSERT_FALSE(log.lines().empty());
            EXPECT_TRUE(log.contains("journal")) << log.lines().front();
            EXPECT_TRUE(log.contains("to a fresh file")) << log.lines().back();
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(store.string() + ".damaged")));
        LogCapture log;
        SettingsStore settings(store);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        EXPECT_EQ(settings.getInt("Total_Cash"), 8250);
        EXPECT_EQ(settings.getFloat("Music"), 0.5f);
        EXPECT_EQ(settings.getInt("Complete0"), 1);
    }
}

// A reader in the middle of the log keeps a flush from finishing; the run says so once, not at every
// flush and again on the way out.
TEST_F(SettingsStoreTest, AFlushThatCannotFinishIsSaidOnce) {
    SKIP_WITHOUT_OS("keep a write-ahead log (it keeps a rollback journal)");
    LogCapture log;
    {
        SettingsStore store(file());
        store.setInt("laps", 1);
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &reader), SQLITE_OK);
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM settings;", nullptr, nullptr, nullptr);
        store.setInt("laps", 2);
        store.flush();
        store.flush();
        sqlite3_close(reader);
        store.setInt("laps", 3);
    }
    ASSERT_EQ(log.lines().size(), 1u) << log.lines().back();
    EXPECT_TRUE(log.contains("durable"));
}

// A path that can never be opened says why, and never promises a save that cannot happen.
TEST_F(SettingsStoreTest, APathThatCanNeverBeOpenedSaysWhyAndPromisesNoSave) {
    SKIP_WITHOUT_OS("make links");
    fs::create_symlink("looped.db", folder_.path() / "looped.db");
    fs::path deep = folder_.path();
    while (deep.string().size() < 500) deep /= std::string(100, 'd');
    const struct Case {
        fs::path path;
        const char* says;
    } cases[] = {{folder_.path() / "looped.db", "symbolic links"}, {deep / "settings.db", "at most 504"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        LogCapture log;
        SettingsStore store(c.path);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.says)) << log.lines().front();
        EXPECT_TRUE(log.contains("will not be saved")) << log.lines().front();
        store.setInt("laps", 1);
        EXPECT_EQ(store.getInt("laps"), 1);
    }
}

TEST_F(SettingsStoreTest, AStoredValueThatIsNoIntOrFloatReadsTheFallbackAndIsNamedOnceWhenRead) {
    runSql(file(),
           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
           "INSERT INTO settings VALUES ('Total_Cash', '5000'), ('huge', 5000000000), ('blob', x'00ff'),"
           "('fine', 3), ('bell\a', 'x\x1b[31m'), ('vast', 1e308), ('endless', 1e999);");
    LogCapture log;
    SettingsStore store(file());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(store.getInt("Total_Cash", -1), -1);
    EXPECT_EQ(store.getFloat("Total_Cash", -1.0f), -1.0f);
    EXPECT_EQ(store.getInt("huge", -1), -1);
    EXPECT_EQ(store.getInt("blob", -1), -1);
    EXPECT_EQ(store.getInt("bell\a", -1), -1);
    EXPECT_EQ(store.getFloat("vast", -1.0f), -1.0f);  // not infinity, a value it never held
    EXPECT_EQ(store.getFloat("endless"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.getInt("fine"), 3);
    ASSERT_EQ(log.lines().size(), 5u);  // one a key, however often it is read
    EXPECT_TRUE(log.contains("\"Total_Cash\"") && log.contains("the text \"5000\""));
    EXPECT_TRUE(log.contains("5000000000, beyond an int's range"));
    EXPECT_TRUE(log.contains("1e+308, beyond a float's range"));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;

    ASSERT_TRUE(store.stray("Total_Cash"));
    EXPECT_EQ(store.stray("Total_Cash")->text, "5000");
    EXPECT_EQ(store.stray("huge")->whole, 5000000000);
    EXPECT_FALSE(store.stray("fine"));
    EXPECT_EQ(store.keys(),
              (std::vector<std::string>{"Total_Cash", "bell\a", "blob", "endless", "fine", "huge", "vast"}));
    store.setInt("Total_Cash", 5000);  // a write replaces the stray value
    EXPECT_FALSE(store.stray("Total_Cash"));
    EXPECT_EQ(store.getInt("Total_Cash"), 5000);
}

TEST_F(SettingsStoreTest, MissingFoldersAreCreated) {
    const fs::path path = folder_.path() / "a" / "b" / "settings.db";
    { SettingsStore(path).setInt("laps", 2); }
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(SettingsStore(path).getInt("laps"), 2);
}

// Sets or clears an environment variable for one scope, restoring what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsStoreDefaultPath, UsesTheDataFolderElseHome) {
    struct Case {
        std::optional<std::string> dataHome;
        fs::path expected;
    };
    const fs::path fromHome = "/home/rider/.local/share/horserace/settings.db";
    const std::vector<Case> cases = {
        {"/data/rider", "/data/rider/horserace/settings.db"},
        {std::nullopt, fromHome},
        {"", fromHome},
        {"relative/data", fromHome},
    };
    ScopedEnv home("HOME", "/home/rider");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("(unset)"));
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(SettingsStore::defaultPath(), c.expected);
    }
}

}  // namespace
}  // namespace engine
