/*
 * Holds typed values in one map by key, and the dispatched event names in a list, both behind one
 * mutex. The setters go through Write, which keeps the type it is given; the number getters go
 * through Read, which converts between number types, while text is answered only as text.
 */
#include "platform/sdk/ios/UserDefaults.h"

#include <map>
#include <mutex>
#include <variant>

namespace Ios {
namespace {

using Value = std::variant<double, int, bool, std::string>;

std::mutex gMutex;
std::map<std::string, Value> gDefaults;
std::vector<std::string> gDispatched;

template <class T>
T Read(const std::string& key) {
    std::lock_guard lock(gMutex);
    const auto found = gDefaults.find(key);
    if (found == gDefaults.end()) {
        // A missing key and a stored 0 look the same here; natPreferenceHasSavedDataForKey tells
        // them apart.
        return T{};
    }
    return std::visit(
        [](const auto& value) -> T {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return T{}; // a text is no number
            } else {
                // The stored type need not match the one asked for: 2.7 read as int gives 2, and 2
                // read as bool gives true.
                return static_cast<T>(value);
            }
        },
        found->second);
}

void Write(const std::string& key, Value value) {
    std::lock_guard lock(gMutex);
    // Replaces an earlier value together with its type, so a key can change from number to text.
    gDefaults[key] = std::move(value);
}

} // namespace

bool natPreferenceHasSavedDataForKey(const std::string& key) {
    std::lock_guard lock(gMutex);
    return gDefaults.contains(key);
}

void natRemovePreferenceData(const std::string& key) {
    std::lock_guard lock(gMutex);
    gDefaults.erase(key);
}

double natPreferenceGetDouble(const std::string& key) { return Read<double>(key); }
int natPreferenceGetInt(const std::string& key) { return Read<int>(key); }
bool natPreferenceGetBool(const std::string& key) { return Read<bool>(key); }

std::optional<std::string> natPreferenceGetString(const std::string& key) {
    std::lock_guard lock(gMutex);
    const auto found = gDefaults.find(key);
    // A key that holds a number answers nothing here, although it counts as saved.
    if (found == gDefaults.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

std::string natGetDispatchedCustomEvents() {
    std::lock_guard lock(gMutex);
    std::string joined;
    for (std::size_t i = 0; i < gDispatched.size(); ++i) {
        // The separator goes before each name but the first: "a" and "b" give "a;b", and an empty
        // list gives an empty text.
        joined += (i == 0 ? "" : ";") + gDispatched[i];
    }
    return joined;
}

void SetUserDefaultDouble(const std::string& key, double value) { Write(key, value); }
void SetUserDefaultInt(const std::string& key, int value) { Write(key, value); }
void SetUserDefaultBool(const std::string& key, bool value) { Write(key, value); }
void SetUserDefaultString(const std::string& key, const std::string& value) { Write(key, value); }

void SetDispatchedCustomEvents(const std::vector<std::string>& names) {
    std::lock_guard lock(gMutex);
    // Replaces the whole list instead of adding to it.
    gDispatched = names;
}

void ClearUserDefaults() {
    std::lock_guard lock(gMutex);
    gDefaults.clear();
    gDispatched.clear();
}

} // namespace Ios
