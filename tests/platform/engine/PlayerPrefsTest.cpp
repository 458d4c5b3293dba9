/*
 * Checks the preferences at two levels. The contract tests go through the static PlayerPrefs calls
 * and run once over a memory store and once over an SQLite store. The later tests use
 * SqlitePreferenceStore directly: they change it, close it and open another on the same folder, so
 * that the file is the only thing carried over. ExecOnFile and ReadAll go around the store, to
 * prepare a file it must cope with or to look at what it left behind.
 */
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Runs one statement on the database file behind PlayerPrefs' back, as another program would.
void ExecOnFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A fatal assertion needs a void function and leaves only this helper; the calling test still
    // goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is null on success, and it has to be copied before sqlite3_free releases it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    // Closed before rc is checked, because a failing ASSERT_EQ returns at once and would leave the
    // connection open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Binary mode keeps the bytes as they are for exact comparison. A file that can't be opened reads
// as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- The typed contract, over both stores ----

enum class StoreKind { Memory, Sqlite };

class PlayerPrefsContractTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Memory) {
            PlayerPrefs::SetStore(std::make_shared<MemoryPreferenceStore>());
        } else {
            PlayerPrefs::SetStore(std::make_shared<SqlitePreferenceStore>(_folder.Path()));
        }
    }
    // The store sits in static state and would otherwise carry over into the next test. TearDown
    // runs before _folder is destroyed, so the store is replaced while its folder object still
    // exists.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }

    BpTest::TempFolder _folder{"bp-prefs"};
};

TEST_P(PlayerPrefsContractTest, EachTypeReadsBackAndMissingKeysGiveTheDefault) {
    PlayerPrefs::SetInt("int", -42);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "Zm9vYmFy");
    PlayerPrefs::SetString("empty", "");

    EXPECT_EQ(PlayerPrefs::GetInt("int"), -42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("float"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("string"), "Zm9vYmFy");
    // An empty string is a stored value, not a missing one: the key exists and the default "x" is
    // not used.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");

    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
}

TEST_P(PlayerPrefsContractTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    // The text "1" looks like a number but must not be parsed as one; the stored type decides.
    PlayerPrefs::SetString("targeted_ads", "1");
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);

    EXPECT_EQ(PlayerPrefs::GetInt("targeted_ads"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("targeted_ads", 9), 9);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("targeted_ads"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("count"), "");
    // Not even an int is widened: the stored 3 gives the default -1, not 3.0.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("volume", "d"), "d");

    // A new write replaces the type as well as the value.
    PlayerPrefs::SetInt("targeted_ads", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("targeted_ads"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("targeted_ads", "d"), "d");
}

TEST_P(PlayerPrefsContractTest, DeleteKeyAndDeleteAllAndTheKeysLeft) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::SetFloat("C", 0.5f);
    // Sorting is by character code, so the capital "C" (67) comes before "a" (97).
    EXPECT_EQ(PlayerPrefs::GetKeys(), (std::vector<std::string>{"C", "a", "b"})); // sorted, unsaved included
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that was never set must leave the others alone.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetKeys(), (std::vector<std::string>{"C", "b"}));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::GetKeys().empty());
    PlayerPrefs::SetInt("c", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_P(PlayerPrefsContractTest, KeysAreCaseSensitive) {
    PlayerPrefs::SetInt("Key", 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
}

// The lambda supplies the last part of each test name, so a failure shows which store it came
// from.
INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsContractTest, ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const auto& info) { return info.param == StoreKind::Memory ? "Memory" : "Sqlite"; });

// ---- The SQLite file ----

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // Each call makes a separate store on the same folder, so a second one knows only what the
    // first has saved.
    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(_folder.Path()); }
    // Has to match the file name the store uses, or the tests that prepare a file would touch one
    // it never opens.
    std::filesystem::path File() const { return _folder.Path() / "prefs.sqlite"; }

    BpTest::TempFolder _folder{"bp-prefs"};
};

