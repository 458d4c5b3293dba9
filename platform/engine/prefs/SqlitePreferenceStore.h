#pragma once
// The desktop preference store: one SQLite database file ("prefs.sqlite" in the data
// folder) with one row per key (key, type, value). Every row is read into memory when the
// store opens; reads and writes work on that copy, and Save() writes the changes since
// the last save in one transaction. Destroying the store does not save.
//
// A database file that cannot be read as ours (not a database, corrupt, wrong table) is
// logged and renamed aside ("prefs.sqlite.corrupt-<n>"), never deleted, and a fresh file
// is started. When no file can be used at all the store keeps working in memory and every
// Save() reports failure. Thread-safe.
#include "platform/engine/prefs/IPreferenceStore.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    /// Opens (or creates) `dataFolder`/prefs.sqlite; the folder is created when missing.
    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void Set(const std::string& key, PreferenceValue value) override;
    std::optional<PreferenceValue> Get(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    std::vector<std::string> GetKeys() const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;

    /// True when a database file backs the store (false: memory only, Save fails).
    bool IsPersistent() const;
    const std::filesystem::path& GetFilePath() const { return _filePath; }
    /// Where an unusable file was moved at open, or empty when none was.
    const std::filesystem::path& GetSetAsidePath() const { return _setAsidePath; }

private:
    struct Database; // the SQLite connection, kept out of this header

    bool Open();
    void SetAside(const char* reason);

    std::filesystem::path _filePath;
    std::filesystem::path _setAsidePath;
    mutable std::mutex _mutex;
    std::unique_ptr<Database> _db; ///< null when memory only
    std::unordered_map<std::string, PreferenceValue> _values;
    std::unordered_set<std::string> _dirty; ///< keys set or deleted since the last save
    bool _clearAll = false;                 ///< DeleteAll since the last save
};

} // namespace Engine
