/*
 * Loads all preferences from a SQLite file into a map at construction and writes pending changes
 * back on Save. The constructor calls Open, which tries the file, may have SetAside rename a bad
 * one, and then tries once more. Set and the delete methods touch only the map and note what
 * changed in _dirty and _clearAll, which Save turns into SQL and resets after a successful commit.
 * A null _db marks memory-only running. One mutex guards this state; Open and SetAside do not lock
 * it themselves, so their caller must hold it.
 */
#include "platform/engine/prefs/SqlitePreferenceStore.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <climits>
#include <system_error>
#include <vector>

namespace Engine {

// Owns the connection and closes it on destruction, so an early return in Open leaks nothing.
// Copying is deleted because two owners would close the same handle twice.
struct SqlitePreferenceStore::Database {
    sqlite3* Handle = nullptr;

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() {
        if (Handle != nullptr) {
            sqlite3_close_v2(Handle);
        }
    }
};

namespace {

constexpr const char* Category = "prefs";
constexpr int BusyTimeoutMs = 500;

// These names are stored in the type column and compared on load. Changing one makes rows already
// written under the old name count as unreadable.
constexpr const char* TypeInt = "int";
constexpr const char* TypeFloat = "float";
constexpr const char* TypeString = "string";

// Prepares in the constructor and finalizes in the destructor. A failed prepare does not throw, so
// callers check IsPrepared before they bind or step.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_stmt); }

    bool IsPrepared() const { return _rc == SQLITE_OK && _stmt != nullptr; }
    int GetPrepareCode() const { return _rc; }
    sqlite3_stmt* Get() const { return _stmt; }

    void BindText(int index, const std::string& text) {
        // The explicit length keeps text with embedded zero bytes whole, and SQLITE_TRANSIENT
        // makes SQLite copy it, so the string need not outlive the call.
        sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    /// Runs a statement that returns no rows; SQLITE_DONE on success. Ready for reuse after.
    int Run() {
        // The step's code is kept first, because the reset and the cleared bindings prepare the
        // statement for the next key and must not hide the result.
        const int rc = sqlite3_step(_stmt);
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
        return rc;
    }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

// Why an open failed: an unusable file is set aside and replaced; an unavailable one
// (locked by another process, disk trouble) is left alone and the run goes on in memory.
enum class OpenResult { Ok, Unusable, Unavailable };

struct OpenAttempt {
    OpenResult Result = OpenResult::Ok;
    std::string Message;
};

OpenResult Classify(int code, bool fileExists) {
    // The low byte is the primary code, so extended codes follow their family: SQLITE_IOERR_READ
    // is 266, and 266 & 0xff gives 10, SQLITE_IOERR, which ends up as Unavailable.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // a table of another shape
        return OpenResult::Unusable;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        // Without a file there is nothing to move aside, so a failure to open or create one counts
        // as Unavailable.
        return fileExists ? OpenResult::Unusable : OpenResult::Unavailable;
    default:
        return OpenResult::Unavailable;
    }
}

std::string ErrorText(sqlite3* db, int code) {
    // SQLite leaves the handle null when it cannot allocate a connection; the general text for the
    // code is used then. The text is copied, so it survives closing the connection.
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (text.empty()) {
        text = sqlite3_errstr(code);
    }
    return text;
}

std::string PathText(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) {
        WriteLog(LogType::Error, "Preference store opened without a data folder; values are kept in memory only",
                 Category);
        return;
    }
    // Set only past the check for an empty folder; Save tests for an empty path to leave it out of
    // its message.
    _filePath = dataFolder / FileName;
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        WriteLog(LogType::Error,
                 "Cannot create the data folder " + PathText(dataFolder) + " (" + error.message() +
                     "); preferences are kept in memory only",
                 Category);
        return;
    }
    std::lock_guard lock(_mutex);
    Open();
}