TEST_F(SqlitePreferenceStoreTest, SavedValuesSurviveAReopenWithTheirTypes) {
    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        store->Set("int", 2147483647);
        // The smallest int is written as a subtraction because 2147483648 doesn't fit an int:
        // negating that literal would give a wider type than the int meant here.
        store->Set("negative", -2147483647 - 1);
        store->Set("float", 0.1f);
        // Quotes, a line break and SQL text must come back as plain data.
        store->Set("string", std::string("line\nwith \"quotes\" and 'x'; DROP TABLE prefs;--"));
        // The length is given because a plain literal would end at the zero byte and store only
        // "a".
        store->Set("binary", std::string("a\0b", 3));
        store->Set("gone", 1);
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->Get("int"), PreferenceValue(2147483647));
    EXPECT_EQ(store->Get("negative"), PreferenceValue(-2147483647 - 1));
    EXPECT_EQ(store->Get("float"), PreferenceValue(0.1f)); // float exactly, not a double rounding
    EXPECT_EQ(store->Get("string"), PreferenceValue(std::string("line\nwith \"quotes\" and 'x'; DROP TABLE prefs;--")));
    EXPECT_EQ(store->Get("binary"), PreferenceValue(std::string("a\0b", 3)));
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqlitePreferenceStoreTest, OnlySavedChangesReachTheFile) {
    {
        auto store = Open();
        store->Set("saved", 1);
        store->Set("replaced", std::string("old"));
        store->Set("deleted", 1);
        ASSERT_TRUE(store->Save());

        // The process dies before the next save: none of these may reach the file.
        store->Set("unsaved", 2);
        store->Set("replaced", std::string("new"));
        store->DeleteKey("deleted");
    }
    // Destroying the store is not a save. The file still holds 1 and "old", and the key deleted
    // only in memory is there again.
    auto store = Open();
    EXPECT_EQ(store->Get("saved"), PreferenceValue(1));
    EXPECT_EQ(store->Get("replaced"), PreferenceValue(std::string("old")));
    EXPECT_TRUE(store->HasKey("deleted"));
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllReachesTheFileOnSave) {
    {
        auto store = Open();
        store->Set("a", 1);
        store->Set("b", 2);
        ASSERT_TRUE(store->Save());
        store->DeleteAll();
        // Set after DeleteAll but within the same save: the deletion must take "a" and "b" from
        // the file without also taking this newer value.
        store->Set("c", 3);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->Get("c"), PreferenceValue(3));
}

TEST_F(SqlitePreferenceStoreTest, AFailedSaveWritesNothingAndKeepsTheChangesPending) {
    Open().reset(); // creates the file and its table
    // A trigger makes the third row of the save fail, whatever order the rows come in.
    ExecOnFile(File(), "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN (SELECT COUNT(*) FROM prefs) >= 2 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger counts the rows before each insert: the first two see 0 and 1 and pass, the
    // third sees 2 and aborts. The two that passed must then be undone as well.
    auto store = Open();
    store->Set("a", 1);
    store->Set("b", 2);
    store->Set("c", 3);
    {
        ScopedLogMute mute;
        // Cleared just before the save, so the entries read below come from it. They are still
        // recorded while the log is muted.
        ClearRecentLogEntries();
        EXPECT_FALSE(store->Save());
    }
    const auto entries = GetRecentLogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().Type, LogType::Error);
    EXPECT_EQ(entries.back().Category, "prefs");

    // Every check opens a new store, since the one above still holds the values in memory and
    // would answer for them.
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_FALSE(Open()->HasKey(key)) << key << ": a part of a failed save reached the file";
    }

    // The same store saves again without any new Set call, so the values can only come from what
    // the failed save left pending.
    ExecOnFile(File(), "DROP TRIGGER refuse;");
    EXPECT_TRUE(store->Save()); // the pending changes are written by the next save
    auto reader = Open();
    EXPECT_EQ(reader->Get("a"), PreferenceValue(1));
    EXPECT_EQ(reader->Get("b"), PreferenceValue(2));
    EXPECT_EQ(reader->Get("c"), PreferenceValue(3));
}

