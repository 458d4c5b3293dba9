/*
 * Carries the old app's counters, dates and sent event names into the library's live record, then
 * saves it. Migrate sets the order: names first, then the counters, then the two dates, then the
 * save, the mark and, if asked, the erasing of the old keys. The OnMigrate handlers translate one
 * value each into library terms; counters are added through IncreaseEvent, while dates replace
 * what the record holds. A null library turns Migrate and the handlers into no-ops.
 */
#include "Plinth/Modules/CustomEvents/Legacy/CustomEventsIosMigrator.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/CustomEvents/CustomEventLibData.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibIosMig.h"
#include "Plinth/StringFormat.h"
#include "Plinth/Utilities/iOSNativeMigration/IosMigrationUtility.h"

#include <array>
#include <cmath>

using Plinth::Modules::CustomEvents::ContainsRuleName;
using Plinth::Modules::CustomEvents::CustomEventTrigger;

namespace {

// Each key here needs its own branch in OnMigrateIntKey; a key without one is passed over there.
constexpr std::array IntKeys = {CustomEventsIosMigrator::NUM_OPENS_KEY, CustomEventsIosMigrator::NUM_DAYS_PLAYED_KEY,
                                CustomEventsIosMigrator::MINUTES_PLAYED_KEY,
                                CustomEventsIosMigrator::NUM_GAMES_STARTED_KEY,
                                CustomEventsIosMigrator::NUM_GAMES_ENDED_KEY};
// HasData looks for these keys and Migrate erases them, so a key missing from this list would be
// neither noticed nor removed.
constexpr std::array AllKeys = {CustomEventsIosMigrator::NUM_OPENS_KEY,          CustomEventsIosMigrator::INSTALATION_DATE_KEY,
                                CustomEventsIosMigrator::NUM_DAYS_PLAYED_KEY,    CustomEventsIosMigrator::LAST_DAY_OPENED_KEY,
                                CustomEventsIosMigrator::MINUTES_PLAYED_KEY,     CustomEventsIosMigrator::NUM_GAMES_STARTED_KEY,
                                CustomEventsIosMigrator::NUM_GAMES_ENDED_KEY,    CustomEventsIosMigrator::DISPATCHED_CUSTOM_EVENTS};

} // namespace

CustomEventsIosMigrator::CustomEventsIosMigrator(Plinth::Modules::CustomEvents::ICustomEventLibIosMig* customEvents)
    : _customEvents(customEvents) {}

void CustomEventsIosMigrator::Initialize(Plinth::Modules::CustomEvents::ICustomEventLibIosMig* customEventsInstance) {
    // Later calls do nothing, even with another library, until ResetInstance. The instance keeps
    // only the pointer, so the library must outlive it.
    if (_instance) {
        return;
    }
    _instance = std::make_unique<CustomEventsIosMigrator>(customEventsInstance);
    Plinth::Debug::LogFormat("Migration Native iOS Events - Initialized: Has Migrated: {0}", _instance->HasData());
}

bool CustomEventsIosMigrator::HasData() const {
    for (const char* key : AllKeys) {
        // An empty list of sent names is nothing to move (some readers always report the key).
        if (key == std::string_view(DISPATCHED_CUSTOM_EVENTS)) {
            if (HasKey(key) && !PreferencesSystem->GetDispatchedCustomEvents().empty()) {
                return true;
            }
        } else if (HasKey(key)) {
            return true;
        }
    }
    return false;
}

void CustomEventsIosMigrator::Migrate(bool deleteKey, bool force) {
    if (_customEvents == nullptr) {
        return;
    }
    // Force skips both checks. Counters are added rather than set, so each forced run with the old
    // keys still present adds them once more.
    if (!force && (!HasData() || HasMigrated())) {
        return;
    }
    // A reference to the library's own record: the changes below count in memory at once and are
    // stored by Save.
    Plinth::Modules::CustomEvents::Data& data = _customEvents->GetData();
    if (PreferencesSystem && HasKey(DISPATCHED_CUSTOM_EVENTS)) {
        for (const auto& name : PreferencesSystem->GetDispatchedCustomEvents()) {
            // Names already in the record are skipped, so repeated runs do not list one twice.
            if (!name.empty() && !ContainsRuleName(data.TriggeredConditions, name)) {
                data.TriggeredConditions.push_back(name);
            }
        }
    }
    // Only keys that exist: the native reader answers 0 for a missing number, which would
    // take a day off the daily sessions or date the installation 1970.
    for (const char* key : IntKeys) {
        if (HasKey(key)) {
            MigrateIntKey(key, false);
        }
    }
    if (HasKey(INSTALATION_DATE_KEY)) {
        MigrateDoubleKey(INSTALATION_DATE_KEY, false);
    }
    if (HasKey(LAST_DAY_OPENED_KEY)) {
        MigrateStringKey(LAST_DAY_OPENED_KEY, false);
    }
    _customEvents->Save();
    // Set after the save, so a run that stops earlier is not taken for done and the next one still
    // finds the old keys.
    Plinth::DataCache::SaveInt(MigrationMark, 1);
    // The old keys go only once everything they held is saved.
    if (deleteKey) {
        for (const char* key : AllKeys) {
            RemoveKey(key);
        }
    }
}

