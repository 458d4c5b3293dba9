/*
 * Forwards each preference call to one process-wide store, reached through Current(), which
 * creates an in-memory store if none is installed. Replacing the store carries no values over, so
 * it belongs before the first read or write.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Log.h"
#include "platform/engine/prefs/MemoryPreferenceStore.h"

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

// Guards the pointer only; calls into the store itself run after it is released.
std::mutex g_storeMutex;
std::shared_ptr<IPreferenceStore> g_store;

// The current store, held for the length of one call so a concurrent SetStore cannot
// free it under the caller.
std::shared_ptr<IPreferenceStore> Current() {
    std::shared_ptr<IPreferenceStore> store;
    bool created = false;
    {
        std::lock_guard lock(g_storeMutex);
        if (!g_store) {
            g_store = std::make_shared<MemoryPreferenceStore>();
            created = true;
        }
        store = g_store;
    }
    // Logged after the lock is released, so a log handler that reads preferences would not
    // deadlock on this non-recursive mutex.
    if (created) {
        WriteLog(LogType::Warning,
                 "PlayerPrefs used before a preference store was installed; values are kept in memory only", "prefs");
    }
    return store;
}

template <class T>
T GetTyped(const std::string& key, T defaultValue) {
    const auto value = Current()->Get(key);
    if (value) {
        // Null when the stored value has another type, and no conversion is tried: an int 5 read
        // as a float gives the default.
        if (const T* typed = std::get_if<T>(&*value)) {
            return *typed;
        }
    }
    return defaultValue;
}

} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Current()->Set(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetTyped<int>(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Current()->Set(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetTyped<float>(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Current()->Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetTyped<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Current()->HasKey(key); }

std::vector<std::string> PlayerPrefs::GetKeys() {
    auto keys = Current()->GetKeys();
    // Sorted here so that callers do not depend on the order the store returns.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void PlayerPrefs::DeleteKey(const std::string& key) { Current()->DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }

bool PlayerPrefs::Save() { return Current()->Save(); }

void PlayerPrefs::SetStore(std::shared_ptr<IPreferenceStore> store) {
    std::lock_guard lock(g_storeMutex);
    // Null is replaced at once, so Current() finds a store and logs no warning. A call already
    // running on the old store keeps it alive through its own reference.
    g_store = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

std::shared_ptr<IPreferenceStore> PlayerPrefs::GetStore() { return Current(); }

} // namespace Engine
