#pragma once
// The base of the one-time moves of an earlier native iOS edition's user defaults into the
// framework's stores. Every migrator shares one reader (null off iOS: every old key reads
// as absent and nothing is removed). A subclass marks its move done by writing its
// MigrationKey into DataCache. Main thread.
#include "Plinth/Utilities/iOSNativeMigration/IosPreferences.h"

#include <memory>
#include <optional>
#include <string>

namespace iOSNativeMigration {

class ABaseIosMigrator {
public:
    static inline std::shared_ptr<IiOSNativeSystemPreferences> PreferencesSystem;

    /// Chooses the platform's reader for every migrator.
    ABaseIosMigrator();
    virtual ~ABaseIosMigrator() = default;

    bool HasMigrated() const;

    virtual std::string MigrationKey() const = 0;
    virtual bool HasData() const = 0;
    virtual void Migrate(bool deleteKey, bool force) = 0;
    virtual void ClearMigrationKey() = 0;
    virtual std::string GetStateString() const = 0;
    virtual void OnMigrateDoubleKey(const std::string&, std::optional<double>) {}
    virtual void OnMigrateIntKey(const std::string&, std::optional<int>) {}
    virtual void OnMigrateBoolKey(const std::string&, std::optional<bool>) {}
    virtual void OnMigrateStringKey(const std::string&, const std::string&) {}

    static bool HasKey(const std::string& key);
    static void RemoveKey(const std::string& key);
    static std::optional<double> GetDoubleKey(const std::string& key);
    static std::optional<int> GetIntKey(const std::string& key);
    static std::optional<bool> GetBoolKey(const std::string& key);
    /// Empty when absent or without a reader.
    static std::string GetStringKey(const std::string& key);

    // One-line debug texts: "<name> -> HasData True/False, Value: <value>", present values
    // in the debug yellow. DumpIntKey has no blank before its arrow.
    static std::string DumpIntKey(const std::string& keyName, const std::string& key);
    static std::string DumpBoolKey(const std::string& keyName, const std::string& key);
    static std::string DumpStringKey(const std::string& keyName, const std::string& key);
    /// The value read as Unix seconds; nothing shown when absent.
    static std::string DumpDoubleTimeDateKey(const std::string& keyName, const std::string& key);
    /// The value read as yyyyMMdd; nothing shown when absent, empty or not such a date.
    static std::string DumpStringTimeDateKey(const std::string& keyName, const std::string& key);

protected:
    void MigrateDoubleKey(const std::string& key, bool deleteKey);
    void MigrateIntKey(const std::string& key, bool deleteKey);
    void MigrateBoolKey(const std::string& key, bool deleteKey);
    void MigrateStringKey(const std::string& key, bool deleteKey);

private:
    static void Finish(const std::string& key, bool deleteKey);
};

} // namespace iOSNativeMigration
