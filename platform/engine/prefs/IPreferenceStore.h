#pragma once
// The storage behind PlayerPrefs: typed values by key, cached in memory, written to
// persistent storage only by Save(). One store per engine context.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// A stored value: a 32-bit integer, a float or a text. The alternative is its type.
using PreferenceValue = std::variant<int, float, std::string>;

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    /// Sets `key` to `value`, replacing a value of any type. Takes effect in memory at once.
    virtual void Set(const std::string& key, PreferenceValue value) = 0;
    /// The value under `key`, of whatever type it was written with; nullopt when absent.
    virtual std::optional<PreferenceValue> Get(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// Every key held now (pending changes included), in no particular order.
    virtual std::vector<std::string> GetKeys() const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Makes every change since the last save persistent, all or nothing. False (and one
    /// log line) when that failed; the changes stay pending for the next Save.
    virtual bool Save() = 0;
};

/// The keys of a store's map of values, for GetKeys.
template <class Map>
std::vector<std::string> KeysOf(const Map& values) {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace Engine
