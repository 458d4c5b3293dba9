#pragma once
// The storage back-end under DataCache: a key-value store of texts and integers. Keys are
// case-sensitive. Writes reach the back-end at once; Save() makes them persistent.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace Plinth {

class IDataCacheStorage {
public:
    virtual ~IDataCacheStorage() = default;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Empty text when the key is missing (or holds a value of another type).
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    /// 0 when the key is missing or not an integer.
    virtual std::int32_t GetInt(const std::string& key) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    /// 0 when the key is missing or not a 64-bit number.
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    /// Every key the back-end holds, sorted; what a broken key list is rebuilt from.
    virtual std::vector<std::string> GetKeys() = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    /// Makes every write so far persistent.
    virtual void Save() = 0;
};

} // namespace Plinth
