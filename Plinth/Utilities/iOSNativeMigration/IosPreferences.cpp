/*
 * Implements the two preference readers, the choice between a native reader and none, and the
 * splitting of the packed event list. The native reader forwards each call to the iOS functions
 * and keeps no state. The mock answers from typed maps it owns, filled on construction, so
 * removals affect only that instance.
 */
#include "Plinth/Utilities/iOSNativeMigration/IosPreferences.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Utilities/iOSNativeMigration/IosMigrationUtility.h"
#include "platform/sdk/ios/UserDefaults.h"

#include <cmath>

namespace iOSNativeMigration {

bool NativeiOSPrefsSystem::HasKey(const std::string& key) { return Ios::natPreferenceHasSavedDataForKey(key); }

void NativeiOSPrefsSystem::RemoveKey(const std::string& key) { Ios::natRemovePreferenceData(key); }

// NaN and infinity are turned into "absent" here, so callers of this reader get a finite number or
// nothing.
std::optional<double> NativeiOSPrefsSystem::GetPreferenceDouble(const std::string& key) {
    const double value = Ios::natPreferenceGetDouble(key);
    if (!std::isfinite(value)) {
        Plinth::Debug::LogWarningFormat("[iOSMigration] {0} holds no number: skipped", key);
        return std::nullopt;
    }
    return value;
}

std::optional<int> NativeiOSPrefsSystem::GetPreferenceInt(const std::string& key) { return Ios::natPreferenceGetInt(key); }

std::optional<bool> NativeiOSPrefsSystem::GetPreferenceBool(const std::string& key) {
    return Ios::natPreferenceGetBool(key);
}

std::optional<std::string> NativeiOSPrefsSystem::GetPreferenceString(const std::string& key) {
    return Ios::natPreferenceGetString(key);
}

// The native side hands over one text with the names joined by ";".
std::vector<std::string> NativeiOSPrefsSystem::GetDispatchedCustomEvents() {
    return NativeIosBridge::UnpackStringArray(Ios::natGetDispatchedCustomEvents());
}

MockiOSPrefsSystem::MockiOSPrefsSystem() : _data(IosMigrationUtility::GetData()) {}

// True when any of the typed maps has the key. The custom events key counts as present whatever
// the list holds, and RemoveKey leaves that list alone.
bool MockiOSPrefsSystem::HasKey(const std::string& key) {
    return _data.Booleans.contains(key) || _data.Integers.contains(key) || _data.Doubles.contains(key) ||
           _data.Strings.contains(key) || key == Data::CustomEventsKey;
}

void MockiOSPrefsSystem::RemoveKey(const std::string& key) {
    _data.Booleans.erase(key);
    _data.Integers.erase(key);
    _data.Doubles.erase(key);
    _data.Strings.erase(key);
}

namespace {
// Looks in one map only and converts nothing: a key stored under Integers is absent to
// GetPreferenceBool. Using find rather than operator[] keeps a read from inserting the key.
template <class Map>
auto Find(const Map& map, const std::string& key) -> std::optional<typename Map::mapped_type> {
    const auto found = map.find(key);
    return found != map.end() ? std::optional(found->second) : std::nullopt;
}
} // namespace

std::optional<double> MockiOSPrefsSystem::GetPreferenceDouble(const std::string& key) { return Find(_data.Doubles, key); }
std::optional<int> MockiOSPrefsSystem::GetPreferenceInt(const std::string& key) { return Find(_data.Integers, key); }
std::optional<bool> MockiOSPrefsSystem::GetPreferenceBool(const std::string& key) { return Find(_data.Booleans, key); }
std::optional<std::string> MockiOSPrefsSystem::GetPreferenceString(const std::string& key) {
    return Find(_data.Strings, key);
}

// Null is a regular answer, so callers must test the pointer before use.
std::shared_ptr<IiOSNativeSystemPreferences> FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform() {
    if (!Plinth::Modules::Native::Native::IsRunOnIos()) {
        return nullptr;
    }
    return std::make_shared<NativeiOSPrefsSystem>();
}

std::vector<std::string> NativeIosBridge::UnpackStringArray(std::string_view array) {
    std::vector<std::string> parts;
    // Without this test the loop would return one empty part for empty text.
    if (array.empty()) {
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = array.find(';', start);
        // "a;;b" gives "a", "", "b", and "a;" gives "a", "". After a trailing ";" start equals the
        // length, which find and substr both accept.
        parts.emplace_back(array.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

} // namespace iOSNativeMigration
