/*
 * Gives migrators shared access to the old preferences and a fixed sequence for moving one key. A
 * protected Migrate call reads the value, hands it to the matching OnMigrate hook, then Finish
 * optionally removes the old key and logs. The Dump methods read through the same getters and
 * change nothing. Everything goes through the static PreferencesSystem, and its being null is a
 * normal state that the accessors answer with "absent".
 */
#include "Plinth/Utilities/iOSNativeMigration/ABaseIosMigrator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/DebugPalette.h"
#include "Plinth/UiUtility.h"
#include "Plinth/Utilities/iOSNativeMigration/IosMigrationUtility.h"

#include <cmath>

namespace iOSNativeMigration {

// The reader is static, so constructing another migrator replaces it for all of them. A reader
// assigned by hand has to be set after the last construction.
ABaseIosMigrator::ABaseIosMigrator() { PreferencesSystem = FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform(); }

// Only reports the mark; the Migrate helpers below neither check nor write it.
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

// A missing key and a stored empty text look the same here; HasKey tells them apart.
std::string ABaseIosMigrator::GetStringKey(const std::string& key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceString(key).value_or("") : "";
}

namespace {

std::string Yellow(std::string_view text) { return Plinth::UiUtility::ColoredText(text, Plinth::DebugPalette::Yellow); }

// Presence is asked separately from the value, and HasKey ignores the type. With the mock's sample
// data an integer key passed to DumpBoolKey shows "HasData True, Value: null".
std::string Line(const std::string& keyName, const char* arrow, const std::string& key, const std::string& value) {
    return keyName + arrow + "HasData " + (ABaseIosMigrator::HasKey(key) ? "True" : "False") + ", Value: " + value;
}

std::string DateShown(const std::optional<Plinth::Time::DateTime>& date) {
    return date ? Yellow(Plinth::UiUtility::DateText(date->ToBinary())) : "";
}

} // namespace

std::string ABaseIosMigrator::DumpIntKey(const std::string& keyName, const std::string& key) {
    const auto value = GetIntKey(key);
    return Line(keyName, "-> ", key, value ? Yellow(std::to_string(*value)) : "null");
}

std::string ABaseIosMigrator::DumpBoolKey(const std::string& keyName, const std::string& key) {
    const auto value = GetBoolKey(key);
    return Line(keyName, " -> ", key, value ? Yellow(*value ? "True" : "False") : "null");
}

std::string ABaseIosMigrator::DumpStringKey(const std::string& keyName, const std::string& key) {
    return Line(keyName, " -> ", key, GetStringKey(key));
}

std::string ABaseIosMigrator::DumpDoubleTimeDateKey(const std::string& keyName, const std::string& key) {
    const auto value = GetDoubleKey(key);
    std::optional<Plinth::Time::DateTime> date;
    // Converting a double that does not fit into int64 is undefined, so the size is checked before
    // the cast. ParseFrom1970 then applies the narrower date range.
    if (value && std::isfinite(*value) && std::fabs(*value) < 1e15) {
        date = IosMigrationUtility::ParseFrom1970(static_cast<std::int64_t>(*value));
    }
    return Line(keyName, " -> ", key, DateShown(date));
}

std::string ABaseIosMigrator::DumpStringTimeDateKey(const std::string& keyName, const std::string& key) {
    const std::string value = GetStringKey(key);
    // Skipping empty text spares a missing key the parser's warning.
    return Line(keyName, " -> ", key, value.empty() ? "" : DateShown(IosMigrationUtility::ParseFromYyyyMmDd(value)));
}

void ABaseIosMigrator::MigrateDoubleKey(const std::string& key, bool deleteKey) {
    // The hook runs even when the key is absent, with an empty optional, so overrides must handle
    // that. It also runs before Finish, so a hook that throws leaves the old key in place.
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

// The closing log line appears for absent keys too; it says the step ran, not that a value was
// found.
void ABaseIosMigrator::Finish(const std::string& key, bool deleteKey) {
    if (deleteKey) {
        RemoveKey(key);
    }
    Plinth::Debug::Log(key + " has been migrated successfully");
}

} // namespace iOSNativeMigration
