#include "Plinth/Utilities/iOSNativeMigration/ABaseIosMigrator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"

namespace iOSNativeMigration {

ABaseIosMigrator::ABaseIosMigrator() { PreferencesSystem = FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform(); }

bool ABaseIosMigrator::HasMigrated() const { return Plinth::DataCache::HasData(MigrationKey()); }

bool ABaseIosMigrator::HasKey(const std::string& key) { return PreferencesSystem && PreferencesSystem->HasKey(key); }

void ABaseIosMigrator::RemoveKey(const std::string& key) {
    if (!PreferencesSystem) {
        return;
    }
    PreferencesSystem->RemoveKey(key);
    Plinth::Debug::Log(key + " has been erased successfully");
}

std::optional<double> ABaseIosMigrator::GetDoubleKey(const std::string& key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceDouble(key) : std::nullopt;
}

std::optional<int> ABaseIosMigrator::GetIntKey(const std::string& key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceInt(key) : std::nullopt;
}

std::optional<bool> ABaseIosMigrator::GetBoolKey(const std::string& key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceBool(key) : std::nullopt;
}

std::string ABaseIosMigrator::GetStringKey(const std::string& key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceString(key).value_or("") : "";
}

void ABaseIosMigrator::MigrateDoubleKey(const std::string& key, bool deleteKey) {
    OnMigrateDoubleKey(key, GetDoubleKey(key));
    Finish(key, deleteKey);
}

void ABaseIosMigrator::MigrateIntKey(const std::string& key, bool deleteKey) {
    OnMigrateIntKey(key, GetIntKey(key));
    Finish(key, deleteKey);
}

void ABaseIosMigrator::MigrateBoolKey(const std::string& key, bool deleteKey) {
    OnMigrateBoolKey(key, GetBoolKey(key));
    Finish(key, deleteKey);
}

void ABaseIosMigrator::MigrateStringKey(const std::string& key, bool deleteKey) {
    OnMigrateStringKey(key, GetStringKey(key));
    Finish(key, deleteKey);
}

void ABaseIosMigrator::Finish(const std::string& key, bool deleteKey) {
    if (deleteKey) {
        RemoveKey(key);
    }
    Plinth::Debug::Log(key + " has been migrated successfully");
}

} // namespace iOSNativeMigration
