/*
 * Keeps preferences in a map in memory, with one mutex held for the whole of each call. Separate
 * calls are not atomic together: a key seen by HasKey may be gone by the time Get runs.
 */
#include "platform/engine/prefs/MemoryPreferenceStore.h"

namespace Engine {

void MemoryPreferenceStore::Set(const std::string& key, PreferenceValue value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(key, std::move(value));
}

std::optional<PreferenceValue> MemoryPreferenceStore::Get(const std::string& key) const {
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    // The value is copied into the result before the lock is released, so later changes don't
    // affect it.
    return found->second;
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

std::vector<std::string> MemoryPreferenceStore::GetKeys() const {
    std::lock_guard lock(_mutex);
    return KeysOf(_values);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

void MemoryPreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
}

bool MemoryPreferenceStore::Save() {
    std::lock_guard lock(_mutex);
    // Nothing is written anywhere; the call is only counted, for GetSaveCount to report.
    ++_saveCount;
    return true;
}

int MemoryPreferenceStore::GetSaveCount() const {
    std::lock_guard lock(_mutex);
    return _saveCount;
}

} // namespace Engine