// Defined here because unique_ptr needs the complete Database type to delete it, and the header
// only declares that type.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::Open() {
    // Opens the file and reads every row; on success _db and _values are set.
    const auto attempt = [this]() -> OpenAttempt {
        std::error_code error;
        // Asked before the open, since SQLITE_OPEN_CREATE may create the file and Classify needs
        // to know whether it was there beforehand.
        const bool fileExists = std::filesystem::exists(_filePath, error);
        // Owned before the open, because SQLite can hand back a handle even when opening fails,
        // and that handle must still be closed.
        auto db = std::make_unique<Database>();
        int rc = sqlite3_open_v2(_filePath.c_str(), &db->Handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        if (rc != SQLITE_OK) {
            return {Classify(rc, fileExists), ErrorText(db->Handle, rc)};
        }
        // A locked database is retried for up to 500 ms before SQLITE_BUSY comes back. The setting
        // stays with the connection, so it holds for Save too.
        sqlite3_busy_timeout(db->Handle, BusyTimeoutMs);

        // Reading the header alone misses damaged pages; the quick check walks them all,
        // which costs little on a file of a few hundred keys.
        {
            Statement check(db->Handle, "PRAGMA quick_check");
            if (!check.IsPrepared()) {
                rc = check.GetPrepareCode();
                return {Classify(rc, fileExists), ErrorText(db->Handle, rc)};
            }
            rc = sqlite3_step(check.Get());
            if (rc != SQLITE_ROW) {
                return {Classify(rc, fileExists), ErrorText(db->Handle, rc)};
            }
            // A sound file yields a single row reading "ok"; otherwise the first row describes a
            // problem and goes into the message.
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
            if (verdict == nullptr || std::string_view(verdict) != "ok") {
                return {OpenResult::Unusable, std::string("integrity check: ") + (verdict ? verdict : "no answer")};
            }
        }

        // The value column has no declared type, so SQLite keeps integers, reals and text as they
        // were bound, which the type checks below rely on. If a prefs table with other columns
        // exists, this does nothing and preparing the SELECT fails with SQLITE_ERROR, hence
        // Unusable.
        rc = sqlite3_exec(db->Handle,
                          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return {Classify(rc, fileExists), ErrorText(db->Handle, rc)};
        }

        Statement select(db->Handle, "SELECT key, type, value FROM prefs");
        if (!select.IsPrepared()) {
            rc = select.GetPrepareCode();
            return {Classify(rc, fileExists), ErrorText(db->Handle, rc)};
        }
        std::unordered_map<std::string, PreferenceValue> values;
        int skipped = 0;
        while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
            sqlite3_stmt* row = select.Get();
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            // The byte count is asked for after the text, so it measures the UTF-8 form.
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
            const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            const std::string_view type = typeText ? typeText : "";
            const int valueType = sqlite3_column_type(row, 2);
            if (type == TypeInt && valueType == SQLITE_INTEGER) {
                const sqlite3_int64 number = sqlite3_column_int64(row, 2);
                // SQLite integers have 64 bits: a stored 3000000000 exceeds INT_MAX, 2147483647,
                // so the row falls through to the skipped count instead of being cut down.
                if (number >= INT_MIN && number <= INT_MAX) {
                    values.insert_or_assign(std::move(key), static_cast<int>(number));
                    continue;
                }
            } else if (type == TypeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
                // A whole number under the float type is accepted too: a stored 2 loads as 2.0f.
                values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
                continue;
            } else if (type == TypeString && valueType == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                values.insert_or_assign(std::move(key),
                                        std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
                continue;
            }
            ++skipped; // left in the file untouched; only a write of that key replaces it
        }
        // Any end other than SQLITE_DONE means the rows are incomplete, so the local map is
        // dropped rather than published in part.
        if (rc != SQLITE_DONE) {
            return {Classify(rc, fileExists), ErrorText(db->Handle, rc)};
        }
        if (skipped > 0) {
            WriteLog(LogType::Warning,
                     "Preference file " + PathText(_filePath) + " has " + std::to_string(skipped) +
                         " unreadable value(s); they are ignored and left in the file",
                     Category);
        }
        // Members change only after a full read. Moving the pointer keeps the connection open, so
        // select is still finalized against a live one on return.
        _db = std::move(db);
        _values = std::move(values);
        return {};
    };

    OpenAttempt result = attempt();
    if (result.Result == OpenResult::Unusable) {
        // The failed attempt has closed its connection by now, so the file can be renamed. An
        // empty _setAsidePath afterwards means the move failed, and no second attempt is made.
        SetAside(result.Message.c_str());
        if (!_setAsidePath.empty()) {
            result = attempt();
        }
    }
    if (result.Result != OpenResult::Ok) {
        // When the move itself failed, SetAside has already logged it, so only the other failures
        // are reported here.
        if (result.Result == OpenResult::Unavailable || !_setAsidePath.empty()) {
            WriteLog(LogType::Error,
                     "Cannot open the preference file " + PathText(_filePath) + " (" + result.Message +
                         "); preferences are kept in memory only this run",
                     Category);
        }
        _db.reset();
        return false;
    }
    return true;
}

void SqlitePreferenceStore::SetAside(const char* reason) {
    std::error_code error;
    std::filesystem::path target;
    // Takes the first free number: with .corrupt-1 and .corrupt-2 present, the target ends in
    // .corrupt-3. A free name matters because a rename can replace an existing file.
    for (int n = 1; n < 10000; ++n) {
        auto candidate = _filePath;
        candidate += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(candidate, error) && !error) {
            target = std::move(candidate);
            break;
        }
    }
    if (target.empty()) {
        WriteLog(LogType::Error,
                 "Preference file " + PathText(_filePath) + " is unreadable (" + reason +
                     ") and no free name was found to move it aside; preferences are kept in memory only this run",
                 Category);
        return;
    }
    std::filesystem::rename(_filePath, target, error);
    if (error) {
        WriteLog(LogType::Error,
                 "Preference file " + PathText(_filePath) + " is unreadable (" + reason + ") and could not be moved to " +
                     PathText(target) + " (" + error.message() + "); preferences are kept in memory only this run",
                 Category);
        return;
    }
    // A journal left beside the old file must not be replayed into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        // The suffix goes after the new name, as in prefs.sqlite.corrupt-1-wal, so the moved
        // database and its side files still match.
        auto side = _filePath;
        side += suffix;
        if (std::filesystem::exists(side, error)) {
            auto sideTarget = target;
            sideTarget += suffix;
            std::filesystem::rename(side, sideTarget, error);
        }
    }
    _setAsidePath = target;
    WriteLog(LogType::Error,
             "Preference file " + PathText(_filePath) + " is unreadable (" + reason + "); it was moved to " +
                 PathText(target) + " and a new one was started",
             Category);
}

