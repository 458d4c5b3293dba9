#pragma once
// A hash map that keeps its entries in insertion order and has a stored form of two
// parallel arrays. The order matters: wildcards are applied, reverse lookups answered and
// the debug menu lists strings in the order the entries were added. Overwriting a key
// keeps its place.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace RevizIvuvo::Localization::Helpers {

template <class TKey, class TValue, class THash = std::hash<TKey>>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    SerializableDictionary() = default;
    /// Copies every entry of `other`, in its order.
    SerializableDictionary(const SerializableDictionary& other) = default;
    SerializableDictionary& operator=(const SerializableDictionary& other) = default;
    SerializableDictionary(SerializableDictionary&&) noexcept = default;
    SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;

    /// Empties the map, then copies every entry of `other`.
    void CopyFrom(const SerializableDictionary& other) {
        if (this != &other) {
            Clear();
            for (const auto& [key, value] : other) {
                Set(key, value);
            }
        }
    }

    bool Contains(const TKey& key) const { return _index.contains(key); }

    /// The value under `key`, or nullptr. The pointer stays valid until the map changes.
    const TValue* Find(const TKey& key) const {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    /// Stores `value` under `key`; an existing key keeps its place.
    void Set(const TKey& key, TValue value) {
        const auto it = _index.find(key);
        if (it != _index.end()) {
            _entries[it->second].second = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    std::size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    /// Fills the stored form from the map, in the map's order.
    void OnBeforeSerialize() {
        m_keys.emplace();
        m_values.emplace();
        m_keys->reserve(_entries.size());
        m_values->reserve(_entries.size());
        for (const auto& [key, value] : _entries) {
            m_keys->push_back(key);
            m_values->push_back(value);
        }
    }

    /// Rebuilds the map from the stored form (a later equal key overwrites an earlier one)
    /// and drops the arrays. A missing array, or arrays of different lengths, leave the map
    /// and the arrays alone, so a half-written asset does not silently lose or shift texts.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) {
            return;
        }
        Clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) {
            Set((*m_keys)[i], (*m_values)[i]);
        }
        m_keys.reset();
        m_values.reset();
    }

    /// The stored form; present only between serializing and loading.
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValue>> m_values;

private:
    std::vector<Entry> _entries;
    std::unordered_map<TKey, std::size_t, THash> _index; ///< key -> position in _entries
};

/// Text to text, the form of dictionaries and wildcards.
using StringStringDictionary = SerializableDictionary<std::string, std::string>;

} // namespace RevizIvuvo::Localization::Helpers