void CustomEventsIosMigrator::OnMigrateIntKey(const std::string& key, std::optional<int> value) {
    if (!value || _customEvents == nullptr) {
        return;
    }
    // Takes a long long so that the minutes can be multiplied before the range check: 40000000
    // minutes make 2400000000 seconds, more than an int holds, and are dropped instead of
    // wrapping.
    const auto add = [&](CustomEventTrigger trigger, long long amount) {
        // Counters only grow; a broken old value adds nothing.
        if (amount > 0 && amount <= std::numeric_limits<int>::max()) {
            // False is passed for checkEvents, asking for no rule check while the record is only
            // partly moved.
            _customEvents->IncreaseEvent(trigger, static_cast<int>(amount), false);
        }
    };
    if (key == NUM_OPENS_KEY) {
        add(CustomEventTrigger::StartSession, *value);
    } else if (key == NUM_DAYS_PLAYED_KEY) {
        // Ten days played add 9, and a single day adds nothing. The widening comes before the
        // subtraction, so the lowest int does not overflow.
        add(CustomEventTrigger::DailySession, static_cast<long long>(*value) - 1); // today is counted already
    } else if (key == MINUTES_PLAYED_KEY) {
        // The library counts seconds, so 3 old minutes add 180.
        add(CustomEventTrigger::SecondsPlayed, static_cast<long long>(*value) * 60);
    } else if (key == NUM_GAMES_STARTED_KEY) {
        add(CustomEventTrigger::StartGame, *value);
    } else if (key == NUM_GAMES_ENDED_KEY) {
        add(CustomEventTrigger::EndGame, *value);
    }
}

void CustomEventsIosMigrator::OnMigrateDoubleKey(const std::string& key, std::optional<double> value) {
    // Converting NaN or infinity to an integer is undefined, so neither may reach the cast below,
    // which drops any fraction of a second.
    if (key != INSTALATION_DATE_KEY || !value || !std::isfinite(*value) || _customEvents == nullptr) {
        return;
    }
    if (const auto date = iOSNativeMigration::IosMigrationUtility::ParseFrom1970(static_cast<std::int64_t>(*value))) {
        _customEvents->GetData().InstalationDate = *date;
    }
}

void CustomEventsIosMigrator::OnMigrateStringKey(const std::string& key, const std::string& value) {
    if (key != LAST_DAY_OPENED_KEY || _customEvents == nullptr) {
        return;
    }
    // Text that is no date leaves the library's own daily stamp unchanged.
    if (const auto date = iOSNativeMigration::IosMigrationUtility::ParseFromYyyyMmDd(value)) {
        _customEvents->GetData().DailySessionTimeStamp = date->WithKind(Plinth::Time::DateTimeKind::Utc);
    }
}

// Without the mark, a later Migrate runs again even without force, provided old keys are still
// there.
void CustomEventsIosMigrator::ClearMigrationKey() { Plinth::DataCache::RemoveData(MigrationMark); }

std::string CustomEventsIosMigrator::GetStateString() const {
    std::string text = Plinth::Format("Has Data: {0}\n", HasData());
    text += Plinth::Format("Has Migrated: {0}\n", HasMigrated());
    text += "int\n";
    text += DumpIntKey("NUM_OPENS_KEY", NUM_OPENS_KEY) + "\n";
    text += DumpIntKey("NUM_DAYS_PLAYED_KEY", NUM_DAYS_PLAYED_KEY) + "\n";
    text += DumpIntKey("MINUTES_PLAYED_KEY", MINUTES_PLAYED_KEY) + "\n";
    text += DumpIntKey("NUM_GAMES_STARTED_KEY", NUM_GAMES_STARTED_KEY) + "\n";
    text += DumpIntKey("NUM_GAMES_ENDED_KEY", NUM_GAMES_ENDED_KEY) + "\n";
    text += "double\n";
    text += DumpDoubleTimeDateKey("INSTALATION_DATE_KEY", INSTALATION_DATE_KEY) + "\n";
    text += "string\n";
    text += DumpStringTimeDateKey("LAST_DAY_OPENED_KEY", LAST_DAY_OPENED_KEY) + "\n";
    text += "Old System Triggered Events:\n";
    // A missing preferences reader gives an empty list, reported the same way as a reader without
    // any sent names.
    const auto names =
        PreferencesSystem ? PreferencesSystem->GetDispatchedCustomEvents() : std::vector<std::string>();
    if (names.empty()) {
        text += "No events dispatched\n";
    }
    for (const auto& name : names) {
        text += name + "\n";
    }
    return text;
}