void SqlitePreferenceStore::Set(const std::string& key, PreferenceValue value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(key, std::move(value));
    // Only the key is recorded; Save looks up the value, so several Sets of one key cost one write
    // of the last value.
    _dirty.insert(key);
}

std::optional<PreferenceValue> SqlitePreferenceStore::Get(const std::string& key) const {
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

std::vector<std::string> SqlitePreferenceStore::GetKeys() const {
    std::lock_guard lock(_mutex);
    return KeysOf(_values);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    // A dirty key missing from _values is how Save knows to delete the row.
    if (_values.erase(key) > 0) {
        _dirty.insert(key);
    }
}

void SqlitePreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    // Earlier changes need no tracking now, because _clearAll makes Save empty the table and write
    // the whole map.
    _dirty.clear();
    _clearAll = true;
}

bool SqlitePreferenceStore::IsPersistent() const {
    std::lock_guard lock(_mutex);
    return _db != nullptr;
}

bool SqlitePreferenceStore::Save() {
    std::lock_guard lock(_mutex);
    if (!_db) {
        WriteLog(LogType::Error,
                 "Preferences not saved: no preference file could be opened" +
                     (_filePath.empty() ? std::string() : " at " + PathText(_filePath)) + "; they are kept in memory only",
                 Category);
        return false;
    }
    if (!_clearAll && _dirty.empty()) {
        return true;
    }
    sqlite3* db = _db->Handle;

    // Everything goes in one transaction: after a crash the file holds the previous save
    // or this one, never a part of it.
    std::string failure;
    // Takes the message at once, because a later ROLLBACK on the same connection would replace it.
    const auto fail = [&](int code) {
        failure = ErrorText(db, code);
        return code;
    };
    const auto write = [&]() -> int {
        // IMMEDIATE takes the write lock up front, so a lock held by another process shows here,
        // before any row is touched.
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return fail(rc);
        }
        if (_clearAll) {
            rc = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                return fail(rc);
            }
        }
        Statement upsert(db,
                         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.IsPrepared()) {
            return fail(upsert.GetPrepareCode());
        }
        if (!remove.IsPrepared()) {
            return fail(remove.GetPrepareCode());
        }
        const auto writeValue = [&](const std::string& key, const PreferenceValue& value) {
            upsert.BindText(1, key);
            if (const int* number = std::get_if<int>(&value)) {
                sqlite3_bind_text(upsert.Get(), 2, TypeInt, -1, SQLITE_STATIC);
                sqlite3_bind_int64(upsert.Get(), 3, *number);
            } else if (const float* real = std::get_if<float>(&value)) {
                sqlite3_bind_text(upsert.Get(), 2, TypeFloat, -1, SQLITE_STATIC);
                sqlite3_bind_double(upsert.Get(), 3, static_cast<double>(*real));
            } else {
                // A further type in PreferenceValue would need its own branch here and in the
                // loading loop; std::get throws on anything but a string.
                sqlite3_bind_text(upsert.Get(), 2, TypeString, -1, SQLITE_STATIC);
                upsert.BindText(3, std::get<std::string>(value));
            }
            return upsert.Run();
        };
        if (_clearAll) {
            for (const auto& [key, value] : _values) {
                if ((rc = writeValue(key, value)) != SQLITE_DONE) {
                    return fail(rc);
                }
            }
        } else {
            // With _dirty holding a and b but _values only a, row a is written and row b deleted.
            // Deleting a key that never reached the file matches no row and still succeeds.
            for (const auto& key : _dirty) {
                const auto found = _values.find(key);
                if (found != _values.end()) {
                    rc = writeValue(key, found->second);
                } else {
                    remove.BindText(1, key);
                    rc = remove.Run();
                }
                if (rc != SQLITE_DONE) {
                    return fail(rc);
                }
            }
        }
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? SQLITE_DONE : fail(rc);
    };

    const int rc = write();
    if (rc != SQLITE_DONE) {
        // SQLite rolls back by itself on some errors, and a failed BEGIN opens nothing, so
        // ROLLBACK runs only while a transaction is open.
        if (!sqlite3_get_autocommit(db)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        WriteLog(LogType::Error,
                 "Saving preferences to " + PathText(_filePath) + " failed (" + failure +
                     "); nothing was written and the changes stay pending",
                 Category);
        return false;
    }
    // Cleared only after the commit, so a failed Save leaves its changes for the next one.
    _dirty.clear();
    _clearAll = false;
    return true;
}

} // namespace Engine
