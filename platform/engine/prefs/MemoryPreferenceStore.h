#pragma once
// A preference store that keeps its values in memory only; Save() succeeds and does
// nothing. For tests and for runs without a data folder. Thread-safe.
#include "platform/engine/prefs/IPreferenceStore.h"

#include <mutex>
#include <unordered_map>

namespace Engine {

class MemoryPreferenceStore final : public IPreferenceStore {
public:
    void Set(const std::string& key, PreferenceValue value) override;
    std::optional<PreferenceValue> Get(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    std::vector<std::string> GetKeys() const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;

    /// Number of successful Save() calls, so tests can see when a caller flushed.
    int GetSaveCount() const;

private:
    mutable std::mutex _mutex;
    std::unordered_map<std::string, PreferenceValue> _values;
    int _saveCount = 0;
};

} // namespace Engine