TEST_F(SqlitePreferenceStoreTest, ACorruptFileIsMovedAsideAndANewOneStarted) {
    // The content doesn't start with the SQLite file header, so it can't be taken for a database.
    const std::string garbage(8192, 'x');
    {
        std::ofstream out(File(), std::ios::binary);
        out << "this is no database " << garbage;
    }
    // Declared outside the block so that the store outlives the mute.
    std::unique_ptr<SqlitePreferenceStore> store;
    {
        ScopedLogMute mute;
        ClearRecentLogEntries();
        store = Open();
    }
    ASSERT_TRUE(store->IsPersistent());
    const auto aside = store->GetSetAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.filename(), "prefs.sqlite.corrupt-1");
    EXPECT_EQ(ReadAll(aside), "this is no database " + garbage) << "the player's file must be kept as it was";
    const auto entries = GetRecentLogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().Type, LogType::Error);
    EXPECT_NE(entries.back().Message.find("prefs.sqlite.corrupt-1"), std::string::npos);

    store->Set("after", 1);
    ASSERT_TRUE(store->Save());
    // Closed first, so that the value read next comes from the new file and not from this store's
    // memory.
    store.reset();
    EXPECT_EQ(Open()->Get("after"), PreferenceValue(1));
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(SqlitePreferenceStoreTest, ASecondCorruptFileDoesNotReplaceTheFirstOneSetAside) {
    // Two rounds, because the second one finds "corrupt-1" already taken and must go on to
    // "corrupt-2".
    for (const char* content : {"first broken file", "second broken file"}) {
        {
            // The first round leaves a new, valid database here; truncating replaces it with
            // broken content again.
            std::ofstream out(File(), std::ios::binary | std::ios::trunc);
            out << content << std::string(4096, '\x01');
        }
        ScopedLogMute mute;
        // The temporary store is gone at the end of this statement, so the file is closed before
        // the next round overwrites it.
        ASSERT_TRUE(Open()->IsPersistent());
    }
    // Only the 17 characters of "first broken file" are compared, and 18 for the second; the
    // filler is cut off.
    EXPECT_EQ(ReadAll(_folder.Path() / "prefs.sqlite.corrupt-1").substr(0, 17), "first broken file");
    EXPECT_EQ(ReadAll(_folder.Path() / "prefs.sqlite.corrupt-2").substr(0, 18), "second broken file");
}

TEST_F(SqlitePreferenceStoreTest, ATableOfAnotherShapeIsMovedAside) {
    // A valid database this time, but its table has two columns where the store's own rows take
    // three values.
    ExecOnFile(File(), "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('k', 'v');");
    std::unique_ptr<SqlitePreferenceStore> store;
    {
        ScopedLogMute mute;
        store = Open();
    }
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->GetSetAsidePath().empty());
    // The save can only work if a table of the right shape was made in the new file.
    store->Set("k", 1);
    EXPECT_TRUE(store->Save());
}

TEST_F(SqlitePreferenceStoreTest, UnreadableRowsAreIgnoredAndLeftInTheFile) {
    // Lets the store create its table, so the rows below go into the right shape.
    Open().reset();
    // "odd" has a type the store doesn't know and 9999999999 is above the int limit of 2147483647;
    // only "fine" can be read.
    ExecOnFile(File(), "INSERT INTO prefs VALUES ('odd', 'colour', 'red'), ('big', 'int', 9999999999), "
                       "('fine', 'int', 5);");
    {
        std::unique_ptr<SqlitePreferenceStore> store;
        {
            ScopedLogMute mute;
            store = Open();
        }
        // Single bad rows are no reason to set the whole file aside.
        EXPECT_TRUE(store->GetSetAsidePath().empty());
        EXPECT_FALSE(store->HasKey("odd"));
        EXPECT_FALSE(store->HasKey("big"));
        EXPECT_EQ(store->Get("fine"), PreferenceValue(5));
        // A save that rewrote the whole table from memory would lose the two skipped rows, which
        // is what the count below checks.
        store->Set("other", 1);
        ASSERT_TRUE(store->Save());
    }
    // Asked through SQLite itself, because the store doesn't show these rows.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs WHERE key IN ('odd', 'big')", -1, &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 2);
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(SqlitePreferenceStoreTest, AFolderThatCannotBeCreatedLeavesAWorkingMemoryStore) {
    { std::ofstream(_folder.Path() / "file") << "x"; }
    std::unique_ptr<SqlitePreferenceStore> store;
    {
        ScopedLogMute mute;
        // "file" is a regular file, so no folder can be made beneath it.
        store = std::make_unique<SqlitePreferenceStore>(_folder.Path() / "file" / "sub");
    }
    EXPECT_FALSE(store->IsPersistent());
    // Values still work for as long as the store lives; only Save reports that nothing reached a
    // disk.
    store->Set("k", 1);
    EXPECT_EQ(store->Get("k"), PreferenceValue(1));
    ScopedLogMute mute;
    EXPECT_FALSE(store->Save());
}

} // namespace
